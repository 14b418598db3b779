#pragma once

// Finishing's results as the student gets them: the spreadsheet workbook, or where the
// spreadsheet fails, the two text reports opened in the text editor with what to know of them.

namespace talvoro {

struct ExamContext;
class EditorLauncher;
class MessagePort;
class SpreadsheetPort;

// Fills the workbook (exportToSpreadsheet). When the spreadsheet fails at any step, the detail
// and then the summary text report are written and opened instead; what reached the
// spreadsheet stays. A report that cannot be written is named in a message and not opened;
// reports that no program could open are named together in one message. With the text reports
// the student is told the score (scoreInMonitorWords) once: before the summary opens or, where
// nothing could open the detail report, with where the reports are.
void exportResults(ExamContext& context, SpreadsheetPort& spreadsheet, EditorLauncher& editor,
                   MessagePort& messages);

} // namespace talvoro
