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

// Write the report into the guide folder and open it in the text editor; the summary first
// tells the user that the reports read better in a spreadsheet. A report that cannot be written
// is reported by a message naming the file and is not opened; the result is false then.
bool writeDetailReport(ExamContext& context, EditorLauncher& editor);
bool writeSummaryReport(ExamContext& context, EditorLauncher& editor);

} // namespace talvoro
