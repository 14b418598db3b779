/*
 * A table that starts with no rows and, on taking focus, announces its current cell after the base
 * class's own handling.
 */
#include "study/ui/ReviewGrid.h"

#include "grid/ui/GridAccessible.h"

namespace talvoro {

ReviewGrid::ReviewGrid(int columns, QWidget* parent) : QTableWidget(0, columns, parent) {
    installGridAccessibility(staticMetaObject);
    setTabKeyNavigation(false);
}

void ReviewGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    announceCurrentCellAfterFocus(*this);
}

} // namespace talvoro
