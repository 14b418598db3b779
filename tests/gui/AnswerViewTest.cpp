// The answer page in a real HTML view: the component is installed from the cabinet into an
// empty temporary registry, and a genuine DOM click on a radio button writes the answer file.

#include "pages/ui/HtmlView.h"
#include "platform/ComponentRegistry.h"
#include "platform/TextFile.h"
#include "platform/ui/Cabinet.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"

#include "RespoltIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

const QString kClassId = QString::fromLatin1(kRespoltClassId);
const QString kShippedCabinet = QStringLiteral(TALVORO_PROGRAM_DIR "/Respolt.cab");
constexpr int kPageTimeout = 20000;

QString optionRow(const QString& letter) {
    return QStringLiteral("<tr><td><input type='radio' name='optRespuesta' value='%1' "
                          "onclick=WriteToFile('%1')>%1) </td><td>Opción %1</td></tr>")
        .arg(letter);
}

// An answer page as the page generator writes it, for the given folder and answer file.
QString answerPage(const QString& folder, const QString& answerFile) {
    QString literal = folder;
    literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("<HTML><HEAD><TITLE></TITLE></HEAD><BODY>"
                          "<OBJECT ID=\"WriteFile\" "
                          "classid =\"CLSID:") +
           QLatin1String(kRespoltClassIdDigits) +
           QStringLiteral("\" "
                          "CODEBASE=\"Respolt.CAB#version=0,1,0,2\"></OBJECT>"
                          "<script language=\"vbscript\">\r\n"
                          "function WriteToFile(body) \r\n"
                          "set  fso = CreateObject(\"WriteFiles.WriteFile\") \r\n"
                          "fso.CreateAnswerFile \"") +
           literal + QStringLiteral("\",\"") + answerFile +
           QStringLiteral("\",trim(body) \r\nend function</script>"
                          "<form name='frmPregunta' method='post' action=''>"
                          "<table border='0' width='100%'>") +
           optionRow(QStringLiteral("A")) + optionRow(QStringLiteral("B")) +
           optionRow(QStringLiteral("C")) + QStringLiteral("</table>\r\n");
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVariant evaluate(HtmlView& view, const QString& script) {
    QVariant result;
    bool done = false;
    view.page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kPageTimeout));
    return result;
}

class AnswerView : public ::testing::Test {
protected:
    void SetUp() override {
        guideFolder = sandbox.dataFolder() + QStringLiteral("/MisGuias/Bio \"1\"/");
        ASSERT_TRUE(QDir().mkpath(guideFolder));
        pagePath = guideFolder + QStringLiteral("temporaryOutputBody.htm");
    }

    void load(const QString& cabinetSource) {
        if (!cabinetSource.isEmpty()) {
            ASSERT_TRUE(QFile::copy(cabinetSource, guideFolder + QStringLiteral("Respolt.cab")));
        }
        ASSERT_TRUE(
            writeTextBytes(pagePath, answerPage(guideFolder, QStringLiteral("answer-1.dat"))));
        view.resize(400, 300);
        view.show();
        QSignalSpy loaded(&view, &HtmlView::loadFinished);
        view.loadFile(pagePath);
        ASSERT_TRUE(loaded.wait(kPageTimeout));
        ASSERT_TRUE(loaded.first().first().toBool());
    }

    void click(const QString& letter) {
        evaluate(
            view,
            QStringLiteral("document.querySelector(\"input[value='%1']\").click()").arg(letter));
    }

    ComponentSandbox sandbox;
    RecordingMessages messages;
    HtmlView view{QStringLiteral("webExplorador2"), &messages};
    QString guideFolder;
    QString pagePath;
};

} // namespace

TEST_F(AnswerView, InstallsFromTheCabinetAndWritesTheClickedLetter) {
    ASSERT_FALSE(findClassById(kClassId));
    load(kShippedCabinet);
    const std::optional<RegisteredClass> installed = findClassById(kClassId);
    ASSERT_TRUE(installed);
    EXPECT_TRUE(installed->library.startsWith(componentInstallFolder()));

    const QString answerFile = guideFolder + QStringLiteral("answer-1.dat");
    click(QStringLiteral("B"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(answerFile); }, kPageTimeout));
    EXPECT_EQ(fileBytes(answerFile), QByteArray("B\r\n"));

    click(QStringLiteral("C"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileBytes(answerFile) == "C\r\n"; }, kPageTimeout));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(AnswerView, RegistrationWhoseLibraryIsGoneIsRepairedFromTheCabinet) {
    ASSERT_TRUE(QDir().mkpath(componentDataFolder()));
    ASSERT_TRUE(
        writeTextBytes(componentRegistryPath(),
                       QStringLiteral("class\t%1\tWriteFile\tWriteFiles.WriteFile\t0.1.0.9\t"
                                      "/no/existe/Respolt.so\r\n")
                           .arg(kClassId)));
    load(kShippedCabinet);
    const std::optional<RegisteredClass> repaired = findClassById(kClassId);
    ASSERT_TRUE(repaired);
    EXPECT_TRUE(QFileInfo::exists(repaired->library));
}

TEST_F(AnswerView, PageScriptsCannotReachTheBridge) {
    load(kShippedCabinet);
    EXPECT_EQ(evaluate(view, QStringLiteral("typeof qt + ' ' + typeof QWebChannel")).toString(),
              QStringLiteral("undefined undefined"));
}

TEST_F(AnswerView, ForeignCabinetIsRefusedAndTheClickReportsTheFailure) {
    QTemporaryDir other;
    const QString forged = other.filePath(QStringLiteral("Respolt.cab"));
    ASSERT_TRUE(QFile::copy(kShippedCabinet, forged));
    QFile append(forged);
    ASSERT_TRUE(append.open(QIODevice::Append));
    append.write("x");
    append.close();

    load(forged);
    EXPECT_FALSE(findClassById(kClassId));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("no se instaló")));

    click(QStringLiteral("A"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.shown.size() == 2; }, kPageTimeout));
    EXPECT_TRUE(
        messages.shown[1].text.startsWith(QStringLiteral("No se pudo guardar la respuesta A.")));
    EXPECT_FALSE(QFile::exists(guideFolder + QStringLiteral("answer-1.dat")));

    // Loading the page again does not repeat the refusal.
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.loadFile(pagePath);
    ASSERT_TRUE(loaded.wait(kPageTimeout));
    EXPECT_EQ(messages.shown.size(), 2);
}

TEST(CabinetInstall, AcceptsOnlyTheShippedCabinet) {
    ComponentSandbox sandbox;
    const QString missing = sandbox.dataFolder() + QStringLiteral("/Respolt.cab");
    const ComponentResult absent = installComponentCabinet(missing, kClassId);
    EXPECT_FALSE(absent.ok());
    EXPECT_TRUE(absent.error.contains(QStringLiteral("No se pudo leer")));

    const ComponentResult wrongClass =
        installComponentCabinet(kShippedCabinet, QStringLiteral("{1}"));
    EXPECT_FALSE(wrongClass.ok());
    EXPECT_FALSE(findClassById(kClassId));

    ASSERT_TRUE(installComponentCabinet(kShippedCabinet, kClassId).ok());
    const std::optional<RegisteredClass> installed = findClassById(kClassId);
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->version, QStringLiteral("0.1.0.9"));
    EXPECT_TRUE(QFile::exists(componentInstallFolder() + QStringLiteral("/Respolt.so")));
}
