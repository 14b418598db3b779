#pragma once

// Copies of a session, with the page and picture files of its guide folder, between the hard
// disk and removable media (the floppy disk of old: the first removable volume). Both sides keep
// the layout MisGuias/<guide folder>/.

#include "assembly/ExamContext.h"
#include "platform/Drives.h"
#include "sessions/SessionFailure.h"

namespace talvoro {

struct FloppyDrive {
    QString path; // mount point of the first removable volume
    bool ready = false;
    qint64 freeBytes = 0; // only when ready
};

// The progress window shown while files are copied.
class CopyProgressView {
public:
    virtual ~CopyProgressView() = default;
    // Shows the window with its progress bar running from 0 to maximum.
    virtual void open(int maximum) = 0;
    // Lets pending user-interface events run, so that "Cancelar" can set copyCancelled.
    virtual void processPendingEvents() = 0;
    // Shows the name of the file being copied and the counter on the progress bar.
    virtual void showFile(const QString& fileName, int counter) = 0;
    virtual void close() = 0;
};

struct TransferPorts {
    const DrivePort& drives;
    CopyProgressView& progress;
};

// The first removable drive in the platform's order; not ready when there is none.
FloppyDrive findFloppyDrive(const DrivePort& drives);

// The guide's pages: names that contain ".htm" (so ".html" too).
bool isPageFile(const QString& fileName);
// Pictures a page can show, by extension in any letter case.
bool isPictureFile(const QString& fileName);

// Adds the sizes and the number of the folder's session files, pages (".kse" or ".htm" in the
// name, any letter case) and pictures that are plain files (no links, pipes or devices).
void measureSessionFiles(const QString& folder, qint64& totalBytes, qint16& fileCount);

using FileMatcher = bool (*)(const QString& fileName);

// Copies the folder's plain files that match into destination, replacing files of the same name,
// with progress and cancel. A link, pipe or device of a matching name is not read: its name goes
// to skipped, and a file of that name at the destination is removed. Fails with FileNotCopied
// (subject: the file) when a file could not be copied; the copy stops there and the files already
// copied stay.
Outcome<SessionFailure> copyMatchingFiles(ExamContext& context, CopyProgressView& progress,
                                          const QString& folder, FileMatcher matches,
                                          const QString& destination, qint16& counter,
                                          QStringList& skipped);

// A copy of a session that went through (one the student cancelled too): the names of the files
// it left out because a link, pipe, device or folder had their name.
using SessionCopy = Result<QStringList, SessionFailure>;

// What the student is told of a copy: its failure, or the files it left out; nothing otherwise.
SessionNotices copyNotices(const SessionCopy& copy);

// After a save: copies guideFolder's session sessionName + ".kse" and the guide's pages and
// pictures of every kind to the removable drive. Fails with InsertFloppy or FloppyFull (nothing
// written), FolderLeadsOutside (subject: the folder; nothing written), FolderNotCreated (subject:
// the folder), FileNotCopied (subject: the file; what was copied before stays) or FilesSkipped
// when the session file itself is no plain file.
SessionCopy copySessionToFloppy(ExamContext& context, const TransferPorts& ports,
                                const QString& sessionName);

// Before a load: copies the session at a position of sessionList (or startupSessionList) from the
// removable drive into appFolder's MisGuias and points guideFolder and guideFileName at the copy.
// Fails, with guideFolder and guideFileName unchanged, with SelectSession, HardDiskFull or a
// failure of the copy as copySessionToFloppy has them.
SessionCopy copyDialogSessionFromFloppy(ExamContext& context, const TransferPorts& ports,
                                        int listIndex);
SessionCopy copyStartupSessionFromFloppy(ExamContext& context, const TransferPorts& ports,
                                         int listIndex);

} // namespace talvoro
