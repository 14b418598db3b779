/*
 * Keeps one session dialog for the open exam window and carries out the command that abandons the
 * exam for a new one.
 */
#include "sessions/ui/SessionCommands.h"

#include "platform/MessagePort.h"
#include "sessions/SessionMessages.h"
#include "sessions/ui/SessionDialogWindow.h"
#include "shell/GuideCatalog.h"
#include "shell/ui/AppFlow.h"

#include <QPointer>

namespace {

// The one save/load dialog of the open exam window; it goes with that window.
QPointer<SessionDialogWindow> openDialog;

} // namespace

void openSessionDialog(AppFlow& flow, qint16 mode) {
    // The guarded pointer turns null once the dialog is deleted with its window. A dialog that
    // belongs to another exam window is not reused either.
    if (!openDialog || openDialog->parentWidget() != flow.examWindow()) {
        openDialog = new SessionDialogWindow(flow.context(), flow.examWindow());
    }
    openDialog->openIn(mode);
}

void startNewSession(AppFlow& flow) {
    ExamModel& model = flow.context().model;
    if (!flow.messages().confirm(SessionMessages::loseCurrentSession)) {
        return;
    }
    // The state is reset before the guides are searched. If the search sets abortFlag, the exam
    // window stays open.
    resetSessionState(model, flow.programFolder());
    findGuides(model, flow.messages());
    if (model.abortFlag) {
        return;
    }
    closeSessionDialog();
    // Guarded because showing the configurator could delete the window; the pointer is then null
    // and close is skipped.
    const QPointer<QWidget> examWindow = flow.examWindow();
    flow.showConfigurator(true);
    if (examWindow) {
        examWindow->close();
    }
}

void closeSessionDialog() {
    if (openDialog) {
        openDialog->closeDialog();
    }
}
