// A student works through the sample guide with reading texts in the real exam window: answers
// by clicking options in the real answer view, moves with the buttons and the grid, opens a
// reading text, and sees the answers table, the grid colours and the monitor follow.

#include "exam/Letters.h"
#include "pages/ScriptHost.h"
#include "pages/ui/HtmlView.h"
#include "pages/ui/ParentWindow.h"
#include "progress/MonitorStats.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWebEngineScript>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The -1 defaults stand for "not found": planCells fills a cell on its first match and the test
// asserts row >= 0 before it uses one.
struct Cell {
    qint16 row = -1;
    qint16 column = -1;
};

// The cell of the first lone question that is not the last item, and that of the first child
// of a group under a parent item.
struct PlannedCells {
    Cell loneQuestion;
    Cell childOfParent;
    qint16 parentIndex = -1;
};

// One pass over the groups in exam order, keeping the first match of each sort. The cells are
// looked up in the model because they depend on the order this session drew up, so the test names
// no fixed cell. A sort that is absent leaves its -1 values in place.
PlannedCells planCells(const ExamModel& model) {
    PlannedCells plan;
    for (int g = 0; g < tableCount(model.orderWithParents); ++g) {
        const GroupSlot& slot = model.orderWithParents[g];
        // gridEndColumn is one past the last item within row gridEndRow: with an end of row 5,
        // column 3, the last item stands at row 5, column 2. It is passed over because the test
        // leaves the question with "Siguiente" and expects another cell to become current.
        const bool lastItem =
            slot.gridRow == model.gridEndRow && slot.gridColumn == model.gridEndColumn - 1;
        // A group with no parent has its first question on its head line. Cell (0, 0) is passed
        // over as well, and the test on row < 0 keeps a later match from replacing the first.
        if (slot.firstQuestionLine == slot.headLine && slot.childCount == 0 && !lastItem &&
            (slot.gridRow != 0 || slot.gridColumn != 0) && plan.loneQuestion.row < 0) {
            plan.loneQuestion = {slot.gridRow, slot.gridColumn};
        }
        // Here the head line is the parent item's own, so the first question comes on a different
        // line.
        if (slot.firstQuestionLine != slot.headLine && slot.childCount > 0 &&
            plan.childOfParent.row < 0) {
            plan.childOfParent = {slot.children[0].gridRow, slot.children[0].gridColumn};
            plan.parentIndex = qint16(slot.headLine - 1);
        }
    }
    return plan;
}

// The display letter of option `option` (guide order) of question q.
QString shownLetter(const ExamModel& model, qint16 q, qint16 option) {
    // An option's place on the page can differ from its place in the guide; position holds the
    // place on the page, and the letter a student sees comes from that.
    return indexLetter(model.questionPages[q].options[option].position);
}

// correctLetter is in guide order, so it has to go through shownLetter before it can be clicked or
// compared with a recorded answer.
QString correctLetterShown(const ExamModel& model, qint16 q) {
    return shownLetter(model, q, letterIndex(model.questions[q].correctLetter));
}

QString wrongLetterShown(const ExamModel& model, qint16 q) {
    const qint16 correct = letterIndex(model.questions[q].correctLetter);
    // Takes the option after the correct one in guide order, wrapping at the end: with four
    // options, index 3 gives 0. The question needs at least two options, since with one the result
    // is the correct option again.
    return shownLetter(model, q, qint16((correct + 1) % model.questions[q].optionCount));
}

// answerView and grid stay null until the test has opened a guide and looked them up; clickOption,
// clickGridCell and cellColor use them unchecked, so they come after that.
class ExamWalkthrough : public ::testing::Test {
protected:
    ExamModel& model() { return sample.model(); }
    QWidget* window() { return sample.flow->examWindow(); }
    template <class W> W* child(const char* name) {
        // Gives null when no descendant has both this object name and this type.
        return window()->findChild<W*>(QString::fromLatin1(name));
    }
    QString label(const char* name) { return child<QLabel>(name)->text(); }

    // Runs the action and waits until the view has finished loading a page.
    template <class Action> bool loadsPage(HtmlView* view, Action action) {
        // The spy is set up before the action, so a load that ends while the action still runs is
        // counted too.
        QSignalSpy loaded(view, &HtmlView::loadFinished);
        action();
        return QTest::qWaitFor([&] { return loaded.count() > 0; }, kPageTimeout);
    }

    // A genuine click on the option's radio button in the answer page on show; true once the
    // page's answer file holds the letter.
    bool clickOption(const QString& letter) {
        // The page on disk names the file its click will write, so the page of the question on
        // show must have been written before this is called.
        const std::optional<AnswerScript> script = readAnswerScript(
            readWhole(model().guideFolder + QStringLiteral("temporaryOutputBody.htm")));
        if (!script) {
            return false;
        }
        const QString answerFile = model().guideFolder + script->fileName;
        if (!clickElement(*answerView,
                          QStringLiteral("input[name='optRespuesta'][value='%1']").arg(letter))) {
            return false;
        }
        // Waits for the whole content, not just for the file to exist, so an earlier answer or a
        // half-written file does not pass. For "C" that is C, carriage return, line feed.
        return QTest::qWaitFor(
            [&] { return readWhole(answerFile) == letter + QStringLiteral("\r\n"); }, kPageTimeout);
    }

    void clickGridCell(Cell cell) {
        const QModelIndex index = grid->model()->index(cell.row, cell.column);
        // Scrolling comes first: visualRect is in viewport coordinates, and the centre of a cell
        // out of view would lie where the click cannot reach it.
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    QColor cellColor(Cell cell, Qt::ItemDataRole role) {
        // A role without a brush gives the default brush, whose colour is black.
        return grid->model()
            ->data(grid->model()->index(cell.row, cell.column), role)
            .value<QBrush>()
            .color();
    }

    QString percentCaption(double part, double whole) {
        // Uses the program's own number format, so the comparison checks the ratio and the
        // spacing: 1 of 20 passes 5 to formatPercent.
        return QStringLiteral("  ") + formatPercent(part / whole * 100.0) + QStringLiteral(" %");
    }

    SampleProgram sample{{0.42, 0.87, 0.13, 0.66, 0.29}};
    HtmlView* answerView = nullptr;
    QTableView* grid = nullptr;
};

TEST_F(ExamWalkthrough, AnswersMovesAndReadingTextFollowTheStudent) {
    ASSERT_TRUE(QFile::exists(sample.folder.filePath(QStringLiteral("Respolt.cab"))));
    ASSERT_TRUE(sample.openGuide(QStringLiteral("Ejemplo con textos.kgu")));
    ASSERT_TRUE(window());
    answerView = child<HtmlView>("webExplorador2");
    grid = child<QTableView>("grdPreguntas");
    ASSERT_TRUE(answerView && grid);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    ASSERT_TRUE(model().hasParents);
    const PlannedCells plan = planCells(model());
    ASSERT_GE(plan.loneQuestion.row, 0);
    ASSERT_GE(plan.childOfParent.row, 0);
    // Text that is not a number converts to 0, which the next check stops before percentCaption
    // divides by it.
    const double questionCount = label("lblTotalreactivos").toDouble();
    ASSERT_GT(questionCount, 0);
    EXPECT_EQ(label("lblTotalContestadas"), "0");
    EXPECT_EQ(label("lblCalificacion"), "  0. %");

    // A lone question reached through the grid, answered right and left with "Siguiente".
    ASSERT_TRUE(loadsPage(answerView, [&] { clickGridCell(plan.loneQuestion); }));
    // Kept now, because currentQuestion changes with the move while the checks below are about
    // this question.
    const qint16 lone = model().currentQuestion;
    EXPECT_FALSE(child<QCheckBox>("chkMuestraPadre")->isVisible());
    ASSERT_TRUE(clickOption(correctLetterShown(model(), lone)));
    ASSERT_TRUE(loadsPage(answerView, [&] { child<QPushButton>("cmbAdelante")->click(); }));

    // Read after the move, since leaving the question is what records its answer; the click itself
    // writes the answer file.
    const AnswerRecord& loneAnswer = model().answers[lone];
    EXPECT_TRUE(loneAnswer.answered);
    EXPECT_EQ(loneAnswer.lastAnswer, correctLetterShown(model(), lone));
    // Each recorded letter is followed by a comma, so a single answer "B" reads "B,".
    EXPECT_EQ(loneAnswer.history, correctLetterShown(model(), lone) + ",");
    EXPECT_EQ(loneAnswer.pointsEarned, model().questions[lone].points);
    EXPECT_EQ(cellColor(plan.loneQuestion, Qt::ForegroundRole), QColor(0, 0, 255));
    EXPECT_EQ(cellColor(plan.loneQuestion, Qt::BackgroundRole), QColor(255, 255, 255));
    const Cell next{model().currentRow, model().currentColumn};
    // Row and column become one number in a grid four columns wide: row 1, column 2 gives 6.
    EXPECT_NE(next.row * 4 + next.column, plan.loneQuestion.row * 4 + plan.loneQuestion.column);
    EXPECT_EQ(cellColor(next, Qt::BackgroundRole), QColor(0, 0, 0));
    EXPECT_EQ(cellColor(next, Qt::ForegroundRole), QColor(255, 255, 255));
    EXPECT_EQ(label("lblTotalContestadas"), "1");
    EXPECT_EQ(label("lblPorcentaje"), percentCaption(1, questionCount));
    // The score is weighed by points, whereas the percentage above counts questions.
    EXPECT_EQ(label("lblCalificacion"),
              percentCaption(model().questions[lone].points, model().totalPoints));

    // A question under a parent item: its reading text or instruction opens beside the exam.
    auto* parentWindow = child<ParentWindow>("frmPadre");
    ASSERT_TRUE(parentWindow);
    // Watches from before the move to the question, so the parent page counts whether it loads on
    // arrival or when the box is checked.
    QSignalSpy parentLoaded(parentWindow->view(), &HtmlView::loadFinished);
    ASSERT_TRUE(loadsPage(answerView, [&] { clickGridCell(plan.childOfParent); }));
    const qint16 underParent = model().currentQuestion;
    auto* showParent = child<QCheckBox>("chkMuestraPadre");
    ASSERT_TRUE(showParent->isVisible());
    // The kind is trimmed because it may carry padding blanks, which would make the comparison
    // fail.
    const QString caption = model().questions[plan.parentIndex].kind.trimmed() == kKindParentText
                                ? QStringLiteral("Ver texto")
                                : QStringLiteral("Ver instrucción");
    EXPECT_EQ(showParent->text(), caption);
    // Clicks near the left edge, on the box itself: the widget may be wider than its caption, and
    // a click on the empty part does not toggle it.
    QTest::mouseClick(showParent, Qt::LeftButton, {}, QPoint(4, showParent->height() / 2));
    EXPECT_TRUE(showParent->isChecked());
    ASSERT_TRUE(parentWindow->isVisible());
    EXPECT_EQ(parentWindow->windowTitle(), caption);
    ASSERT_TRUE(QTest::qWaitFor([&] { return parentLoaded.count() > 0; }, kPageTimeout));
    EXPECT_EQ(parentWindow->view()->url().toLocalFile(),
              model().guideFolder + QStringLiteral("temporaryParent.htm"));
    QString parentText;
    // The script answers later through the callback. The added blank makes parentText non-empty
    // even for an empty page, so the wait ends on any reply and the trimmed check after it tells
    // whether there was text.
    parentWindow->view()->page()->runJavaScript(
        QStringLiteral("document.body.innerText"), QWebEngineScript::UserWorld,
        [&](const QVariant& text) { parentText = text.toString() + QLatin1Char(' '); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !parentText.isEmpty(); }, kPageTimeout));
    EXPECT_FALSE(parentText.trimmed().isEmpty()) << "the reading text shows";

    // Answered wrong and left with "Atrás".
    const QString wrong = wrongLetterShown(model(), underParent);
    ASSERT_TRUE(clickOption(wrong));
    ASSERT_TRUE(loadsPage(answerView, [&] { child<QPushButton>("cmbAtras")->click(); }));
    EXPECT_TRUE(model().answers[underParent].answered);
    EXPECT_EQ(model().answers[underParent].lastAnswer, wrong);
    EXPECT_EQ(model().answers[underParent].pointsEarned, 0);
    EXPECT_EQ(cellColor(plan.childOfParent, Qt::ForegroundRole), QColor(0, 0, 255));
    EXPECT_EQ(label("lblTotalContestadas"), "2");
    EXPECT_EQ(label("lblPorcentaje"), percentCaption(2, questionCount));
    // The wrong answer raises the count to 2 but earns nothing, so the score is still that of the
    // lone question.
    EXPECT_EQ(label("lblCalificacion"),
              percentCaption(model().questions[lone].points, model().totalPoints));

    // "Cerrar" unchecks the box and hides the parent window.
    parentWindow->findChild<QPushButton*>(QStringLiteral("cmbCerrar"))->click();
    EXPECT_FALSE(parentWindow->isVisible());
    EXPECT_FALSE(showParent->isChecked());
    EXPECT_TRUE(sample.messages->shown.isEmpty())
        << sample.messages->texts().join('\n').toStdString();
}

} // namespace
