#pragma once

// The figures both result reports and the spreadsheet export show: per section its answerable
// questions, points and percentage, then the exam's totals.

#include <QString>
#include <QVector>

namespace talvoro {

struct ExamContext;

struct ReportQuestionRow {
    qint16 number = 0; // ordinal among the guide's answerable questions, in file order
    bool answered = false;
    qint16 pointsEarned = 0;
    QString lastAnswer;
    QString history;
};

struct ReportSection {
    QString name;
    qint16 questionCount = 0; // as the guide file gives it
    qint16 points = 0;
    QString percent;
    QVector<ReportQuestionRow> rows;
};

struct ReportFigures {
    QVector<ReportSection> sections;
    QString totalPointsCaption; // lblTotalPuntos, printed unchanged
    qint16 overallPoints = 0;
    QString overallPercent;
};

// part / whole x 100 with exactly two decimals in the user's number format; 0 when whole is 0.
QString formatReportPercent(qint16 part, qint16 whole);

// Collects the figures from the answers table as recording left it.
ReportFigures collectReportFigures(const ExamContext& context);

} // namespace talvoro
