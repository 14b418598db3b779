#include "assembly/AnswerFileNumber.h"

#include "exam/QuestionOrders.h"
#include "grid/GridFill.h"
#include "tests/support/Fakes.h"
#include "tests/support/OrderFixtures.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

struct CellNumber {
    qint16 row;
    qint16 column;
    qint16 number;
};

void expectNumbers(const ExamModel& model, std::initializer_list<CellNumber> cases) {
    for (const CellNumber& c : cases) {
        EXPECT_EQ(answerFileNumber(model, c.row, c.column), c.number)
            << "cell " << c.row << "," << c.column;
    }
}

// Without parent items the number is the questions index minus one: the first question of the
// table writes answer-1.dat.
TEST(AnswerFileNumber, WithoutParentItemsIsTheIndexMinusOne) {
    FakeExam exam;
    ExamModel& model = exam.context.model;
    setQuestionLines(model, {questionLine("S"), questionLine("S"), questionLine("S")});
    setSections(model, {{"S", 3}});
    buildOrderWithSons(model.questions, model.orderWithSons, false, exam.random);
    fillGridWithSons(model, exam.context.grid);
    expectNumbers(model, {{0, 0, -1}, {0, 1, 0}, {0, 2, 1}, {0, 3, -2}, {-1, -1, -2}});
}

// With parent items it is the item's 1-based line minus one, the parent item's own cell too.
TEST(AnswerFileNumber, WithParentItemsIsTheLineMinusOne) {
    FakeExam exam;
    ExamModel& model = exam.context.model;
    setQuestionLines(model, {questionLine("S"), parentLine("S"), questionLine("S")});
    setSections(model, {{"S", 3}});
    setGroups(model, {{1, 1, 1}, {2, 3, 3}});
    buildOrderWithParents(model.groups, model.orderWithParents, false, exam.random);
    fillGridWithParents(model, exam.context.grid);
    expectNumbers(model, {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, -2}});
}

} // namespace
