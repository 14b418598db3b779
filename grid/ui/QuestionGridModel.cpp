/*
 * Presents a QuestionGrid to Qt views as a table model, adding the review marks it reads from the
 * exam. Cell texts and colours are read from the grid on request; the only copy kept is the table
 * of which question each cell shows, rebuilt at construction and on each grid reset. A single cell
 * change just repaints that cell.
 */
#include "grid/ui/QuestionGridModel.h"

#include "exam/ui/ColorMapping.h"
#include "grid/CellDescription.h"
#include "grid/GridPosition.h"
#include "grid/MarkedCells.h"

#include <QBrush>
#include <QFont>

namespace talvoro {

namespace {

const QString kMarkSign = QStringLiteral("*");

} // namespace

QuestionGridModel::QuestionGridModel(QuestionGrid& grid, const ExamModel& exam, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_exam(exam) {
    connect(&m_grid, &QuestionGrid::reset, this, [this] {
        beginResetModel();
        // Rebuilt inside the reset, so views reading again after endResetModel find a table that
        // fits the new cells.
        locateQuestions();
        endResetModel();
    });
    connect(&m_grid, &QuestionGrid::cellChanged, this, [this](int row, int column) {
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed);
    });
    locateQuestions();
}

int QuestionGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.rowCount();
}

int QuestionGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.columnCount();
}

QVariant QuestionGridModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row and column -1, which the grid answers with an empty cell.
    const GridCell& cell = m_grid.cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return isMarked(index) ? cell.text() + kMarkSign : cell.text();
    case Qt::AccessibleTextRole:
        // The state is in the name: readers say a cell's name as the keyboard reaches it.
        return cellWords(cell, cellDescription(m_exam, m_grid, index.row(), index.column()));
    case Qt::FontRole:
        if (isMarked(index)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case Qt::ForegroundRole:
        // A system colour meant for the desktop's own background stays readable on the cell's.
        return QBrush(readableOn(toQColor(cell.textColor), toQColor(cell.background)));
    case Qt::BackgroundRole:
        return QBrush(toQColor(cell.background));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

QVariant QuestionGridModel::headerData(int, Qt::Orientation, int) const {
    // Overrides the default, which would number the rows and columns.
    return QVariant();
}

void QuestionGridModel::refreshMarks() {
    // No signal connected here reports a change of marks, so whoever changes them calls this. An
    // empty grid has no corner cells to name.
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

void QuestionGridModel::locateQuestions() {
    m_questionOfCell = questionsByCell(m_exam, m_grid.rowCount(), m_grid.columnCount());
}

bool QuestionGridModel::isMarked(const QModelIndex& index) const {
    // Same row-by-row layout as questionsByCell: with 4 columns, cell (2, 3) is entry 11. An
    // invalid index gives -5 and counts as unmarked, as does a cell holding -1 for no question.
    const int cell = index.row() * m_grid.columnCount() + index.column();
    if (cell < 0 || cell >= m_questionOfCell.size()) {
        return false;
    }
    const int question = m_questionOfCell[cell];
    return question >= 0 && question < m_exam.answers.size() && m_exam.answers[question].marked;
}

} // namespace talvoro
