#pragma once

// "Revisar intento": one finished attempt question by question, with the student's answer and
// the right one in words, the points, the time spent and the guide's explanation, browsed with
// "Siguiente"/"Atrás" under a filter. Display-free: the window shows what this holds.

#include "exam/Explanations.h"
#include "exam/GuideParser.h"
#include "pages/PageSections.h"
#include "platform/Result.h"
#include "study/AttemptAnswers.h"

#include <QVector>

namespace talvoro {

enum class ReviewOutcome { Right, Wrong, Unanswered };
enum class ReviewFilter { All, Wrong, Unanswered, Marked, Doubtful };

struct ReviewItem {
    AnsweredQuestion answer;
    ReviewOutcome outcome = ReviewOutcome::Unanswered;
    QString section;
    QString pageFile;       // empty when the guide no longer has the question
    QString parentPageFile; // the parent item's page; empty without one
    QString optionLetters;  // the guide line's raw option blocks, by option
    int pointsPossible = 0;
    Explanation explanation; // the guide's for the question; empty when it has none
};

struct AttemptReview {
    QString guideName;
    QDateTime finishedAt;
    QVector<ReviewItem> items; // by guide number
};

// The review of the attempt at the guide.
AttemptReview buildAttemptReview(const GuideContents& guide, const AttemptAnswers& attempt,
                                 const ExplanationsFile& explanations);

enum class ReviewFailure {
    // The guide file is missing or not a guide this program reads (subject: its name).
    GuideUnreadable,
};

struct LoadedReview {
    AttemptReview review;
    int damagedExplanations = 0;     // lines of the explanations passed over
    int firstDamagedExplanation = 0; // 1-based; 0: none
};

// Reads the guide and its folder's explanations for the review of the attempt. Fails with
// GuideUnreadable; damaged explanation lines are passed over and counted.
Result<LoadedReview, ReviewFailure> loadAttemptReview(const QString& guideFolder,
                                                      const QString& guideFileName,
                                                      const AttemptAnswers& attempt);

bool passesFilter(const ReviewItem& item, ReviewFilter filter);

// "Su respuesta: B, incorrecta. Respuesta correcta: D." and the like, in the letters the options
// were shown under, the guide's own in brackets where it differs ("B (A en la guía)"); then
// "Marcada como dudosa." for an answer the student doubted.
QString answerInWords(const ReviewItem& item);
// "Puntos: 0 de 2. Tiempo: 1 min 15 s."
QString pointsAndTimeInWords(const ReviewItem& item);
// The explanation shown, HTML: the general one, then the chosen option's; empty without one.
QString explanationHtml(const ReviewItem& item);
// The same as plain text, for a screen reader.
QString plainExplanation(const ReviewItem& item);
// An HTML text as plain text on one line: tags dropped, paragraphs and cells parted by a blank,
// the common character references read.
QString plainTextOfHtml(const QString& html);

// The pages the review writes beside the guide's for its two views.
inline const QString kReviewStemPageFile = QStringLiteral("temporaryReviewHeader.htm");
inline const QString kReviewAnswerPageFile = QStringLiteral("temporaryReviewBody.htm");

// The stem page of the item: its parent's text first, when it has one, then its own. What the
// page files refused to give (a link, a special file, a missing part) is added to problems.
QString reviewStemPage(const QString& guideFolder, const ReviewItem& item, PageProblems& problems);
// The answer page: every option in the order and under the letter shown in the attempt, no button
// to click, the right one and a wrong choice coloured and named in words; problems as above.
QString reviewAnswerPage(const QString& guideFolder, const ReviewItem& item,
                         PageProblems& problems);

// Where the review stands: the items the filter lets through and the one on show.
class ReviewBrowser {
public:
    ReviewBrowser(AttemptReview review, QString guideFolder);

    const AttemptReview& review() const { return m_review; }
    ReviewFilter filter() const { return m_filter; }
    // The items under the filter, as indexes into review().items.
    const QVector<int>& shown() const { return m_shown; }
    // The index of the item on show in shown(); -1 when the filter lets none through.
    int position() const { return m_position; }
    const ReviewItem* current() const;

    // Moves to the first item of the filter.
    void setFilter(ReviewFilter filter);
    // False, and nothing changes, at the end.
    bool next();
    bool back();
    // Shows review().items[item]; a filter that hides it becomes "Todas".
    void showItem(int item);

    // "Pregunta 3 de 10 (número 12 de la guía)"; empty when nothing is on show.
    QString positionInWords() const;

    // Writes the pages of the item on show into the guide folder and returns the problems met
    // while making them, for the student to be told. Fails with ItemNotFound when nothing is on
    // show, or with the failure of a page that could not be written (the pages are then not
    // to be shown).
    Result<PageProblems, PageFailure> writePages() const;
    // Removes them again, once the review is over.
    void removePages() const;
    const QString& guideFolder() const { return m_guideFolder; }
    QString stemPagePath() const { return m_guideFolder + kReviewStemPageFile; }
    QString answerPagePath() const { return m_guideFolder + kReviewAnswerPageFile; }

private:
    AttemptReview m_review;
    QString m_guideFolder;
    ReviewFilter m_filter = ReviewFilter::All;
    QVector<int> m_shown;
    int m_position = -1;
};

} // namespace talvoro
