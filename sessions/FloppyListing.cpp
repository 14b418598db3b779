/*
 * Hands the caller's lister the session folder on the first removable drive; with no ready drive
 * or no such folder, it leaves a note and clears the box.
 */
#include "sessions/FloppyListing.h"

#include "sessions/FloppyTransfer.h"

#include <QDir>

namespace talvoro {

void listFloppySessions(ExamContext& context, const DrivePort& drives, SessionListView& view,
                        SessionLister list) {
    const FloppyDrive floppy = findFloppyDrive(drives);
    if (!floppy.ready) {
        view.note({SessionFailure::InsertFloppy});
        view.clearFloppyBox();
        return;
    }
    // cleanPath folds a doubled slash and drops a trailing one: "E:/" gives "E:/MisGuias/".
    const QString root =
        QDir::cleanPath(floppy.path + QStringLiteral("/MisGuias")) + QLatin1Char('/');
    if (QDir(root).exists()) {
        list(context, view, root, false);
        return;
    }
    view.note({SessionFailure::NoFloppySessionFolder});
    view.clearFloppyBox();
}

} // namespace talvoro
