#pragma once

#include "importer/BankQuestion.h"

namespace talvoro {

// Reads a spreadsheet saved as CSV whose first row names the columns "sección", "pregunta",
// "A" … "E", "correcta" and optionally "puntos", in any order (case and accents do not matter).
// Cells are plain text. A file without those names or with a quote left open sets fileError.
void readSpreadsheet(const QString& text, const QString& file, BankReading& reading);

// True when the first row of the text names the columns a spreadsheet bank needs.
bool looksLikeSpreadsheet(const QString& text);

} // namespace talvoro
