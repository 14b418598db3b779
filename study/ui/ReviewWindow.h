#pragma once

#include "study/AttemptReview.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace talvoro {

class FindQuestionDialog;
class HtmlView;
class MessagePort;
class QuestionSearchIndex;
class QuestionReading;
class ReviewGrid;
class SpokenNotice;

// frmRevisarIntento, "Revisar intento": one finished attempt question by question. The stem and
// answer pages in the exam's two HTML views (nothing to click), the student's answer and the
// right one in colour and in words, points, time and the explanation; "Atrás"/"Siguiente"
// (also Alt+Left/Alt+Right), the filter "Todas / Incorrectas / Sin contestar / Marcadas / Dudosas"
// and the grid of the attempt's questions coloured right, wrong or unanswered (Enter or a click
// shows one). Escape and "Cerrar" close it. The window shows what its browser holds; it moves
// the browser and nothing else.
class ReviewWindow : public QWidget {
    Q_OBJECT
public:
    ReviewWindow(std::unique_ptr<ReviewBrowser> browser, MessagePort* messages,
                 QWidget* parent = nullptr);
    ~ReviewWindow() override;

    const ReviewBrowser& browser() const { return *m_browser; }

    // "Buscar pregunta" (Ctrl+F) over the attempt's questions; the index is null while it is
    // being built, and a later call gives it.
    void showFindQuestion(std::shared_ptr<const QuestionSearchIndex> index);
    void setSearchIndex(std::shared_ptr<const QuestionSearchIndex> index);

signals:
    void findRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillGrid();
    void showCurrent();
    void step(bool forward);
    void chooseFilter(int index);
    void gridActivated(int row, int column);
    void sayArrival(const QString& stem, const QString& answers);

    std::unique_ptr<ReviewBrowser> m_browser;
    MessagePort* m_messages; // tells what the pages met; null in a window that tells nothing
    QLabel* m_position;
    QComboBox* m_filter;
    ReviewGrid* m_grid;
    HtmlView* m_stemView;
    HtmlView* m_answerView;
    QLabel* m_answer;
    QLabel* m_pointsAndTime;
    QLabel* m_explanationTitle;
    QTextBrowser* m_explanation;
    QPushButton* m_back;
    QPushButton* m_next;
    QuestionReading* m_reading;
    SpokenNotice* m_notice;
    FindQuestionDialog* m_find = nullptr;
    // What is said of the question on show around its pages' texts.
    QString m_arrivalLead;
    QString m_arrivalTail;
    QString m_arrivalEnd;
};

} // namespace talvoro
