/*
 * Turns a session notice into the message a window shows, choosing its wording and icon. Empty
 * lists, missing choices, refused names and full disks get no icon; trouble with copying, saving
 * or reading gets the warning icon.
 */
#include "sessions/SessionTexts.h"

#include <QDir>

namespace talvoro {

namespace {

// A question or a plain notice: shown without an icon.
UserMessage plain(const QString& text) {
    return {text, QString(), MessageIcon::None};
}

UserMessage warning(const QString& text) {
    return {text, QString(), MessageIcon::Warning};
}

} // namespace

UserMessage describe(const SessionNotice& notice) {
    using namespace SessionTexts;
    // Paths are shown in the platform's form: "MisGuias/a" reads "MisGuias\a" on Windows and stays
    // as it is on Linux.
    const QString subject = QDir::toNativeSeparators(notice.subject);
    // There is no default case, so compilers that check switches over an enumeration can point out
    // a new SessionFailure without a text.
    switch (notice.kind) {
    case SessionFailure::NoSessions:
        return plain(noSessions);
    case SessionFailure::NoSessionsOnFloppy:
        return plain(noSessionsOnFloppy);
    case SessionFailure::NoFloppySessionFolder:
        return plain(noFloppySessionFolder);
    case SessionFailure::InsertFloppy:
        return plain(insertFloppy);
    case SessionFailure::SelectSession:
        return plain(selectSession);
    case SessionFailure::EnterName:
        return plain(enterName);
    case SessionFailure::ForbiddenName:
        return plain(forbiddenName);
    case SessionFailure::FloppyFull:
        return plain(floppyFull);
    case SessionFailure::HardDiskFull:
        return plain(hardDiskFull);
    case SessionFailure::FolderNotCreated:
        // This text has no %1; it ends in a line break and the path is joined on after it.
        return warning(folderNotCreated + subject);
    case SessionFailure::FileNotCopied:
        return warning(fileNotCopied.arg(subject));
    case SessionFailure::FilesSkipped:
        // The subject goes in as received, without the change of separators.
        return warning(filesSkipped.arg(notice.subject));
    case SessionFailure::FolderLeadsOutside:
        return warning(folderLeadsOutside.arg(subject));
    case SessionFailure::SessionNotSaved:
        return warning(sessionNotSaved);
    case SessionFailure::MarksNotSaved:
        return warning(marksNotSaved);
    case SessionFailure::PlaceNotSaved:
        // savePlace sends the place file's path as subject, but this text does not name the file.
        return warning(placeNotSaved);
    case SessionFailure::AttemptIdentityNotSaved:
        return warning(attemptIdentityNotSaved);
    case SessionFailure::MarksDamaged:
        return warning(marksDamaged);
    case SessionFailure::PlaceDamaged:
        return warning(placeDamaged);
    case SessionFailure::ModeNotSaved:
        return warning(modeNotSaved.arg(notice.subject));
    case SessionFailure::ModeDamaged:
        return warning(modeDamaged.arg(notice.subject));
    case SessionFailure::DoubtsNotSaved:
        return warning(doubtsNotSaved);
    case SessionFailure::DoubtsDamaged:
        return warning(doubtsDamaged);
    }
    // Reached only by a value that matches no case; the message is then empty.
    return warning(QString());
}

} // namespace talvoro
