#pragma once

#include "exam/ExamModel.h"

#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QTimer;

namespace talvoro {

struct ExamContext;
class HtmlView;
class MonitorWindow;
class ParentWindow;
class QuestionGridView;

// frmReactivos: the exam window. Question grid and section filter on the left, the stem and
// answer pages side by side, the navigation and session buttons below. Every handler hands
// over to the core; the window only mirrors the core's state, and what leaves the window
// (finishing, another session, help) it asks for with a signal. It owns its monitor and parent
// windows.
class ExamWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ExamWindow(ExamContext& context, QWidget* parent = nullptr);
    ~ExamWindow() override;

    // The window's load: loads the chosen guide or session. False when nothing could be loaded.
    bool openExam();

    void showMonitor();
    // Closes the monitor and parent windows (the exam is ending).
    void closeSideWindows();

signals:
    void finishRequested();                              // "Terminar", "&Salir"
    void sessionDialogRequested(SessionDialogMode mode); // "Guardar", the session menu items
    void newSessionRequested();                          // "&Nueva sesión"
    void helpRequested();                                // "&Ayuda", F1
    void dedicationRequested();                          // lblFriend

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void mirrorSections();
    void mirrorParentControls();
    void mirrorCurrentCell(int row, int column);

    ExamContext& m_context;
    QComboBox* m_sections;
    QuestionGridView* m_grid;
    HtmlView* m_stemView;
    HtmlView* m_answerView;
    QCheckBox* m_showParent;
    QTimer* m_clockTimer;
    MonitorWindow* m_monitor;
    ParentWindow* m_parentWindow;
};

} // namespace talvoro
