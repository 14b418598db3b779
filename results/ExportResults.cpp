#include "results/ExportResults.h"

#include "assembly/ExamContext.h"
#include "platform/EditorLauncher.h"
#include "platform/MessagePort.h"
#include "progress/MonitorStats.h"
#include "results/ReportFigures.h"
#include "results/ResultSheets.h"
#include "results/SpreadsheetPort.h"
#include "results/TextReports.h"

namespace talvoro {

namespace {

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
    spreadsheet.setApplicationVisible(true);
    summary.setName(QStringLiteral("Resumen"));
    detail.setName(QStringLiteral("Detalle"));

    const ResultSheets sheets = layOutResultSheets(figures);
    writeBlocks(detail, sheets.detail);
    writeBlocks(summary, sheets.summary);
}

// Opens through the desktop's launcher and keeps the reports nothing could open, so the user
// is told once where they are rather than once per report.
class RememberingLauncher : public EditorLauncher {
public:
    explicit RememberingLauncher(EditorLauncher& launcher) : m_launcher(launcher) {}
    bool openInEditor(const QString& path) override {
        const bool opened = m_launcher.openInEditor(path);
        if (!opened) {
            unopened.append(path);
        }
        return opened;
    }
    QStringList unopened;

private:
    EditorLauncher& m_launcher;
};

} // namespace

QString reportsNotOpenedMessage(const QStringList& paths, const QString& score) {
    return withScore(QStringLiteral("No hay ningún programa que abra archivos de texto en este "
                                    "equipo. Los resultados quedaron guardados en:\n%1")
                         .arg(paths.join(QLatin1Char('\n'))),
                     score);
}

void exportResults(ExamContext& context, SpreadsheetPort& spreadsheet, EditorLauncher& editor) {
    const ReportFigures figures = collectReportFigures(context);
    try {
        fillWorkbook(spreadsheet, figures);
    } catch (const SpreadsheetError&) {
        // The score is told once: with the message before the reports open or, where nothing
        // could open the detail report, with the one that says where they are.
        const QString score = scoreInMonitorWords(context.model);
        RememberingLauncher launcher(editor);
        writeDetailReport(context, launcher);
        const bool detailOpened = launcher.unopened.isEmpty();
        writeSummaryReport(context, launcher, detailOpened ? score : QString());
        if (!launcher.unopened.isEmpty()) {
            context.messages->inform(
                reportsNotOpenedMessage(launcher.unopened, detailOpened ? QString() : score),
                QStringLiteral("Resultados"), MessageIcon::Information);
        }
    }
}

} // namespace talvoro
