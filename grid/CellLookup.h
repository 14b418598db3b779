#pragma once

#include "exam/ExamModel.h"

// From a grid cell back to its item.
// The 1-based line of the item (its questions index + 1), or -1. Sets currentParentIndex when
// the cell is found.
qint16 findCellWithParents(ExamModel& model, qint16 row, qint16 column);
// The questions index of the item, or -1.
qint16 findCellWithSons(const ExamModel& model, qint16 row, qint16 column);
