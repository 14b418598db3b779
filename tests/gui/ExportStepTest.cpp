// Finishing without a spreadsheet: the text reports written, opened and told of in order.

#include "results/ui/ExportStep.h"
#include "results/ReportFigures.h"
#include "results/TextReports.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/ResultsExamples.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

class ExportStep : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        exam.context.model.guideFolder = folder.path() + QStringLiteral("/");
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QTemporaryDir folder;
    FakeExam exam;
};

} // namespace

// Where the filling stops is the core's (ExportResultsTest); at the first step or midway, the
// reports follow.
TEST_F(ExportStep, AnyFailureFallsBackToBothReportsDetailFirst) {
    for (const int failAt : {1, 13}) {
        SCOPED_TRACE(failAt);
        RecordingSpreadsheet failing;
        failing.failAtOperation = failAt;
        RecordingEditor opened;
        FakeExam fresh;
        fresh.context.model.guideFolder = exam.context.model.guideFolder;
        setTwoCorrectSections(fresh.context);
        exportResults(fresh.context, failing, opened, fresh.messages);

        EXPECT_EQ(opened.opened, QStringList({folder.filePath(kDetailReportName),
                                              folder.filePath(kSummaryReportName)}));
        EXPECT_EQ(fresh.messages.texts().size(), 1); // the spreadsheet recommendation
    }
}

// With the text reports the student is told the score once, in the monitor's words: before the
// reports open, or with where they are when nothing opens them. Three questions of one point
// answered right, the fourth (worth four) not answered: 3 of the guide's 7 points make the
// monitor's 42.86 %, where the reports' section line divides by the 4 questions (75.00).
TEST_F(ExportStep, TextReportsTellTheScoreOnceInTheMonitorsWords) {
    const QString a = QStringLiteral("A");
    const QString score = QStringLiteral("% de aciertos : 42.86 % (3 de 7 puntos)");
    const QString advice = QStringLiteral(
        "Los siguientes archivos puede verlos mejor en Excel si cuenta con él instalado");
    const QString detail = folder.filePath(kDetailReportName);
    const QString summary = folder.filePath(kSummaryReportName);
    const struct {
        const char* what;
        bool opens;
        QStringList messages;
    } cases[] = {
        {"the reports open", true, {advice + QStringLiteral("\n\n") + score}},
        {"nothing opens them",
         false,
         {advice, QStringLiteral("No hay ningún programa que abra archivos de texto en este "
                                 "equipo. Los resultados quedaron guardados en:\n") +
                      detail + QLatin1Char('\n') + summary + QStringLiteral("\n\n") + score}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeExam fresh;
        fresh.context.model.guideFolder = exam.context.model.guideFolder;
        setAnsweredExam(
            fresh.context, {{a, 4}},
            {correctLine(a, "A"), correctLine(a, "B"), correctLine(a, "C"), unansweredLine(a)}, 7);
        RecordingSpreadsheet failing;
        failing.failAtOperation = 1;
        RecordingEditor launcher;
        launcher.opens = c.opens;
        exportResults(fresh.context, failing, launcher, fresh.messages);
        EXPECT_EQ(fresh.messages.texts(), c.messages);
        EXPECT_EQ(reportPercentText(collectReportFigures(fresh.context).sections[0].percent),
                  QStringLiteral("75.00"))
            << "the reports keep their own rule";
    }
}

// The recommendation shows before the summary opens; a report the folder refuses is named in a
// message of its own and not opened.
TEST_F(ExportStep, TheSummaryOpensAfterItsMessageAndAnUnwritableReportIsNamed) {
    setTwoCorrectSections(exam.context);
    RecordingSpreadsheet failing;
    failing.failAtOperation = 1;
    RecordingEditor editor;
    QList<qsizetype> openedWhileShown;
    exam.messages.whileShown = [&] { openedWhileShown.append(editor.opened.size()); };
    exportResults(exam.context, failing, editor, exam.messages);
    ASSERT_EQ(exam.messages.shown.size(), 1);
    EXPECT_TRUE(exam.messages.shown[0].title.isEmpty());
    EXPECT_EQ(exam.messages.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(openedWhileShown, QList<qsizetype>({1})) << "the detail only, then the summary";
    EXPECT_EQ(editor.opened, QStringList({folder.filePath(kDetailReportName),
                                          folder.filePath(kSummaryReportName)}));

    FakeExam gone;
    gone.context.model.guideFolder = folder.filePath(QStringLiteral("gone")) + QStringLiteral("/");
    setTwoCorrectSections(gone.context);
    RecordingSpreadsheet failingAgain;
    failingAgain.failAtOperation = 1;
    RecordingEditor unused;
    exportResults(gone.context, failingAgain, unused, gone.messages);
    EXPECT_TRUE(unused.opened.isEmpty());
    ASSERT_EQ(gone.messages.shown.size(), 2);
    for (const RecordedMessage& message : gone.messages.shown) {
        EXPECT_EQ(message.icon, MessageIcon::Critical);
        EXPECT_TRUE(message.text.startsWith(QStringLiteral("No se pudo escribir")));
    }
    EXPECT_TRUE(
        gone.messages.shown[0].text.contains(gone.context.model.guideFolder + kDetailReportName));
    EXPECT_TRUE(
        gone.messages.shown[1].text.contains(gone.context.model.guideFolder + kSummaryReportName));
}
