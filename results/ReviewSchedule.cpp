/*
 * Replays the attempts from oldest to newest to find each question's box and due day, then picks
 * out what is due and what is mastered. The order matters, since each answer is judged against the
 * box and day the earlier ones left.
 */
#include "results/ReviewSchedule.h"

#include <algorithm>
#include <array>

namespace talvoro {

namespace {

// Days until a question is due again, by the box it has just reached.
constexpr std::array<int, kTopBox + 1> kDaysByBox = {0, 1, 2, 4, 8, 16};

// Right on 1 March puts a new question in box 1, due on the 2nd; right on the 2nd, box 2, due on
// the 4th; right on the 3rd instead changes nothing more. A wrong answer resets the box even
// before the due day.
void answerSeen(QuestionBox& question, const AnsweredQuestion& answer, const QDate& day) {
    if (!answer.isRight()) {
        question = {1, day.addDays(kDaysByBox[1])};
        return;
    }
    if (question.box > 0 && day < question.due) {
        return; // not due yet: no review
    }
    // A question in the top box stays there and comes back 16 days later.
    question.box = qMin(question.box + 1, kTopBox);
    question.due = day.addDays(kDaysByBox[question.box]);
}

} // namespace

ReviewSchedule reviewSchedule(const QVector<AttemptAnswers>& attempts, const QDate& today) {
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
    for (const AttemptAnswers* attempt : order) {
        // Without this cap an attempt dated ahead would push the due days too far off.
        const QDate day = qMin(attempt->finishedAt.date(), today);
        for (const AnsweredQuestion& answer : attempt->questions) {
            // A number not met before is inserted here with box 0, which counts as first sight.
            answerSeen(schedule.byGuideNumber[answer.guideNumber], answer, day);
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
    // QHash iterates in no set order.
    std::sort(schedule.dueToday.begin(), schedule.dueToday.end());
    return schedule;
}

QString scheduleSentence(const ReviewSchedule& schedule, int guideQuestions) {
    const int due = int(schedule.dueToday.size());
    const QString dueText = due == 1 ? QStringLiteral("1 pregunta para hoy")
                                     : QStringLiteral("%1 preguntas para hoy").arg(due);
    const QString masteredText =
        schedule.mastered == 1
            ? QStringLiteral("1 dominada de %1").arg(guideQuestions)
            : QStringLiteral("%1 dominadas de %2").arg(schedule.mastered).arg(guideQuestions);
    return dueText + QStringLiteral(" · ") + masteredText;
}

} // namespace talvoro
