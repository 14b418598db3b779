#pragma once

#include "exam/ExamModel.h"
#include "platform/SidePlacement.h"

#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace talvoro {

struct ExamContext;
class HtmlView;
class MonitorWindow;
class ParentWindow;
class QuestionGridView;
class QuestionReading;
class SectionProgressWindow;
class SpokenNotice;

// The exam window (objectName frmReactivos). Question grid and section filter on the left, the stem
// and answer pages side by side, the navigation and session buttons below. Every handler hands over
// to the core; the window only mirrors the core's state, and what leaves the window (finishing,
// another session, help) it asks for with a signal. It owns its monitor and parent windows, placed
// beside it. Its close button asks the flow (closeRequested) instead of closing.
class ExamWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ExamWindow(ExamContext& context, QWidget* parent = nullptr);
    ~ExamWindow() override;

    // The window's load: loads the chosen guide or session. False when nothing could be loaded.
    bool openExam();

    // Says what this exam is ("Repaso de errores") as it starts, before the guide's name.
    void nameOccasion(const QString& occasion);
    // Shows the text in the status line, where a screen reader speaks it.
    void announce(const QString& text);

    void showMonitor();
    void showSectionProgress(); // "Avance por &sección"
    // Closes the monitor, parent and progress windows (the exam is ending).
    void closeSideWindows();
    // Closes the window without asking (the flow has decided).
    void closeWithoutAsking();
    // Moves a window it owns beside it, inside the screen's available area and clear of its
    // buttons.
    void placeSideWindow(QWidget& side, Side preferred) const;

signals:
    void finishRequested();                              // "Terminar", "&Salir"
    void sessionDialogRequested(SessionDialogMode mode); // "Guardar", the session menu items
    void newSessionRequested();                          // "&Nueva sesión"
    void helpRequested();                                // "&Ayuda", F1
    void dedicationRequested();                          // lblFriend
    void closeRequested();                               // the title bar's close, Alt+F4

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildMenus();
    void buildKeys();
    void chooseOptionByKey(QChar letter);
    void sayArrival(const QString& name, const QString& stem, const QString& answers, bool focused);
    void followQuestionOnShow();
    void mirrorMark();
    void nameGuideOnShow();
    void refreshSectionProgress();
    void mirrorSections();
    void mirrorParentControls();

    ExamContext& m_context;
    QComboBox* m_sections;
    QuestionGridView* m_grid;
    HtmlView* m_stemView;
    HtmlView* m_answerView;
    QuestionReading* m_reading;
    QCheckBox* m_showParent;
    QCheckBox* m_mark;
    SpokenNotice* m_notice;
    QLabel* m_guideName;
    QString m_occasion;
    QTimer* m_clockTimer;
    MonitorWindow* m_monitor;
    ParentWindow* m_parentWindow;
    SectionProgressWindow* m_progressWindow;
    QWidget* m_buttonRow;
    QList<QWidget*> m_tabStops;
    bool m_closing = false;
    bool m_progressRefreshPending = false;
};

} // namespace talvoro
