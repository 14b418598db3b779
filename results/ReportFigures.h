#pragma once

// The figures both result reports and the spreadsheet export show: per section its answerable
// questions, points and percentage, then the exam's totals. The percentages follow the reports'
// own rule (reportSectionPercent and reportExamPercent in progress/Score.h).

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
    double percent = 0; // points over questionCount
    QVector<ReportQuestionRow> rows;
};

struct ReportFigures {
    QVector<ReportSection> sections;
    qint16 totalPoints = 0; // the guide's
    qint16 overallPoints = 0;
    double overallPercent = 0; // overall points over the guide's total points
};

// A report's percentage as it is printed: exactly two decimals in the user's number format.
QString reportPercentText(double percent);

// Collects the figures from the answers table as recording left it.
ReportFigures collectReportFigures(const ExamContext& context);

} // namespace talvoro
