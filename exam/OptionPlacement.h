#pragma once

#include "exam/ExamModel.h"
#include "exam/RandomSource.h"

namespace talvoro {

// Places the options of every question (model.questionPages) at display positions: at random
// with the correct answers spread evenly over A to E by a quota per position, or in their own
// order without shuffle.
// The correct option of an answerable question with 1 to 4 options stays among that question's
// own positions, and a line without a correct letter A to E places no correct option.
void shuffleOptionOrders(ExamModel& model, bool shuffle, RandomSource& random);
// A random still-free position among 0 to flags.size() - 2, marked as taken; the first free one
// when the drawn one is taken; the drawn one when none is free.
qint16 takeFreePosition(QVector<bool>& flags, RandomSource& random);
// Sizes the list to indexes 0 to n, all false, in the memory it already holds where that is enough.
void newFlagList(QVector<bool>& list, int n);

} // namespace talvoro
