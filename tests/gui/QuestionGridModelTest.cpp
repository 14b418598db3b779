/*
 * Fills a grid from an exam model and reads the result back through the Qt roles a view would use:
 * text, colours and accessible names. Each case sets the question lines, sections and any groups,
 * marks answers, builds the display order and only then fills the grid, since the fill lays the
 * cells out from that state. The grid model is attached before the fill, so the expectations also
 * cover how it follows a change in the grid beneath it.
 */
#include "grid/ui/QuestionGridModel.h"

#include "exam/QuestionOrders.h"
#include "exam/ui/ColorMapping.h"
#include "grid/GridFill.h"
#include "tests/support/Fakes.h"
#include "tests/support/OrderFixtures.h"

#include <QBrush>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// A role with no brush set comes back as a default QBrush, whose colour reads as black.
QColor foreground(const QuestionGridModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::ForegroundRole).value<QBrush>().color();
}

QColor background(const QuestionGridModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::BackgroundRole).value<QBrush>().color();
}

QString spokenName(const QuestionGridModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::AccessibleTextRole).toString();
}

TEST(QuestionGridModel, ALargeFillReachesTheViewAsOneResetWithTheCellColours) {
    FakeExam exam;
    ExamModel& model = exam.context.model;
    QVector<QuestionRecord> lines(2000, questionLine("S"));
    lines[1] = parentLine("S");
    setQuestionLines(model, lines);
    setSections(model, {{"S", 2000}});
    setGroups(model, {{1, 1, 1}, {2, 3, 2000}});
    model.answers[2].answered = true;
    buildOrderWithParents(model.groups, model.orderWithParents, false, exam.random);

    QuestionGridModel gridModel(exam.context.grid, model);
    // Both spies start after the setup and before the fill, so they count only what the fill
    // emits: one reset for 2000 cells and no change signal per cell.
    QSignalSpy resets(&gridModel, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&gridModel, &QAbstractItemModel::dataChanged);
    fillGridWithParents(exam.context.model, exam.context.grid);

    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(gridModel.columnCount(), 4);
    // 2000 cells in 4 columns take 500 rows, 0 to 499; the count is one more than that.
    EXPECT_EQ(gridModel.rowCount(), 501);
    EXPECT_EQ(gridModel.data(gridModel.index(0, 0), Qt::DisplayRole).toString(), "1");
    EXPECT_EQ(foreground(gridModel, 0, 0), QColor(Qt::white));
    EXPECT_EQ(background(gridModel, 0, 0), QColor(Qt::black));
    EXPECT_EQ(gridModel.data(gridModel.index(0, 1), Qt::DisplayRole).toString(), "P");
    // The desktop's grey text, made dark enough to read on the white cell where it is not.
    EXPECT_EQ(foreground(gridModel, 0, 1), readableOn(toQColor(Colors::grayText), Qt::white));
    EXPECT_GE(contrastRatio(foreground(gridModel, 0, 1), Qt::white), 4.5);
    EXPECT_EQ(foreground(gridModel, 0, 2), QColor(Qt::blue));
    // Row 499, column 3 is cell 499 * 4 + 3 = 1999 from 0, the 2000th. It shows 1999 because the
    // parent takes a cell but no question number.
    EXPECT_EQ(gridModel.data(gridModel.index(499, 3), Qt::DisplayRole).toString(), "1999");
    EXPECT_EQ(background(gridModel, 499, 3), QColor(Qt::white));
}

// Each cell's name says its question and what the colours say, in words (with the letter of an
// answered question, and no header label to read before it), with parent items (each cell found
// through its group) and without them; a cell with no item says nothing.
TEST(QuestionGridModel, EachCellNamesItsQuestionAndStateInWords) {
    FakeExam withParents;
    ExamModel& parents = withParents.context.model;
    setQuestionLines(parents,
                     {questionLine("S"), parentLine("S"), questionLine("S"), questionLine("S")});
    setSections(parents, {{"S", 4}});
    setGroups(parents, {{1, 1, 1}, {2, 3, 4}});
    parents.answers[2].answered = true;
    parents.answers[2].lastAnswer = QStringLiteral("C");
    buildOrderWithParents(parents.groups, parents.orderWithParents, false, withParents.random);
    QuestionGridModel parentsGrid(withParents.context.grid, parents);
    fillGridWithParents(parents, withParents.context.grid);
    EXPECT_EQ(spokenName(parentsGrid, 0, 0), "Pregunta 1, no contestada, seleccionada");
    EXPECT_EQ(spokenName(parentsGrid, 0, 1), "Texto o instrucción");
    EXPECT_EQ(spokenName(parentsGrid, 0, 2), "Pregunta 2, contestada, C");
    EXPECT_EQ(spokenName(parentsGrid, 0, 3), "Pregunta 3, no contestada");
    // The four lines fill row 0 completely, so this position has no item.
    EXPECT_EQ(spokenName(parentsGrid, 1, 0), "");
    EXPECT_FALSE(parentsGrid.headerData(2, Qt::Horizontal, Qt::DisplayRole).isValid());

    FakeExam withSons;
    ExamModel& sons = withSons.context.model;
    setQuestionLines(sons, {questionLine("S"), questionLine("S")});
    setSections(sons, {{"S", 2}});
    sons.answers[0].answered = true;
    // Without parents the order comes from the questions themselves and no groups are set.
    // Question 1 is answered with no letter stored, so its name goes straight from "contestada" to
    // "seleccionada".
    buildOrderWithSons(sons.questions, sons.orderWithSons, false, withSons.random);
    QuestionGridModel sonsGrid(withSons.context.grid, sons);
    fillGridWithSons(sons, withSons.context.grid);
    EXPECT_EQ(spokenName(sonsGrid, 0, 0), "Pregunta 1, contestada, seleccionada");
    EXPECT_EQ(spokenName(sonsGrid, 0, 1), "Pregunta 2, no contestada");
}

} // namespace
