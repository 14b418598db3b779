#pragma once

// The one entry point of the Calc backend's plugin, "talvoro-calc.so". It has C linkage, so it
// stands outside the namespace like the component's entry points.

#include "results/SpreadsheetPort.h"

// A new Calc spreadsheet; the caller owns it.
extern "C" talvoro::SpreadsheetPort* talvoroCreateSpreadsheet();

namespace talvoro {

inline constexpr char kSpreadsheetFactory[] = "talvoroCreateSpreadsheet";

} // namespace talvoro
