/*
 * Maps between guide numbers, lines of the guide's tables and lines of the exam, all by position
 * in the tables. Numbers count from 1 and skip parent items, while the line indexes used here are
 * 0-based.
 */
#include "study/GuideNumbers.h"

#include <QHash>

namespace talvoro {

QVector<int> guideNumbersOfLines(const ExamModel& model,
                                 const QVector<QuestionRecord>& guideQuestions) {
    QHash<QString, QVector<int>> numbersByPage;
    int number = 0;
    for (int i = 0; i < tableCount(guideQuestions); ++i) {
        if (guideQuestions[i].kind == kKindQuestion) {
            numbersByPage[guideQuestions[i].pageFile].append(++number);
        }
    }
    // How many exam lines have named each page so far. If a page holds numbers 2 and 5, its first
    // line gets 2, its second 5, and a third keeps 0.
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
        if (next < candidates.size()) {
            numbers[i] = candidates[next];
        }
        ++next;
    }
    return numbers;
}

QVector<int> linesOfGuideNumbers(const GuideContents& guide) {
    const int lineCount = qMin<int>(guide.questionLineCount, tableCount(guide.questions));
    // The -1 fills entry 0, so that a guide number is its own index: a parent followed by two
    // questions gives -1, 1, 2.
    QVector<int> lines{-1};
    for (int line = 0; line < lineCount; ++line) {
        if (guide.questions[line].kind == kKindQuestion) {
            lines.append(line);
        }
    }
    return lines;
}

QVector<int> parentLinesOf(const GuideContents& guide) {
    const int lineCount = qMin<int>(guide.questionLineCount, tableCount(guide.questions));
    QVector<int> parents(lineCount, -1);
    for (int g = 0; g < tableCount(guide.groups); ++g) {
        const GroupRecord& group = guide.groups[g];
        const int head = group.headLine - 1;
        if (head < 0 || head >= lineCount || !isParentKind(guide.questions[head].kind)) {
            continue;
        }
        for (int line = head + 1; line < qMin(int(group.lastLine), lineCount); ++line) {
            parents[line] = head;
        }
    }
    return parents;
}

} // namespace talvoro
