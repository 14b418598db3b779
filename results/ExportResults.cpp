/*
 * Writes the report figures into a new workbook, one spreadsheet call after another. fillWorkbook
 * lists the calls as steps, inOrder runs them and stops at the first failure, and writeBlocks puts
 * the laid-out cells on a sheet. Nothing is undone after a failure, which goes back to the caller
 * as it came.
 */
#include "results/ExportResults.h"

#include "assembly/ExamContext.h"
#include "results/ReportFigures.h"
#include "results/ResultSheets.h"

#include <functional>

namespace talvoro {

namespace {

SpreadsheetOutcome writeBlocks(SpreadsheetSheet& sheet, const QVector<SheetBlock>& blocks) {
    for (const SheetBlock& block : blocks) {
        // A block may carry no cells and serve only to fit columns; a fitFirst of 0 in turn means
        // there is nothing to fit.
        if (!block.cells.isEmpty()) {
            if (SpreadsheetOutcome written = sheet.setBlock(block.firstRow, 1, block.cells);
                !written) {
                return written;
            }
        }
        if (block.fitFirst > 0) {
            if (SpreadsheetOutcome fitted = sheet.fitColumns(block.fitFirst, block.fitLast);
                !fitted) {
                return fitted;
            }
        }
    }
    return {};
}

using Step = std::function<SpreadsheetOutcome()>;

// Runs the steps in order until one fails.
SpreadsheetOutcome inOrder(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        if (SpreadsheetOutcome done = step(); !done) {
            return done;
        }
    }
    return {};
}

SpreadsheetOutcome fillWorkbook(SpreadsheetPort& spreadsheet, const ReportFigures& figures) {
    SpreadsheetSheet* detail = nullptr;
    SpreadsheetSheet* summary = nullptr;
    // Makes a step that fetches a sheet by index and stores it in the given pointer. The index is
    // captured by copy because the parameter is gone when the step runs; the sheet reference leads
    // to the caller's own variable.
    const auto take = [&spreadsheet](int index, SpreadsheetSheet*& sheet) {
        return [&spreadsheet, index, &sheet]() -> SpreadsheetOutcome {
            const Result<SpreadsheetSheet*, SpreadsheetFailure> found =
                spreadsheet.worksheet(index);
            if (!found) {
                return found.failure();
            }
            sheet = found.value();
            return {};
        };
    };
    SpreadsheetSheet* hidden = nullptr;
    const ResultSheets sheets = layOutResultSheets(figures);
    // The order matters: the sheet pointers are null until their take steps have run, and the
    // later steps dereference them. The third sheet is hidden before the application is shown. The
    // lambdas capture locals by reference, which holds because inOrder runs them before this
    // function returns.
    return inOrder({[&] { return spreadsheet.createApplication(); },
                    [&] { return spreadsheet.addWorkbook(); }, take(2, detail), take(1, summary),
                    take(3, hidden), [&] { return hidden->setVisible(false); },
                    [&] { return spreadsheet.setApplicationVisible(true); },
                    [&] { return summary->setName(QStringLiteral("Resumen")); },
                    [&] { return detail->setName(QStringLiteral("Detalle")); },
                    [&] { return writeBlocks(*detail, sheets.detail); },
                    [&] { return writeBlocks(*summary, sheets.summary); }});
}

} // namespace

SpreadsheetOutcome exportToSpreadsheet(const ExamContext& context, SpreadsheetPort& spreadsheet) {
    return fillWorkbook(spreadsheet, collectReportFigures(context));
}

} // namespace talvoro
