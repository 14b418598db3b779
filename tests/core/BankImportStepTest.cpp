/*
 * Runs importQuestionBanks against a scripted file chooser and recorded messages, with guides
 * written to a temporary program folder. A test fills chooser.files, queues an answer if a guide
 * is about to be replaced, calls run(), then checks both the message texts and the files on disk.
 */
#include "shell/BankImportStep.h"

#include "shell/BankFileChooser.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

// The menu's import: the report in one message box, a confirmation before a guide is replaced,
// and the guide written where the program lists its guides.

namespace {

const QString kBanks = QStringLiteral(TALVORO_TEST_DATA "/importer/");

class ScriptedBankFiles : public BankFileChooser {
public:
    QStringList chooseBankFiles() override { return files; }
    // Left empty, this list stands for a cancelled dialog.
    QStringList files;
};

class BankImportStepTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(guides())); }
    QString guides() const { return program.filePath(QStringLiteral("MisGuias")); }
    bool run() { return importQuestionBanks(chooser, messages, guides()); }

    QTemporaryDir program;
    ScriptedBankFiles chooser;
    RecordingMessages messages;
};

TEST_F(BankImportStepTest, ShowsTheReportAndAsksBeforeReplacing) {
    EXPECT_FALSE(run()) << "cancelled";
    EXPECT_TRUE(messages.shown.isEmpty());

    chooser.files = {kBanks + QStringLiteral("banco.xml")};
    ASSERT_TRUE(run());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.at(0).icon, MessageIcon::Warning);
    // Four line breaks separate five lines: three for skipped questions and two for the summary.
    EXPECT_EQ(messages.shown.at(0).text.count(u'\n'), 4) << "three skipped, two summary lines";
    EXPECT_TRUE(QFile::exists(guides() + QStringLiteral("/banco/banco.kgu")));

    // A file planted in the finished guide shows whether the folder was replaced: it must outlive
    // a refusal and vanish after a yes.
    const QString session = guides() + QStringLiteral("/banco/repaso.kse");
    QFile(session).open(QIODevice::WriteOnly);
    messages.answers = {false};
    EXPECT_FALSE(run());
    EXPECT_TRUE(messages.shown.at(1).question);
    // A refused replacement adds the question and no report, so the count goes from 1 to 2.
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(QFile::exists(session));

    messages.answers = {true};
    EXPECT_TRUE(run());
    EXPECT_FALSE(QFile::exists(session));
    EXPECT_EQ(messages.shown.last().icon, MessageIcon::Warning);
}

TEST_F(BankImportStepTest, ALongReportIsCutToItsFirstLines) {
    QTemporaryDir banks;
    const QString path = banks.filePath(QStringLiteral("cortas.gift"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 20; ++i) {
        file.write("Corta {=si}\n\n");
    }
    file.write("Buena {=si ~no}\n");
    file.close();
    chooser.files = {path};
    ASSERT_TRUE(run());
    const QStringList lines = messages.shown.last().text.split(u'\n');
    // Twenty skipped questions give fifteen listed lines, one line for the other five and two
    // summary lines: 18 in all, with the cut at index 15 and the summary from 16.
    ASSERT_EQ(lines.size(), 15 + 1 + 2);
    EXPECT_EQ(lines.at(15), QString::fromUtf8("… y 5 líneas más."));
    EXPECT_TRUE(lines.at(16).startsWith(QString::fromUtf8("Se creó la guía «cortas»")));
}

} // namespace
