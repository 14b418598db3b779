#pragma once

#include "exam/Color.h"

#include <QObject>
#include <QString>
#include <vector>

namespace talvoro {

// The grid shows its items four to a row.
inline constexpr int kGridColumns = 4;

// One cell: the item it holds and its colours.
struct GridCell {
    static constexpr int kNoItem = 0;
    static constexpr int kParentItem = -1;

    int item = kNoItem; // a question's number (1 up), kParentItem or kNoItem
    Color textColor = Colors::black;
    Color background = Colors::white;

    // What the cell shows: the question's number, "P" for a parent item, nothing for no item.
    // Made when asked: a fill sets every cell, the view asks only for the cells it paints.
    QString text() const;
};

// The question grid as the core drives it: cells with items and colours and a current cell to
// which colour changes apply. The window's view mirrors it through the signals.
class QuestionGrid : public QObject {
    Q_OBJECT
public:
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    void setColumnCount(int columns);
    void setRowCount(int rows);
    // Empties every cell and puts back the default colours.
    void clear() { clearFrom(0); }
    // The same for the cells from the cell-th on, counted row by row from (0, 0): a fill that
    // has just set every cell before them.
    void clearFrom(int cell);

    void setCurrentCell(int row, int column);
    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    QString currentCellText() const;

    void setCellTextColor(Color color);
    void setCellBackground(Color color);
    // Sets a whole cell, leaving the current cell where it is: how a fill places its items, so
    // inline.
    void setCell(int row, int column, const GridCell& cell) {
        if (GridCell* c = cellAt(row, column)) {
            // Field by field: a whole-cell copy reads back at once what was just written in
            // parts, which the processor cannot forward and stalls on.
            c->item = cell.item;
            c->textColor = cell.textColor;
            c->background = cell.background;
            cellTouched(row, column);
        }
    }

    // A cell outside the grid reads as an empty cell.
    const GridCell& cell(int row, int column) const;

    // While a batch is open, cell changes are not signalled one by one; closing the last batch
    // signals one reset.
    void beginBatch() { ++m_batchDepth; }
    void endBatch();

signals:
    void reset();
    void cellChanged(int row, int column);
    void currentCellChanged(int row, int column);

private:
    GridCell* cellAt(int row, int column) {
        if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) {
            return nullptr;
        }
        return &m_cells[size_t(row) * size_t(m_columns) + size_t(column)];
    }
    void cellTouched(int row, int column) {
        if (m_batchDepth == 0) {
            emit cellChanged(row, column);
        } else {
            m_resetPending = true;
        }
    }
    void resize(int rows, int columns);

    int m_rows = 0;
    int m_columns = 0;
    std::vector<GridCell> m_cells; // row by row; a shared list would check for sharing per write
    int m_currentRow = 0;
    int m_currentColumn = 0;
    int m_batchDepth = 0;
    bool m_resetPending = false;
};

// Opens a batch for the lifetime of the guard.
class GridBatch {
public:
    explicit GridBatch(QuestionGrid& grid) : m_grid(grid) { m_grid.beginBatch(); }
    ~GridBatch() { m_grid.endBatch(); }
    GridBatch(const GridBatch&) = delete;
    GridBatch& operator=(const GridBatch&) = delete;

private:
    QuestionGrid& m_grid;
};

} // namespace talvoro
