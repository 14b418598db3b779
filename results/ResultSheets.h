#pragma once

// The two result sheets laid out as the export writes them: blocks of consecutive rows from
// column A, each followed by the columns to fit to what then stands in them. Fitting at the same
// points as the rows are written keeps every column as wide as its contents up to that point.

#include "results/ReportFigures.h"
#include "results/SpreadsheetPort.h"

namespace talvoro {

struct SheetBlock {
    int firstRow = 1;
    SpreadsheetBlock cells; // empty when the block only fits columns
    int fitFirst = 0;       // 0: no column is fitted after the block
    int fitLast = 0;
};

struct ResultSheets {
    QVector<SheetBlock> summary; // "Resumen"
    QVector<SheetBlock> detail;  // "Detalle"
};

ResultSheets layOutResultSheets(const ReportFigures& figures);

} // namespace talvoro
