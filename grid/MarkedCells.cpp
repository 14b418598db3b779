/*
 * Inverts the grid positions that a fill stored in the order entries into a table from cell number
 * to question index, and searches such a table for marks. The table is a snapshot: after a fill it
 * has to be built again, with the row and column counts the grid has then. Marks are read from the
 * answers at search time, so setting one needs no new table.
 */
#include "grid/MarkedCells.h"

namespace talvoro {

namespace {

// Entries the fill left out carry -1, -1 and are dropped here. A column past the edge is dropped
// too, as it would land in the next row: with 4 columns, (1, 4) would become cell 8, which is (2,
// 0).
void place(QVector<int>& cells, int columnCount, qint16 row, qint16 column, int question) {
    const int cell = row * columnCount + column;
    if (row >= 0 && column >= 0 && column < columnCount && cell < cells.size()) {
        cells[cell] = question;
    }
}

bool isMarked(const ExamModel& model, int question) {
    return question >= 0 && question < model.answers.size() && model.answers[question].marked;
}

} // namespace

QVector<int> questionsByCell(const ExamModel& model, int rowCount, int columnCount) {
    QVector<int> cells(qMax(0, rowCount * columnCount), -1);
    if (!model.hasParents) {
        const int count = qMin(int(model.questionLineCount), int(model.orderWithSons.size()));
        for (int k = 0; k < count; ++k) {
            const QuestionSlot& slot = model.orderWithSons[k];
            place(cells, columnCount, slot.gridRow, slot.gridColumn, slot.index);
        }
        return cells;
    }
    for (int k = 0; k < tableCount(model.orderWithParents); ++k) {
        const GroupSlot& slot = model.orderWithParents[k];
        if (slot.headLine <= 0) {
            continue;
        }
        // Otherwise the head is a parent item and its cell stays -1.
        if (slot.firstQuestionLine == slot.headLine) {
            place(cells, columnCount, slot.gridRow, slot.gridColumn, slot.headLine - 1);
        }
        const int children = qMin(int(slot.childCount), int(slot.children.size()));
        for (int j = 0; j < children; ++j) {
            const QuestionSlot& child = slot.children[j];
            place(cells, columnCount, child.gridRow, child.gridColumn, child.line - 1);
        }
    }
    return cells;
}

std::optional<int> nextMarkedCell(const ExamModel& model, const QVector<int>& questions,
                                  int fromCell) {
    const int count = int(questions.size());
    // Stops one short of a full turn: with 8 cells and fromCell 6 it tries 7, 0, 1 and so on up to
    // 5.
    for (int step = 1; step < count; ++step) {
        const int cell = (fromCell + step) % count;
        if (isMarked(model, questions[cell])) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace talvoro
