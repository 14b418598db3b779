#pragma once

#include "platform/Drives.h"
#include "sessions/StartupSessions.h"

#include <QMainWindow>

class AppFlow;
class CopyFilesWindow;
class QCheckBox;
class QComboBox;

// frmCargaSesion: the start-up choice of a saved session. Its behaviour is
// StartupSessionChoice's; the window is filled by listing before it is shown.
class LoadSessionWindow : public QMainWindow, public StartupSessionControls {
    Q_OBJECT
public:
    explicit LoadSessionWindow(AppFlow& flow);
    ~LoadSessionWindow() override;

    // The list the start-up listing fills.
    SessionListView& sessionList() { return m_choice; }

    void showSessionNames(const QStringList& names) override;
    int selectedRow() const override;
    bool floppyBoxChecked() const override;
    void setFloppyBoxChecked(bool checked) override;
    void backToSelector() override;

private:
    AppFlow& m_flow;
    SystemDrives m_drives;
    CopyFilesWindow* m_copyWindow;
    QComboBox* m_sessions;
    QCheckBox* m_floppy;
    StartupSessionChoice m_choice;
};
