// A session saved with a section filter and a question on show resumes there after a restart,
// with the time spent on each question; the save says so in the status bar, and the session
// windows tell the selected session's guide, save time and progress.

#include "assembly/ui/ExamWindow.h"
#include "platform/ui/StatusNotice.h"
#include "progress/Clock.h"
#include "shell/ui/AppFlow.h"
#include "tests/gui/RunningProgram.h"
#include "tests/gui/WindowLookup.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace talvoro;

namespace {

// Drives two runs of the program over one temporary folder. The first picks a section, steps to a
// question, lets five seconds pass and saves through frmSalvarCargar; the second goes through
// frmSelector and frmCargaSesion and must arrive at the same place. The page and section expected
// there are held in locals outside the first run's block, since its model is gone by then. Time
// passes by calls to clockTick, with no real waiting.
const QString kGuide = QStringLiteral("Ejemplo con textos");

TEST(SessionPlace, AResumedSessionOpensAtTheQuestionAndSectionOnShowWhenSaved) {
    QTemporaryDir program;
    ASSERT_TRUE(copyTree(QStringLiteral(TALVORO_PROGRAM_DIR), program.path()));
    ASSERT_TRUE(copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + kGuide,
                         program.path() + QStringLiteral("/MisGuias/") + kGuide));
    const QString guideFolder = program.path() + QStringLiteral("/MisGuias/") + kGuide + '/';

    QString pageOnShow;
    QString sectionOnShow;
    {
        RunningProgram first(program.path());
        ExamModel& model = first.model();
        model.guideFolder = guideFolder;
        model.guideFileName = kGuide + QStringLiteral(".kgu");
        first.flow.showExamWindow();
        ASSERT_TRUE(model.guideLoaded) << first.messages->texts().join('|').toStdString();
        ExamWindow* window = first.flow.examWindow();

        // The second section, then two steps on, five seconds there.
        auto* sections = window->findChild<QComboBox*>("cmbSecciones");
        // Index 2 is chosen next, so the list needs at least three entries.
        ASSERT_GE(sections->count(), 3);
        sections->setCurrentIndex(2);
        // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the test
        // emits it itself; otherwise a handler on that signal would not run.
        emit sections->activated(2);
        sectionOnShow = sections->currentText();
        for (int step = 0; step < 2; ++step) {
            QTest::mouseClick(window->findChild<QPushButton*>("cmbAdelante"), Qt::LeftButton);
        }
        // Two steps may end on a line that is not a question; one more step is allowed, and the
        // assertion below then insists on a question.
        if (model.currentKind != kKindQuestion) {
            QTest::mouseClick(window->findChild<QPushButton*>("cmbAdelante"), Qt::LeftButton);
        }
        ASSERT_EQ(model.currentKind, kKindQuestion);
        pageOnShow = model.questions[model.currentQuestion].pageFile;
        // The ticks come after the last step, so all five count for the question on show; the
        // second run expects exactly 5 in its secondsSpent.
        for (int second = 0; second < 5; ++second) {
            clockTick(model, first.flow.context().monitor);
        }

        first.flow.openSessionDialog(SessionDialogMode::Save);
        QWidget* dialog = window->findChild<QWidget*>("frmSalvarCargar");
        ASSERT_TRUE(dialog && dialog->isVisible());
        dialog->findChild<QLineEdit*>("txtNombreArchivo")->setText(QStringLiteral("tarde1"));
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdAceptar"), Qt::LeftButton);
        ASSERT_FALSE(dialog->isVisible()) << first.messages->texts().join('|').toStdString();

        // "Sesión guardada" for a few seconds: the notice's timer is driven by hand.
        QStatusBar* status = window->statusBar();
        EXPECT_EQ(status->currentMessage(), QStringLiteral("Sesión guardada"));
        // The timer's state and interval are checked before expire() is called, because calling it
        // by hand would clear the text even if the timer had not been started.
        StatusNotice* notice = StatusNotice::notice(status);
        EXPECT_TRUE(notice->timer()->isActive());
        EXPECT_EQ(notice->timer()->interval(), StatusNotice::kShownMilliseconds);
        notice->expire();
        EXPECT_TRUE(status->currentMessage().isEmpty());

        // The load dialog tells the selected session beside its list.
        first.flow.openSessionDialog(SessionDialogMode::Load);
        // No row is selected here first: the dialog must already describe a session when it opens.
        // It is the same dialog widget that did the save, so the pointer still holds.
        const QString summary = dialog->findChild<QLabel*>("lblResumenSesion")->text();
        // The save time differs from run to run, so just the text before it and the text after it
        // are compared.
        EXPECT_TRUE(summary.startsWith(QStringLiteral("Guía: Ejemplo con textos\nGuardada: ")))
            << summary.toStdString();
        // Visiting questions and spending time on them does not count as answering, hence 0.
        EXPECT_TRUE(summary.endsWith(QStringLiteral("Contestadas: 0 de 42")))
            << summary.toStdString();
    }

    // The first run has been destroyed at the end of its block, so this one starts from what the
    // folder holds.
    RunningProgram second(program.path());
    second.flow.showSelector();
    auto* selector = topLevel<QWidget>(QStringLiteral("frmSelector"));
    ASSERT_NE(selector, nullptr);
    QTest::mouseClick(selector->findChild<QPushButton*>("cmbCargarSesion"), Qt::LeftButton);
    auto* startup = topLevel<QWidget>(QStringLiteral("frmCargaSesion"));
    ASSERT_NE(startup, nullptr);
    EXPECT_TRUE(startup->findChild<QLabel*>("lblResumenSesion")
                    ->text()
                    .endsWith(QStringLiteral("Contestadas: 0 de 42")));
    // Nothing is chosen in the window before continuing, so the saved session has to be
    // preselected.
    QTest::mouseClick(startup->findChild<QPushButton*>("cmdContinuar"), Qt::LeftButton);

    ExamModel& model = second.model();
    ASSERT_TRUE(model.guideLoaded) << second.messages->texts().join('|').toStdString();
    EXPECT_TRUE(second.messages->texts().isEmpty())
        << second.messages->texts().join('|').toStdString();
    EXPECT_EQ(model.questions[model.currentQuestion].pageFile, pageOnShow);
    EXPECT_EQ(model.answers[model.currentQuestion].secondsSpent, 5);
    auto* sections = second.flow.examWindow()->findChild<QComboBox*>("cmbSecciones");
    EXPECT_EQ(sections->currentText(), sectionOnShow);
    // The index is checked as well as the text, in the program's own section list: 2, as chosen in
    // the first run.
    EXPECT_EQ(second.flow.context().sectionList.selectedIndex(), 2);
}

} // namespace
