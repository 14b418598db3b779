#pragma once

#include "platform/Drives.h"
#include "sessions/StartupSessions.h"

#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QLabel;

namespace talvoro {

class CopyFilesWindow;
class MessagePort;

// The start-up session window (objectName frmCargaSesion): the start-up choice of a saved session.
// Its behaviour is StartupSessionChoice's; the window is filled by listing before it is shown.
// Leaving it, for the selector, the exam or the end of the program, it asks for with a signal.
class LoadSessionWindow : public QMainWindow, public StartupSessionControls {
    Q_OBJECT
public:
    LoadSessionWindow(ExamContext& context, MessagePort& messages);
    ~LoadSessionWindow() override;

    // The list the start-up listing fills.
    // Lists the hard disk's sessions into the window, telling the student when there is none.
    // False when there is none to choose.
    bool listHardDiskSessions();

    void showSessionNames(const QStringList& names) override;
    int selectedRow() const override;
    bool floppyBoxChecked() const override;
    void setFloppyBoxChecked(bool checked) override;
    // Waits until what the action tells has been shown.
    void backToSelector() override { m_leaving = true; }

signals:
    void backRequested(); // "Regresar", or no session left to choose
    void sessionChosen(); // "Continuar" with a session ready to load
    void quitRequested(); // "&Salir"

private:
    // Shows what an action of the window tells, then goes back to the first choice if it must.
    void finish(const SessionNotices& notices);

    ExamContext& m_context;
    MessagePort& m_messages;
    bool m_leaving = false;
    SystemDrives m_drives;
    CopyFilesWindow* m_copyWindow;
    QComboBox* m_sessions;
    QCheckBox* m_floppy;
    QLabel* m_summary;
    StartupSessionChoice m_choice;
};

} // namespace talvoro
