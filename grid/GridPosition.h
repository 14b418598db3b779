#pragma once

#include "grid/QuestionGrid.h"
#include "grid/SectionList.h"

#include <QString>

namespace talvoro {

// Where a cell's question stands among the questions the grid shows under the section filter,
// counted row by row: number 1 up, or 0 for a cell without a question (a reading text, an
// empty cell).
struct GridPosition {
    int number = 0;
    int count = 0;
    int shown = 0; // the number the cell shows, the question's own (1 up)
};
GridPosition questionPosition(const QuestionGrid& grid, int row, int column);

// "Pregunta 3 de 20", followed by the number the cell shows where that differs (a shuffled
// order, a section): "Pregunta 3 de 20 (número 17)". Empty without a question.
QString positionWords(GridPosition position);
// A cell as a screen reader names it, with the state its colours show (cellDescription):
// "Pregunta 7, contestada, B", "Texto o instrucción, seleccionada"; empty for an empty cell.
QString cellWords(const GridCell& cell, const QString& state);
// The section the list filters by, or empty when it shows all of them.
QString filteredSection(const SectionList& list);
// "Sesión reanudada en la pregunta 3", then the section filter when one is active.
QString resumeWords(GridPosition position, const QString& section);

} // namespace talvoro
