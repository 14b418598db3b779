/*
 * Creates a CalcSpreadsheet for the caller to own, under an unmangled name dlsym can find.
 */
#include "results/ui/calc/CalcPlugin.h"

#include "results/ui/calc/CalcSpreadsheet.h"

extern "C" __attribute__((visibility("default"))) talvoro::SpreadsheetPort*
talvoroCreateSpreadsheet() {
    return new talvoro::CalcSpreadsheet;
}
