#pragma once

// frmCargaSesion's behaviour, apart from its widgets: the start-up choice of a saved session.

#include "sessions/FloppyTransfer.h"
#include "sessions/SessionStore.h"

namespace talvoro {

// The window's controls as its behaviour needs them.
// The list is cmbSeleccionGuia, the floppy box chkLoadFiles.
class StartupSessionControls : public SessionListControls {
public:
    // Closes the window and shows frmSelector again.
    virtual void backToSelector() = 0;
};

class StartupSessionChoice : public SessionListBehaviour {
public:
    StartupSessionChoice(ExamContext& context, StartupSessionControls& controls,
                         TransferPorts ports);

    void floppyBoxClicked() override; // chkLoadFiles, after its value changed
    // cmdContinuar: true when the chosen session is ready for the exam window to load.
    bool continueClicked();

private:
    ExamContext& m_context;
    StartupSessionControls& m_controls;
    TransferPorts m_ports;
};

} // namespace talvoro
