#pragma once

#include <QStringList>

namespace talvoro {

struct ExamContext;
class EditorLauncher;
class SpreadsheetPort;

// Puts the results into a new spreadsheet workbook ("Resumen", "Detalle", a hidden third sheet)
// and leaves it open, visible and unsaved. When the spreadsheet fails at any step, the detail
// and then the summary text report are written instead; what reached the spreadsheet stays.
// Reports that no program could open are named in one message, through the context's messages.
void exportResults(ExamContext& context, SpreadsheetPort& spreadsheet, EditorLauncher& editor);

// Where the reports are, for a desktop with no program to open them.
QString reportsNotOpenedMessage(const QStringList& paths);

} // namespace talvoro
