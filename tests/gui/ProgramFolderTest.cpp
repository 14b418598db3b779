// The program folder as two everyday situations meet it: a second start while the program runs
// on the same folder, and a folder whose name Windows-1252 cannot spell.

#include "pages/ui/HtmlView.h"
#include "platform/TextFile.h"
#include "shell/ui/SingleInstance.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Empty bytes stand both for an empty file and for one that cannot be opened.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under the folder with its contents.
QMap<QString, QByteArray> folderContents(const QString& folder) {
    // Keyed by path, so comparing two maps shows a file added, removed or changed.
    QMap<QString, QByteArray> contents;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        contents.insert(path, fileBytes(path));
    }
    return contents;
}

// Opens the first sample guide and answers its first question with that letter; the path of
// the answer file, empty when it was not written.
QString answerFirstQuestion(SampleProgram& program, const QString& letter) {
    if (!program.openGuide(QStringLiteral("Ejemplo basico.kgu"))) {
        return QString();
    }
    // This waits for the page that openGuide has just started to load, so nothing may run the
    // event loop between the two calls.
    HtmlView* view = program.loadedAnswerView();
    if (!view) {
        return QString();
    }
    // Read before the click, so the path belongs to the page being clicked.
    const QString answerFile = program.answerFilePath();
    if (!program.clickOption(view, letter)) {
        return QString();
    }
    // The click is handled in the page after clickOption returns, so the file appears some time
    // later.
    const bool written = QTest::qWaitFor([&] { return QFile::exists(answerFile); }, kPageTimeout);
    return written ? answerFile : QString();
}

} // namespace

TEST(ProgramFolder, ASecondStartIsRefusedAndLeavesTheFirstCopysFilesAlone) {
    SampleProgram program({0.3, 0.7, 0.1, 0.9});
    SingleInstance first(program.folder.path());
    ASSERT_TRUE(first.claim().claimed);
    const QString answerFile = answerFirstQuestion(program, QStringLiteral("B"));
    ASSERT_FALSE(answerFile.isEmpty());
    const QMap<QString, QByteArray> before = folderContents(program.folder.path());

    SingleInstance second(program.folder.path());
    RecordingMessages secondMessages;
    QSignalSpy showRequests(&first, &SingleInstance::showRequested);
    EXPECT_FALSE(claimOrHandOver(second, secondMessages));
    ASSERT_EQ(secondMessages.shown.size(), 1);
    EXPECT_TRUE(secondMessages.shown.first().text.contains(QStringLiteral("ya está abierto")));
    EXPECT_TRUE(showRequests.wait(kPageTimeout)) << "the running copy comes to the front";

    EXPECT_EQ(folderContents(program.folder.path()), before);
    EXPECT_EQ(fileBytes(answerFile), QByteArray("B\r\n"));

    SampleProgram other;
    SingleInstance elsewhere(other.folder.path());
    EXPECT_TRUE(elsewhere.claim().claimed) << "another folder is another program";
}

// On a student's very first start the data folder does not exist yet: the first copy makes
// it, and a second start still reaches that copy through the same socket.
TEST(ProgramFolder, OnTheVeryFirstStartASecondCopyBringsTheFirstForward) {
    QTemporaryDir home;
    const QString dataFolder = home.path() + QStringLiteral("/nueva/Talvoro");
    SingleInstance first(dataFolder);
    const SingleInstance::Claim claim = first.claim();
    ASSERT_TRUE(claim.claimed);
    EXPECT_TRUE(claim.problem.isEmpty()) << claim.problem.toStdString();
    EXPECT_TRUE(QFileInfo(dataFolder).isDir());

    SingleInstance second(dataFolder);
    RecordingMessages secondMessages;
    QSignalSpy showRequests(&first, &SingleInstance::showRequested);
    EXPECT_FALSE(claimOrHandOver(second, secondMessages));
    EXPECT_TRUE(showRequests.wait(kPageTimeout)) << "the running copy comes to the front";
    ASSERT_EQ(secondMessages.shown.size(), 1);
    EXPECT_TRUE(secondMessages.shown.first().text.contains(QStringLiteral("Se mostrará")));
}

// A folder that cannot be made is said, and the start goes on unguarded (the folder's own
// check then tells the student).
TEST(ProgramFolder, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir home;
    const QString blocker = home.path() + QStringLiteral("/archivo");
    ASSERT_TRUE(writeTextBytes(blocker, QStringLiteral("x")));
    SingleInstance instance(blocker + QStringLiteral("/Talvoro"));
    const SingleInstance::Claim claim = instance.claim();
    EXPECT_TRUE(claim.claimed);
    EXPECT_TRUE(claim.problem.contains(QStringLiteral("No se pudo crear la carpeta")))
        << claim.problem.toStdString();
}

TEST(ProgramFolder, AnAnswerIsRecordedUnderAFolderNamedInChinese) {
    // The prefix becomes part of the temporary folder's name, so each path the program builds
    // under it holds the two Chinese characters.
    SampleProgram program({0.3, 0.7, 0.1, 0.9}, QStringLiteral(u"talvoro-\u4E2D\u6587"));
    ASSERT_TRUE(program.folder.isValid());
    // Without this check, a file system that changed the name would let the test pass on a plain
    // folder.
    ASSERT_TRUE(program.folder.path().contains(QStringLiteral(u"\u4E2D\u6587")));
    const QString answerFile = answerFirstQuestion(program, QStringLiteral("D"));
    ASSERT_FALSE(answerFile.isEmpty()) << program.messages->texts().join('\n').toStdString();
    // The path comes from the script in the written page, so this also shows that the characters
    // survived being written to the page and read back.
    EXPECT_TRUE(answerFile.startsWith(program.folder.path()));
    EXPECT_EQ(fileBytes(answerFile), QByteArray("D\r\n"));
    EXPECT_TRUE(program.messages->shown.isEmpty())
        << program.messages->texts().join('\n').toStdString();
}
