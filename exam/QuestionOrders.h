#pragma once

#include "exam/ExamModel.h"
#include "exam/RandomSource.h"

namespace talvoro {

// Navigation orders: whole groups (guides with parent items) or single questions are placed
// into slots, at random for a new session, and numbered 1, 2, 3 ... in slot order.
void buildOrderWithParents(const QVector<GroupRecord>& groups, QVector<GroupSlot>& order,
                           bool shuffle, RandomSource& random);
void buildOrderWithSons(const QVector<QuestionRecord>& questions, QVector<QuestionSlot>& order,
                        bool shuffle, RandomSource& random);
// The lowest slot whose used is false; 0 if there is none.
qint16 firstFreeSlot(const QVector<GroupSlot>& order);
qint16 firstFreeSlot(const QVector<QuestionSlot>& order);

} // namespace talvoro
