#pragma once

// The day's review: from the attempts question by question, each question the student has seen
// sits in a box from 1 to 5. A wrong or unanswered answer puts it in box 1, due the next day; a
// right answer given when it is due (or at its first sight) moves it up one box, due 1, 2, 4, 8
// or 16 days later by its new box; a right answer before it is due leaves box and day as they
// are, so a second go the same day is no review. A question right in box 5 is mastered. An
// attempt dated after today (a clock set wrong) counts as made today.

#include "results/AttemptAnswers.h"

#include <QDate>
#include <QHash>
#include <QVector>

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

// The schedule of the attempts (all at one guide), taken in the order they were finished; two
// attempts of the same moment keep their order.
ReviewSchedule reviewSchedule(const QVector<AttemptAnswers>& attempts, const QDate& today);

// "N preguntas para hoy · M dominadas de T", T being the guide's questions.
QString scheduleSentence(const ReviewSchedule& schedule, int guideQuestions);

} // namespace talvoro
