#pragma once

// Exams with answers for the result tests, and the cells a spreadsheet is expected to hold.

#include "assembly/ExamContext.h"

#include <QMap>
#include <QPair>
#include <QVariant>
#include <QVector>

namespace talvoro {

struct AnsweredLine {
    QString section;
    QString kind = kKindQuestion;
    bool answered = false;
    qint16 pointsEarned = 0;
    QString lastAnswer;
    QString history;
};

// A correct one-point answer given once, under the letter.
AnsweredLine correctLine(const QString& section, const QString& letter);
// A question nobody answered.
AnsweredLine unansweredLine(const QString& section);
// A parent item ("PadreT" or "PadreI").
AnsweredLine parentItem(const QString& section, const QString& kind);

// Fills sections (name, questionCount), the question lines with their answers and the guide's
// total points.
void setAnsweredExam(ExamContext& context, const QVector<QPair<QString, qint16>>& sections,
                     const QVector<AnsweredLine>& lines, qint16 totalPoints);

// Two sections of three one-point questions each, all answered correctly; 6 points in all.
void setTwoCorrectSections(ExamContext& context);

struct CellRecord {
    QVariant value; // an int for a number, a QString for text
    bool bold = false;
    bool operator==(const CellRecord& other) const {
        return value == other.value && bold == other.bold;
    }
};
using CellKey = QPair<int, int>; // (row, column), from 1
using SheetCells = QMap<CellKey, CellRecord>;

// The cells of "Resumen" and "Detalle" for setTwoCorrectSections with a point as separator.
SheetCells twoSectionsSummaryCells();
SheetCells twoSectionsDetailCells();

} // namespace talvoro
