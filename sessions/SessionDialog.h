#pragma once

// The save-and-load session dialog's behaviour, apart from its widgets: one dialog that saves the
// session in progress or loads another one into the open exam.

#include "assembly/ExamFailure.h"
#include "sessions/FloppyTransfer.h"
#include "sessions/SessionStore.h"

namespace talvoro {

// The texts the dialog takes for its mode.
struct SessionDialogTexts {
    QString caption;
    QString heading;        // lblEncabezado
    QString acceptButton;   // cmdAceptar
    QString floppyBox;      // chkDisk
    bool nameShown = false; // lblArchivo and txtNombreArchivo
};

SessionDialogTexts sessionDialogTexts(SessionDialogMode mode);

// The dialog's controls as its behaviour needs them.
// The list of saved sessions and the removable-drive box.
class SessionDialogControls : public SessionListControls {
public:
    virtual void applyTexts(const SessionDialogTexts& texts) = 0;
    virtual QString nameText() const = 0; // txtNombreArchivo
    virtual void setNameText(const QString& text) = 0;
    virtual void closeDialog() = 0;
    // A save went through to its end (the floppy copy included), just before the dialog closes.
    virtual void sessionSaved() {}
};

class SessionDialog : public SessionListBehaviour {
public:
    SessionDialog(ExamContext& context, SessionDialogControls& controls, TransferPorts ports);

    // Opening from the exam window: lists the hard disk's sessions and sets the mode's texts.
    [[nodiscard]] SessionNotices open(SessionDialogMode mode);
    // Whether acceptClicked or listDoubleClicked would now load a session over the exam in
    // progress; the window then has the student agree (SessionTexts::loseCurrentSession) first.
    bool wouldLoad() const;
    [[nodiscard]] SessionNotices acceptClicked();     // cmdAceptar
    [[nodiscard]] SessionNotices listDoubleClicked(); // lstListaArchivos
    // What loading the chosen session's guide had to tell, for the window to show before the
    // session's own notices; empty after any other action.
    [[nodiscard]] ExamNotices takeLoadNotices() { return std::exchange(m_loadNotices, {}); }

protected:
    void followFloppyBox() override; // chkDisk, after its value changed
    void declineFloppyWait() override;

private:
    void save();
    void load(int row);

    ExamContext& m_context;
    SessionDialogControls& m_controls;
    TransferPorts m_ports;
    ExamNotices m_loadNotices;
};

// The session name typed in without its leading and trailing spaces.
QString trimmedSessionName(const QString& typed);

} // namespace talvoro
