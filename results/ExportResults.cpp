#include "results/ExportResults.h"

#include "results/ReportFigures.h"
#include "results/ResultLabels.h"
#include "results/SpreadsheetPort.h"
#include "results/TextReports.h"

namespace talvoro {

namespace {

constexpr int kColumnA = 1;
constexpr int kColumnB = 2;
constexpr int kColumnC = 3;
constexpr int kColumnD = 4;
constexpr int kColumnE = 5;
// The rows the three total lines and the empty row after them take.
constexpr int kTotalsRows = 4;

void writeCell(SpreadsheetSheet& sheet, int row, int column, const QVariant& value, bool bold) {
    sheet.setCellValue(row, column, value);
    if (bold) {
        sheet.setCellBold(row, column, true);
    }
}

// The section title in bold in column A, which is then fitted to it.
void writeSectionTitle(SpreadsheetSheet& sheet, int row, const QString& name) {
    writeCell(sheet, row, kColumnA, ResultLabels::sectionTitle + name, true);
    sheet.fitColumn(kColumnA);
}

// Three lines of label in column A (bold) and value in valueColumn from the first row on.
void writeTotals(SpreadsheetSheet& sheet, int row, int valueColumn, bool boldValues,
                 const QString (&labels)[3], const QVariant (&values)[3]) {
    for (int i = 0; i < 3; ++i) {
        writeCell(sheet, row + i, kColumnA, labels[i], true);
        writeCell(sheet, row + i, valueColumn, values[i], boldValues);
    }
}

const QString kSectionLabels[3] = {ResultLabels::sectionTotal, ResultLabels::sectionPoints,
                                   ResultLabels::sectionPercent};
const QString kExamLabels[3] = {ResultLabels::examTotal, ResultLabels::examPoints,
                                ResultLabels::examPercent};

void writeHeadings(SpreadsheetSheet& detail, int row) {
    const QString headings[] = {ResultLabels::questionNumber, ResultLabels::detailScore,
                                ResultLabels::lastAnswer, ResultLabels::history};
    for (int i = 0; i < 4; ++i) {
        writeCell(detail, row, kColumnB + i, headings[i], true);
        detail.fitColumn(kColumnB + i);
    }
}

// Columns B to E of a question's row; an unanswered question has an empty score text.
void writeQuestionRow(SpreadsheetSheet& detail, int row, const ReportQuestionRow& question) {
    detail.setCellValue(row, kColumnB, int(question.number));
    detail.setCellValue(row, kColumnC,
                        question.answered ? QVariant(int(question.pointsEarned)) : QString());
    detail.setCellValue(row, kColumnD, question.lastAnswer);
    detail.setCellValue(row, kColumnE, question.history);
}

void fillWorkbook(SpreadsheetPort& spreadsheet, const ReportFigures& figures) {
    spreadsheet.createApplication();
    spreadsheet.addWorkbook();
    SpreadsheetSheet& detail = spreadsheet.worksheet(2);
    SpreadsheetSheet& summary = spreadsheet.worksheet(1);
    spreadsheet.worksheet(3).setVisible(false);
    spreadsheet.setApplicationVisible(true);
    summary.setName(QStringLiteral("Resumen"));
    detail.setName(QStringLiteral("Detalle"));

    int detailRow = 1;
    int summaryRow = 1;
    for (const ReportSection& section : figures.sections) {
        writeSectionTitle(detail, detailRow++, section.name);
        writeSectionTitle(summary, summaryRow++, section.name);
        writeHeadings(detail, detailRow++);
        for (const ReportQuestionRow& question : section.rows) {
            writeQuestionRow(detail, detailRow++, question);
        }
        const QVariant values[3] = {int(section.questionCount), int(section.points),
                                    section.percent};
        writeTotals(detail, detailRow, kColumnC, true, kSectionLabels, values);
        detailRow += kTotalsRows;
        writeTotals(summary, summaryRow, kColumnB, false, kSectionLabels, values);
        summaryRow += kTotalsRows;
    }
    const QVariant examValues[3] = {figures.totalPointsCaption, int(figures.overallPoints),
                                    figures.overallPercent};
    writeTotals(detail, detailRow + 2, kColumnC, true, kExamLabels, examValues);
    writeTotals(summary, summaryRow + 2, kColumnB, false, kExamLabels, examValues);
}

} // namespace

void exportResults(ExamContext& context, SpreadsheetPort& spreadsheet, EditorLauncher& editor) {
    const ReportFigures figures = collectReportFigures(context);
    try {
        fillWorkbook(spreadsheet, figures);
    } catch (const SpreadsheetError&) {
        writeDetailReport(context, editor);
        writeSummaryReport(context, editor);
    }
}

} // namespace talvoro
