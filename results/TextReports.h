#pragma once

// The two tab-separated result reports written into the guide folder when the spreadsheet
// cannot take the results.

#include <QString>

namespace talvoro {

struct ExamContext;
struct ReportFigures;
class EditorLauncher;

inline const QString kDetailReportName = QStringLiteral("Resultados-Guia-Detalle.txt");
inline const QString kSummaryReportName = QStringLiteral("Resultados-Guia-Resumen.txt");

// The reports' text, every line ended by CR LF.
QString detailReportText(const ReportFigures& figures);
QString summaryReportText(const ReportFigures& figures);

// A message about the reports with the score (scoreInMonitorWords) below it, when one is given.
QString withScore(const QString& message, const QString& score);

// What the summary tells the user before it opens: the reports read better in a spreadsheet.
QString summaryReportMessage(const QString& score);

// Write the report into the guide folder and open it in the text editor; the summary first
// shows summaryReportMessage(score). A report that cannot be written is reported by a message
// naming the file and is not opened; the result is false then.
bool writeDetailReport(ExamContext& context, EditorLauncher& editor);
bool writeSummaryReport(ExamContext& context, EditorLauncher& editor,
                        const QString& score = QString());

} // namespace talvoro
