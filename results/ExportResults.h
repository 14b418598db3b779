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
// With the text reports the student is told the score (scoreInMonitorWords) once: before the
// summary opens or, where nothing could open the detail report, with where the reports are.
void exportResults(ExamContext& context, SpreadsheetPort& spreadsheet, EditorLauncher& editor);

// Where the reports are, for a desktop with no program to open them, then the score when one
// is given.
QString reportsNotOpenedMessage(const QStringList& paths, const QString& score = QString());

} // namespace talvoro
