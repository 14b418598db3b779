#include "exam/QuestionOrders.h"

// Placeholder until question orders land: file order.
void buildOrderWithParents(const QVector<GroupRecord>& groups, QVector<GroupSlot>& order, bool,
                           RandomSource&) {
    sizeTable(order, tableCount(groups));
}

void buildOrderWithSons(const QVector<QuestionRecord>& questions, QVector<QuestionSlot>& order,
                        bool, RandomSource&) {
    sizeTable(order, tableCount(questions));
}

qint16 firstFreeSlot(const QVector<GroupSlot>&) {
    return 0;
}

qint16 firstFreeSlot(const QVector<QuestionSlot>&) {
    return 0;
}
