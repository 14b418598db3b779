/*
 * Lists sessions from the floppy or the hard disk as the floppy box says, and turns the click to
 * continue into a copy from the floppy or a direct choice in the model.
 */
#include "sessions/StartupSessions.h"

#include "sessions/FloppyListing.h"

#include <QDir>

namespace talvoro {

StartupSessionChoice::StartupSessionChoice(ExamContext& context, StartupSessionControls& controls,
                                           TransferPorts ports)
    : SessionListBehaviour(controls), m_context(context), m_controls(controls), m_ports(ports) {}

void StartupSessionChoice::followFloppyBox() {
    if (m_controls.floppyBoxChecked()) {
        // Passing listStartupSessions makes the floppy listing fill startupSessionList, the list
        // selectStartupSession later looks the row up in.
        listFloppySessions(m_context, m_ports.drives, *this, &listStartupSessions);
        return;
    }
    const QString root = hardDiskSessionRoot(m_context.model);
    if (QDir(root).exists()) {
        listStartupSessions(m_context, *this, root, true);
        return;
    }
    note({SessionFailure::NoSessions});
    m_controls.backToSelector();
}

SessionCopy StartupSessionChoice::continueClicked() {
    ExamModel& model = m_context.model;
    // Cleared before the row is checked, so it stays false even when SelectSession is returned.
    model.newSession = false;
    const int row = m_controls.selectedRow();
    // An empty list (the floppy and the hard disk hold no session) has nothing to resume.
    if (row < 0) {
        return SessionNotice{SessionFailure::SelectSession};
    }
    if (m_controls.floppyBoxChecked()) {
        return copyStartupSessionFromFloppy(m_context, m_ports, row);
    }
    selectStartupSession(model, row);
    return QStringList();
}

} // namespace talvoro
