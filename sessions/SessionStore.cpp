/*
 * Lists the sessions found in the sub-folders of a root, shows their names and turns a row of the
 * list back into a folder and file name. Both listings go through listSessions, each with its own
 * list in the model. A row number counts files across the folders, so allNames and locateSession
 * must walk the list in the same order. Notices gather through note() until takeNotices hands them
 * to the window.
 */
#include "sessions/SessionStore.h"

#include <QDir>

namespace talvoro {

namespace {

QVector<GuideFolderEntry> findSessionFiles(const QString& rootFolder) {
    QVector<GuideFolderEntry> list;
    const QDir root(rootFolder);
    // A root that does not exist gives an empty list, the same result as one without sessions.
    if (!root.exists()) {
        return list;
    }
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : folders) {
        GuideFolderEntry entry;
        entry.folder = root.filePath(name) + QLatin1Char('/');
        // Name filters match regardless of letter case unless told otherwise.
        entry.files =
            QDir(entry.folder).entryList({QStringLiteral("*.kse")}, QDir::Files, QDir::Name);
        // A folder without sessions is kept with no files; it adds no name and so takes up no row.
        list.append(entry);
    }
    return list;
}

QStringList allNames(const QVector<GuideFolderEntry>& list) {
    QStringList names;
    for (const GuideFolderEntry& entry : list) {
        names += entry.files;
    }
    return names;
}

// Steps shared by both listings; after an empty floppy `relist` lists the hard disk again.
// True when the listing that ends on show holds a session.
template <class Relist>
bool listSessions(QVector<GuideFolderEntry>& list, SessionListView& view, const QString& rootFolder,
                  bool onHardDisk, Relist relist) {
    list = findSessionFiles(rootFolder);
    const QStringList names = allNames(list);
    view.showSessionNames(names);
    if (!names.isEmpty()) {
        return true;
    }
    if (onHardDisk) {
        view.note({SessionFailure::NoSessions});
        return false;
    }
    // The result to return is that of the hard disk, which has replaced the floppy's empty list by
    // now. If the hard disk is empty too, its NoSessions is noted ahead of NoSessionsOnFloppy.
    const bool found = relist();
    view.note({SessionFailure::NoSessionsOnFloppy});
    view.clearFloppyBox();
    return found;
}

void selectSession(ExamModel& model, const QVector<GuideFolderEntry>& list, int listIndex) {
    if (const auto location = locateSession(list, listIndex)) {
        model.guideFolder = location->folder;
        model.guideFileName = location->fileName;
    }
}

} // namespace

SessionNotices SessionListBehaviour::floppyBoxClicked() {
    followFloppyBox();
    return takeNotices();
}

SessionNotices SessionListBehaviour::floppyWaitDeclined() {
    declineFloppyWait();
    return takeNotices();
}

void SessionListBehaviour::clearFloppyBox() {
    // Setting the box does not run its click handling, so followFloppyBox is called by hand, and
    // only after the box is cleared, since it may read the box.
    m_list.setFloppyBoxChecked(false);
    followFloppyBox();
}

QString hardDiskSessionRoot(const ExamModel& model) {
    return model.appFolder + QStringLiteral("/MisGuias/");
}

bool listDialogSessions(ExamContext& context, SessionListView& view, const QString& rootFolder,
                        bool onHardDisk) {
    // The fallback passes true for onHardDisk, so an empty hard disk ends the search instead of
    // calling it again.
    return listSessions(context.model.sessionList, view, rootFolder, onHardDisk, [&] {
        return listDialogSessions(context, view, hardDiskSessionRoot(context.model), true);
    });
}

bool listStartupSessions(ExamContext& context, SessionListView& view, const QString& rootFolder,
                         bool onHardDisk) {
    return listSessions(context.model.startupSessionList, view, rootFolder, onHardDisk, [&] {
        return listStartupSessions(context, view, hardDiskSessionRoot(context.model), true);
    });
}

std::optional<SessionLocation> locateSession(const QVector<GuideFolderEntry>& list, int listIndex) {
    if (listIndex < 0) {
        return std::nullopt;
    }
    // With folders of 2, 0 and 3 files, row 3 passes the two files of the first folder and gives
    // the second file of the third.
    int position = 0;
    for (const GuideFolderEntry& entry : list) {
        for (const QString& file : entry.files) {
            if (position == listIndex) {
                return SessionLocation{entry.folder, file};
            }
            ++position;
        }
    }
    return std::nullopt;
}

void selectDialogSession(ExamModel& model, int listIndex) {
    selectSession(model, model.sessionList, listIndex);
}

void selectStartupSession(ExamModel& model, int listIndex) {
    selectSession(model, model.startupSessionList, listIndex);
}

std::optional<QString> pickSessionName(const ExamModel& model, int listIndex) {
    const auto location = locateSession(model.sessionList, listIndex);
    if (!location) {
        return std::nullopt;
    }
    // "tema.kse" gives "tema", and "tema.1.kse" gives "tema" as well.
    return location->fileName.section(QLatin1Char('.'), 0, 0);
}

} // namespace talvoro
