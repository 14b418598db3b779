/*
 * Decides which sessions the start-up window lists and prepares the chosen one for resuming. The
 * floppy box picks the source in both steps, so the box and the list on show must agree when the
 * user continues.
 */
#include "sessions/StartupSessions.h"

#include "platform/MessagePort.h"
#include "sessions/FloppyListing.h"
#include "sessions/SessionMessages.h"

#include <QDir>

namespace talvoro {

StartupSessionChoice::StartupSessionChoice(ExamContext& context, StartupSessionControls& controls,
                                           TransferPorts ports)
    : SessionListBehaviour(controls), m_context(context), m_controls(controls), m_ports(ports) {}

void StartupSessionChoice::floppyBoxClicked() {
    if (m_controls.floppyBoxChecked()) {
        listFloppySessions(m_context, m_ports.drives, *this, &listStartupSessions);
        return;
    }
    const QString root = hardDiskSessionRoot(m_context.model);
    // An existing but empty folder leaves the window open with an empty list; a missing folder
    // sends the user back to the selector.
    if (QDir(root).exists()) {
        listStartupSessions(m_context, *this, root, true);
        return;
    }
    m_context.messages->inform(SessionMessages::noSessions);
    m_controls.backToSelector();
}

bool StartupSessionChoice::continueClicked() {
    ExamModel& model = m_context.model;
    // Set before the row is checked, so it stays false even when nothing is selected.
    model.newSession = false;
    const int row = m_controls.selectedRow();
    // An empty list (the floppy and the hard disk hold no session) has nothing to resume.
    if (row < 0) {
        m_context.messages->inform(SessionMessages::selectSession);
        return false;
    }
    // A floppy session has to be copied first, so the result of the copy decides whether the exam
    // can load it.
    if (m_controls.floppyBoxChecked()) {
        return copyStartupSessionFromFloppy(m_context, m_ports, row);
    }
    selectStartupSession(model, row);
    return true;
}

} // namespace talvoro
