// Finding a question from the exam window: Ctrl+F, the words typed, Down into the results and
// Enter shows the question, from another section too; the same in "Revisar intento"; and the
// time on the question on show in the status bar once its menu option is on, driven by the hand
// clock.

#include "assembly/ui/ExamWindow.h"
#include "progress/Clock.h"
#include "study/ui/HistoryWindow.h"
#include "study/ui/ReviewWindow.h"
#include "tests/gui/SampleProgram.h"
#include "tests/gui/WindowLookup.h"
#include "tests/support/QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Drives the exam window of a sample guide with simulated keys and clicks, then checks both the
// widgets, found by object name, and the model behind them. Each test gets its own SampleProgram,
// and window() and model() read through it on every call, so they depend on SetUp having opened
// the guide. The search tests share one order: send Ctrl+F, find the dialog under its window, wait
// for that window's index, make the dialog active, then type. The time test advances the clock by
// calling clockTick itself, so it never waits for real seconds.
class FindQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes googletest skip the test body, which is why the tests use
        // window() without a null check.
        ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo con textos.kgu")));
        QApplication::setActiveWindow(window()); // no window manager runs under the tests
    }

    ExamModel& model() { return program.model(); }
    ExamWindow* window() { return program.flow->examWindow(); }

    SampleProgram program;
};

TEST_F(FindQuestion, CtrlFTypeDownAndEnterShowTheQuestionFromAnotherSection) {
    // Another section on show, whose grid lacks the question sought.
    auto* sections = window()->findChild<QComboBox*>(QStringLiteral("cmbSecciones"));
    sections->setCurrentIndex(3);
    // QComboBox emits activated only for a choice made by the user, so setCurrentIndex alone would
    // not reach code listening for it.
    emit sections->activated(3);
    // Taken after the change of section, so the later comparison sees only the move made by the
    // search.
    const qint16 before = model().currentQuestion;

    QTest::keySequence(window(), QKeySequence::Find);
    auto* dialog = window()->findChild<QWidget*>(QStringLiteral("frmBuscarPregunta"));
    ASSERT_TRUE(dialog && dialog->isVisible());
    // The results are counted right after the typing, so the index has to be complete before the
    // first key.
    program.flow->searchIndex().waitForBuild();
    QApplication::setActiveWindow(dialog);
    auto* words = dialog->findChild<QLineEdit*>(QStringLiteral("txtBuscar"));
    auto* results = dialog->findChild<QListWidget*>(QStringLiteral("lstResultados"));
    ASSERT_TRUE(words->hasFocus());
    // Two words in different case must still give a single result; the review test reaches the
    // same page with "efimero" alone.
    QTest::keyClicks(words, QStringLiteral("EFIMERO palabra"));
    ASSERT_EQ(results->count(), 1);
    EXPECT_TRUE(results->item(0)->text().startsWith(QStringLiteral("Comprensión de lectura: ")))
        << results->item(0)->text().toStdString();
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblResultados"))->text(),
              QStringLiteral("1 pregunta encontrada"));

    // Down has to move the focus from the text box to the list, since the Return that follows is
    // sent to the list.
    QTest::keyClick(words, Qt::Key_Down);
    ASSERT_TRUE(results->hasFocus());
    QTest::keyClick(results, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_NE(model().currentQuestion, before);
    EXPECT_EQ(model().questions[model().currentQuestion].pageFile,
              QStringLiteral("pregunta05.htm"));
    // The combo was left at 3, so index 0 shows that accepting a result also resets the section.
    EXPECT_EQ(sections->currentIndex(), 0) << "every section, so the grid holds it";

    // Again: the words are kept, and a search without a match says so.
    QTest::keySequence(window(), QKeySequence::Find);
    // The pointer from the first search is used again: the dialog must be hidden on closing, not
    // destroyed, and the same object shown again.
    ASSERT_TRUE(dialog->isVisible());
    QApplication::setActiveWindow(dialog);
    EXPECT_EQ(words->selectedText(), QStringLiteral("EFIMERO palabra")) << "typing replaces them";
    QTest::keyClicks(words, QStringLiteral("cocodrilo"));
    EXPECT_EQ(results->count(), 0);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblResultados"))->text(),
              QStringLiteral("Ninguna pregunta tiene esas palabras"));
    QTest::keyClick(words, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

// In the review Enter shows that question of the attempt, whatever the filter.
TEST_F(FindQuestion, CtrlFInTheReviewShowsTheQuestionOfTheAttempt) {
    program.finishWithTextReports();
    program.showHistory(QStringLiteral("Ejemplo con textos.kgu"));
    auto* history = topLevel<HistoryWindow>(QStringLiteral("frmHistorial"));
    ASSERT_TRUE(history);
    child<QPushButton>(history, "cmdRevisarIntento")->click();
    auto* review = topLevel<ReviewWindow>(QStringLiteral("frmRevisarIntento"));
    ASSERT_TRUE(review) << program.messages->texts().join('|').toStdString();

    QApplication::setActiveWindow(review);
    QTest::keySequence(review, QKeySequence::Find);
    auto* dialog = review->findChild<QWidget*>(QStringLiteral("frmBuscarPregunta"));
    ASSERT_TRUE(dialog && dialog->isVisible());
    // The review has an index apart from searchIndex(), so this is the one to wait for.
    program.flow->reviewSearchIndex().waitForBuild();
    QApplication::setActiveWindow(dialog);
    auto* words = dialog->findChild<QLineEdit*>(QStringLiteral("txtBuscar"));
    QTest::keyClicks(words, QStringLiteral("efimero"));
    ASSERT_EQ(dialog->findChild<QListWidget*>(QStringLiteral("lstResultados"))->count(), 1);
    // Return is sent to the text box without pressing Down first, so the single result must open
    // from there too.
    QTest::keyClick(words, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(review->browser().current());
    EXPECT_EQ(review->browser().current()->pageFile, QStringLiteral("pregunta05.htm"));
    review->close();
    history->close();
}

// Qt treats a key held by two enabled shortcuts in the same context as ambiguous and triggers
// neither normally, so a second holder of Ctrl+F could stop the search from opening.
TEST_F(FindQuestion, CtrlFIsTheOnlyKeyOfItsKind) {
    int holders = 0;
    for (const QAction* action : window()->findChildren<QAction*>()) {
        holders += action->shortcuts().contains(QKeySequence::Find) ? 1 : 0;
    }
    // QShortcut objects are not actions, so the loop above cannot count them.
    for (const QShortcut* shortcut : window()->findChildren<QShortcut*>()) {
        holders += shortcut->key() == QKeySequence(QKeySequence::Find) ? 1 : 0;
    }
    EXPECT_EQ(holders, 1);
}

TEST_F(FindQuestion, TheTimeOnTheQuestionShowsOnlyWithItsOptionOn) {
    auto* label = window()->findChild<QLabel*>(QStringLiteral("lblTiempoPregunta"));
    auto* option = window()->findChild<QAction*>(QStringLiteral("MostrarTiempoPregunta"));
    ASSERT_TRUE(label && option);
    QTest::mouseClick(window()->findChild<QPushButton*>(QStringLiteral("cmbAdelante")),
                      Qt::LeftButton); // from the reading text to its first question
    ASSERT_EQ(model().currentKind, kKindQuestion);
    EXPECT_FALSE(option->isChecked()) << "off by default";
    // This tick comes while the option is off, yet it must be counted: the label reads 0:01 as
    // soon as the option is turned on, with no tick in between.
    clockTick(model(), program.flow->context().monitor);
    EXPECT_FALSE(label->isVisible());

    option->trigger();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("En esta pregunta: 0:01"));
    // 64 ticks on top of the first make 65 seconds, shown as 1:05, which also checks the carry
    // into minutes and the two-digit seconds.
    for (int second = 0; second < 64; ++second) {
        clockTick(model(), program.flow->context().monitor);
    }
    EXPECT_EQ(label->text(), QStringLiteral("En esta pregunta: 1:05"));

    option->trigger();
    EXPECT_FALSE(label->isVisible());
}

} // namespace
