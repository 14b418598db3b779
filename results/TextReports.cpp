#include "results/TextReports.h"

#include "assembly/ExamContext.h"
#include "platform/TextFile.h"
#include "results/ReportFigures.h"
#include "results/ResultLabels.h"

namespace talvoro {

namespace {

const QString kTab = QStringLiteral("\t");
const QString kLineEnd = QStringLiteral("\r\n");

enum class ReportKind { Detail, Summary };

// The detail report puts two TABs between a total's label and its value, the summary one.
QString totalLine(ReportKind kind, const QString& label, const QString& value) {
    return label + (kind == ReportKind::Detail ? kTab + kTab : kTab) + value + kLineEnd;
}

QString headingLine(ReportKind kind) {
    const QString& score =
        kind == ReportKind::Detail ? ResultLabels::detailScore : ResultLabels::summaryScore;
    return kTab + ResultLabels::questionNumber + kTab + score + kTab + ResultLabels::lastAnswer +
           kTab + ResultLabels::history + kTab + kLineEnd;
}

QString questionLine(const ReportQuestionRow& row) {
    const QString score = row.answered ? QString::number(row.pointsEarned) : QString();
    return kTab + QString::number(row.number) + kTab + score + kTab + row.lastAnswer + kTab +
           row.history + kTab + kLineEnd;
}

QString reportText(ReportKind kind, const ReportFigures& figures) {
    QString text;
    for (const ReportSection& section : figures.sections) {
        text += ResultLabels::sectionTitle + section.name + kLineEnd;
        text += headingLine(kind);
        if (kind == ReportKind::Detail) {
            for (const ReportQuestionRow& row : section.rows) {
                text += questionLine(row);
            }
        }
        text += kLineEnd;
        text += totalLine(kind, ResultLabels::sectionTotal, QString::number(section.questionCount));
        text += totalLine(kind, ResultLabels::sectionPoints, QString::number(section.points));
        text += totalLine(kind, ResultLabels::sectionPercent, reportPercentText(section.percent));
        text += kLineEnd;
    }
    text += kLineEnd + kLineEnd;
    text += totalLine(kind, ResultLabels::examTotal, QString::number(figures.totalPoints));
    text += totalLine(kind, ResultLabels::examPoints, QString::number(figures.overallPoints));
    text += totalLine(kind, ResultLabels::examPercent, reportPercentText(figures.overallPercent));
    return text;
}

Result<QString, ReportFailure> writeReport(const QString& path, const QString& text) {
    if (!writeTextAtomically(path, text)) {
        return Failure<ReportFailure>{ReportFailure::Unwritable, path, {}};
    }
    return path;
}

} // namespace

QString detailReportText(const ReportFigures& figures) {
    return reportText(ReportKind::Detail, figures);
}

QString summaryReportText(const ReportFigures& figures) {
    return reportText(ReportKind::Summary, figures);
}

Result<QString, ReportFailure> writeDetailReport(const ExamContext& context) {
    return writeReport(context.model.guideFolder + kDetailReportName,
                       detailReportText(collectReportFigures(context)));
}

Result<QString, ReportFailure> writeSummaryReport(const ExamContext& context) {
    return writeReport(context.model.guideFolder + kSummaryReportName,
                       summaryReportText(collectReportFigures(context)));
}

} // namespace talvoro
