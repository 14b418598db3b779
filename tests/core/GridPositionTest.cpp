/*
 * Checks the Spanish wording that tells a student where they are among the questions. A small grid
 * is filled row by row, a position is computed from one of its cells, and that position is turned
 * into words. The words for a cell and for a resumed session are checked apart from that grid. A
 * cell that holds no question must give an empty position text.
 */
#include "grid/GridPosition.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Two rows of four: 1 P 2 9 / 4 · · ·  (a reading text in the first row, a question out of its
// order, three empty cells).
void fillSample(QuestionGrid& grid) {
    grid.setColumnCount(kGridColumns);
    grid.setRowCount(2);
    // Division and remainder lay the items out row by row: with four columns, index 4 lands on row
    // 1, column 0. The loop ends after five items, so the last three cells stay as setRowCount
    // left them.
    const int items[] = {1, GridCell::kParentItem, 2, 9, 4};
    for (int i = 0; i < int(std::size(items)); ++i) {
        GridCell cell;
        cell.item = items[i];
        grid.setCell(i / kGridColumns, i % kGridColumns, cell);
    }
}

GridCell cellWith(int item) {
    GridCell cell;
    cell.item = item;
    return cell;
}

} // namespace

TEST(GridPosition, CountsOnlyTheQuestionsTheGridShows) {
    QuestionGrid grid;
    fillSample(grid);
    const struct {
        int row;
        int column;
        QString words;
    } cases[] = {
        {0, 0, QStringLiteral("Pregunta 1 de 4")},
        {0, 1, QString()}, // the reading text is no question
        {0, 2, QStringLiteral("Pregunta 2 de 4")},
        {0, 3, QStringLiteral("Pregunta 3 de 4 (número 9)")}, // the number the student sees
        {1, 0, QStringLiteral("Pregunta 4 de 4")},
        {1, 1, QString()}, // an empty cell
        {5, 0, QString()}, // outside the grid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        const GridPosition position = questionPosition(grid, c.row, c.column);
        // The total stays 4 for the reading text, the empty cell and even the place outside the
        // grid; there, only the words go empty.
        EXPECT_EQ(position.count, 4);
        EXPECT_EQ(positionWords(position), c.words);
    }
    EXPECT_EQ(positionWords(questionPosition(QuestionGrid(), 0, 0)), QString()) << "no grid";
}

TEST(GridPosition, NamesACellWithItsState) {
    const struct {
        int item;
        QString state;
        QString words;
    } cases[] = {
        {7, QStringLiteral("contestada, B"), QStringLiteral("Pregunta 7, contestada, B")},
        {20, QStringLiteral("no contestada, marcada"),
         QStringLiteral("Pregunta 20, no contestada, marcada")},
        {GridCell::kParentItem, QStringLiteral("texto o instrucción, seleccionada"),
         QStringLiteral("Texto o instrucción, seleccionada")},
        {GridCell::kNoItem, QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cellWords(cellWith(c.item), c.state), c.words);
    }
}

TEST(GridPosition, ResumingSaysTheQuestionAndAnActiveSectionFilter) {
    SectionList list;
    list.addItem(QStringLiteral("TODAS LAS PREGUNTAS"));
    list.addItem(QStringLiteral("Historia"));
    list.select(0);
    EXPECT_EQ(filteredSection(list), QString()) << "all the sections: no filter";
    // The total of 20 is left out here, unlike in the position text of a cell.
    EXPECT_EQ(resumeWords({3, 20, 3}, filteredSection(list)),
              QStringLiteral("Sesión reanudada en la pregunta 3"));
    list.select(1);
    EXPECT_EQ(resumeWords({3, 20, 3}, filteredSection(list)),
              QStringLiteral("Sesión reanudada en la pregunta 3, sección: Historia"));
    EXPECT_EQ(resumeWords({}, QString()), QStringLiteral("Sesión reanudada"))
        << "resumed on a reading text";
}
