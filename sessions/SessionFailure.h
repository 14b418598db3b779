#pragma once

#include "platform/Result.h"

#include <QVector>

namespace talvoro {

// What went wrong in listing, saving, loading or copying a session, or what the student must be
// told on the way. sessions/SessionTexts words each one.
enum class SessionFailure {
    NoSessions,              // the hard disk holds no saved session
    NoSessionsOnFloppy,      // the removable drive's MisGuias holds none
    NoFloppySessionFolder,   // the removable drive has no MisGuias folder
    InsertFloppy,            // no removable drive is ready
    SelectSession,           // no session is chosen in the list
    EnterName,               // a save without a name
    ForbiddenName,           // a name the file system or the program cannot take
    FloppyFull,              // the removable drive has no room for the copy
    HardDiskFull,            // the hard disk has no room for the copy
    FolderNotCreated,        // subject: the destination folder
    FileNotCopied,           // subject: the file whose copy failed; the copy stopped there
    FilesSkipped,            // subject: the names left out, one a line (links, pipes, devices)
    FolderLeadsOutside,      // subject: a destination folder that is a link off the drive
    SessionNotSaved,         // the session file could not be written
    MarksNotSaved,           // the session was saved, its marks not
    PlaceNotSaved,           // the session was saved, its place not
    AttemptIdentityNotSaved, // the session was saved, its attempt identity not
    MarksDamaged,            // a resumed session's marks could not be read
    PlaceDamaged,            // a resumed session's place could not be read in part
    ModeNotSaved,            // subject: the way's file; the session was saved, its way not
    ModeDamaged,             // subject: the way's file, which names the session but reads wrong
    DoubtsNotSaved,          // the session was saved, its doubted answers not
    DoubtsDamaged,           // a resumed session's doubted answers could not be read in part
};

using SessionNotice = Failure<SessionFailure>;
// What a session window's action left the student to be told, in the order it happened; empty
// when all went well.
using SessionNotices = QVector<SessionNotice>;

} // namespace talvoro
