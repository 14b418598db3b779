/*
 * Lists a removable drive's sessions only after three checks in turn: the user's consent, a ready
 * drive and an existing MisGuias folder. Failing one unticks the box.
 */
#include "sessions/FloppyListing.h"

#include "platform/MessagePort.h"
#include "sessions/FloppyTransfer.h"
#include "sessions/SessionMessages.h"

#include <QDir>

namespace talvoro {

void listFloppySessions(ExamContext& context, const DrivePort& drives, SessionListView& view,
                        SessionLister list) {
    MessagePort& messages = *context.messages;
    if (!messages.confirm(SessionMessages::mayTakeMinutes)) {
        view.clearFloppyBox();
        return;
    }
    const FloppyDrive floppy = findFloppyDrive(drives);
    if (!floppy.ready) {
        messages.inform(SessionMessages::insertFloppy);
        view.clearFloppyBox();
        return;
    }
    // cleanPath leaves no slash at the end, so exactly one is added: "/media/a/" gives
    // "/media/a/MisGuias/".
    const QString root =
        QDir::cleanPath(floppy.path + QStringLiteral("/MisGuias")) + QLatin1Char('/');
    if (QDir(root).exists()) {
        list(context, view, root, false);
        return;
    }
    messages.inform(SessionMessages::noFloppySessionFolder);
    view.clearFloppyBox();
}

} // namespace talvoro
