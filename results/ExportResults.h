#pragma once

#include "results/SpreadsheetPort.h"

namespace talvoro {

struct ExamContext;

// Puts the results into a new spreadsheet workbook ("Resumen", "Detalle", a hidden third sheet)
// and leaves it open, visible and unsaved. Fails with the spreadsheet's failure at the first
// step it refuses; what reached the spreadsheet stays there (the caller then writes the text
// reports, see results/ui/ExportStep.h).
SpreadsheetOutcome exportToSpreadsheet(const ExamContext& context, SpreadsheetPort& spreadsheet);

} // namespace talvoro
