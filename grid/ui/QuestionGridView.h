#pragma once

#include <QTableView>

namespace talvoro {

struct ExamModel;
class QuestionGrid;

// grdPreguntas: the question grid on screen. Arrows move the keyboard's cell, Enter, Space or
// a click choose a cell, and Tab leaves the grid for the next control instead of walking its
// cells.
class QuestionGridView : public QTableView {
    Q_OBJECT
public:
    QuestionGridView(QuestionGrid& grid, const ExamModel& exam, QWidget* parent = nullptr);

    // Puts the keyboard's cell on that cell, the one whose question is on show.
    void followCell(int row, int column);
    // A question's mark for review was set or cleared.
    void refreshMarks();

signals:
    void cellChosen(int row, int column);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace talvoro
