#pragma once

// Which question each grid cell shows, so that marks for review can be drawn on the grid and
// followed in grid order.

#include "exam/ExamModel.h"

#include <optional>

namespace talvoro {

// The questions index shown in each cell as the last fill placed the items, row by row
// (row * columnCount + column); -1 for a cell without a question: empty or a parent item.
QVector<int> questionsByCell(const ExamModel& model, int rowCount, int columnCount);

// The cell (as above) of the next marked question after fromCell in grid order, starting again
// from the first cell after the last; never fromCell itself. Empty when no other is marked.
std::optional<int> nextMarkedCell(const ExamModel& model, const QVector<int>& questions,
                                  int fromCell);

} // namespace talvoro
