/*
 * Checks how the question grid is sized and filled, both for guides with parent texts and for
 * guides without. The fills read the sections, questions and navigation order from the model and
 * write numbers and colours into cells, four to a row. They also store in each order entry the
 * cell that shows it, or -1 for both row and column when no cell does, so grid and order can be
 * followed in either direction. The end row and column they leave in the model are those of the
 * first cell after the last one filled: with five cells filled, row 1 and column 1.
 */
#include "grid/GridFill.h"

#include "exam/QuestionOrders.h"
#include "grid/CellLookup.h"
#include "tests/support/Fakes.h"
#include "tests/support/OrderFixtures.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

struct CellLook {
    QString text;
    Color textColor;
    Color background;
};

// Each message names the cell, since a failure is reported at these lines and not at the call that
// caused it.
void expectCell(const QuestionGrid& grid, int row, int column, const CellLook& look) {
    const GridCell& cell = grid.cell(row, column);
    EXPECT_EQ(cell.text(), look.text) << "cell " << row << "," << column;
    EXPECT_TRUE(cell.textColor == look.textColor) << "cell " << row << "," << column;
    EXPECT_TRUE(cell.background == look.background) << "cell " << row << "," << column;
}

// A template because groups, their children and plain questions are different types that share the
// names gridRow and gridColumn.
template <class Entry> void expectStoredCell(const Entry& entry, int row, int column) {
    EXPECT_EQ(entry.gridRow, row);
    EXPECT_EQ(entry.gridColumn, column);
}

// White on black marks the selected cell, which after a fill is the first one.
const CellLook kSelected1{"1", Colors::white, Colors::black};

TEST(SizeQuestionGrid, LeavesOneOrTwoEmptyRowsAfterTheItems) {
    // Pairs of items and rows. The rows do not simply grow with the items: 3 items fill one row
    // and get 3, while 4 items also fill one row and get 2.
    const int expectedRows[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 3},  {4, 2},
                                   {5, 3}, {6, 3}, {8, 3}, {10, 5}, {14, 5}};
    for (const auto& [items, rows] : expectedRows) {
        QuestionGrid grid;
        sizeQuestionGrid(grid, items);
        EXPECT_EQ(grid.rowCount(), rows) << items << " items";
        EXPECT_EQ(grid.columnCount(), 4);
    }
}

// Sections S1 and S2; groups in file order:
//   line 1  question S1 (alone)
//   line 2  parent text S1, heading lines 3 (S1) and 4 (S2)
//   line 5  question S2 (alone)
class ParentGuide : public ::testing::Test {
protected:
    void SetUp() override {
        ExamModel& model = exam.context.model;
        setQuestionLines(model, {questionLine("S1"), parentLine("S1"), questionLine("S1"),
                                 questionLine("S2"), questionLine("S2")});
        // The parent's own line counts as an item of S1, which makes 3 there although only two
        // questions are in it.
        setSections(model, {{"S1", 3}, {"S2", 2}});
        // Each group gives its own line, then its first and last question line. A question alone
        // repeats its line three times.
        setGroups(model, {{1, 1, 1}, {2, 3, 4}, {5, 5, 5}});
        // With false the slots come out in file order, which the positions expected in the tests
        // rely on.
        buildOrderWithParents(model.groups, model.orderWithParents, false, exam.random);
        model.answers[2].answered = true;
        model.guideLoaded = true;
    }
    ExamModel& model() { return exam.context.model; }
    QuestionGrid& grid() { return exam.context.grid; }
    GroupSlot& slot(int k) { return model().orderWithParents[k]; }

    FakeExam exam;
};

TEST_F(ParentGuide, FullFillGroupsBySectionAndNumbersQuestionsOverTheWholeOrder) {
    const int total = fillGridWithParents(exam.context.model, exam.context.grid);

    // Three rows for five items, the parent's cell included.
    EXPECT_EQ(grid().rowCount(), 3);
    expectCell(grid(), 0, 0, kSelected1);
    // The parent takes a cell but no number, so five cells carry the numbers 1 to 4 and the total
    // is 4.
    expectCell(grid(), 0, 1, {"P", Colors::grayText, Colors::white});
    expectCell(grid(), 0, 2, {"2", Colors::blue, Colors::white});  // answered
    expectCell(grid(), 0, 3, {"3", Colors::black, Colors::white}); // the child in S2
    expectCell(grid(), 1, 0, {"4", Colors::black, Colors::white});
    expectCell(grid(), 1, 1, {"", Colors::black, Colors::white});

    expectStoredCell(slot(0), 0, 0);
    expectStoredCell(slot(1), 0, 1);
    expectStoredCell(slot(1).children[0], 0, 2);
    expectStoredCell(slot(1).children[1], 0, 3);
    expectStoredCell(slot(2), 1, 0);
    expectStoredCell(slot(3), -1, -1); // the spare slot maps to no cell

    EXPECT_EQ(model().gridEndRow, 1);
    EXPECT_EQ(model().gridEndColumn, 1);
    EXPECT_EQ(model().currentRow, 0);
    EXPECT_EQ(model().currentColumn, 0);
    EXPECT_EQ(grid().currentRow(), 0);
    EXPECT_EQ(grid().currentColumn(), 0);
    EXPECT_EQ(total, 4);
}

TEST_F(ParentGuide, OneSectionShowsItsOwnChildWithoutTheParentAndMarksTheRest) {
    const std::optional<int> sectionTotal =
        selectSection(exam.context.model, exam.context.grid, exam.context.sectionList, 2); // S2

    EXPECT_EQ(grid().rowCount(), 3);
    // The numbers are those of the whole guide and do not start again at 1 in a section.
    expectCell(grid(), 0, 0, {"3", Colors::white, Colors::black});
    expectCell(grid(), 0, 1, {"4", Colors::black, Colors::white});
    expectCell(grid(), 0, 2, {"", Colors::black, Colors::white});
    expectStoredCell(slot(0), -1, -1);
    expectStoredCell(slot(1), -1, -1);
    // The first child belongs to S1, so it has no cell here even though its sibling does: children
    // are placed by their own section and not by their parent's.
    expectStoredCell(slot(1).children[0], -1, -1);
    expectStoredCell(slot(1).children[1], 0, 0);
    expectStoredCell(slot(2), 0, 1);
    EXPECT_EQ(model().gridEndRow, 0);
    EXPECT_EQ(model().gridEndColumn, 2);
    EXPECT_EQ(sectionTotal, std::nullopt); // one section leaves the guide's total as it is
    EXPECT_EQ(exam.context.sectionList.selectedIndex(), 2);

    // Back to the whole guide: the entries marked -1 by the section fill must get their cells
    // again.
    const std::optional<int> allTotal =
        selectSection(exam.context.model, exam.context.grid, exam.context.sectionList, 0);
    expectStoredCell(slot(0), 0, 0);
    expectStoredCell(slot(1).children[0], 0, 2);
    expectCell(grid(), 0, 0, kSelected1);
    EXPECT_EQ(allTotal, 4);
}

TEST_F(ParentGuide, NothingIsFilledWhileTheGuideIsLoading) {
    model().guideLoaded = false;
    EXPECT_EQ(selectSection(exam.context.model, exam.context.grid, exam.context.sectionList, 0),
              std::nullopt);
    EXPECT_EQ(selectSection(exam.context.model, exam.context.grid, exam.context.sectionList, 1),
              std::nullopt);
    EXPECT_EQ(grid().rowCount(), 0);
    // The list still takes the new selection while loading; only the fill is held back.
    EXPECT_EQ(exam.context.sectionList.selectedIndex(), 1);
}

TEST_F(ParentGuide, WithoutSectionsTheTotalStillCountsEveryQuestion) {
    setSections(model(), {});
    // No section means no cell, yet the total is still 4 because it comes from the order and not
    // from the cells written.
    EXPECT_EQ(fillGridWithParents(exam.context.model, exam.context.grid), 4);
    EXPECT_EQ(model().gridEndRow, 0);
    EXPECT_EQ(model().gridEndColumn, 0);
}

// Questions without parent items, in the navigation order q2, q0, q3, q1.
class SonsGuide : public ::testing::Test {
protected:
    void SetUp() override {
        ExamModel& model = exam.context.model;
        setQuestionLines(model,
                         {questionLine("A"), questionLine("B"), questionLine("A"), blankLine()});
        // The blank line belongs to none of these, so the counts add up to 3 for four lines.
        setSections(model, {{"A", 2}, {"B", 1}, {"C", 0}});
        sizeTable(model.orderWithSons, 4);
        // The blank line, q3, sits third in the order. It gets no cell but keeps its position,
        // which is why q1 is numbered 4 and not 3.
        const int indexes[] = {2, 0, 3, 1};
        for (int k = 0; k < 4; ++k) {
            model.orderWithSons[k].index = qint16(indexes[k]);
        }
        model.answers[1].answered = true;
        model.guideLoaded = true;
    }
    ExamModel& model() { return exam.context.model; }
    QuestionGrid& grid() { return exam.context.grid; }
    QuestionSlot& entry(int k) { return model().orderWithSons[k]; }

    FakeExam exam;
};

TEST_F(SonsGuide, FullFillNumbersByPositionInTheOrder) {
    const int total = fillGridWithSons(exam.context.model, exam.context.grid);

    expectCell(grid(), 0, 0, kSelected1);                          // q2
    expectCell(grid(), 0, 1, {"2", Colors::black, Colors::white}); // q0
    expectCell(grid(), 0, 2, {"4", Colors::blue, Colors::white});  // q1, answered
    expectStoredCell(entry(0), 0, 0);
    expectStoredCell(entry(1), 0, 1);
    expectStoredCell(entry(3), 0, 2);
    // The rejected line belongs to no section: no cell maps to it.
    expectStoredCell(entry(2), -1, -1);
    // The result is the question's index, 2, and not its position in the order, which is 0.
    EXPECT_EQ(findCellWithSons(model(), 0, 0), 2);
    EXPECT_EQ(model().gridEndColumn, 3);
    EXPECT_EQ(total, 4);
}

TEST_F(SonsGuide, OneSectionMarksTheOthersAndAnEmptySectionShowsOneSelectedEmptyCell) {
    // Here sections count from 0, unlike the list positions of selectSection, where 0 is the whole
    // guide.
    fillSectionWithSons(exam.context.model, exam.context.grid, 1); // B
    expectCell(grid(), 0, 0, {"4", Colors::white, Colors::black});
    expectStoredCell(entry(3), 0, 0);
    expectStoredCell(entry(0), -1, -1);
    expectStoredCell(entry(1), -1, -1);

    fillSectionWithSons(exam.context.model, exam.context.grid, 2); // C, with no items
    EXPECT_EQ(grid().rowCount(), 1);
    expectCell(grid(), 0, 0, {"", Colors::white, Colors::black});
    EXPECT_EQ(model().gridEndRow, 0);
    EXPECT_EQ(model().gridEndColumn, 0);
    // The entry that had a cell in section B must lose it, or it would still point to a cell that
    // now shows nothing.
    for (int k = 0; k < 4; ++k) {
        expectStoredCell(entry(k), -1, -1);
    }
    EXPECT_EQ(findCellWithSons(model(), 0, 0), -1);
}

TEST_F(SonsGuide, ASectionNamedTwiceShowsItsItemsInBothPlacesAndStoresTheLaterCell) {
    setSections(model(), {{"A", 2}, {"B", 1}, {"A", 2}});
    fillGridWithSons(exam.context.model, exam.context.grid);

    // A's q2 and q0, B's q1, then A's again.
    const QStringList texts = {"1", "2", "4", "1", "2"};
    for (int c = 0; c < texts.size(); ++c) {
        EXPECT_EQ(grid().cell(c / 4, c % 4).text(), texts[c]) << "cell " << c;
    }
    // q2 is shown in cells 0 and 3, and q0 in cells 1 and 4. An entry has room for one position,
    // so the second pass over A replaces the first: cell 3 is row 0, column 3, and cell 4 is row
    // 1, column 0.
    expectStoredCell(entry(0), 0, 3);
    expectStoredCell(entry(1), 1, 0);
    expectStoredCell(entry(3), 0, 2);
    EXPECT_EQ(model().gridEndRow, 1);
    EXPECT_EQ(model().gridEndColumn, 1);
}

TEST(SectionFill, MoreLinesThanTheSectionCountsGrowTheGridInsteadOfLosingThem) {
    FakeExam exam;
    ExamModel& model = exam.context.model;
    setQuestionLines(model, QVector<QuestionRecord>(10, questionLine("A")));
    setSections(model, {{"A", 1}}); // sized for one item: two rows
    buildOrderWithSons(model.questions, model.orderWithSons, false, exam.random);
    fillSectionWithSons(exam.context.model, exam.context.grid, 0);

    // Two rows hold 8 cells, and the tenth question goes in cell 9: row 2, column 1. At least a
    // third row is needed; how many more are added is left open.
    EXPECT_GE(exam.context.grid.rowCount(), 3);
    expectCell(exam.context.grid, 2, 1, {"10", Colors::black, Colors::white});
    expectStoredCell(model.orderWithSons[9], 2, 1);
    EXPECT_EQ(model.gridEndRow, 2);
    EXPECT_EQ(model.gridEndColumn, 2);
}

} // namespace
