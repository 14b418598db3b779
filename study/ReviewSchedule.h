#pragma once

// The day's review: from the attempts question by question, each question the student has seen
// sits in a box from 1 to 5. A wrong or unanswered answer puts it in box 1, due the next day; a
// right answer given when it is due (or at its first sight) moves it up one box, due 1, 2, 4, 8
// or 16 days later by its new box; a right answer before it is due leaves box and day as they
// are, so a second go the same day is no review. A right answer the student doubted (a guess)
// is no proof of knowing: when due it stays in its box (box 1 at its first sight) and is due
// again after that box's days. A question right in box 5 is mastered. An
// attempt dated after today (a clock set wrong) counts as made today. A day's review moves only
// the questions answered in it: one left unanswered (stopped early) keeps its box and day.

#include "study/AttemptAnswers.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QVector>
#include <functional>

namespace talvoro {

inline constexpr int kTopBox = 5;

struct QuestionBox {
    int box = 0; // 1 to kTopBox
    QDate due;
    bool operator==(const QuestionBox& other) const { return box == other.box && due == other.due; }
};

struct ReviewSchedule {
    QHash<int, QuestionBox> byGuideNumber;
    QVector<int> dueToday; // guide numbers due today or earlier, in guide order
    int mastered = 0;      // in the top box
};

// Told after each attempt is counted: the attempt, the day it counted for and how many questions
// were then in the top box.
using AttemptCounted =
    std::function<void(const AttemptAnswers& attempt, const QDate& day, int mastered)>;

// The schedule of the attempts (all at one guide), taken in the order they were finished; two
// attempts of the same moment keep their order. The attempts finished at one of dayReviews were
// days' reviews.
ReviewSchedule reviewSchedule(const QVector<AttemptAnswers>& attempts, const QDate& today,
                              const QSet<QDateTime>& dayReviews = {},
                              const AttemptCounted& counted = {});

// "1 pregunta para hoy", "N preguntas para hoy".
QString questionsForTodayText(int questions);

// "N preguntas para hoy · M dominadas de T", T being the guide's questions.
QString scheduleSentence(const ReviewSchedule& schedule, int guideQuestions);

// How a day's review went, by its answers and the schedule once it is counted.
struct DayReviewOutcome {
    int right = 0;
    int wrong = 0;
    int unanswered = 0; // still due
    int mastered = 0;   // of the guide's questions
    int guideQuestions = 0;
    int dueTomorrow = 0; // due tomorrow or earlier: what the next day's review will hold
    bool operator==(const DayReviewOutcome& other) const;
};

DayReviewOutcome dayReviewOutcome(const AttemptAnswers& review, const ReviewSchedule& after,
                                  const QDate& today, int guideQuestions);

// "Repaso del día terminado: 3 bien y 1 mal. Dominadas: 5 de 22. Para mañana: 4 preguntas."
QString dayReviewSummary(const DayReviewOutcome& outcome);

} // namespace talvoro
