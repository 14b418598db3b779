#pragma once

#include "exam/ExamModel.h"

// From a grid cell back to its item, through the cells the grid fills stored in the order.
// A cell that no entry holds, or one outside the grid, gives -1.
// The 1-based line of the item (its questions index + 1), or -1. When the cell is found,
// currentParentIndex becomes the questions index of the item's parent item, or -1 when it has
// none; otherwise it keeps its value.
qint16 findCellWithParents(ExamModel& model, qint16 row, qint16 column);
// The questions index of the item, or -1.
qint16 findCellWithSons(const ExamModel& model, qint16 row, qint16 column);
