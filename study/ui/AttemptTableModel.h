#pragma once

#include "study/AttemptRecord.h"

#include <QAbstractTableModel>

namespace talvoro {

// The history window's table of attempts: date, time spent, answered of all and the share
// right, one row per attempt, oldest first. A cell's text is made when the view asks for it, so
// a history of thousands of attempts costs only the rows on screen.
class AttemptTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setAttempts(const QVector<Attempt>& attempts);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString cellText(const Attempt& attempt, int column) const;

    QVector<Attempt> m_attempts;
};

} // namespace talvoro
