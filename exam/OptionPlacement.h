#pragma once

#include "exam/ExamModel.h"
#include "exam/RandomSource.h"

// Places the options of every question (model.questionPages) at display positions: at random
// with the correct answers spread evenly over A to E, or in their own order without shuffle.
void shuffleOptionOrders(ExamModel& model, bool shuffle, RandomSource& random);
// A random still-free position among 0 to flags.size() - 2, marked as taken.
qint16 takeFreePosition(QVector<bool>& flags, RandomSource& random);
void newFlagList(QVector<bool>& list, int n);
void newTextList(QStringList& list, int n);
