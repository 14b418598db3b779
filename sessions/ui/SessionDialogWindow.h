#pragma once

#include "platform/Drives.h"
#include "sessions/SessionDialog.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace talvoro {

class CopyFilesWindow;
class MessagePort;

// The save-and-load session dialog (objectName frmSalvarCargar): saves the session in progress or
// loads another one into the open exam. A modeless dialog window of the exam window; Escape is
// "Cancelar". Its behaviour is SessionDialog's.
class SessionDialogWindow : public QWidget, public SessionDialogControls {
    Q_OBJECT
public:
    SessionDialogWindow(ExamContext& context, MessagePort& messages, QWidget* examWindow);
    ~SessionDialogWindow() override;

    // Lists the sessions, sets the mode's texts and shows the dialog.
    void openIn(SessionDialogMode mode);

    void applyTexts(const SessionDialogTexts& texts) override;
    void showSessionNames(const QStringList& names) override;
    int selectedRow() const override;
    QString nameText() const override;
    void setNameText(const QString& text) override;
    bool floppyBoxChecked() const override;
    void setFloppyBoxChecked(bool checked) override;
    // Both wait until what the action tells has been shown.
    void closeDialog() override { m_closing = true; }
    void sessionSaved() override { m_saved = true; }

signals:
    void saved(); // a session was saved; the dialog closes next

private:
    // Shows what an action of the dialog tells, then lets the save be known and the dialog close.
    void finish(const SessionNotices& notices);
    // Loading replaces the exam in progress: the student agrees first.
    bool agreesToLoad();

    MessagePort& m_messages;
    bool m_closing = false;
    bool m_saved = false;
    SystemDrives m_drives;
    CopyFilesWindow* m_copyWindow;
    QLabel* m_heading;
    QListWidget* m_sessions;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QPushButton* m_accept;
    QCheckBox* m_floppy;
    QLabel* m_summary;
    SessionDialog m_dialog;
};

} // namespace talvoro
