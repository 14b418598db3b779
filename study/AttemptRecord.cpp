/*
 * Builds an attempt from the exam in the model and compares attempts. The figures come from the
 * section progress, while the missed questions come from matching the model's lines to guide
 * numbers, so they stay meaningful when the exam had another order than the guide.
 */
#include "study/AttemptRecord.h"

#include "study/GuideNumbers.h"

#include <algorithm>

namespace talvoro {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

QVector<int> missedGuideNumbers(const ExamModel& model,
                                const QVector<QuestionRecord>& guideQuestions) {
    const QVector<int> numbers = guideNumbersOfLines(model, guideQuestions);
    QVector<int> missed;
    // The numbers run parallel to the model's lines, so one index serves both; a line without a
    // positive number is passed over.
    for (int i = 0; i < numbers.size(); ++i) {
        if (numbers[i] > 0 && !isAnsweredCorrectly(model.answers[i])) {
            missed.append(numbers[i]);
        }
    }
    // Exam order may differ from guide order: 7, 2, 5 becomes 2, 5, 7.
    std::sort(missed.begin(), missed.end());
    return missed;
}

} // namespace

// The points possible are left out, since the history file does not hold them.
bool SectionAttempt::operator==(const SectionAttempt& other) const {
    return name == other.name && answered == other.answered && correct == other.correct &&
           points == other.points;
}

bool Attempt::operator==(const Attempt& other) const {
    // std::equal, not the lists' own comparison, which hands memcmp a null pointer when empty.
    return guide == other.guide && finishedAt == other.finishedAt &&
           elapsedSeconds == other.elapsedSeconds && total == other.total &&
           sections == other.sections && identity == other.identity &&
           std::equal(missed.begin(), missed.end(), other.missed.begin(), other.missed.end());
}

Attempt attemptOf(const ExamModel& model, const QVector<QuestionRecord>& guideQuestions,
                  const QString& guideName, const QDateTime& finishedAt) {
    const SectionProgress progress = collectSectionProgress(model);
    Attempt attempt;
    attempt.guide = guideName;
    attempt.finishedAt = finishedAt;
    // A clock at 1 h 2 min 5 s gives 3600 + 120 + 5 = 3725.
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
