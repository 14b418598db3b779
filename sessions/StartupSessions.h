#pragma once

// The start-up session window's behaviour, apart from its widgets: the start-up choice of a saved
// session.

#include "sessions/FloppyTransfer.h"
#include "sessions/SessionStore.h"

namespace talvoro {

// The window's controls as its behaviour needs them.
// The list of saved sessions and the removable-drive box.
class StartupSessionControls : public SessionListControls {
public:
    // Closes the window and shows the first choice (new or saved session) again.
    virtual void backToSelector() = 0;
};

class StartupSessionChoice : public SessionListBehaviour {
public:
    StartupSessionChoice(ExamContext& context, StartupSessionControls& controls,
                         TransferPorts ports);

    // "Continuar": succeeds when the chosen session is ready for the exam window to load, with
    // the files a copy from the removable drive left out. Fails with SelectSession when none is
    // chosen, or as copyStartupSessionFromFloppy fails.
    SessionCopy continueClicked();

protected:
    void followFloppyBox() override; // the removable-drive box, after its value changed

private:
    ExamContext& m_context;
    StartupSessionControls& m_controls;
    TransferPorts m_ports;
};

} // namespace talvoro
