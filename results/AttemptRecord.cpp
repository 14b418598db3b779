/*
 * Turns the exam in the model into one history record. The scores come from
 * collectSectionProgress; the questions to go over again are found by pairing the exam's lines
 * with the guide's by page file, so the two need not be in the same order.
 */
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
            // Only question lines advance the number: a question, another kind of line and a
            // question are numbered 1, none, 2.
            numbers[question.pageFile].append(++number);
        }
    }
    return numbers;
}

// If the guide has a page as numbers 3 and 8, its first occurrence in the exam takes 3 and its
// second 8. A wrong answer to the second alone enters 8.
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
        // An occurrence beyond those in the guide has no number and is left out.
        if (next < candidates.size() && !isAnsweredCorrectly(model.answers[i])) {
            missed.append(candidates[next]);
        }
        // This advances after a right answer too; otherwise the page's next occurrence would take
        // this one's number.
        ++next;
    }
    // The numbers were gathered in exam order; the record keeps them ascending.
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
    // 1 hour, 2 minutes and 5 seconds give 3600 + 120 + 5 = 3725.
    attempt.elapsedSeconds = model.clockHours * kSecondsPerHour +
                             model.clockMinutes * kSecondsPerMinute + model.clockSeconds;
    attempt.total = progress.total;
    // A history line has no field for the total's name.
    attempt.total.name.clear();
    for (const SectionProgressRow& row : progress.sections) {
        attempt.sections.append({row.name, row.answered, row.correct, row.pointsEarned});
    }
    attempt.missed = missedGuideNumbers(model, guideQuestions);
    return attempt;
}

} // namespace talvoro
