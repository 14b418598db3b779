// "Simulacro" through the real flow: chosen with the keyboard in "Iniciar nueva sesión" with its
// time limit, Enter continuing, counted down in the status bar and on the monitor as the exam's
// clock ticks, its warning shown and said, and at zero the exam finishes as "Terminar" does.

#include "assembly/ui/ExamWindow.h"
#include "platform/TextFile.h"
#include "platform/ui/SpokenNotice.h"
#include "progress/Countdown.h"
#include "progress/MonitorStats.h"
#include "results/ExportResults.h"
#include "results/ResultTexts.h"
#include "results/TextReports.h"
#include "study/AttemptAnswersFile.h"
#include "study/HistoryFile.h"
#include "tests/gui/SampleProgram.h"
#include "tests/gui/WindowLookup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// PATH pointing at an empty folder: the reports are written but nothing opens them.
struct NoOpenerOnPath {
    NoOpenerOnPath() : saved(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(empty.path())); }
    ~NoOpenerOnPath() { qputenv("PATH", saved); }
    QTemporaryDir empty;
    QByteArray saved;
};

// What the exam window's notices say now.
QStringList notices(QWidget* window) {
    QStringList said;
    for (const SpokenNotice* notice : window->findChildren<SpokenNotice*>()) {
        said.append(notice->text());
    }
    return said;
}

void tick(QTimer* clock, int seconds) {
    for (int i = 0; i < seconds; ++i) {
        QMetaObject::invokeMethod(clock, "timeout");
    }
}

// Starts a mock exam of the first sample guide with that limit, as a student does from the
// start window with the keyboard; the exam window, null when none opened.
ExamWindow* startMockExam(SampleProgram& program, const QString& minutesTyped) {
    program.flow->showSelector();
    QTest::mouseClick(
        child<QPushButton>(topLevel<QWidget>(QStringLiteral("frmSelector")), "cmbNuevaSesion"),
        Qt::LeftButton);
    QWidget* configurator = topLevel<QWidget>(QStringLiteral("frmConfigurador"));
    if (!configurator) {
        return nullptr;
    }
    auto* guides = child<QComboBox>(configurator, "cmbSeleccionGuia");
    guides->setCurrentIndex(guides->findText(QStringLiteral("Ejemplo basico.kgu")));
    auto* modes = child<QComboBox>(configurator, "cmbModo");
    auto* minutes = child<QSpinBox>(configurator, "spnMinutos");
    EXPECT_EQ(modes->currentText(), QStringLiteral("Examen")) << "the default";
    EXPECT_FALSE(minutes->isEnabled()) << "a limit only for a mock exam";
    QTest::keyClick(modes, Qt::Key_End);
    EXPECT_EQ(modes->currentText(), QStringLiteral("Simulacro"));
    EXPECT_TRUE(minutes->isEnabled());
    minutes->selectAll();
    QTest::keyClicks(minutes, minutesTyped);
    QTest::keyClick(minutes, Qt::Key_Return); // continues, as in a dialog
    return program.flow->examWindow();
}

} // namespace

TEST(MockExam, ChosenWithItsLimitItCountsDownWarnsAndFinishesAtZeroAsTerminarDoes) {
    SampleProgram program;
    const QPointer<ExamWindow> window = startMockExam(program, QStringLiteral("11"));
    ASSERT_TRUE(window && program.model().guideLoaded);
    ExamModel& model = program.model();
    EXPECT_EQ(model.mode, ExamMode::MockExam);
    auto* countdown = child<QLabel>(window, "lblCuentaAtras");
    EXPECT_EQ(countdown->text(), QStringLiteral("Quedan 11:00"));
    EXPECT_FALSE(countdown->isHidden());
    EXPECT_EQ(child<QLabel>(window, "lblModo")->text(), QStringLiteral("Modo: Simulacro"));
    EXPECT_TRUE(window->accessibleDescription().endsWith(QStringLiteral(". Modo: Simulacro")));
    window->showMonitor();
    auto* monitorLeft = child<QLabel>(window, "lblTiempoRestante");
    EXPECT_EQ(monitorLeft->text(), QStringLiteral("11:00"));
    EXPECT_TRUE(monitorLeft->isVisible());
    EXPECT_TRUE(monitorLeft->accessibleName().startsWith(QStringLiteral("Tiempo restante")));

    auto* clock = window->findChild<QTimer*>(QStringLiteral("timTiempoEjecucion"));
    ASSERT_TRUE(clock);
    tick(clock, 59);
    EXPECT_EQ(countdown->text(), QStringLiteral("Quedan 10:01"));
    EXPECT_FALSE(notices(window).contains(countdownNotice(CountdownStep::TenMinutesLeft)));
    tick(clock, 1);
    EXPECT_EQ(countdown->text(), QStringLiteral("Quedan 10:00"));
    EXPECT_EQ(monitorLeft->text(), QStringLiteral("10:00"));
    EXPECT_TRUE(notices(window).contains(QStringLiteral("Quedan 10 minutos del simulacro.")))
        << "shown in the status bar and said";

    // The answer on show counts, as with "Terminar".
    model.answers[model.currentQuestion].lastAnswer = QStringLiteral("A");
    QStringList saidAtTheEnd;
    program.messages->whileShown = [&] {
        if (window && saidAtTheEnd.isEmpty()) {
            saidAtTheEnd = notices(window);
        }
    };
    const QString guideFolder = model.guideFolder;
    {
        NoOpenerOnPath noOpener;
        tick(clock, 599);
        EXPECT_TRUE(window->isVisible()) << "not before zero";
        EXPECT_TRUE(program.messages->shown.isEmpty());
        tick(clock, 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "the exam finished and its window closed";
    EXPECT_TRUE(saidAtTheEnd.contains(countdownNotice(CountdownStep::TimeUp)));
    const QString detail = guideFolder + kDetailReportName;
    const QString summary = guideFolder + kSummaryReportName;
    EXPECT_TRUE(QFile::exists(detail) && QFile::exists(summary));
    EXPECT_EQ(program.messages->texts().count(
                  reportsNotOpenedMessage({detail, summary}, scoreInMonitorWords(model)).text),
              1)
        << program.messages->texts().join('|').toStdString();
    const std::optional<QStringList> history = readTextLines(guideFolder + kHistoryFileName);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->size(), 2) << "the attempt is recorded once";
    const AttemptAnswersRead attempts =
        readAttemptAnswers(guideFolder + kAttemptAnswersFileName).value();
    ASSERT_EQ(attempts.attempts.size(), 1);
    EXPECT_EQ(attempts.attempts[0].mode, ExamMode::MockExam);
}

// The end waits while a window that holds the student's attention (a message, a question) is
// open over the exam: finishing then would pull the exam from under it. The first tick after it
// closes finishes the exam.
TEST(MockExam, AtZeroAnOpenMessageIsAnsweredFirst) {
    SampleProgram program;
    const QPointer<ExamWindow> window = startMockExam(program, QStringLiteral("1"));
    ASSERT_TRUE(window);
    auto* clock = window->findChild<QTimer*>(QStringLiteral("timTiempoEjecucion"));
    NoOpenerOnPath noOpener;
    QDialog message; // a box over the exam, as a message box is
    message.setModal(true);
    message.show();
    tick(clock, 63);
    EXPECT_TRUE(window->isVisible()) << "not while the message is open";
    EXPECT_TRUE(program.messages->shown.isEmpty());
    EXPECT_EQ(child<QLabel>(window, "lblCuentaAtras")->text(), QStringLiteral("Quedan 0:00"));
    message.close();
    tick(clock, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "finished once the message was answered";
    const std::optional<QStringList> history =
        readTextLines(program.model().guideFolder + kHistoryFileName);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->size(), 2) << "one attempt, recorded once";
}
