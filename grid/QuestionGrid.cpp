/*
 * Keeps the cells and the current position, and signals changes either one by one or together when
 * a batch closes. While a batch is open, changes to cells only leave a reset pending; the endBatch
 * that brings the depth to zero emits it, then the current cell. Resizing and clearing outside a
 * batch go through endBatch as well, which leaves a depth of zero as it is and emits at once.
 */
#include "grid/QuestionGrid.h"

#include <algorithm>

namespace talvoro {

namespace {
const GridCell kEmptyCell;
const QString kParentCellText = QStringLiteral("P");
} // namespace

QString GridCell::text() const {
    if (item == kParentItem) {
        return kParentCellText;
    }
    return item > 0 ? QString::number(item) : QString();
}

void QuestionGrid::resize(int rows, int columns) {
    rows = qMax(rows, 0);
    columns = qMax(columns, 0);
    if (columns == m_columns) {
        // Cells are stored row by row: adding or dropping rows keeps the others in place.
        m_cells.resize(size_t(rows) * size_t(columns));
    } else {
        // Another column count moves the offsets, so cells are copied by row and column: going
        // from 4 columns to 3, cell (1, 0) moves from offset 4 to 3.
        std::vector<GridCell> cells(size_t(rows) * size_t(columns));
        for (int r = 0; r < qMin(rows, m_rows); ++r) {
            for (int c = 0; c < qMin(columns, m_columns); ++c) {
                cells[r * columns + c] = m_cells[r * m_columns + c];
            }
        }
        m_cells = std::move(cells);
    }
    m_rows = rows;
    m_columns = columns;
    m_resetPending = true;
    if (m_batchDepth == 0) {
        endBatch();
    }
}

void QuestionGrid::setColumnCount(int columns) {
    resize(m_rows, columns);
}

void QuestionGrid::setRowCount(int rows) {
    resize(rows, m_columns);
}

void QuestionGrid::clearFrom(int cell) {
    // A start past the last cell clears nothing, a negative one clears everything.
    const auto first = m_cells.begin() + qBound(0, cell, int(m_cells.size()));
    std::fill(first, m_cells.end(), GridCell());
    m_resetPending = true;
    if (m_batchDepth == 0) {
        endBatch();
    }
}

void QuestionGrid::setCurrentCell(int row, int column) {
    // Stored without a range check: a position outside the grid reads as an empty cell, and colour
    // changes there do nothing.
    m_currentRow = row;
    m_currentColumn = column;
    if (m_batchDepth == 0) {
        emit currentCellChanged(row, column);
    }
}

QString QuestionGrid::currentCellText() const {
    return cell(m_currentRow, m_currentColumn).text();
}

void QuestionGrid::setCellTextColor(Color color) {
    if (GridCell* c = cellAt(m_currentRow, m_currentColumn)) {
        c->textColor = color;
        cellTouched(m_currentRow, m_currentColumn);
    }
}

void QuestionGrid::setCellBackground(Color color) {
    if (GridCell* c = cellAt(m_currentRow, m_currentColumn)) {
        c->background = color;
        cellTouched(m_currentRow, m_currentColumn);
    }
}

const GridCell& QuestionGrid::cell(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) {
        return kEmptyCell;
    }
    return m_cells[row * m_columns + column];
}

void QuestionGrid::endBatch() {
    if (m_batchDepth > 0) {
        --m_batchDepth;
    }
    if (m_batchDepth == 0) {
        if (m_resetPending) {
            // Cleared before the signal, so that a listener which opens and closes a batch of its
            // own does not emit the reset again.
            m_resetPending = false;
            emit reset();
        }
        // Comes after the reset, because a Qt view drops its current index when its model resets.
        emit currentCellChanged(m_currentRow, m_currentColumn);
    }
}

} // namespace talvoro
