/*
 * Serves a flat, read-only table from a stored list of attempts. setAttempts replaces the list and
 * makes the view start afresh; the view then asks data for each cell, which gets its words from
 * cellText. Row n is attempt n of the list, and HistoryWindow relies on this when it reports a
 * selected row as an attempt.
 */
#include "study/ui/AttemptTableModel.h"

#include "platform/DateWords.h"
#include "study/HistoryFile.h"
#include "study/HistorySummary.h"

#include <QLocale>

namespace talvoro {

namespace {

// The order here is the order on screen, and ColumnCount must stay last to equal the number of
// columns.
enum Column { Date, Elapsed, Answered, Percent, ColumnCount };

} // namespace

void AttemptTableModel::setAttempts(const QVector<Attempt>& attempts) {
    // The list may change only between these two calls; a reset also clears the view's selection,
    // so rows are selected afterwards.
    beginResetModel();
    m_attempts = attempts;
    endResetModel();
}

int AttemptTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_attempts.size());
}

int AttemptTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString AttemptTableModel::cellText(const Attempt& attempt, int column) const {
    const QLocale locale;
    switch (column) {
    case Date:
        return dateAndTimeInWords(attempt.finishedAt);
    case Elapsed:
        return elapsedText(attempt.elapsedSeconds);
    case Answered:
        return QStringLiteral("%1 de %2")
            .arg(locale.toString(attempt.total.answered), locale.toString(attempt.total.questions));
    case Percent:
        return percentText(attempt.total.percentCorrect());
    }
    return QString();
}

QVariant AttemptTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_attempts.size()) {
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        return cellText(m_attempts[index.row()], index.column());
    case Qt::TextAlignmentRole:
        // Cast to int because views read this role as a number: dates get 1 + 128 = 129, figures 2
        // + 128 = 130.
        return int((index.column() == Date ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant AttemptTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case Date:
        return QStringLiteral("Fecha");
    case Elapsed:
        return QStringLiteral("Tiempo");
    case Answered:
        return QStringLiteral("Contestadas");
    case Percent:
        return QStringLiteral("% de aciertos");
    }
    return QVariant();
}

Qt::ItemFlags AttemptTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace talvoro
