// The program started from an installed tree, as a student runs the package: the shipped guides
// are listed, a question page shows, a click records the answer in the student's data folder,
// nothing under the installed tree changes, and a second start keeps a guide the student changed.
// Run by CTest on a fresh `cmake --install` into TALVORO_INSTALL_PREFIX, mounted read-only where
// the test may mount.

#include "pages/ScriptHost.h"
#include "pages/ui/HtmlView.h"
#include "platform/ComponentRegistry.h"
#include "shell/GuideCatalog.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/TestFiles.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "RespoltIdentity.h"

using namespace talvoro;

namespace {

const QString kPrefix = QStringLiteral(TALVORO_INSTALL_PREFIX);

// Every file and folder under the tree with its permissions, size, time and content hash.
QStringList treeState(const QString& root) {
    QStringList state;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QFile file(path);
        const QByteArray hash =
            info.isFile() && file.open(QIODevice::ReadOnly)
                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                : QByteArray();
        state.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(path)
                         .arg(int(info.permissions()))
                         .arg(info.size())
                         .arg(info.lastModified().toMSecsSinceEpoch())
                         .arg(QString::fromLatin1(hash)));
    }
    state.sort();
    return state;
}

} // namespace

TEST(InstalledProgram, WorksInTheDataFolderAndLeavesTheInstalledTreeAsItWas) {
    ASSERT_TRUE(QFile::exists(kPrefix + "/bin/talvoro"))
        << "install into " << kPrefix.toStdString();
    const QStringList installed = treeState(kPrefix);
    QString changedGuide;
    {
        SampleProgram program(kPrefix + "/bin", {0.3, 0.7, 0.1, 0.9});
        ASSERT_FALSE(program.startProblem);
        const QString data = program.sandbox.dataFolder() + "/Talvoro";
        EXPECT_TRUE(program.folders().installed);
        EXPECT_EQ(program.folders().writable, data);
        ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo basico.kgu")));
        ExamModel& model = program.model();
        EXPECT_EQ(model.guideFolder, data + "/MisGuias/Ejemplo basico/");
        EXPECT_EQ(findGuides(model), QStringList({"Ejemplo basico.kgu", "Ejemplo con textos.kgu"}));

        auto* answerView =
            program.flow->examWindow()->findChild<HtmlView*>(QStringLiteral("webExplorador2"));
        ASSERT_TRUE(answerView);
        QSignalSpy loaded(answerView, &HtmlView::loadFinished);
        ASSERT_TRUE(loaded.wait(kPageTimeout));
        const std::optional<AnswerScript> script = readAnswerScript(
            readWhole(model.guideFolder + QStringLiteral("temporaryOutputBody.htm")));
        ASSERT_TRUE(script) << "the question page is written in the data folder";
        const QString answerFile = model.guideFolder + script->fileName;
        ASSERT_TRUE(
            clickElement(*answerView, QStringLiteral("input[name='optRespuesta'][value='C']")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(answerFile); }, kPageTimeout));
        EXPECT_EQ(readWhole(answerFile), QStringLiteral("C\r\n"));
        // The component installed with the program answers, so a home folder that may not
        // run programs does not matter: nothing is unpacked there.
        const std::optional<RegisteredClass> component =
            findClassById(QString::fromLatin1(kRespoltClassId));
        ASSERT_TRUE(component);
        EXPECT_TRUE(component->library.startsWith(kPrefix + "/lib/"))
            << component->library.toStdString();
        EXPECT_FALSE(QFileInfo::exists(componentInstallFolder()));
        EXPECT_TRUE(program.messages->shown.isEmpty())
            << program.messages->texts().join(QLatin1Char('\n')).toStdString();

        // The student edits the guide; the next start must keep the edit.
        changedGuide = model.guideFolder + model.guideFileName;
        writeLines(changedGuide, {"editada"});

        EXPECT_TRUE(prepareWritableFolder(program.folders()));
        EXPECT_EQ(readWhole(changedGuide), QStringLiteral("editada\r\n"));
    }
    EXPECT_EQ(treeState(kPrefix), installed) << "nothing under the installed tree changed";
}

// The installed command puts an imported guide where the installed program lists its guides.
TEST(InstalledProgram, ImportCommandWritesIntoTheDataFolder) {
    const QStringList installed = treeState(kPrefix);
    QTemporaryDir dataHome;
    QProcess command;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    command.setProcessEnvironment(environment);
    command.start(kPrefix + "/bin/talvoro-importar",
                  {QStringLiteral(TALVORO_TEST_DATA "/importer/banco.csv")});
    ASSERT_TRUE(command.waitForFinished(kPageTimeout));
    EXPECT_EQ(command.exitCode(), 1) << "two rows of the bank are skipped";
    EXPECT_TRUE(
        QFile::exists(dataHome.filePath(QStringLiteral("Talvoro/MisGuias/banco/banco.kgu"))))
        << command.readAllStandardError().toStdString();
    EXPECT_EQ(treeState(kPrefix), installed) << "nothing under the installed tree changed";
}
