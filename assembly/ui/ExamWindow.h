#pragma once

#include <QMainWindow>

class AppFlow;
struct ExamContext;
class HtmlView;
class MonitorWindow;
class ParentWindow;
class QCheckBox;
class QComboBox;
class QTableView;
class QTimer;

// frmReactivos: the exam window. Question grid and section filter on the left, the stem and
// answer pages side by side, the navigation and session buttons below. Every handler hands
// over to the core; the window only mirrors the core's state.
class ExamWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ExamWindow(AppFlow& flow);
    ~ExamWindow() override;

    // The window's load: loads the chosen guide or session. False when nothing could be loaded,
    // in which case the window has closed and the selector is back.
    bool openExam();

    void showMonitor();
    MonitorWindow* monitorWindow() const { return m_monitor; }
    ParentWindow* parentWindow() const { return m_parentWindow; }
    QTimer* clockTimer() const { return m_clockTimer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QWidget* buildLegend();
    void mirrorSections();
    void mirrorParentControls();
    void mirrorCurrentCell(int row, int column);

    AppFlow& m_flow;
    ExamContext& m_context;
    QComboBox* m_sections;
    QTableView* m_grid;
    HtmlView* m_stemView;
    HtmlView* m_answerView;
    QCheckBox* m_showParent;
    QTimer* m_clockTimer;
    MonitorWindow* m_monitor;
    ParentWindow* m_parentWindow;
};
