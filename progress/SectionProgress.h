#pragma once

// Where the student stands in each section: how many questions there are, how many are
// answered, how many of those are right, and the points earned of the points possible.

#include "exam/ExamModel.h"
#include "progress/Score.h"

#include <QString>
#include <QVector>

namespace talvoro {

struct SectionProgressRow {
    QString name;
    int questions = 0;
    int answered = 0;
    int correct = 0;
    int pointsEarned = 0;
    int pointsPossible = 0;

    // The "% de aciertos" of the row (percentOfPossible).
    double percentCorrect() const;
    bool operator==(const SectionProgressRow& other) const;
};

struct SectionProgress {
    QVector<SectionProgressRow> sections; // in the order of the guide's section lines
    SectionProgressRow total;             // every answerable question, whatever its section
    bool operator==(const SectionProgress& other) const {
        return sections == other.sections && total == other.total;
    }
};

// A question counts as correct when it is answered and its last answer earned its points.
bool isAnsweredCorrectly(const AnswerRecord& answer);

// The table from the questions and answers as recording left them.
SectionProgress collectSectionProgress(const ExamModel& model);

// Indexes into rows, the weakest section first: the lowest "% de aciertos", ties in guide order,
// and sections with nothing answered yet or no points possible last (nothing to judge them by).
QVector<int> weakestFirst(const QVector<SectionProgressRow>& rows);

} // namespace talvoro
