/*
 * Finds the item behind a cell by searching the order tables for the first entry whose stored row
 * and column match, so a grid fill must have written those positions before. itemAtCell chooses
 * the table by hasParents and gives a questions index in both cases.
 */
#include "grid/CellLookup.h"

namespace talvoro {

namespace {

template <class Entry> bool holdsCell(const Entry& entry, qint16 row, qint16 column) {
    return entry.gridRow == row && entry.gridColumn == column;
}

// Entries the grid does not show hold -1, -1: a cell outside the grid must not find them.
bool isGridCell(qint16 row, qint16 column) {
    return row >= 0 && column >= 0;
}

} // namespace

CellItem findCellWithParents(const ExamModel& model, qint16 row, qint16 column) {
    if (!isGridCell(row, column)) {
        return {};
    }
    for (const GroupSlot& slot : model.orderWithParents) {
        if (holdsCell(slot, row, column)) {
            return {slot.headLine, -1};
        }
        // The stored count is held within the list: with 5 children, a count of 7 visits 5 and a
        // negative one visits none.
        const int children = qBound(0, int(slot.childCount), int(slot.children.size()));
        for (int j = 0; j < children; ++j) {
            const QuestionSlot& child = slot.children[j];
            if (holdsCell(child, row, column)) {
                const bool headIsQuestion = slot.firstQuestionLine == slot.headLine;
                return {child.line, headIsQuestion ? qint16(-1) : qint16(slot.headLine - 1)};
            }
        }
    }
    return {};
}

qint16 findCellWithSons(const ExamModel& model, qint16 row, qint16 column) {
    if (!isGridCell(row, column)) {
        return -1;
    }
    const QVector<QuestionSlot>& order = model.orderWithSons;
    for (int k = 0; k < tableCount(order); ++k) {
        if (holdsCell(order[k], row, column)) {
            return order[k].index;
        }
    }
    return -1;
}

qint16 itemAtCell(const ExamModel& model, qint16 row, qint16 column) {
    if (!model.hasParents) {
        return findCellWithSons(model, row, column);
    }
    const qint16 line = findCellWithParents(model, row, column).line;
    return line < 0 ? qint16(-1) : qint16(line - 1);
}

} // namespace talvoro
