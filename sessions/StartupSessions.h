#pragma once

// frmCargaSesion's behaviour, apart from its widgets: the start-up choice of a saved session.

#include "sessions/FloppyTransfer.h"
#include "sessions/SessionStore.h"

namespace talvoro {

// The window's controls as its behaviour needs them.
class StartupSessionControls {
public:
    virtual ~StartupSessionControls() = default;
    virtual void showSessionNames(const QStringList& names) = 0; // cmbSeleccionGuia
    virtual int selectedRow() const = 0;                         // -1 when none
    virtual bool floppyBoxChecked() const = 0;                   // chkLoadFiles
    // Sets the box without running its click handling.
    virtual void setFloppyBoxChecked(bool checked) = 0;
    // Closes the window and shows frmSelector again.
    virtual void backToSelector() = 0;
};

class StartupSessionChoice : public SessionListView {
public:
    StartupSessionChoice(ExamContext& context, StartupSessionControls& controls,
                         TransferPorts ports);

    void floppyBoxClicked(); // chkLoadFiles, after its value changed
    // cmdContinuar: true when the chosen session is ready for the exam window to load.
    bool continueClicked();

    void showSessionNames(const QStringList& names) override;
    void clearFloppyBox() override;

private:
    ExamContext& m_context;
    StartupSessionControls& m_controls;
    TransferPorts m_ports;
};

} // namespace talvoro
