/*
 * Tries the workbook first and falls back to the two text reports when that fails. Both reports
 * share one list of paths that could not be opened, and that list also decides which message
 * carries the score.
 */
#include "results/ui/ExportStep.h"

#include "assembly/ExamContext.h"
#include "platform/EditorLauncher.h"
#include "progress/MonitorStats.h"
#include "results/ExportResults.h"
#include "results/ResultTexts.h"
#include "results/TextReports.h"

namespace talvoro {

namespace {

void showTextReports(ExamContext& context, EditorLauncher& editor, MessagePort& messages) {
    const QString score = scoreInMonitorWords(context.model);
    // The reports nothing could open, named once rather than once per report.
    QStringList unopened;
    const auto open = [&](const QString& path) {
        if (!editor.openInEditor(path)) {
            unopened.append(path);
        }
    };
    if (const Result<QString, ReportFailure> detail = writeDetailReport(context)) {
        open(detail.value());
    } else {
        messages.show(describe(detail.failure()));
    }
    // Read before the summary is opened, since that may add to the list too. It is also true when
    // the detail report was not written, so the score then goes with the summary message.
    const bool detailOpened = unopened.isEmpty();
    if (const Result<QString, ReportFailure> summary = writeSummaryReport(context)) {
        messages.show(summaryReportMessage(detailOpened ? score : QString()));
        open(summary.value());
    } else {
        messages.show(describe(summary.failure()));
    }
    if (!unopened.isEmpty()) {
        // A detail report that did not open kept the score out of the summary message, so it is
        // given here.
        messages.show(reportsNotOpenedMessage(unopened, detailOpened ? QString() : score));
    }
}

} // namespace

void exportResults(ExamContext& context, SpreadsheetPort& spreadsheet, EditorLauncher& editor,
                   MessagePort& messages) {
    if (!exportToSpreadsheet(context, spreadsheet)) {
        showTextReports(context, editor, messages);
    }
}

} // namespace talvoro
