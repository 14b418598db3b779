#pragma once

#include "exam/ExamModel.h"
#include "grid/QuestionGrid.h"

namespace talvoro {

// The state a grid cell's colours show, in words, for those who do not see the colours:
// "contestada" with the letter chosen ("contestada, B"), "no contestada" or "texto o instrucción",
// followed by ", marcada" for a question
// marked for review and ", seleccionada" on the cell drawn as selected. Empty for a cell without
// an item.
QString cellDescription(const ExamModel& model, const QuestionGrid& grid, int row, int column);

} // namespace talvoro
