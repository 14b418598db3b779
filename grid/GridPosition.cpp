/*
 * Puts a cell's place, its state and the section filter into Spanish words. questionPosition
 * counts over the grid; positionWords and resumeWords then read its result, where number 0 drops
 * the question part, just as an empty text from filteredSection drops the section part of
 * resumeWords.
 */
#include "grid/GridPosition.h"

namespace talvoro {

GridPosition questionPosition(const QuestionGrid& grid, int row, int column) {
    GridPosition position;
    // The walk goes on past the match, as count covers the whole grid. For cells holding -1, 17
    // and 3, the last one gets number 2, count 2 and shown 3.
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            if (grid.cell(r, c).item <= GridCell::kNoItem) {
                continue;
            }
            ++position.count;
            if (r == row && c == column) {
                position.number = position.count;
                position.shown = grid.cell(r, c).item;
            }
        }
    }
    return position;
}

QString positionWords(GridPosition position) {
    if (position.number == 0) {
        return QString();
    }
    const QString words =
        QStringLiteral("Pregunta %1 de %2").arg(position.number).arg(position.count);
    return position.shown == position.number
               ? words
               : words + QStringLiteral(" (número %1)").arg(position.shown);
}

QString cellWords(const GridCell& cell, const QString& state) {
    if (cell.item == GridCell::kNoItem) {
        return QString();
    }
    if (cell.item == GridCell::kParentItem) {
        return state.isEmpty() ? QString() : state.left(1).toUpper() + state.mid(1);
    }
    const QString name = QStringLiteral("Pregunta ") + cell.text();
    return state.isEmpty() ? name : name + QStringLiteral(", ") + state;
}

QString filteredSection(const SectionList& list) {
    const int selected = list.selectedIndex();
    // Entry 0 means all questions and -1 no selection, so both give an empty text, as does an
    // index past the end.
    return selected > 0 && selected < list.items().size() ? list.items().at(selected) : QString();
}

QString resumeWords(GridPosition position, const QString& section) {
    QString words = QStringLiteral("Sesión reanudada");
    if (position.number > 0) {
        words += QStringLiteral(" en la pregunta %1").arg(position.number);
    }
    if (!section.isEmpty()) {
        words += QStringLiteral(", sección: ") + section;
    }
    return words;
}

} // namespace talvoro
