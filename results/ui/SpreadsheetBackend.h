#pragma once

// The spreadsheet the results go to. The Calc backend is a plugin, "talvoro-calc.so" beside the
// program or in the library folder when installed, loaded only when the results are exported, so
// the program starts and finishes (with the text reports) on a machine without LibreOffice or
// when built without it. UNO's libraries are loaded from the office's own folder before the
// plugin: their private dependencies are found only there, and neither the program nor the
// plugin needs a RUNPATH.

#include "results/SpreadsheetPort.h"

#include <QString>
#include <memory>

namespace talvoro {

// The Calc backend if the office and the plugin load; otherwise a spreadsheet every operation of
// which fails, which sends the export to the text reports.
std::unique_ptr<SpreadsheetPort> loadSpreadsheet(const QString& executableFolder);

} // namespace talvoro
