#include "grid/ui/QuestionGridModel.h"

#include "exam/ui/ColorMapping.h"
#include "grid/CellDescription.h"

#include <QBrush>

namespace talvoro {

QuestionGridModel::QuestionGridModel(QuestionGrid& grid, const ExamModel& exam, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_exam(exam) {
    connect(&m_grid, &QuestionGrid::reset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&m_grid, &QuestionGrid::cellChanged, this, [this](int row, int column) {
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed);
    });
}

int QuestionGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.rowCount();
}

int QuestionGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.columnCount();
}

QVariant QuestionGridModel::data(const QModelIndex& index, int role) const {
    const GridCell& cell = m_grid.cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell.text;
    case Qt::AccessibleDescriptionRole:
        return cellDescription(m_exam, m_grid, index.row(), index.column());
    case Qt::ForegroundRole:
        return QBrush(toQColor(cell.textColor));
    case Qt::BackgroundRole:
        return QBrush(toQColor(cell.background));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

} // namespace talvoro
