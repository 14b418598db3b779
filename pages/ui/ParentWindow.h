#pragma once

#include <QWidget>

namespace talvoro {

class HtmlView;
class MessagePort;
class ParentControls;

// The parent window (objectName frmPadre): the reading text or instruction of the question on show,
// a dialog window of the exam window beside it. It mirrors the parent controls; "Cerrar", Escape
// and the title bar's close ask for closeRequested.
class ParentWindow : public QWidget {
    Q_OBJECT
public:
    ParentWindow(ParentControls& controls, MessagePort* messages, QWidget* parent = nullptr);
    HtmlView* view() const { return m_view; }

signals:
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void mirror();

    ParentControls& m_controls;
    HtmlView* m_view;
};

} // namespace talvoro
