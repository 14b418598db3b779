// A session saved through frmSalvarCargar and resumed from frmCargaSesion after the program
// starts afresh on the same program folder; finished each time it is resumed, it stays one
// attempt, and an attempt the disk refuses is written on "Reintentar".

#include "assembly/ui/ExamWindow.h"
#include "progress/Clock.h"
#include "sessions/SessionTexts.h"
#include "shell/ui/AppFlow.h"
#include "study/AttemptAnswersFile.h"
#include "study/HistoryFile.h"
#include "study/PendingAttempts.h"
#include "tests/gui/RunningProgram.h"
#include "tests/gui/WindowLookup.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace talvoro;

namespace {

// Runs the program over temporary folders and works it mostly through its windows, then compares
// the model, the files and the recorded messages. The usual path is startGuide, then
// useSessionDialog to save or load, then finish where an attempt is wanted. Tests with a restart
// let the first RunningProgram go out of scope before building the next, so the two share the
// folder's files and not a model. Answers to messages are scripted before the step that asks, and
// recorded messages are cleared where a later check counts them.
const QString kGuide = QStringLiteral("Ejemplo con textos");

// Looks a question up by its page file, so a test need not assume that it has the same index in
// both runs. Gives -1 when no line has that page; check it before using it as an index.
int indexOfPage(const ExamModel& model, const QString& pageFile) {
    for (int i = 0; i < model.questionLineCount; ++i) {
        if (model.questions[i].pageFile == pageFile) {
            return i;
        }
    }
    return -1;
}

// Joins the options' positions into one string, in the form of optionOrder: positions 3, 1, 2 give
// "312". There is no separator, so it is unambiguous only while each position is a single digit.
QString placedPositions(const ExamModel& model, int i) {
    QString digits;
    for (int j = 0; j < model.questions[i].optionCount; ++j) {
        digits += QString::number(model.questionPages[i].options[j].position);
    }
    return digits;
}

// A program folder holding the guide, for runs of the program one after another.
class ProgramFolder {
public:
    ProgramFolder() {
        // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor,
        // so a failed copy is reported here but does not stop the test.
        EXPECT_TRUE(copyTree(QStringLiteral(TALVORO_PROGRAM_DIR), program.path()));
        EXPECT_TRUE(copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + kGuide, guide()));
    }
    QString path() const { return program.path(); }
    // Ends with a slash, because the tests append file names to it directly.
    QString guide() const { return program.path() + QStringLiteral("/MisGuias/") + kGuide + '/'; }

private:
    // Deleted with its contents on destruction, so a ProgramFolder has to be declared before the
    // runs that use it and outlive them.
    QTemporaryDir program;
};

// Starts the guide afresh in the running program.
void startGuide(RunningProgram& run, const QString& guideFolder) {
    ExamModel& model = run.model();
    // The folder, file name and newSession have to be set before showExamWindow, which loads what
    // they name. The mode is left alone, so a test can set it beforehand.
    model.guideFolder = guideFolder;
    model.guideFileName = kGuide + QStringLiteral(".kgu");
    model.newSession = true;
    run.flow.showExamWindow();
    // A failed ASSERT leaves this helper but not the calling test, which goes on and fails further
    // down; the recorded messages printed here tell the first cause.
    ASSERT_TRUE(model.guideLoaded) << run.messages->texts().join('|').toStdString();
}

// Saves the exam under the name, or opens the saved session of that name, through
// frmSalvarCargar.
void useSessionDialog(RunningProgram& run, SessionDialogMode mode, const QString& name) {
    run.flow.openSessionDialog(mode);
    QWidget* dialog = run.flow.examWindow()->findChild<QWidget*>("frmSalvarCargar");
    ASSERT_TRUE(dialog && dialog->isVisible());
    // The two modes take different names: a save gets the bare name typed, a load needs the full
    // name as listed. What is saved as "repaso" is loaded as "repaso.kse".
    if (mode == SessionDialogMode::Save) {
        dialog->findChild<QLineEdit*>("txtNombreArchivo")->setText(name);
    } else {
        auto* saved = dialog->findChild<QListWidget*>("lstListaArchivos");
        const QList<QListWidgetItem*> found = saved->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        saved->setCurrentItem(found[0]);
    }
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdAceptar"), Qt::LeftButton);
    // The dialog hides itself once the work is done and stays open when it is refused, so this
    // also shows that the save or load went through.
    EXPECT_FALSE(dialog->isVisible());
}

// "Terminar", with a spreadsheet that takes the results.
void finish(RunningProgram& run) {
    // Both objects live just until this function returns, so finishExam must be done with them by
    // then.
    RecordingSpreadsheet spreadsheet;
    RecordingEditor editor;
    run.flow.finishExam(spreadsheet, editor);
}

// The dialog asks before it waits for the removable drive and before a load replaces the exam
// on show, and keeps to a "no": the box is cleared again, the exam stays.
TEST(SessionResume, TheDialogAsksFirstAndKeepsToANo) {
    ProgramFolder program;
    RunningProgram run(program.path());
    startGuide(run, program.guide());
    useSessionDialog(run, SessionDialogMode::Save, QStringLiteral("repaso"));
    QWidget* dialog = run.flow.examWindow()->findChild<QWidget*>("frmSalvarCargar");
    ASSERT_NE(dialog, nullptr);

    // Opening the dialog again reuses the same widget, which is why the pointer found above serves
    // for both modes.
    run.flow.openSessionDialog(SessionDialogMode::Save);
    auto* floppy = dialog->findChild<QCheckBox*>("chkDisk");
    // Clearing the record lets the comparison below see this one question alone. The answer has to
    // be in place before the click, as the question is asked while the click is being handled.
    run.messages->shown.clear();
    run.messages->answers = {false};
    floppy->click();
    EXPECT_FALSE(floppy->isChecked());
    EXPECT_EQ(run.messages->texts(), QStringList{SessionTexts::mayTakeMinutes});
    EXPECT_TRUE(dialog->isVisible());
    // The "no" left the dialog open, so it is hidden by hand before it is opened in the other
    // mode.
    dialog->hide();

    run.flow.openSessionDialog(SessionDialogMode::Load);
    auto* saved = dialog->findChild<QListWidget*>("lstListaArchivos");
    const QList<QListWidgetItem*> found = saved->findItems("repaso.kse", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    saved->setCurrentItem(found[0]);
    run.messages->shown.clear();
    run.messages->answers = {false};
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdAceptar"), Qt::LeftButton);
    EXPECT_EQ(run.messages->texts(), QStringList{SessionTexts::loseCurrentSession});
    EXPECT_TRUE(dialog->isVisible());
    // A load that went ahead would have set this; still false, it shows that the exam on show was
    // not replaced.
    EXPECT_FALSE(run.model().resumingSession);
}

TEST(SessionResume, ASessionFinishedEachTimeItIsResumedIsOneAttempt) {
    ProgramFolder program;
    {
        RunningProgram first(program.path());
        startGuide(first, program.guide());
        ExamModel& model = first.model();
        // The answer is put straight into the model instead of being clicked on the page, so that
        // the attempt has something to record.
        model.answers[model.questionLineCount - 1] = {QStringLiteral("A,"), 1, true,
                                                      QStringLiteral("A")};
        useSessionDialog(first, SessionDialogMode::Save, QStringLiteral("repaso"));
        useSessionDialog(first, SessionDialogMode::Load, QStringLiteral("repaso.kse"));
        // The first finish must already belong to the resumed session; finishing the newly started
        // exam instead would test something else.
        ASSERT_TRUE(model.resumingSession);
        finish(first);
    }
    RunningProgram second(program.path());
    second.flow.showSelector();
    QTest::mouseClick(topLevel<QWidget>(QStringLiteral("frmSelector"))
                          ->findChild<QPushButton*>("cmbCargarSesion"),
                      Qt::LeftButton);
    auto* startup = topLevel<QWidget>(QStringLiteral("frmCargaSesion"));
    ASSERT_NE(startup, nullptr);
    // Continuing takes whatever is selected, so the selection is checked before the click. It is
    // the same saved file that the first run finished.
    ASSERT_EQ(startup->findChild<QComboBox*>("cmbSeleccionGuia")->currentText(),
              QStringLiteral("repaso.kse"));
    QTest::mouseClick(startup->findChild<QPushButton*>("cmdContinuar"), Qt::LeftButton);
    ASSERT_TRUE(second.model().guideLoaded && second.model().resumingSession);
    finish(second);

    // finish has run twice on this session, once in each run; if each had added an attempt, the
    // size would be 2. The answers file is held to the same count.
    EXPECT_EQ(historyAttempts(program.guide() + kHistoryFileName).size(), 1);
    EXPECT_EQ(readAttemptAnswers(program.guide() + kAttemptAnswersFileName).value().attempts.size(),
              1);
    EXPECT_TRUE(second.messages->shown.isEmpty())
        << second.messages->texts().join('|').toStdString();
}

TEST(SessionResume, AnAttemptTheDiskRefusesIsWrittenOnReintentar) {
    ProgramFolder program;
    RunningProgram run(program.path());
    startGuide(run, program.guide());
    const QString history = program.guide() + kHistoryFileName;
    ASSERT_TRUE(QDir().mkpath(history)); // a name that takes no file, as a full disk
    int offers = 0;
    // Runs while a message is on show, before its choice is returned, so the folder in the way is
    // gone by the time the program tries again.
    run.messages->whileShown = [&] {
        if (run.messages->shown.last().buttons.contains(QStringLiteral("Reintentar"))) {
            ++offers;
            QDir(history).removeRecursively(); // the student frees the name
        }
    };
    // Choice 0 is the first button, "Reintentar"; the order of the buttons is checked below.
    run.messages->choices = {0};
    finish(run);

    // A second refusal would bring a second offer, so 1 means that the first retry succeeded.
    EXPECT_EQ(offers, 1) << run.messages->texts().join('|').toStdString();
    EXPECT_EQ(run.messages->shown.last().buttons,
              QStringList({QStringLiteral("Reintentar"), QStringLiteral("Aceptar")}));
    EXPECT_EQ(historyAttempts(history).size(), 1);
    EXPECT_EQ(readAttemptAnswers(program.guide() + kAttemptAnswersFileName).value().attempts.size(),
              1);
    EXPECT_FALSE(QFile::exists(program.guide() + kPendingHistoryFileName))
        << "nothing waits once written";
}

TEST(SessionResume, SavedSessionResumesAfterARestart) {
    QTemporaryDir program;
    ASSERT_TRUE(copyTree(QStringLiteral(TALVORO_PROGRAM_DIR), program.path()));
    ASSERT_TRUE(copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + kGuide,
                         program.path() + QStringLiteral("/MisGuias/") + kGuide));
    const QString guideFolder = program.path() + QStringLiteral("/MisGuias/") + kGuide + '/';

    QString answeredPage;
    QString answeredPositions;
    {
        RunningProgram first(program.path());
        ExamModel& model = first.model();
        model.guideFolder = guideFolder;
        model.guideFileName = kGuide + QStringLiteral(".kgu");
        model.newSession = 1;
        first.flow.showExamWindow();
        ASSERT_TRUE(model.guideLoaded) << first.messages->texts().join('|').toStdString();

        const int answered = model.questionLineCount - 1; // the last line is a question
        ASSERT_FALSE(isParentKind(model.questions[answered].kind));
        // The history holds both choices, "B,D,", and the last answer just the final one, "D";
        // both must come back separately.
        model.answers[answered] = {QStringLiteral("B,D,"), 0, true, QStringLiteral("D")};
        answeredPage = model.questions[answered].pageFile;
        // The order of the options is noted now, because this run's model is gone when the second
        // run is compared with it.
        answeredPositions = placedPositions(model, answered);
        // The seconds are below ten on purpose: the monitor must show 7 as "07" after the restart.
        model.clockMinutes = 42;
        model.clockSeconds = 7;

        first.flow.openSessionDialog(SessionDialogMode::Save);
        QWidget* dialog = first.flow.examWindow()->findChild<QWidget*>("frmSalvarCargar");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        // The spaces around the name must be dropped: the file expected below is "repaso.kse",
        // without them.
        dialog->findChild<QLineEdit*>("txtNombreArchivo")->setText(QStringLiteral(" repaso "));
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdAceptar"), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(QFile::exists(guideFolder + QStringLiteral("repaso.kse")));
        // The one message comes from opening the dialog while the folder has no session yet; the
        // save itself adds none.
        EXPECT_EQ(first.messages->texts(),
                  QStringList({QStringLiteral("No hay sesiones salvadas")}));

        // Enter on the list of saved sessions opens the chosen one, as a double click does.
        first.flow.openSessionDialog(SessionDialogMode::Load);
        auto* saved = dialog->findChild<QListWidget*>("lstListaArchivos");
        ASSERT_TRUE(dialog->isVisible() && saved->count() == 1);
        saved->setCurrentRow(0);
        QTest::keyClick(saved, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(model.guideLoaded && model.resumingSession);
        // After a load the model names the session file in place of the guide's .kgu file.
        EXPECT_EQ(model.guideFileName, QStringLiteral("repaso.kse"));
    }

    RunningProgram second(program.path());
    second.flow.showSelector();
    auto* selector = topLevel<QWidget>(QStringLiteral("frmSelector"));
    ASSERT_NE(selector, nullptr);
    QTest::mouseClick(selector->findChild<QPushButton*>("cmbCargarSesion"), Qt::LeftButton);
    auto* startup = topLevel<QWidget>(QStringLiteral("frmCargaSesion"));
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(startup->findChild<QCheckBox*>("chkLoadFiles")->text(),
              QStringLiteral("Recuperar sesiones  de disco flexible"));
    auto* sessions = startup->findChild<QComboBox*>("cmbSeleccionGuia");
    ASSERT_EQ(sessions->count(), 1);
    EXPECT_EQ(sessions->currentText(), QStringLiteral("repaso.kse"));
    QTest::mouseClick(startup->findChild<QPushButton*>("cmdContinuar"), Qt::LeftButton);

    const ExamModel& model = second.model();
    ASSERT_TRUE(model.guideLoaded) << second.messages->texts().join('|').toStdString();
    EXPECT_TRUE(model.resumingSession);
    EXPECT_EQ(model.guideFileName, QStringLiteral("repaso.kse"));
    // Found by page, and checked before it is used, since -1 would index outside the answers.
    const int resumed = indexOfPage(model, answeredPage);
    ASSERT_GE(resumed, 0);
    EXPECT_EQ(model.answers[resumed].history, QStringLiteral("B,D,"));
    EXPECT_EQ(model.answers[resumed].lastAnswer, QStringLiteral("D"));
    // The resumed question must show its options in the order they had when saved, not in a newly
    // drawn one; otherwise the saved letters would point at other options.
    EXPECT_EQ(model.questions[resumed].optionOrder, answeredPositions);
    const MonitorState& monitor = second.flow.context().monitor;
    EXPECT_EQ(monitor.caption(MonitorState::Minutes), QStringLiteral("42"));
    EXPECT_EQ(monitor.caption(MonitorState::Seconds), QStringLiteral("07"));

    // Counts the cells with blue text over the whole grid; each match adds 1. One question was
    // answered, so one is expected: 0 would mean a lost answer, more would mean marks on other
    // questions.
    int blueCells = 0;
    const QuestionGrid& grid = second.flow.context().grid;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            blueCells += grid.cell(r, c).textColor == Colors::blue;
        }
    }
    EXPECT_EQ(blueCells, 1);
    EXPECT_TRUE(second.messages->shown.isEmpty())
        << second.messages->texts().join('|').toStdString();
}

// An answer doubted in "Estudio" and the clock come back with the session, whether it is resumed
// after a restart or loaded from the window of another exam: "Dudo" shows ticked on the doubted
// question, the monitor shows the saved time at once, and the grid's current cell is the
// question on show.
TEST(SessionResume, ADoubtAndTheClockComeBackWithAStudySession) {
    ProgramFolder program;
    QString doubtedPage;
    // Shared by both ways of resuming. It captures doubtedPage by reference, so the first run must
    // have filled it in before a call. It also expects an empty message record, and a failed
    // ASSERT leaves just the lambda.
    const auto expectResumedAsSaved = [&](RunningProgram& run) {
        const ExamModel& model = run.model();
        ASSERT_TRUE(model.guideLoaded && model.resumingSession)
            << run.messages->texts().join('|').toStdString();
        EXPECT_TRUE(run.messages->shown.isEmpty()) << run.messages->texts().join('|').toStdString();
        EXPECT_EQ(model.mode, ExamMode::Study);
        ASSERT_EQ(model.questions[model.currentQuestion].pageFile, doubtedPage);
        QCoreApplication::processEvents(); // the window follows the load when queued
        ExamWindow* window = run.flow.examWindow();
        auto* doubt = window->findChild<QCheckBox*>("chkDudo");
        EXPECT_TRUE(doubt->isVisible());
        EXPECT_TRUE(doubt->isEnabled());
        EXPECT_TRUE(doubt->isChecked());
        // The monitor is opened after the load and no tick is made in between, so the time has to
        // be right without waiting for the clock to move.
        QTest::mouseClick(window->findChild<QPushButton*>("cmdMonitor"), Qt::LeftButton);
        auto* monitor = topLevel<QWidget>(QStringLiteral("frmMonitor"));
        ASSERT_NE(monitor, nullptr);
        EXPECT_EQ(monitor->findChild<QLabel*>("lblMinutos")->text(), QStringLiteral("01"));
        EXPECT_EQ(monitor->findChild<QLabel*>("lblSegundos")->text(), QStringLiteral("05"));
        auto* grid = window->findChild<QTableView*>("grdPreguntas");
        EXPECT_EQ(grid->currentIndex().row(), model.currentRow);
        EXPECT_EQ(grid->currentIndex().column(), model.currentColumn);
    };
    {
        RunningProgram first(program.path());
        // Set before startGuide, which does not touch the mode, so that the window opens with
        // "Dudo" on offer.
        first.model().mode = ExamMode::Study;
        startGuide(first, program.guide());
        ExamModel& model = first.model();
        ExamWindow* window = first.flow.examWindow();
        while (model.currentKind != kKindQuestion) {
            QTest::mouseClick(window->findChild<QPushButton*>("cmbAdelante"), Qt::LeftButton);
        }
        // One step past the first question, so that a resume which merely opened the first
        // question would fail.
        QTest::mouseClick(window->findChild<QPushButton*>("cmbAdelante"), Qt::LeftButton);
        ASSERT_EQ(model.currentKind, kKindQuestion);
        doubtedPage = model.questions[model.currentQuestion].pageFile;
        // The answer is set in the model directly, while the doubt goes through the window's own
        // action, so the checkbox is tested along with it.
        model.answers[model.currentQuestion].answered = true;
        model.answers[model.currentQuestion].lastAnswer = QStringLiteral("A");
        window->findChild<QAction*>("MarcarDudosa")->trigger();
        ASSERT_TRUE(window->findChild<QCheckBox*>("chkDudo")->isChecked());
        // 65 ticks make one minute and five seconds, the "01" and "05" expected on the monitor.
        for (int second = 0; second < 65; ++second) {
            clockTick(model, first.flow.context().monitor);
        }
        useSessionDialog(first, SessionDialogMode::Save, QStringLiteral("dudas"));
        // The doubts go to a file of their own beside the session, with the session's name and the
        // extension .dudas; here the two happen to be the same word.
        EXPECT_TRUE(QFile::exists(program.guide() + QStringLiteral("dudas.dudas")));
    }
    {
        // Loaded from the window of an exam taken as "Examen", which offers no "Dudo".
        RunningProgram exam(program.path());
        startGuide(exam, program.guide());
        ASSERT_FALSE(exam.flow.examWindow()->findChild<QCheckBox*>("chkDudo")->isVisible());
        // Gives this exam a clock of its own before the load. The saved time must replace it:
        // adding the two would show 01:06 and not 01:05.
        clockTick(exam.model(), exam.flow.context().monitor);
        exam.messages->answers = {true};
        useSessionDialog(exam, SessionDialogMode::Load, QStringLiteral("dudas.kse"));
        EXPECT_EQ(exam.messages->texts(), QStringList{SessionTexts::loseCurrentSession});
        // The question about losing the exam was expected and has been checked; it is cleared
        // because the shared check accepts no messages.
        exam.messages->shown.clear();
        expectResumedAsSaved(exam);
    }

    RunningProgram second(program.path());
    second.flow.showSelector();
    auto* selector = topLevel<QWidget>(QStringLiteral("frmSelector"));
    ASSERT_NE(selector, nullptr);
    QTest::mouseClick(selector->findChild<QPushButton*>("cmbCargarSesion"), Qt::LeftButton);
    auto* startup = topLevel<QWidget>(QStringLiteral("frmCargaSesion"));
    ASSERT_NE(startup, nullptr);
    QTest::mouseClick(startup->findChild<QPushButton*>("cmdContinuar"), Qt::LeftButton);
    expectResumedAsSaved(second);
}

// A session saved on its first cell opens there: the load from the exam window leaves that cell
// selected, as the grid shows the question on show, rather than clicking it back to its normal
// colours.
TEST(SessionResume, ASessionSavedOnItsFirstCellOpensWithThatCellSelected) {
    ProgramFolder program;
    RunningProgram run(program.path());
    startGuide(run, program.guide());
    ExamModel& model = run.model();
    // The test needs a guide whose first line is a question in the top left cell, so this is
    // asserted before anything is saved.
    ASSERT_EQ(model.currentKind, kKindQuestion);
    ASSERT_TRUE(model.currentRow == 0 && model.currentColumn == 0);
    useSessionDialog(run, SessionDialogMode::Save, QStringLiteral("inicio"));
    ExamWindow* window = run.flow.examWindow();
    // Moves off the first cell after the save, so that the load has to bring the selection back;
    // without this step the final checks would hold even if nothing moved.
    QTest::mouseClick(window->findChild<QPushButton*>("cmbAdelante"), Qt::LeftButton);
    ASSERT_NE(model.currentColumn, 0);

    run.messages->answers = {true};
    useSessionDialog(run, SessionDialogMode::Load, QStringLiteral("inicio.kse"));
    ASSERT_TRUE(model.resumingSession);
    EXPECT_TRUE(model.currentRow == 0 && model.currentColumn == 0);
    const GridCell& onShow = run.flow.context().grid.cell(0, 0);
    // White on black is how the grid paints the selected cell. A load that clicked the cell again
    // would put its normal colours back while the row and column stayed right, so the colours are
    // checked separately.
    EXPECT_EQ(onShow.background, Colors::black);
    EXPECT_EQ(onShow.textColor, Colors::white);
    QCoreApplication::processEvents(); // the view follows the question on show when queued
    // The checks above read the program's own grid; this one makes sure that the table on screen
    // agrees with it.
    EXPECT_EQ(window->findChild<QTableView*>("grdPreguntas")->currentIndex(),
              window->findChild<QTableView*>("grdPreguntas")->model()->index(0, 0));
}

} // namespace
