/*
 * Makes question records and fills the tables of an exam model with them, and supplies repeatable
 * random draws. The record builders leave the number unset; setQuestionLines assigns it from the
 * position in the list.
 */
#include "tests/support/OrderFixtures.h"

namespace talvoro {

QuestionRecord questionLine(const QString& section, const QString& correctLetter,
                            qint16 optionCount) {
    QuestionRecord line;
    line.correctLetter = correctLetter;
    line.points = 1;
    line.kind = kKindQuestion;
    line.section = section;
    line.optionCount = optionCount;
    return line;
}

QuestionRecord parentLine(const QString& section, const QString& kind) {
    QuestionRecord line;
    // The letter column of a parent holds its kind in brackets, such as (PadreT), so it is not
    // empty even though there is no answer.
    line.correctLetter = "(" + kind + ")";
    line.kind = kind;
    line.section = section;
    return line;
}

QuestionRecord blankLine() {
    return QuestionRecord();
}

void setQuestionLines(ExamModel& model, const QVector<QuestionRecord>& lines) {
    model.questionLineCount = qint16(lines.size());
    sizeTable(model.questions, lines.size());
    sizeTable(model.answers, lines.size());
    sizeTable(model.questionPages, lines.size());
    model.hasParents = false;
    for (int i = 0; i < lines.size(); ++i) {
        model.questions[i] = lines[i];
        // A blank line still uses up its position: the line after a blank second one gets number
        // 3.
        if (!lines[i].kind.isEmpty()) { // a rejected line keeps number 0
            model.questions[i].number = qint16(i + 1);
        }
        model.hasParents = model.hasParents || isParentKind(lines[i].kind);
    }
}

// Fills lineCount only; questionCount is left as sizeTable leaves it.
void setSections(ExamModel& model, const QVector<QPair<QString, qint16>>& sections) {
    sizeTable(model.sections, sections.size());
    for (int s = 0; s < sections.size(); ++s) {
        model.sections[s].name = sections[s].first;
        model.sections[s].lineCount = sections[s].second;
    }
}

void setGroups(ExamModel& model, const QVector<GroupRecord>& groups) {
    sizeTable(model.groups, groups.size());
    for (int g = 0; g < groups.size(); ++g) {
        model.groups[g] = groups[g];
    }
}

std::deque<double> spreadDraws(int count) {
    // A fixed linear congruential sequence: the same draws on every run.
    std::deque<double> draws;
    quint32 state = 12345;
    for (int i = 0; i < count; ++i) {
        // The unsigned product wraps at 32 bits. The top 24 bits divided by 2^24 stay below 1; the
        // first draw is 342300 / 16777216, about 0.0204.
        state = state * 1664525u + 1013904223u;
        draws.push_back(double(state >> 8) / double(1u << 24));
    }
    return draws;
}

} // namespace talvoro
