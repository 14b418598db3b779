// Finishing from the exam window when no spreadsheet can be driven: both text reports are
// written and opened, detail first, and the exam's windows close.

#include "results/ui/FinishExam.h"
#include "exam/ui/ExamWindow.h"
#include "progress/ui/MonitorWindow.h"
#include "results/TextReports.h"
#include "shell/GuideCatalog.h"
#include "shell/ui/AppFlow.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/Fakes.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <gtest/gtest.h>

TEST(FinishExam, WithoutASpreadsheetTheReportsAreWrittenAndTheWindowsClose) {
    ComponentSandbox sandbox;
    QTemporaryDir program;
    ASSERT_TRUE(copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias"),
                         program.filePath(QStringLiteral("MisGuias"))));
    auto recorded = std::make_unique<RecordingMessages>();
    RecordingMessages* messages = recorded.get();
    AppFlow flow(program.path(), std::move(recorded), std::make_unique<ScriptedRandom>());
    ExamModel& model = flow.context().model;
    resetSessionState(model, program.path());
    selectGuide(model,
                int(findGuides(model, *messages).indexOf(QStringLiteral("Ejemplo basico.kgu"))));
    model.newSession = 1;
    flow.showExamWindow();
    auto* window = qobject_cast<ExamWindow*>(flow.examWindow());
    ASSERT_TRUE(window && model.guideLoaded);
    window->showMonitor();
    const QString guideFolder = model.guideFolder;

    RecordingSpreadsheet spreadsheet;
    spreadsheet.failAtOperation = 1; // the application cannot be created
    RecordingEditor editor;
    finishExam(flow, spreadsheet, editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(editor.opened,
              QStringList({guideFolder + kDetailReportName, guideFolder + kSummaryReportName}));
    EXPECT_TRUE(QFile::exists(guideFolder + kDetailReportName));
    EXPECT_TRUE(QFile::exists(guideFolder + kSummaryReportName));
    EXPECT_TRUE(messages->texts().contains(QString::fromUtf8(
        "Los siguientes archivos puede verlos mejor en Excel si cuenta con él instalado")));
    EXPECT_EQ(flow.examWindow(), nullptr) << "the exam window is closed";
}
