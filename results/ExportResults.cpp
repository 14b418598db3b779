/*
 * Fills a workbook with the exam's figures and falls back to two text reports when the spreadsheet
 * throws. The figures are collected before the first spreadsheet call; the fallback works from the
 * context again.
 */
#include "results/ExportResults.h"

#include "results/ReportFigures.h"
#include "results/ResultSheets.h"
#include "results/SpreadsheetPort.h"
#include "results/TextReports.h"

namespace talvoro {

namespace {

// A block may carry cells, a column range to fit, or both; fitFirst 0 means no range. Cells go in
// first so that the fit can take them into account.
void writeBlocks(SpreadsheetSheet& sheet, const QVector<SheetBlock>& blocks) {
    for (const SheetBlock& block : blocks) {
        if (!block.cells.isEmpty()) {
            sheet.setBlock(block.firstRow, 1, block.cells);
        }
        if (block.fitFirst > 0) {
            sheet.fitColumns(block.fitFirst, block.fitLast);
        }
    }
}

void fillWorkbook(SpreadsheetPort& spreadsheet, const ReportFigures& figures) {
    spreadsheet.createApplication();
    spreadsheet.addWorkbook();
    SpreadsheetSheet& detail = spreadsheet.worksheet(2);
    SpreadsheetSheet& summary = spreadsheet.worksheet(1);
    spreadsheet.worksheet(3).setVisible(false);
    // Shown before anything is written, so a later failure leaves the partial workbook in view.
    spreadsheet.setApplicationVisible(true);
    summary.setName(QStringLiteral("Resumen"));
    detail.setName(QStringLiteral("Detalle"));

    const ResultSheets sheets = layOutResultSheets(figures);
    writeBlocks(detail, sheets.detail);
    writeBlocks(summary, sheets.summary);
}

} // namespace

void exportResults(ExamContext& context, SpreadsheetPort& spreadsheet, EditorLauncher& editor) {
    const ReportFigures figures = collectReportFigures(context);
    try {
        // Only SpreadsheetError leads to the text reports; other exceptions pass to the caller.
        fillWorkbook(spreadsheet, figures);
    } catch (const SpreadsheetError&) {
        writeDetailReport(context, editor);
        writeSummaryReport(context, editor);
    }
}

} // namespace talvoro
