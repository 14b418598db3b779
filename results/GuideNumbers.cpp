/*
 * Gives each exam line the number its question has in the guide, matching by page file, with 0 for
 * lines that have none.
 */
#include "results/GuideNumbers.h"

#include <QHash>

namespace talvoro {

QVector<int> guideNumbersOfLines(const ExamModel& model,
                                 const QVector<QuestionRecord>& guideQuestions) {
    QHash<QString, QVector<int>> numbersByPage;
    int number = 0;
    for (int i = 0; i < tableCount(guideQuestions); ++i) {
        if (guideQuestions[i].kind == kKindQuestion) {
            // Only questions are counted, from 1. A page used twice keeps both numbers in guide
            // order.
            numbersByPage[guideQuestions[i].pageFile].append(++number);
        }
    }
    QHash<QString, int> used;
    const int lineCount = storedQuestionLines(model);
    QVector<int> numbers(lineCount, 0);
    for (int i = 0; i < lineCount; ++i) {
        const QuestionRecord& question = model.questions[i];
        if (question.kind != kKindQuestion) {
            continue;
        }
        const QVector<int>& candidates = numbersByPage.value(question.pageFile);
        int& next = used[question.pageFile];
        // With page A as guide questions 1 and 3, its first exam line gets 1, its second 3 and a
        // third stays 0.
        if (next < candidates.size()) {
            numbers[i] = candidates[next];
        }
        ++next;
    }
    return numbers;
}

} // namespace talvoro
