#include "grid/CellLookup.h"

#include "exam/QuestionOrders.h"
#include "grid/GridFill.h"
#include "tests/support/Fakes.h"
#include "tests/support/OrderFixtures.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Filled grid, one section:
//   (0,0) line 1 question    (0,1) line 2 "P"     (0,2) line 3 (child of 2)  (0,3) line 4
//   (1,0) line 5 question heading line 6          (1,1) line 6
class LookupGuide : public ::testing::Test {
protected:
    void SetUp() override {
        setQuestionLines(model(), {questionLine("S"), parentLine("S"), questionLine("S"),
                                   questionLine("S"), questionLine("S"), questionLine("S")});
        setSections(model(), {{"S", 6}});
        setGroups(model(), {{1, 1, 1}, {2, 3, 4}, {5, 5, 6}});
        buildOrderWithParents(model().groups, model().orderWithParents, false, exam.random);
        fillGridWithParents(exam.context.model, exam.context.grid);
    }
    ExamModel& model() { return exam.context.model; }

    FakeExam exam;
};

TEST_F(LookupGuide, FoundCellsGiveTheLineAndTheParentItemIndex) {
    const struct {
        qint16 row;
        qint16 column;
        qint16 line;
        qint16 parentIndex;
    } cases[] = {
        {0, 0, 1, -1},                // a lone question
        {0, 1, 2, -1},                // the parent item itself
        {0, 2, 3, 1},                 // a question under the parent item of line 2
        {0, 3, 4, 1},  {1, 0, 5, -1}, // a question heading a group
        {1, 1, 6, -1},                // its child: the head is a question, not a parent item
    };
    for (const auto& c : cases) {
        model().currentParentIndex = 42;
        const CellItem item = findCellWithParents(model(), c.row, c.column);
        EXPECT_EQ(item.line, c.line) << "cell " << c.row << "," << c.column;
        EXPECT_EQ(item.parentIndex, c.parentIndex);
        EXPECT_EQ(model().currentParentIndex, 42) << "a lookup changes nothing";
    }
}

TEST_F(LookupGuide, CellsWithoutAnItemGiveMinusOneAndKeepTheParentIndex) {
    model().currentParentIndex = 1;
    EXPECT_EQ(findCellWithParents(model(), 1, 2).line, -1);   // after the last item
    EXPECT_EQ(findCellWithParents(model(), -1, -1).line, -1); // outside the grid
    EXPECT_EQ(model().currentParentIndex, 1);

    // A section without items leaves cell (0, 0) empty: no entry, not even the spare slot.
    setSections(model(), {{"S", 6}, {"empty", 0}});
    fillSectionWithParents(exam.context.model, exam.context.grid, 1);
    EXPECT_EQ(findCellWithParents(model(), 0, 0).line, -1);
    EXPECT_EQ(model().currentParentIndex, 1);
}

TEST(FindCellWithSons, FindsTheEntryIndexButNeverVisitsTheSpareEntry) {
    FakeExam exam;
    ExamModel& model = exam.context.model;
    setQuestionLines(model, {questionLine("S"), questionLine("S"), questionLine("S")});
    setSections(model, {{"S", 3}});
    exam.random.values = {0.67, 0.0, 0.0}; // question 0 goes to slot 2
    buildOrderWithSons(model.questions, model.orderWithSons, true, exam.random);
    fillGridWithSons(exam.context.model, exam.context.grid);

    EXPECT_EQ(findCellWithSons(model, 0, 0), model.orderWithSons[0].index);
    EXPECT_EQ(findCellWithSons(model, 0, 2), 0);
    EXPECT_EQ(findCellWithSons(model, 0, 3), -1);
    EXPECT_EQ(findCellWithSons(model, -1, -1), -1);
    model.orderWithSons[3].gridRow = 5;
    model.orderWithSons[3].gridColumn = 0;
    EXPECT_EQ(findCellWithSons(model, 5, 0), -1);
}

} // namespace
