// Finishing from the exam window when no spreadsheet can be driven: both text reports are
// written and opened, detail first, and the exam's windows close.

#include "assembly/ui/ExamWindow.h"
#include "progress/ui/MonitorWindow.h"
#include "results/TextReports.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/RecordingSpreadsheet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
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

    RecordingSpreadsheet spreadsheet;
    spreadsheet.failAtOperation = 1; // the application cannot be created
    RecordingEditor editor;
    flow.finishExam(spreadsheet, editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(editor.opened,
              QStringList({guideFolder + kDetailReportName, guideFolder + kSummaryReportName}));
    EXPECT_TRUE(QFile::exists(guideFolder + kDetailReportName));
    EXPECT_TRUE(QFile::exists(guideFolder + kSummaryReportName));
    EXPECT_TRUE(messages->texts().contains(QString::fromUtf8(
        "Los siguientes archivos puede verlos mejor en Excel si cuenta con él instalado")));
    EXPECT_EQ(flow.examWindow(), nullptr) << "the exam window is closed";
}
