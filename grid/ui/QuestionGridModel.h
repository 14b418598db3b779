#pragma once

#include <QAbstractTableModel>
#include <QVector>

namespace talvoro {

struct ExamModel;
class QuestionGrid;

// Shows the core's question grid in a table view: text, text colour and background per cell,
// and a name that says the cell's question and the state its colours show. A question marked for
// review shows "*" after its number in bold, keeping its colours.
class QuestionGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    QuestionGridModel(QuestionGrid& grid, const ExamModel& exam, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The headers are hidden: they give no label, so a screen reader hears no column number.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A mark was set or cleared.
    void refreshMarks();

private:
    bool isMarked(const QModelIndex& index) const;
    void locateQuestions();

    QuestionGrid& m_grid;
    const ExamModel& m_exam;
    QVector<int> m_questionOfCell; // see questionsByCell; follows every fill of the grid
};

} // namespace talvoro
