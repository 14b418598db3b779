#pragma once

#include <QAbstractTableModel>

namespace talvoro {

struct ExamModel;
class QuestionGrid;

// Shows the core's question grid in a table view: text, text colour and background per cell,
// and the state the colours show as the cell's accessible description.
class QuestionGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    QuestionGridModel(QuestionGrid& grid, const ExamModel& exam, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QuestionGrid& m_grid;
    const ExamModel& m_exam;
};

} // namespace talvoro
