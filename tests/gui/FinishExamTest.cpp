// Finishing from the exam window: when no spreadsheet can be driven both text reports are
// written and opened, detail first, and the exam's windows close; while the results are
// exported the window shows its status and takes no input, except while a message waits for
// the student.

#include "assembly/AnswerFileNumber.h"
#include "assembly/ui/ExamWindow.h"
#include "pages/AnswerPageHeader.h"
#include "platform/TextFile.h"
#include "platform/ui/DesktopEditorLauncher.h"
#include "progress/MonitorStats.h"
#include "progress/ui/MonitorWindow.h"
#include "results/ResultTexts.h"
#include "results/TextReports.h"
#include "study/HistoryFile.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/RecordingSpreadsheet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace talvoro;

TEST(FinishExam, WithoutASpreadsheetTheReportsAreWrittenAndTheWindowsClose) {
    SampleProgram program;
    ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo basico.kgu")));
    AppFlow& flow = *program.flow;
    ExamModel& model = program.model();
    RecordingMessages* messages = program.messages;
    ExamWindow* window = flow.examWindow();
    ASSERT_TRUE(window && model.guideLoaded);
    window->showMonitor();
    const QString guideFolder = model.guideFolder;
    // The question on show is answered but not yet left: finishing must still count it.
    ASSERT_TRUE(writeTextBytes(guideFolder + answerFileName(answerFileNumber(
                                                 model, model.currentRow, model.currentColumn)),
                               QStringLiteral("A\r\n")));

    // The grade the monitor showed last, before the closing exam window resets it.
    const MonitorState& monitor = flow.context().monitor;
    QString grade;
    QObject::connect(&monitor, &MonitorState::changed, [&] {
        if (monitor.stats()) {
            grade = monitor.caption(MonitorState::Grade).trimmed();
        }
    });

    RecordingSpreadsheet spreadsheet;
    spreadsheet.failAtOperation = 1; // the application cannot be created
    RecordingEditor editor;
    flow.finishExam(spreadsheet, editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(editor.opened,
              QStringList({guideFolder + kDetailReportName, guideFolder + kSummaryReportName}));
    EXPECT_TRUE(QFile::exists(guideFolder + kDetailReportName));
    EXPECT_TRUE(QFile::exists(guideFolder + kSummaryReportName));
    // The score as the monitor showed it, the answer just given counted, with the points earned
    // of the guide's.
    ASSERT_FALSE(grade.isEmpty());
    EXPECT_TRUE(messages->texts().contains(
        QString::fromUtf8(
            "Los siguientes archivos puede verlos mejor en Excel si cuenta con él instalado\n\n"
            "% de aciertos : ") +
        grade +
        QStringLiteral(" (%1 de %2 puntos)")
            .arg(sumPointsEarned(model.answers))
            .arg(model.totalPoints)))
        << messages->texts().join('|').toStdString();
    EXPECT_EQ(flow.examWindow(), nullptr) << "the exam window is closed";
    EXPECT_TRUE(model.answers[model.currentQuestion].answered) << "the answer just given counts";
}

namespace {

// A spreadsheet whose start stands for the office's wait: while it runs, the test acts on the
// exam window as a user would.
class WaitingSpreadsheet : public RecordingSpreadsheet {
public:
    std::function<void()> whileStarting;
    SpreadsheetOutcome createApplication() override {
        SpreadsheetOutcome started = RecordingSpreadsheet::createApplication();
        whileStarting();
        return started;
    }
};

} // namespace

TEST(FinishExam, WhileFinishingTheWindowShowsItsStatusAndTakesNoInput) {
    SampleProgram program;
    ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo basico.kgu")));
    AppFlow& flow = *program.flow;
    ExamWindow* window = flow.examWindow();
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const qint16 shown = program.model().currentQuestion;
    auto* forward = window->findChild<QPushButton*>(QStringLiteral("cmbAdelante"));
    auto* grid = window->findChild<QTableView*>(QStringLiteral("grdPreguntas"));
    ASSERT_TRUE(forward && grid);

    WaitingSpreadsheet spreadsheet;
    RecordingEditor editor;
    QString status;
    bool closed = true;
    spreadsheet.whileStarting = [&] {
        status = window->statusBar()->currentMessage();
        QTest::mouseClick(forward, Qt::LeftButton);
        QTest::keyClick(grid, Qt::Key_Right);
        closed = window->close();
        QCoreApplication::processEvents();
    };
    flow.finishExam(spreadsheet, editor);

    EXPECT_EQ(status, QStringLiteral("Preparando los resultados..."));
    EXPECT_FALSE(closed) << "the window cannot be closed mid-export";
    EXPECT_EQ(program.model().currentQuestion, shown) << "no step was taken mid-export";
    EXPECT_EQ(spreadsheet.operations.count(QStringLiteral("create application")), 1);
    EXPECT_TRUE(spreadsheet.applicationVisible) << "the export went on to the end";
}

namespace {

// PATH pointing at an empty folder: no program to open text files can be found.
struct NoOpenerOnPath {
    NoOpenerOnPath() : saved(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(empty.path())); }
    ~NoOpenerOnPath() { qputenv("PATH", saved); }
    QTemporaryDir empty;
    QByteArray saved;
};

} // namespace

// Where nothing opens text files, finishing still writes the reports, tells the student once
// where they are with the program taking input again, writes the history line and ends.
TEST(FinishExam, WithNoProgramToOpenTheReportsTheStudentIsToldOnceWhereTheyAre) {
    const struct {
        const char* opener;
        bool desktop; // the desktop's launcher with nothing on PATH, or the launcher failing
    } cases[] = {{"no opener on PATH", true}, {"launcher fails", false}};
    for (const auto& each : cases) {
        SampleProgram program;
        ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo basico.kgu")));
        const QString guideFolder = program.model().guideFolder;
        program.flow->examWindow()->show();

        // A window of the program, to see whether input reaches it while a message shows.
        QPushButton probe(QStringLiteral("sonda"));
        probe.show();
        int probeClicks = 0;
        QObject::connect(&probe, &QPushButton::clicked, [&] { ++probeClicks; });
        int clicksWhileShown = 0;
        program.messages->whileShown = [&] {
            const int before = probeClicks;
            QTest::mouseClick(&probe, Qt::LeftButton);
            probe.setFocus();
            QTest::keyClick(&probe, Qt::Key_Space);
            clicksWhileShown += probeClicks - before;
        };

        RecordingSpreadsheet spreadsheet;
        spreadsheet.failAtOperation = 1;
        RecordingEditor failingEditor;
        failingEditor.opens = false;
        {
            NoOpenerOnPath noOpener;
            DesktopEditorLauncher desktop;
            program.flow->finishExam(
                spreadsheet, each.desktop ? static_cast<EditorLauncher&>(desktop) : failingEditor);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QString detail = guideFolder + kDetailReportName;
        const QString summary = guideFolder + kSummaryReportName;
        EXPECT_TRUE(QFile::exists(detail) && QFile::exists(summary)) << each.opener;
        const QString score = scoreInMonitorWords(program.model());
        EXPECT_EQ(
            program.messages->texts().count(reportsNotOpenedMessage({detail, summary}, score).text),
            1)
            << each.opener << ": " << program.messages->texts().join('|').toStdString();
        EXPECT_EQ(clicksWhileShown, 2 * program.messages->shown.size())
            << each.opener << ": every message takes clicks and keys";
        const std::optional<QStringList> history = readTextLines(guideFolder + kHistoryFileName);
        ASSERT_TRUE(history) << each.opener;
        EXPECT_EQ(history->size(), 2) << each.opener << ": the heading and this attempt";
        EXPECT_EQ(program.flow->examWindow(), nullptr) << each.opener;
    }
}
