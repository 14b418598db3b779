#pragma once

#include <QAbstractTableModel>

namespace talvoro {

class QuestionGrid;

// Shows the core's question grid in a table view: text, text colour and background per cell.
class QuestionGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QuestionGridModel(QuestionGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QuestionGrid& m_grid;
};

} // namespace talvoro
