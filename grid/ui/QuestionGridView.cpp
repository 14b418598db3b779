/*
 * Turns clicks and the Return, Enter and Space keys into one signal, cellChosen, carrying the
 * cell's row and column. followCell moves the current cell without emitting it. Text and colours
 * come from the model, which is created with the view as its parent and so lives as long as the
 * view.
 */
#include "grid/ui/QuestionGridView.h"

#include "grid/ui/GridAccessible.h"
#include "grid/ui/QuestionGridModel.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace talvoro {

QuestionGridView::QuestionGridView(QuestionGrid& grid, const ExamModel& exam, QWidget* parent)
    : QTableView(parent) {
    installGridAccessibility(staticMetaObject);
    setObjectName(QStringLiteral("grdPreguntas"));
    setAccessibleName(QStringLiteral("Preguntas"));
    setModel(new QuestionGridModel(grid, exam, this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setTabKeyNavigation(false);
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { emit cellChosen(index.row(), index.column()); });
}

void QuestionGridView::followCell(int row, int column) {
    setCurrentIndex(model()->index(row, column));
}

void QuestionGridView::refreshMarks() {
    // The cast relies on the constructor having set a QuestionGridModel; setting another model on
    // this view would break it.
    static_cast<QuestionGridModel*>(model())->refreshMarks();
}

void QuestionGridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    announceCurrentCellAfterFocus(*this);
}

void QuestionGridView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        const QModelIndex index = currentIndex();
        if (index.isValid()) {
            emit cellChosen(index.row(), index.column());
        }
        // The key is consumed even when no cell is current, so it never reaches QTableView's own
        // handling.
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace talvoro
