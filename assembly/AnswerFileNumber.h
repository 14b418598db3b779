#pragma once

#include "exam/ExamModel.h"

namespace talvoro {

// The number N of the answer file "answer<N>.dat" of the item in grid cell (row, column), which
// the answer page names and the answer recorder reads. With parent items N is the item's
// 1-based line minus 1; without them it is the item's 0-based questions index minus 1, so the
// first question of such a guide writes answer-1.dat. A cell that holds nothing gives -2. Only
// the page and the recorder need to agree on N.
qint16 answerFileNumber(const ExamModel& model, qint16 row, qint16 column);

} // namespace talvoro
