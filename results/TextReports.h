#pragma once

// The two tab-separated result reports written into the guide folder when the spreadsheet
// cannot take the results.

#include "platform/Result.h"

#include <QString>

namespace talvoro {

struct ExamContext;
struct ReportFigures;

enum class ReportFailure {
    Unwritable, // the guide folder refused the file (subject: its full path)
};

inline const QString kDetailReportName = QStringLiteral("Resultados-Guia-Detalle.txt");
inline const QString kSummaryReportName = QStringLiteral("Resultados-Guia-Resumen.txt");

// The reports' text, every line ended by CR LF.
QString detailReportText(const ReportFigures& figures);
QString summaryReportText(const ReportFigures& figures);

// Write the report into the guide folder, replacing an earlier one whole; its full path. Fails
// with Unwritable, an earlier report left as it was.
Result<QString, ReportFailure> writeDetailReport(const ExamContext& context);
Result<QString, ReportFailure> writeSummaryReport(const ExamContext& context);

} // namespace talvoro
