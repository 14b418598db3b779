#pragma once

#include "platform/Drives.h"
#include "sessions/StartupSessions.h"

#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QLabel;

namespace talvoro {

class CopyFilesWindow;

// The start-up session window (objectName frmCargaSesion): the start-up choice of a saved session.
// Its behaviour is StartupSessionChoice's; the window is filled by listing before it is shown.
// Leaving it, for the selector, the exam or the end of the program, it asks for with a signal.
class LoadSessionWindow : public QMainWindow, public StartupSessionControls {
    Q_OBJECT
public:
    explicit LoadSessionWindow(ExamContext& context);
    ~LoadSessionWindow() override;

    // The list the start-up listing fills.
    SessionListView& sessionList() { return m_choice; }

    void showSessionNames(const QStringList& names) override;
    int selectedRow() const override;
    bool floppyBoxChecked() const override;
    void setFloppyBoxChecked(bool checked) override;
    void backToSelector() override;

signals:
    void backRequested(); // "Regresar", or no session left to choose
    void sessionChosen(); // "Continuar" with a session ready to load
    void quitRequested(); // "&Salir"

private:
    SystemDrives m_drives;
    CopyFilesWindow* m_copyWindow;
    QComboBox* m_sessions;
    QCheckBox* m_floppy;
    QLabel* m_summary;
    StartupSessionChoice m_choice;
};

} // namespace talvoro
