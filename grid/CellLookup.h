#pragma once

#include "exam/ExamModel.h"

namespace talvoro {

// From a grid cell back to its item, through the cells the grid fills stored in the order.
// A cell that no entry holds, or one outside the grid, gives -1.

// The item of a cell in a guide with parent items.
struct CellItem {
    qint16 line = -1;        // the 1-based line of the item (its questions index + 1), or -1
    qint16 parentIndex = -1; // the questions index of the item's parent item, or -1 for none
};
CellItem findCellWithParents(const ExamModel& model, qint16 row, qint16 column);
// The questions index of the item, or -1.
qint16 findCellWithSons(const ExamModel& model, qint16 row, qint16 column);
// The questions index of the cell's item in the order the exam uses, or -1.
qint16 itemAtCell(const ExamModel& model, qint16 row, qint16 column);

} // namespace talvoro
