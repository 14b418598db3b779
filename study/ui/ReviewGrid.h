#pragma once

#include <QTableWidget>

namespace talvoro {

// grdRevision: the attempt's questions as cells. A screen reader meets it as the exam's grid: each
// move says the one cell it lands on, with its outcome, and taking the focus says the current
// cell. Tab leaves it for the next control.
class ReviewGrid : public QTableWidget {
    Q_OBJECT
public:
    ReviewGrid(int columns, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace talvoro
