#include "assembly/Navigation.h"
#include "progress/Clock.h"
#include "progress/TimeOnQuestion.h"

#include "tests/support/NavigationExam.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The clock is driven by hand: each tick is one second of the timer.
void tick(NavigationExam& exam, int seconds) {
    for (int s = 0; s < seconds; ++s) {
        clockTick(exam.context.model, exam.context.monitor);
    }
}

TEST(QuestionTime, EachSecondGoesToTheQuestionOnShowOverAllItsVisitsAndNoneToAParent) {
    NavigationExam exam;
    const qint16 alone = exam.addQuestion();
    const qint16 text = exam.addParent(kKindParentText, 2);
    exam.start(true);
    exam.context.model.guideLoaded = true;
    ExamModel& model = exam.context.model;
    ASSERT_EQ(model.currentQuestion, alone);

    tick(exam, 3);
    exam.tell(stepForward(exam.context)); // the text
    ASSERT_EQ(model.currentQuestion, text);
    tick(exam, 4);
    exam.tell(stepForward(exam.context)); // its first question
    tick(exam, 1);
    exam.tell(stepBack(exam.context));
    exam.tell(stepBack(exam.context)); // back to the first question
    tick(exam, 2);
    const GridPlace second = exam.cellOf(qint16(text + 2));
    exam.tell(clickCell(exam.context, second.row, second.column));
    tick(exam, 5);

    EXPECT_EQ(model.answers[alone].secondsSpent, 5);
    EXPECT_EQ(model.answers[text].secondsSpent, 0);
    EXPECT_EQ(model.answers[text + 1].secondsSpent, 1);
    EXPECT_EQ(model.answers[text + 2].secondsSpent, 5);
    EXPECT_EQ(model.clockSeconds, 15) << "the exam's own clock counts every second";

    // Before the exam is loaded nothing is on show to count for.
    model.guideLoaded = false;
    tick(exam, 2);
    EXPECT_EQ(model.answers[text + 2].secondsSpent, 5);
}

// The status bar's figure follows the question on show, minutes and seconds, hours past the
// hour; a reading text shows none.
TEST(QuestionTime, TheTextOnShowFollowsTheQuestionOnShow) {
    NavigationExam exam;
    const qint16 alone = exam.addQuestion();
    const qint16 text = exam.addParent(kKindParentText, 1);
    exam.start(true);
    ExamModel& model = exam.context.model;
    model.guideLoaded = true;
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{0, "En esta pregunta: 0:00"},
                 {65, "En esta pregunta: 1:05"},
                 {3599, "En esta pregunta: 59:59"},
                 {3725, "En esta pregunta: 1:02:05"}};
    for (const auto& c : cases) {
        model.answers[alone].secondsSpent = c.seconds;
        EXPECT_EQ(timeOnQuestionText(model), QString::fromLatin1(c.shown)) << c.seconds;
    }
    exam.tell(stepForward(exam.context));
    ASSERT_EQ(model.currentQuestion, text);
    EXPECT_EQ(timeOnQuestionText(model), QString());
}

// A question found by its words is shown as a click on its cell shows it.
TEST(QuestionTime, GoingToAQuestionShowsItAtItsCell) {
    NavigationExam exam;
    exam.addQuestion();
    const qint16 text = exam.addParent(kKindParentText, 3);
    exam.start(true);
    ExamModel& model = exam.context.model;
    const qint16 last = qint16(text + 3);
    ASSERT_TRUE(goToQuestion(exam.context, last));
    const GridPlace cell = exam.cellOf(last);
    EXPECT_EQ(model.currentQuestion, last);
    EXPECT_EQ(model.currentRow, cell.row);
    EXPECT_EQ(model.currentColumn, cell.column);
    EXPECT_FALSE(goToQuestion(exam.context, qint16(last + 1)));
    EXPECT_EQ(model.currentQuestion, last);
}

} // namespace
