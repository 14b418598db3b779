#include "grid/QuestionGrid.h"

namespace talvoro {

namespace {
const GridCell kEmptyCell;
}

void QuestionGrid::resize(int rows, int columns) {
    rows = qMax(rows, 0);
    columns = qMax(columns, 0);
    if (columns == m_columns) {
        // Cells are stored row by row: adding or dropping rows keeps the others in place.
        m_cells.resize(rows * columns);
    } else {
        QVector<GridCell> cells(rows * columns);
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

void QuestionGrid::clear() {
    m_cells.fill(GridCell());
    m_resetPending = true;
    if (m_batchDepth == 0) {
        endBatch();
    }
}

void QuestionGrid::setCurrentCell(int row, int column) {
    m_currentRow = row;
    m_currentColumn = column;
    if (m_batchDepth == 0) {
        emit currentCellChanged(row, column);
    }
}

QString QuestionGrid::currentCellText() const {
    return cell(m_currentRow, m_currentColumn).text;
}

GridCell* QuestionGrid::currentCell() {
    if (m_currentRow < 0 || m_currentRow >= m_rows || m_currentColumn < 0 ||
        m_currentColumn >= m_columns) {
        return nullptr;
    }
    return &m_cells[m_currentRow * m_columns + m_currentColumn];
}

void QuestionGrid::cellTouched() {
    if (m_batchDepth == 0) {
        emit cellChanged(m_currentRow, m_currentColumn);
    } else {
        m_resetPending = true;
    }
}

void QuestionGrid::setCellText(const QString& text) {
    if (GridCell* c = currentCell()) {
        c->text = text;
        cellTouched();
    }
}

void QuestionGrid::setCellTextColor(Color color) {
    if (GridCell* c = currentCell()) {
        c->textColor = color;
        cellTouched();
    }
}

void QuestionGrid::setCellBackground(Color color) {
    if (GridCell* c = currentCell()) {
        c->background = color;
        cellTouched();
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
            m_resetPending = false;
            emit reset();
        }
        emit currentCellChanged(m_currentRow, m_currentColumn);
    }
}

} // namespace talvoro
