#pragma once

#include "assembly/AnswerFeedback.h"
#include "assembly/ExamFailure.h"
#include "exam/ExamModel.h"
#include "platform/SidePlacement.h"
#include "progress/Countdown.h"

#include <QMainWindow>
#include <QPoint>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace talvoro {

struct ExamContext;
class MessagePort;
class HtmlView;
class MonitorWindow;
class PageZoomKeys;
class ParentWindow;
class QuestionGridView;
class QuestionReading;
class SectionProgressWindow;
class SpokenNotice;
class FindQuestionDialog;
class QuestionSearchIndex;

// The exam window (objectName frmReactivos). Question grid and section filter on the left, the stem
// and answer pages side by side, the navigation and session buttons below. Every handler hands over
// to the core; the window only mirrors the core's state, and what leaves the window (finishing,
// another session, help) it asks for with a signal. It owns its monitor and parent windows, placed
// beside it. Its close button asks the flow (closeRequested) instead of closing.
class ExamWindow : public QMainWindow {
    Q_OBJECT
public:
    // What the exam's steps have to tell is shown through messages.
    ExamWindow(ExamContext& context, MessagePort& messages, QWidget* parent = nullptr);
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
    // "Buscar pregunta" (Ctrl+F): shows the search over the guide's questions; the index is
    // null while it is being built, and a later call gives it.
    void showFindQuestion(std::shared_ptr<const QuestionSearchIndex> index);
    void setSearchIndex(std::shared_ptr<const QuestionSearchIndex> index);
    // Shows the pages at the zoom the student chose before (they start at the desktop font's).
    void setPageZoom(int percent);
    // "Dudo" (Ctrl+D, the check box chkDudo): offered in "Estudio" and in the day's review.
    void offerDoubt(bool offered);
    // "Estudio": shows on the answer page how the question on show was answered, its options as
    // answered; said at once when speak is true (the option was just chosen).
    void showAnswerFeedback(const AnswerFeedback& feedback, bool speak);

signals:
    void finishRequested();                              // "Terminar", "&Salir"
    void sessionDialogRequested(SessionDialogMode mode); // "Guardar", the session menu items
    void newSessionRequested();                          // "&Nueva sesión"
    void helpRequested();                                // "&Ayuda", F1
    void findRequested();                                // "&Buscar pregunta", Ctrl+F
    void dedicationRequested();                          // lblFriend
    void closeRequested();                               // the title bar's close, Alt+F4
    void pageZoomChosen(int percent);                    // Ctrl++, Ctrl+-, Ctrl+0, Ctrl+wheel
    void answerChosen(const QString& letter);            // an option clicked or chosen by key
    void questionPresented();                            // both pages of a question have shown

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
    void mirrorDoubt();
    void toggleDoubt();
    QString resumeNotSaid() const;
    void nameGuideOnShow();
    void refreshSectionProgress();
    void mirrorSections();
    void mirrorParentControls();
    void showTimeOnQuestion();
    // Shows what a step of the exam had to tell, in order.
    void tell(const ExamNotices& notices);
    void showTimeLeft();
    void followCountdown(CountdownStep step);

    ExamContext& m_context;
    MessagePort& m_messages;
    QComboBox* m_sections;
    QuestionGridView* m_grid;
    HtmlView* m_stemView;
    HtmlView* m_answerView;
    QuestionReading* m_reading;
    QCheckBox* m_showParent;
    QCheckBox* m_mark;
    QCheckBox* m_doubt;
    QAction* m_doubtAction = nullptr;
    SpokenNotice* m_notice;
    PageZoomKeys* m_zoom;
    QLabel* m_guideName;
    QLabel* m_position;
    QLabel* m_timeOnQuestion;
    QLabel* m_mode;             // the way the exam is taken
    QLabel* m_timeLeft;         // a mock exam's countdown
    bool m_timeUpAsked = false; // the mock exam's end was asked for
    QAction* m_showTime = nullptr;
    FindQuestionDialog* m_find = nullptr;
    QString m_occasion;
    QTimer* m_clockTimer;
    MonitorWindow* m_monitor;
    ParentWindow* m_parentWindow;
    SectionProgressWindow* m_progressWindow;
    QWidget* m_buttonRow;
    QList<QWidget*> m_tabStops;
    std::optional<QPoint> m_followedCell; // the question on show, as last followed
    bool m_closing = false;
    bool m_progressRefreshPending = false;
    // The resumed session whose resumption was said with its first question.
    QString m_resumeSaid;
};

} // namespace talvoro
