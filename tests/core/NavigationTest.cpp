/*
 * Drives the question grid by clicks, steps, section choice and the parent window, and checks what
 * each move leaves in the model, grid, monitor and views. The fixtures build a small exam, one of
 * plain questions and one with parent items, over views that record what they are given to load.
 * Moves return notices, which a test inspects itself or passes to exam.tell and then reads in
 * exam.messages. An answer is recorded when its question is left, so tests write the answer first
 * and then move. The current cell is kept twice, in the model and in the grid, and the two can
 * differ.
 */
#include "assembly/Navigation.h"
#include "assembly/AnswerFileNumber.h"
#include "pages/AnswerPageHeader.h"

#include "tests/support/NavigationExam.h"
#include "tests/support/OrderFixtures.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

bool hasColours(const QuestionGrid& grid, GridPlace place, Color background, Color text) {
    const GridCell& cell = grid.cell(place.row, place.column);
    return cell.background == background && cell.textColor == text;
}

bool isSelected(const QuestionGrid& grid, GridPlace place) {
    return hasColours(grid, place, Colors::black, Colors::white);
}

// Asks the grid, not the model: after a click from q0 to q5 the model stands at (1,1) while the
// grid's current cell is still (0,0).
bool isCurrent(const QuestionGrid& grid, GridPlace place) {
    return grid.currentRow() == place.row && grid.currentColumn() == place.column;
}

// Six questions without parent items: a full first row and a last row of two.
//   (0,0) q0  (0,1) q1  (0,2) q2  (0,3) q3
//   (1,0) q4  (1,1) q5
class SixQuestions : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 6; ++i) {
            exam.addQuestion();
        }
        exam.start(false);
    }
    // Puts question q on show the way a click does.
    void showQuestion(qint16 q) {
        exam.tell(clickCell(exam.context, exam.cellOf(q).row, exam.cellOf(q).column));
        // Drops what this click reported, so that a test sees only the messages of the move it
        // checks.
        exam.messages.shown.clear();
    }
    ExamModel& model() { return exam.context.model; }

    NavigationExam exam;
};

TEST_F(SixQuestions, FirstCellIsOnShowAfterStart) {
    EXPECT_EQ(model().currentQuestion, 0);
    EXPECT_EQ(model().currentKind, kKindQuestion);
    ASSERT_EQ(exam.stemView.loads.size(), 1);
    EXPECT_EQ(exam.stemView.loads.last(), exam.folder() + "temporaryOutputHeader.htm");
    EXPECT_EQ(exam.answerView.loads.last(), exam.folder() + "temporaryOutputBody.htm");
    // The answer view is handed the header it shows: this folder and the cell's answer file.
    ASSERT_EQ(exam.answerView.answerPages.size(), 1);
    EXPECT_EQ(exam.answerView.answerPages.last().script.fileName,
              answerFileName(answerFileNumber(model(), model().currentRow, model().currentColumn)));
    EXPECT_EQ(exam.answerView.answerPages.last().script.folder, exam.folder());
    EXPECT_TRUE(exam.messages.shown.isEmpty());
}

struct StepCase {
    const char* name;
    qint16 from;   // question on show
    bool forward;  // "Siguiente" or "Atrás"
    qint16 target; // question reached, -1 when the step is refused
};

class SixQuestionSteps : public SixQuestions, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SixQuestionSteps, RecordsTheAnswerThenMovesOrRefuses) {
    const StepCase& step = GetParam();
    showQuestion(step.from);
    // Written once the question is already on show, so the step below is what records it, not the
    // click that led here.
    exam.writeAnswer(step.from, QStringLiteral("B"));
    const GridPlace from = exam.cellOf(step.from);
    const QuestionGrid& grid = exam.context.grid;
    // Not necessarily the cell of `from`, since a click leaves the grid's current cell behind; it
    // is saved to show that a refused step does not move it.
    const GridPlace currentBefore{qint16(grid.currentRow()), qint16(grid.currentColumn())};

    const ExamNotices notices = step.forward ? stepForward(exam.context) : stepBack(exam.context);

    // The answer of the question left is recorded in every case, also before a refusal.
    EXPECT_TRUE(model().answers[step.from].answered);
    EXPECT_EQ(model().answers[step.from].history, "B,");
    if (step.target < 0) {
        ASSERT_EQ(notices.size(), 1);
        const auto* refusal = std::get_if<Failure<ExamFailure>>(&notices[0]);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->kind, ExamFailure::NoMoreItems);
        const UserMessage message = describe(notices[0]);
        EXPECT_EQ(message.text, "No hay más reactivos");
        // The title is the same in both directions: stepping back from the first cell is also
        // refused under "Adelante".
        EXPECT_EQ(message.title, "Adelante");
        EXPECT_EQ(model().currentRow, from.row);
        EXPECT_EQ(model().currentColumn, from.column);
        EXPECT_EQ(model().currentQuestion, step.from);
        EXPECT_TRUE(isCurrent(grid, currentBefore));
        return;
    }
    const GridPlace to = exam.cellOf(step.target);
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(model().currentQuestion, step.target);
    EXPECT_EQ(model().currentRow, to.row);
    EXPECT_EQ(model().currentColumn, to.column);
    EXPECT_TRUE(isCurrent(grid, to));
    EXPECT_TRUE(isSelected(grid, to));
    // Blue text marks a cell left with a recorded answer; one left unanswered goes back to black.
    EXPECT_TRUE(hasColours(grid, from, Colors::white, Colors::blue));
    // The monitor shows the history of the question reached, which has no answer yet, and not the
    // "B," just recorded for the one left.
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::History), "");
}

// With four cells to a row, q3 at (0,3) steps forward to q4 at (1,0). From q5 at (1,1) the next
// cell, (1,2), lies inside the grid but holds no question, so the step is refused.
INSTANTIATE_TEST_SUITE_P(Moves, SixQuestionSteps,
                         ::testing::Values(StepCase{"ForwardInRow", 0, true, 1},
                                           StepCase{"ForwardAcrossRowEnd", 3, true, 4},
                                           StepCase{"BackAcrossRowStart", 4, false, 3},
                                           StepCase{"BackInShortLastRow", 5, false, 4},
                                           StepCase{"ForwardPastShortLastRow", 5, true, -1},
                                           StepCase{"BackFromFirstCell", 0, false, -1}),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                             return std::string(info.param.name);
                         });

// A guide folder that cannot take the pages (read-only, full) leaves the last question's files
// there; the views must not show them as the question reached.
TEST_F(SixQuestions, PagesThatCannotBeWrittenEmptyTheViews) {
    const QString answerPage = exam.folder() + "temporaryOutputBody.htm";
    ASSERT_TRUE(QFile::remove(answerPage));
    // A folder standing at the page's path makes opening it for writing fail whatever rights the
    // user running the test has.
    ASSERT_TRUE(QDir().mkdir(answerPage));
    const qsizetype loadsBefore = exam.answerView.loads.size();
    exam.tell(clickCell(exam.context, exam.cellOf(1).row, exam.cellOf(1).column));
    EXPECT_EQ(exam.messages.texts(), QStringList{"No se pudo escribir el archivo " + answerPage});
    // Only the answer page failed, yet both views are emptied, so that no stem stands beside a
    // missing answer page.
    EXPECT_EQ(exam.stemView.clears, 1);
    EXPECT_EQ(exam.answerView.clears, 1);
    EXPECT_EQ(exam.answerView.loads.size(), loadsBefore);
    // The move itself is not undone: the model is at the question clicked although its pages are
    // not on show.
    EXPECT_EQ(model().currentQuestion, 1);
}

TEST_F(SixQuestions, ForwardPastAFullLastRowIsRefused) {
    // Added to the six of SetUp, these make eight, so q7 stands at (1,3), the last cell of a full
    // row, and no empty cell follows it as one does after q5.
    exam.addQuestion();
    exam.addQuestion();
    exam.start(false); // eight questions: two full rows
    showQuestion(7);
    exam.tell(stepForward(exam.context));
    ASSERT_EQ(exam.messages.texts(), QStringList{"No hay más reactivos"});
    EXPECT_EQ(model().currentQuestion, 7);
}

TEST_F(SixQuestions, HistoryOfTheQuestionReachedIsShown) {
    exam.writeAnswer(1, QStringLiteral("C"));
    showQuestion(1);
    // Question 1 has to be left for its answer to be recorded; only then is there a history to
    // show on coming back.
    showQuestion(2); // records C for question 1
    exam.tell(stepBack(exam.context));
    EXPECT_EQ(model().currentQuestion, 1);
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::History), "C,");
}

TEST_F(SixQuestions, ClickOnAnEmptyCellRecordsNothing) {
    exam.writeAnswer(0, QStringLiteral("A"));
    // Cell (1,3) is in the last row but past q5. The click is refused before anything is recorded,
    // unlike a refused step, which records the answer first.
    exam.tell(clickCell(exam.context, 1, 3));
    ASSERT_EQ(exam.messages.shown.size(), 1);
    EXPECT_EQ(exam.messages.shown[0].text, "No es una pregunta válida");
    EXPECT_EQ(exam.messages.shown[0].title, "");
    EXPECT_FALSE(model().answers[0].answered);
    EXPECT_EQ(model().currentQuestion, 0);
    EXPECT_EQ(model().currentRow, 0);
    EXPECT_EQ(model().currentColumn, 0);
}

TEST_F(SixQuestions, ClickOnAnotherCellLeavesTheCellLeftCurrent) {
    exam.tell(clickCell(exam.context, exam.cellOf(5).row, exam.cellOf(5).column));
    const QuestionGrid& grid = exam.context.grid;
    EXPECT_EQ(model().currentQuestion, 5);
    EXPECT_TRUE(isSelected(grid, exam.cellOf(5)));
    EXPECT_TRUE(hasColours(grid, exam.cellOf(0), Colors::white, Colors::black));
    // A click leaves the grid's current cell where it was, while a step moves it to the cell
    // reached; the model's row and column follow in both cases.
    EXPECT_TRUE(isCurrent(grid, exam.cellOf(0)));
    EXPECT_EQ(model().currentRow, 1);
    EXPECT_EQ(model().currentColumn, 1);
}

TEST_F(SixQuestions, ClickOnTheCellOnShowRecordsAndLeavesNormalColours) {
    exam.writeAnswer(0, QStringLiteral("B"));
    exam.tell(clickCell(exam.context, 0, 0));
    EXPECT_EQ(model().answers[0].history, "B,");
    EXPECT_EQ(model().currentQuestion, 0);
    // One load from the start and one from this click: the question already on show is loaded
    // again.
    EXPECT_EQ(exam.stemView.loads.size(), 2);
    // The cell left and the cell reached are the same one here, and it ends in the colours of an
    // answered cell that was left, not in the black of the selected one.
    EXPECT_TRUE(hasColours(exam.context.grid, {0, 0}, Colors::white, Colors::blue));
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::History), "B,");
}

TEST_F(SixQuestions, CellWithoutAnItemIsReportedUnderASpanishTitle) {
    struct {
        bool parents;
        const char* label;
    } const cases[] = {{false, "sons"}, {true, "parents"}};
    for (const auto& c : cases) {
        exam.build(c.parents);
        // Six questions fill rows 0 and 1, so there is no item at row 3 in either layout.
        const ExamNotices notices = c.parents ? showQuestionWithParents(exam.context, 3, 0)
                                              : showQuestionWithSons(exam.context, 3, 0);
        ASSERT_EQ(notices.size(), 1) << c.label;
        const auto* missing = std::get_if<Failure<ExamFailure>>(&notices[0]);
        ASSERT_TRUE(missing) << c.label;
        EXPECT_EQ(missing->kind, ExamFailure::ItemNotFound);
        const UserMessage message = describe(notices[0]);
        EXPECT_EQ(message.text, "No se encontró el reactivo");
        EXPECT_EQ(message.title, "Reactivos") << c.label;
        EXPECT_EQ(exam.stemView.loads.size(), 1) << c.label; // only the start's load
    }
}

// The monitor's question total is the guide's: one section's fill leaves it, all questions
// set it again.
TEST_F(SixQuestions, ChoosingASectionKeepsTheGuidesQuestionTotal) {
    for (int q = 0; q < 6; ++q) {
        model().questions[q].section = q < 2 ? QStringLiteral("A") : QStringLiteral("B");
    }
    // The counts match the labels given above: q0 and q1 in A, q2 to q5 in B.
    setSections(model(), {{"A", 2}, {"B", 4}});
    model().guideLoaded = true;
    // No count in this exam gives 99, so finding it after a section is chosen shows that the total
    // was not written.
    exam.context.monitor.setQuestionTotal(99);
    exam.tell(chooseSection(exam.context, 1));
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::TotalQuestions), "99");
    // Choice 0 stands for all questions and the sections start at 1; this fill counts the six
    // questions and replaces the 99.
    exam.tell(chooseSection(exam.context, 0));
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::TotalQuestions), "6");
}

TEST_F(SixQuestions, RestoreOfACellWithoutAnItemLeavesItAlone) {
    // The grid's current cell moves to (1,3) even though nothing is there; only the colours are
    // left alone.
    restoreCellWithSons(exam.context, 1, 3);
    EXPECT_TRUE(isCurrent(exam.context.grid, {1, 3}));
    EXPECT_TRUE(hasColours(exam.context.grid, {1, 3}, Colors::white, Colors::black));
    restoreCellWithSons(exam.context, 0, 0);
    EXPECT_TRUE(hasColours(exam.context.grid, {0, 0}, Colors::white, Colors::black));
}

// A lone question, a reading text with two questions and an instruction with one:
//   (0,0) q0  (0,1) P1  (0,2) q2  (0,3) q3
//   (1,0) P4  (1,1) q5
class ParentGroups : public ::testing::Test {
protected:
    void SetUp() override {
        exam.addQuestion();
        // Parent items take indexes in the same sequence as questions: the text is 1 with
        // questions 2 and 3, the instruction is 4 with question 5.
        text = exam.addParent(kKindParentText, 2);
        instruction = exam.addParent(kKindParentInstruction, 1);
        exam.start(true);
    }
    void click(qint16 index) {
        exam.tell(clickCell(exam.context, exam.cellOf(index).row, exam.cellOf(index).column));
    }
    // Read from disk at each call, so it gives the page as last written.
    QString parentPage() const { return readWhole(exam.folder() + "temporaryParent.htm"); }

    NavigationExam exam;
    // Refers into exam, so it has to be declared after it.
    ParentControls& parent = exam.context.parent;
    qint16 text = 0;
    qint16 instruction = 0;
};

TEST_F(ParentGroups, QuestionWithoutParentHidesTheCheckBox) {
    EXPECT_FALSE(parent.checkVisible);
    EXPECT_EQ(parent.checkCaption, "Mostrar padre");
    EXPECT_TRUE(exam.parentView.loads.isEmpty());
}

TEST_F(ParentGroups, CaptionsFollowTheParentKind) {
    struct {
        qint16 question;
        const char* caption;
        const char* parentText;
    } const cases[] = {{2, "Ver texto", "Texto del elemento 1"},
                       {5, "Ver instrucción", "Texto del elemento 4"},
                       {3, "Ver texto", "Texto del elemento 1"}};
    for (const auto& c : cases) {
        click(c.question);
        EXPECT_TRUE(parent.checkVisible) << c.question;
        EXPECT_EQ(parent.checkCaption, c.caption);
        EXPECT_EQ(parent.windowCaption, c.caption);
        EXPECT_EQ(exam.parentView.loads.last(), exam.folder() + "temporaryParent.htm");
        EXPECT_TRUE(parentPage().contains(c.parentText)) << c.question;
    }
    // One load for each click, although the check box was never checked: the page is loaded
    // whether or not its window is open.
    EXPECT_EQ(exam.parentView.loads.size(), 3);
}

TEST_F(ParentGroups, ParentItemCellRecordsNothingAndHidesTheCheckBox) {
    click(2);
    ASSERT_TRUE(parent.checkVisible);
    click(text);
    EXPECT_EQ(exam.context.model.currentKind, kKindParentText);
    EXPECT_EQ(exam.context.model.currentQuestion, text);
    EXPECT_FALSE(parent.checkVisible);
    EXPECT_EQ(parent.checkCaption, "Ver texto"); // the caption is never reset

    // An answer file for the parent item itself, to show that leaving such a cell does not read it
    // as an answer.
    exam.writeAnswer(text, QStringLiteral("A"));
    exam.tell(stepForward(exam.context));
    EXPECT_FALSE(exam.context.model.answers[text].answered);
    // Parent items are stops of their own when stepping: from the text at (0,1) the next cell is
    // its first question, at (0,2).
    EXPECT_EQ(exam.context.model.currentQuestion, 2);
    EXPECT_TRUE(hasColours(exam.context.grid, exam.cellOf(text), Colors::white, Colors::grayText));
}

TEST_F(ParentGroups, OpenParentWindowFollowsTheQuestionOnShow) {
    click(2);
    setParentChecked(exam.context, true);
    EXPECT_TRUE(parent.checked);
    EXPECT_TRUE(parent.windowVisible);

    // Moving to a question with another parent changes caption and page in the open window,
    // without checking the box again.
    click(5);
    EXPECT_TRUE(parent.windowVisible);
    EXPECT_EQ(parent.windowCaption, "Ver instrucción");
    EXPECT_TRUE(parentPage().contains("Texto del elemento 4"));

    // A question without a parent hides only the check box; the window stays as it is.
    click(0);
    EXPECT_FALSE(parent.checkVisible);
    EXPECT_TRUE(parent.checked);
    EXPECT_TRUE(parent.windowVisible);
}

TEST_F(ParentGroups, CloseUnchecksAndCheckingAgainShowsTheWindow) {
    click(2);
    setParentChecked(exam.context, true);
    // Closing the window also clears the check, so the next setParentChecked is a real change from
    // unchecked to checked.
    closeParentWindow(exam.context);
    EXPECT_FALSE(parent.checked);
    EXPECT_FALSE(parent.windowVisible);
    setParentChecked(exam.context, true);
    EXPECT_TRUE(parent.windowVisible);
    EXPECT_TRUE(parentPage().contains("Texto del elemento 1"));
}

TEST_F(ParentGroups, AnswerFileOfAQuestionUsesItsIndex) {
    exam.writeAnswer(2, QStringLiteral("A"));
    // Index 2 is only the second question, after q0 and the text at 1: the file is numbered by the
    // place among all items, parents included.
    ASSERT_TRUE(exam.answerFilePath(2).endsWith("/answer2.dat"));
    click(2);
    exam.tell(stepForward(exam.context));
    EXPECT_TRUE(exam.context.model.answers[2].answered);
    // Still 2 with question 3 on show: the number belongs to the answer just recorded, not to the
    // question reached.
    EXPECT_EQ(exam.context.model.answerFileNumber, 2);
    EXPECT_EQ(exam.context.model.currentQuestion, 3);
}

} // namespace
