/*
 * Replays a guide's attempts from the oldest finish to the newest, passing the answers through
 * answerSeen, which updates the box and due day held for the question in a hash by guide number.
 * What is due and how much is mastered are then read off that hash. dayReviewOutcome and the text
 * functions work from the finished schedule and change nothing in it. A caller that wants the
 * progress along the way passes a callback, which runs inside the replay once an attempt's answers
 * are in.
 */
#include "study/ReviewSchedule.h"

#include <algorithm>
#include <array>

namespace talvoro {

namespace {

// Days until a question is due again, by the box it has just reached.
constexpr std::array<int, kTopBox + 1> kDaysByBox = {0, 1, 2, 4, 8, 16};

// A question right at first sight on the 1st goes from box 0 to 1, due on the 2nd; right again on
// the 2nd, it reaches box 2, due on the 4th. A wrong answer on the 3rd, before it is due, still
// sends it back to box 1.
void answerSeen(QuestionBox& question, const AnsweredQuestion& answer, const QDate& day) {
    if (!answer.isRight()) {
        question = {1, day.addDays(kDaysByBox[1])};
        return;
    }
    // Box 0 marks a question not seen before, whose due day is still null, so a first sight gets
    // past the date test.
    if (question.box > 0 && day < question.due) {
        return; // not due yet: no review
    }
    // A doubted answer in box 3 stays there and is due 4 days on, while qMax lifts a first sight
    // from box 0 to 1. qMin also keeps the index into kDaysByBox within its six entries.
    question.box = answer.doubtful ? qMax(question.box, 1) : qMin(question.box + 1, kTopBox);
    question.due = day.addDays(kDaysByBox[question.box]);
}

} // namespace

ReviewSchedule reviewSchedule(const QVector<AttemptAnswers>& attempts, const QDate& today,
                              const QSet<QDateTime>& dayReviews, const AttemptCounted& counted) {
    QVector<const AttemptAnswers*> order;
    order.reserve(attempts.size());
    for (const AttemptAnswers& attempt : attempts) {
        order.append(&attempt);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const AttemptAnswers* a, const AttemptAnswers* b) {
                         return a->finishedAt < b->finishedAt;
                     });
    ReviewSchedule schedule;
    schedule.byGuideNumber.reserve(order.isEmpty() ? 0 : order.last()->questions.size());
    int mastered = 0; // so far, for counted
    for (const AttemptAnswers* attempt : order) {
        // Capping the day after the sort keeps the days in ascending order, which a callback that
        // groups attempts by day relies on.
        const QDate day = qMin(attempt->finishedAt.date(), today);
        const bool dayReview = dayReviews.contains(attempt->finishedAt);
        for (const AnsweredQuestion& answer : attempt->questions) {
            // Must come before the lookup below: operator[] would add an unseen question with box
            // 0 and a null date, which sorts before today and would count as due.
            if (dayReview && !answer.isAnswered()) {
                continue;
            }
            QuestionBox& question = schedule.byGuideNumber[answer.guideNumber];
            const bool wasMastered = question.box == kTopBox;
            answerSeen(question, answer, day);
            // Adds 1 when the answer brings the question into the top box and takes 1 off when it
            // drops out, so the running count needs no pass over the hash.
            mastered += int(question.box == kTopBox) - int(wasMastered);
        }
        if (counted) {
            counted(*attempt, day, mastered);
        }
    }
    for (auto it = schedule.byGuideNumber.cbegin(); it != schedule.byGuideNumber.cend(); ++it) {
        if (it->due <= today) {
            schedule.dueToday.append(it.key());
        }
        if (it->box == kTopBox) {
            ++schedule.mastered;
        }
    }
    // The hash gives its keys in no fixed order.
    std::sort(schedule.dueToday.begin(), schedule.dueToday.end());
    return schedule;
}

QString questionsForTodayText(int questions) {
    return questions == 1 ? QStringLiteral("1 pregunta para hoy")
                          : QStringLiteral("%1 preguntas para hoy").arg(questions);
}

QString scheduleSentence(const ReviewSchedule& schedule, int guideQuestions) {
    const QString dueText = questionsForTodayText(int(schedule.dueToday.size()));
    const QString masteredText =
        schedule.mastered == 1
            ? QStringLiteral("1 dominada de %1").arg(guideQuestions)
            : QStringLiteral("%1 dominadas de %2").arg(schedule.mastered).arg(guideQuestions);
    return dueText + QStringLiteral(" · ") + masteredText;
}

bool DayReviewOutcome::operator==(const DayReviewOutcome& other) const {
    return right == other.right && wrong == other.wrong && unanswered == other.unanswered &&
           mastered == other.mastered && guideQuestions == other.guideQuestions &&
           dueTomorrow == other.dueTomorrow;
}

// The schedule passed as after must already include the review, as its mastered count and due days
// are taken as they stand.
DayReviewOutcome dayReviewOutcome(const AttemptAnswers& review, const ReviewSchedule& after,
                                  const QDate& today, int guideQuestions) {
    DayReviewOutcome outcome;
    for (const AnsweredQuestion& answer : review.questions) {
        // The conditional yields the counter itself, not a copy, so the increment lands in
        // outcome.
        ++(answer.isRight()      ? outcome.right
           : answer.isAnswered() ? outcome.wrong
                                 : outcome.unanswered);
    }
    outcome.mastered = after.mastered;
    outcome.guideQuestions = guideQuestions;
    const QDate tomorrow = today.addDays(1);
    for (const QuestionBox& question : after.byGuideNumber) {
        outcome.dueTomorrow += question.due <= tomorrow ? 1 : 0;
    }
    return outcome;
}

QString dayReviewSummary(const DayReviewOutcome& outcome) {
    QString answers = QStringLiteral("%1 bien").arg(outcome.right);
    if (outcome.unanswered == 0) {
        answers += QStringLiteral(" y %1 mal").arg(outcome.wrong);
    } else {
        // With 3 right, 1 wrong and 2 unanswered this gives "3 bien, 1 mal y 2 sin contestar, que
        // siguen pendientes".
        answers += QStringLiteral(", %1 mal y %2 sin contestar, ")
                       .arg(outcome.wrong)
                       .arg(outcome.unanswered) +
                   (outcome.unanswered == 1 ? QStringLiteral("que sigue pendiente")
                                            : QStringLiteral("que siguen pendientes"));
    }
    const QString tomorrow = outcome.dueTomorrow == 0 ? QStringLiteral("ninguna pregunta")
                             : outcome.dueTomorrow == 1
                                 ? QStringLiteral("1 pregunta")
                                 : QStringLiteral("%1 preguntas").arg(outcome.dueTomorrow);
    return QStringLiteral("Repaso del día terminado: %1. Dominadas: %2 de %3. Para mañana: %4.")
        .arg(answers)
        .arg(outcome.mastered)
        .arg(outcome.guideQuestions)
        .arg(tomorrow);
}

} // namespace talvoro
