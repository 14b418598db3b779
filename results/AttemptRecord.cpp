/*
 * Turns a finished exam into the Attempt kept in the history. Totals and sections come from
 * collectSectionProgress, the time from the exam clock, and the missed questions from the guide
 * number of each exam line.
 */
#include "results/AttemptRecord.h"

#include "results/GuideNumbers.h"

#include <algorithm>

namespace talvoro {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

QVector<int> missedGuideNumbers(const ExamModel& model,
                                const QVector<QuestionRecord>& guideQuestions) {
    const QVector<int> numbers = guideNumbersOfLines(model, guideQuestions);
    QVector<int> missed;
    for (int i = 0; i < numbers.size(); ++i) {
        // A number of 0 marks a line with no counterpart in the guide, so it cannot be listed as
        // missed.
        if (numbers[i] > 0 && !isAnsweredCorrectly(model.answers[i])) {
            missed.append(numbers[i]);
        }
    }
    // The numbers were gathered in exam order, which need not be the guide's.
    std::sort(missed.begin(), missed.end());
    return missed;
}

} // namespace

Attempt attemptOf(const ExamModel& model, const QVector<QuestionRecord>& guideQuestions,
                  const QString& guideName, const QDateTime& finishedAt) {
    const SectionProgress progress = collectSectionProgress(model);
    Attempt attempt;
    attempt.guide = guideName;
    attempt.finishedAt = finishedAt;
    // A clock at 1 h 2 min 3 s gives 3600 + 120 + 3 = 3723.
    attempt.elapsedSeconds = model.clockHours * kSecondsPerHour +
                             model.clockMinutes * kSecondsPerMinute + model.clockSeconds;
    attempt.total = progress.total;
    attempt.total.name.clear();
    for (const SectionProgressRow& row : progress.sections) {
        attempt.sections.append(
            {row.name, row.answered, row.correct, row.pointsEarned, row.pointsPossible});
    }
    attempt.missed = missedGuideNumbers(model, guideQuestions);
    return attempt;
}

} // namespace talvoro
