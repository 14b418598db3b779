#pragma once

namespace talvoro {

struct ExamContext;
class EditorLauncher;
class SpreadsheetPort;

// Puts the results into a new spreadsheet workbook ("Resumen", "Detalle", a hidden third sheet)
// and leaves it open, visible and unsaved. When the spreadsheet fails at any step, the detail
// and then the summary text report are written instead; what reached the spreadsheet stays.
void exportResults(ExamContext& context, SpreadsheetPort& spreadsheet, EditorLauncher& editor);

} // namespace talvoro
