#include "shell/BankImportStep.h"

#include "shell/BankFileChooser.h"
#include "shell/ImportProgressView.h"
#include "shell/ShellTexts.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace talvoro;

// The menu's import: the files chosen, the guide it would replace named for the question, the
// guide written where the program lists its guides, and its report worded for one message box.

namespace {

const QString kBanks = QStringLiteral(TALVORO_TEST_DATA "/importer/");

class ScriptedBankFiles : public BankFileChooser {
public:
    QStringList chooseBankFiles() override { return files; }
    // Left empty, this list stands for a cancelled dialog.
    QStringList files;
};

// Records every report and, when told, stops the import at one of them.
class ScriptedProgress : public ImportProgressView {
public:
    void start(const QString& guideName) override { started.append(guideName); }
    bool update(qsizetype done, qsizetype total) override {
        reports.append({done, total});
        return stopAtReport < 0 || reports.size() < stopAtReport;
    }
    void finish() override { ++finished; }

    QStringList started;
    QVector<std::pair<qsizetype, qsizetype>> reports;
    int finished = 0;
    int stopAtReport = -1; // the report (from 1) answered with "stop"; -1: never
};

class BankImportStepTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The import's thread reports through this thread's events.
        static int argc = 1;
        static char name[] = "talvoro_core_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) {
            static QCoreApplication application(argc, argv);
        }
    }
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(guides())); }
    QString guides() const { return program.filePath(QStringLiteral("MisGuias")); }
    // The files chosen, imported (replacing a guide of that name when told): nothing when none
    // were chosen or the import was stopped.
    std::optional<BankImportReport> run(bool replace = false) {
        std::optional<ImportRequest> request = bankImportRequest(chooser, guides());
        if (!request) {
            return std::nullopt;
        }
        request->replace = replace;
        return importQuestionBanks(*request, progress);
    }

    QTemporaryDir program;
    ScriptedBankFiles chooser;
    ScriptedProgress progress;
};

TEST_F(BankImportStepTest, ReportsInOneMessageAndNamesTheGuideItWouldReplace) {
    EXPECT_FALSE(bankImportRequest(chooser, guides())) << "no file chosen";

    chooser.files = {kBanks + QStringLiteral("banco.xml")};
    EXPECT_FALSE(guideToReplace(*bankImportRequest(chooser, guides())));
    const std::optional<BankImportReport> first = run();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, ImportStatus::Changed);
    const UserMessage firstMessage = importReportMessage(*first);
    EXPECT_EQ(firstMessage.icon, MessageIcon::Warning);
    EXPECT_EQ(firstMessage.title, kImportTitle);
    EXPECT_EQ(first->notes.size(), 3) << "three skipped";
    EXPECT_EQ(firstMessage.text.count(u'\n'), 1) << "two summary lines";
    EXPECT_TRUE(QFile::exists(guides() + QStringLiteral("/banco/banco.kgu")));

    const QString session = guides() + QStringLiteral("/banco/repaso.kse");
    QFile(session).open(QIODevice::WriteOnly);
    const std::optional<QString> replaced = guideToReplace(*bankImportRequest(chooser, guides()));
    ASSERT_EQ(replaced, QStringLiteral("banco"));
    EXPECT_TRUE(
        replaceGuideQuestion(*replaced).contains(QStringLiteral("se conservan el historial")))
        << "the question says what is replaced and what is kept";

    const std::optional<BankImportReport> again = run(true);
    ASSERT_TRUE(again);
    EXPECT_TRUE(QFile::exists(session)) << "the same bank again: the session goes with it";
    const UserMessage againMessage = importReportMessage(*again);
    EXPECT_TRUE(againMessage.text.contains(QStringLiteral("Se conservaron")));
    EXPECT_EQ(againMessage.icon, MessageIcon::Warning);
}

// However long, the report keeps every line, the warnings (questions the guide holds changed)
// before the skipped questions, and its summary apart.
TEST_F(BankImportStepTest, ALongReportKeepsEveryLineWarningsFirst) {
    QTemporaryDir banks;
    const QString path = banks.filePath(QStringLiteral("cortas.gift"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 20; ++i) {
        file.write("Corta {=si}\n\n");
    }
    file.write("Parcial {=si ~%50%casi ~no}\n\nBuena {=si ~no}\n");
    file.close();
    chooser.files = {path};
    const std::optional<BankImportReport> imported = run();
    ASSERT_TRUE(imported);
    const QStringList& lines = imported->notes;
    const QString text = importReportMessage(*imported).text;
    ASSERT_EQ(lines.size(), 21);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("línea 41: aviso: se tomó")))
        << lines.first().toStdString();
    EXPECT_TRUE(lines.last().contains(QStringLiteral("línea 39: se omitió la pregunta")))
        << lines.last().toStdString();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Se creó la guía «cortas»")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Hay 1 aviso."))) << text.toStdString();
}

QString writtenBank(const QTemporaryDir& folder, int questions) {
    const QString path = folder.filePath(QStringLiteral("largo.gift"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < questions; ++i) {
        file.write(QStringLiteral("Pregunta %1 {=sí ~no}\n\n").arg(i).toUtf8());
    }
    return path;
}

// The view hears from the reading (before it, every thousand questions, after it), then of the
// pages in order, then once more before the guide is put in place; stopping at any of them
// leaves no guide and no report.
TEST_F(BankImportStepTest, ReportsProgressAndStopsWhenTheViewSaysSo) {
    QTemporaryDir banks;
    chooser.files = {writtenBank(banks, 2500)};
    ASSERT_TRUE(run());
    EXPECT_EQ(progress.started, QStringList{QStringLiteral("largo")});
    EXPECT_EQ(progress.finished, 1);
    const auto reading = std::find_if(progress.reports.begin(), progress.reports.end(),
                                      [](const auto& report) { return report.second != 0; }) -
                         progress.reports.begin();
    EXPECT_EQ(reading, 4) << "before, at 1,000 and 2,000 questions, after";
    EXPECT_EQ(progress.reports.last(), (std::pair<qsizetype, qsizetype>(2500, 2500)));
    for (qsizetype i = reading + 1; i < progress.reports.size(); ++i) {
        EXPECT_LT(progress.reports.at(i - 1).first, progress.reports.at(i).first);
        EXPECT_EQ(progress.reports.at(i).second, 2500);
    }
    const qsizetype reportsOfAWholeImport = progress.reports.size();
    ASSERT_TRUE(QDir(guides() + QStringLiteral("/largo")).removeRecursively());

    for (const int stop : {1, 2, 4, 5, int(reportsOfAWholeImport)}) {
        SCOPED_TRACE(stop);
        progress = ScriptedProgress();
        progress.stopAtReport = stop;
        EXPECT_FALSE(run());
        EXPECT_EQ(progress.reports.size(), stop) << "no report after the stop";
        EXPECT_EQ(progress.finished, 1);
        EXPECT_TRUE(QDir(guides()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << "nothing is left behind";
    }
}

} // namespace
