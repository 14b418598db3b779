#include "results/AttemptRecord.h"

#include <QHash>
#include <algorithm>

namespace talvoro {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

// Guide numbers by page file, in guide order; a page named twice gives its numbers in turn.
QHash<QString, QVector<int>> guideNumbersByPage(const QVector<QuestionRecord>& questions) {
    QHash<QString, QVector<int>> numbers;
    int number = 0;
    for (int i = 0; i < tableCount(questions); ++i) {
        const QuestionRecord& question = questions[i];
        if (question.kind == kKindQuestion) {
            numbers[question.pageFile].append(++number);
        }
    }
    return numbers;
}

QVector<int> missedGuideNumbers(const ExamModel& model,
                                const QVector<QuestionRecord>& guideQuestions) {
    QHash<QString, QVector<int>> numbers = guideNumbersByPage(guideQuestions);
    QHash<QString, int> used;
    QVector<int> missed;
    const int lineCount = storedQuestionLines(model);
    for (int i = 0; i < lineCount; ++i) {
        const QuestionRecord& question = model.questions[i];
        if (question.kind != kKindQuestion) {
            continue;
        }
        const QVector<int>& candidates = numbers.value(question.pageFile);
        int& next = used[question.pageFile];
        if (next < candidates.size() && !isAnsweredCorrectly(model.answers[i])) {
            missed.append(candidates[next]);
        }
        ++next;
    }
    std::sort(missed.begin(), missed.end());
    return missed;
}

} // namespace

bool SectionAttempt::operator==(const SectionAttempt& other) const {
    return name == other.name && answered == other.answered && correct == other.correct &&
           points == other.points;
}

bool Attempt::operator==(const Attempt& other) const {
    // std::equal, not the lists' own comparison, which hands memcmp a null pointer when empty.
    return guide == other.guide && finishedAt == other.finishedAt &&
           elapsedSeconds == other.elapsedSeconds && total == other.total &&
           sections == other.sections &&
           std::equal(missed.begin(), missed.end(), other.missed.begin(), other.missed.end());
}

Attempt attemptOf(const ExamModel& model, const QVector<QuestionRecord>& guideQuestions,
                  const QString& guideName, const QDateTime& finishedAt) {
    const SectionProgress progress = collectSectionProgress(model);
    Attempt attempt;
    attempt.guide = guideName;
    attempt.finishedAt = finishedAt;
    attempt.elapsedSeconds = model.clockHours * kSecondsPerHour +
                             model.clockMinutes * kSecondsPerMinute + model.clockSeconds;
    attempt.total = progress.total;
    attempt.total.name.clear();
    for (const SectionProgressRow& row : progress.sections) {
        attempt.sections.append({row.name, row.answered, row.correct, row.pointsEarned});
    }
    attempt.missed = missedGuideNumbers(model, guideQuestions);
    return attempt;
}

} // namespace talvoro
