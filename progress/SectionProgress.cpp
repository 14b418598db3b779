/*
 * Tallies the exam by section and ranks the sections by result. One pass over the question lines
 * adds each question to the total and, when its section name is known, to that section's row. The
 * ranking works on the finished rows and returns indexes, leaving the rows themselves in guide
 * order.
 */
#include "progress/SectionProgress.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace talvoro {

namespace {

// An unanswered question still raises questions and pointsPossible, so percentCorrect measures
// against all the points of the row, not just those of the questions answered so far.
void count(SectionProgressRow& row, const QuestionRecord& question, const AnswerRecord& answer) {
    ++row.questions;
    row.pointsPossible += question.points;
    if (answer.answered) {
        ++row.answered;
        row.pointsEarned += answer.pointsEarned;
    }
    if (isAnsweredCorrectly(answer)) {
        ++row.correct;
    }
}

} // namespace

double SectionProgressRow::percentCorrect() const {
    return percentOfPossible(pointsEarned, pointsPossible);
}

bool SectionProgressRow::operator==(const SectionProgressRow& other) const {
    return name == other.name && questions == other.questions && answered == other.answered &&
           correct == other.correct && pointsEarned == other.pointsEarned &&
           pointsPossible == other.pointsPossible;
}

bool isAnsweredCorrectly(const AnswerRecord& answer) {
    return answer.answered && answer.pointsEarned > 0;
}

SectionProgress collectSectionProgress(const ExamModel& model) {
    SectionProgress progress;
    QHash<QString, int> sectionByName;
    const int sectionCount = tableCount(model.sections);
    sectionByName.reserve(sectionCount);
    for (int s = 0; s < sectionCount; ++s) {
        SectionProgressRow row;
        row.name = model.sections[s].name;
        progress.sections.append(row);
        if (!sectionByName.contains(row.name)) {
            sectionByName.insert(row.name, s); // of two equal names the first one counts
        }
    }
    // Lines come grouped by section, so the section of the line before is tried first.
    const QString* lastName = nullptr;
    int lastSection = -1;
    const int lineCount = storedQuestionLines(model);
    for (int i = 0; i < lineCount; ++i) {
        const QuestionRecord& question = model.questions[i];
        if (question.kind != kKindQuestion) {
            continue; // parent items and lines the loader turned down
        }
        // lastName points into the model's own records, which do not change during the loop. An
        // unknown name is remembered as -1, so a run of such lines costs one lookup.
        if (!lastName || question.section != *lastName) {
            lastName = &question.section;
            lastSection = sectionByName.value(question.section, -1);
        }
        const AnswerRecord& answer = model.answers[i];
        // The total is counted before the section is checked, so it can exceed the sum of the
        // section rows.
        count(progress.total, question, answer);
        if (lastSection >= 0) {
            count(progress.sections[lastSection], question, answer);
        }
    }
    return progress;
}

QVector<int> weakestFirst(const QVector<SectionProgressRow>& rows) {
    QVector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Nothing answered, or no points to earn, gives nothing to judge a section by.
    const auto judged = [](const SectionProgressRow& row) {
        return row.answered > 0 && row.pointsPossible > 0;
    };
    // The indexes start in guide order and the sort is stable, which is what keeps ties in that
    // order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const SectionProgressRow& left = rows[a];
        const SectionProgressRow& right = rows[b];
        if (judged(left) != judged(right)) {
            return judged(left);
        }
        // earned / possible compared without rounding
        return qint64(left.pointsEarned) * qMax(1, right.pointsPossible) <
               qint64(right.pointsEarned) * qMax(1, left.pointsPossible);
    });
    return order;
}

} // namespace talvoro
