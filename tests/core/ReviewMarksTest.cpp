/*
 * Checks marking questions for review and stepping from one marked question to the next. A small
 * exam is laid out on a grid, questions are brought on show by clicking their cells, and marks are
 * set on whatever is on show. The tests then look at the question on show, its cell and the
 * messages told.
 */
#include "assembly/ReviewMarks.h"

#include "assembly/Navigation.h"
#include "tests/support/NavigationExam.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// A reading text with two questions, then two lone questions:
//   (0,0) P  (0,1) q1  (0,2) q2  (0,3) q3
//   (1,0) q4
class ReviewMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = exam.addParent(kKindParentText, 2);
        exam.addQuestion();
        exam.addQuestion();
        exam.start(true);
    }
    // Goes through a click on the cell, so the current row and column move along with the
    // question.
    void show(qint16 index) {
        exam.tell(clickCell(exam.context, exam.cellOf(index).row, exam.cellOf(index).column));
    }
    // The question must be shown first, because the mark goes to the one on show. It stays on show
    // afterwards.
    void mark(qint16 index) {
        show(index);
        setMarkOnShow(exam.context.model, true);
    }
    qint16 onShow() const { return exam.context.model.currentQuestion; }

    NavigationExam exam;
    qint16 parent = 0;
};

TEST_F(ReviewMarksTest, OnlyAQuestionCanBeMarked) {
    ASSERT_EQ(onShow(), parent);
    // Tests that there is no value at all, which is how a parent item differs from an unmarked
    // question.
    EXPECT_FALSE(markOnShow(exam.context.model));
    setMarkOnShow(exam.context.model, true);
    EXPECT_FALSE(exam.context.model.answers[parent].marked);

    mark(2);
    EXPECT_EQ(markOnShow(exam.context.model), std::optional<bool>(true));
    setMarkOnShow(exam.context.model, false);
    // An unmarked question gives a value that is false, so the comparison is with an optional
    // holding false and not with an empty one.
    EXPECT_EQ(markOnShow(exam.context.model), std::optional<bool>(false));
}

TEST_F(ReviewMarksTest, NextMarkedFollowsGridOrderAndStartsAgainAtTheTop) {
    // Marked in reverse, so that following the order of marking would give a different result from
    // grid order.
    mark(4);
    mark(2);
    show(3);

    exam.tell(stepToNextMarked(exam.context));
    EXPECT_EQ(onShow(), 4);
    exam.tell(stepToNextMarked(exam.context));
    EXPECT_EQ(onShow(), 2) << "past the last cell it starts again from the first";
    EXPECT_EQ(exam.context.model.currentRow, exam.cellOf(2).row);
    EXPECT_EQ(exam.context.model.currentColumn, exam.cellOf(2).column);
    EXPECT_TRUE(exam.messages.shown.isEmpty()) << exam.messages.texts().join('|').toStdString();
}

TEST_F(ReviewMarksTest, WithoutAnotherMarkedQuestionItSaysSoAndStays) {
    // With no marks at all the first message is told; after mark(3) the sole marked question is
    // the one on show, which has a message of its own.
    exam.tell(stepToNextMarked(exam.context));
    mark(3);
    exam.tell(stepToNextMarked(exam.context));

    EXPECT_EQ(onShow(), 3);
    EXPECT_EQ(exam.messages.texts(),
              QStringList({QStringLiteral("No hay preguntas marcadas para revisar."),
                           QStringLiteral("No hay otra pregunta marcada para revisar.")}));
}

} // namespace
