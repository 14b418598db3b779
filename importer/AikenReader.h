#pragma once

#include "importer/BankQuestion.h"

namespace talvoro {

// Reads Aiken text: a question, its options "A)" or "A." one a line, then "ANSWER: X"; blank
// lines between questions. Text is plain. `file` names the input in the report.
void readAiken(const QString& text, const QString& file, BankReading& reading);

} // namespace talvoro
