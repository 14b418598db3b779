// Reading the generated answer page's object tag and WriteToFile script, and running the script
// for a clicked letter through the real component.

#include "pages/ScriptHost.h"
#include "pages/AnswerPageHeader.h"
#include "platform/ComponentRuntime.h"
#include "platform/PlatformTexts.h"
#include "platform/TextFile.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/QStringPrinter.h"

#include "RespoltIdentity.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The script part of an answer page around the given call line.
QString scriptWith(const QString& creation, const QString& call) {
    return QStringLiteral("<script language=\"vbscript\">\r\nfunction WriteToFile(body) \r\n") +
           creation + QStringLiteral("\r\n") + call + QStringLiteral("\r\nend function</script>");
}

const QString kCreation = QStringLiteral("set  fso = CreateObject(\"WriteFiles.WriteFile\") ");

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ScriptHost, ReadsTheScriptLiteralsWithDoubledQuotesReadBack) {
    const struct {
        QString page;
        bool found;
        QString folder;
        QString fileName;
    } cases[] = {
        {scriptWith(kCreation, R"(fso.CreateAnswerFile "/g/Bio/","answer0.dat",trim(body) )"), true,
         QStringLiteral("/g/Bio/"), QStringLiteral("answer0.dat")},
        {scriptWith(kCreation,
                    R"(fso.CreateAnswerFile "C:\\G\\ ""x"" \\","answer-1.dat",trim(body) )"),
         true, QStringLiteral(R"(C:\\G\\ "x" \\)"), QStringLiteral("answer-1.dat")},
        // Case and spacing do not matter to the script language.
        {scriptWith(QStringLiteral("SET o=createobject( \"WriteFiles.WriteFile\" )"),
                    R"(O.CreateAnswerFile  "/g/" , "answer5.dat" , Trim( BODY ))"),
         true, QStringLiteral("/g/"), QStringLiteral("answer5.dat")},
        // A quote that is not doubled ends the literal: the line is no longer the known call.
        {scriptWith(kCreation, R"(fso.CreateAnswerFile "/g/"x/","answer0.dat",trim(body) )"),
         false,
         {},
         {}},
        // The call must use the object just created and pass the function's own argument.
        {scriptWith(kCreation, R"(other.CreateAnswerFile "/g/","answer0.dat",trim(body) )"),
         false,
         {},
         {}},
        {scriptWith(kCreation, R"(fso.CreateAnswerFile "/g/","answer0.dat",trim(x) )"),
         false,
         {},
         {}},
        // A folder argument may join literals and character codes.
        {scriptWith(
             kCreation,
             R"(fso.CreateAnswerFile "/g/" & ChrW(20013)&chrw( 25991 ) & "/","answer2.dat",trim(body))"),
         true, QStringLiteral(u"/g/\u4E2D\u6587/"), QStringLiteral("answer2.dat")},
        {scriptWith(kCreation,
                    R"(fso.CreateAnswerFile "/g/" & ChrW(65536) & "/","answer2.dat",trim(body))"),
         false,
         {},
         {}},
        {scriptWith(kCreation, R"(fso.CreateAnswerFile "/g/" & x & "/","answer2.dat",trim(body))"),
         false,
         {},
         {}},
        {QStringLiteral("<html><body>Sin guion</body></html>"), false, {}, {}},
        // A literal is every character up to its closing quote: a line break or a backslash,
        // and words that would end the function outside a literal.
        {scriptWith(kCreation, QStringLiteral("fso.CreateAnswerFile \"/g/Salto\r\nde\\\\ end "
                                              "function/\",\"answer0.dat\",trim(body) ")),
         true, QStringLiteral("/g/Salto\r\nde\\\\ end function/"), QStringLiteral("answer0.dat")},
    };
    for (const auto& c : cases) {
        const std::optional<AnswerScript> script = readAnswerScript(c.page);
        ASSERT_EQ(script.has_value(), c.found) << c.page.toStdString();
        if (script) {
            EXPECT_EQ(script->programmaticId, QStringLiteral("WriteFiles.WriteFile"));
            EXPECT_EQ(script->method.toLower(), QStringLiteral("createanswerfile"));
            EXPECT_EQ(script->folder, c.folder);
            EXPECT_EQ(script->fileName, c.fileName);
        }
    }
}

TEST(ScriptHost, ReadsTheObjectTagOfTheGeneratedHeader) {
    const QString folder = QStringLiteral("/guias/Bio \"uno\"/");
    const QString header = buildPageHeader(folder, 0);

    const std::optional<PageObject> object = readPageObject(header);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->classId, QString::fromLatin1(kRespoltClassId));
    EXPECT_EQ(object->codebase, QStringLiteral("Respolt.CAB"));
    EXPECT_EQ(object->version, QStringLiteral("0,1,0,2"));

    // The folder with a double quote comes back as it was: the literal cannot be broken out of.
    const std::optional<AnswerScript> script = readAnswerScript(header);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->folder, folder);
    EXPECT_FALSE(readPageObject(QStringLiteral("<OBJECT ID=\"x\"></OBJECT>")));

    // The page is stored in Windows-1252; a folder with characters it lacks still comes back
    // whole from the stored page, and one it can hold is written as a plain literal.
    for (const QString& other :
         {QStringLiteral(u"/home/\u674E/\u4E2D\u6587 \"q\"/Gu\u00EDa\u20AC/\U0001F600/"),
          QStringLiteral(u"/g/Gu\u00EDas \u20AC/")}) {
        const QString stored = decodeWindows1252(encodeWindows1252(buildPageHeader(other, 0)));
        const std::optional<AnswerScript> read = readAnswerScript(stored);
        ASSERT_TRUE(read) << other.toStdString();
        EXPECT_EQ(read->folder, other);
    }
    EXPECT_TRUE(buildPageHeader(QStringLiteral(u"C:\\Gu\u00EDas\\"), 0)
                    .contains(QStringLiteral(u"\"C:\\\\Gu\u00EDas\\\\\",")));
}

TEST(ScriptHost, LocatesTheCodebaseIgnoringCase) {
    QTemporaryDir dir;
    QFile(dir.filePath(QStringLiteral("Respolt.cab"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(locateCodebase(dir.path(), QStringLiteral("Respolt.CAB")),
              dir.filePath(QStringLiteral("Respolt.cab")));
    EXPECT_TRUE(locateCodebase(dir.path(), QStringLiteral("Otro.cab")).isEmpty());
    EXPECT_TRUE(locateCodebase(dir.path(), QStringLiteral("../Respolt.cab")).isEmpty());
}

TEST(ScriptHost, RunsTheScriptThroughTheComponentWithTheTrimmedLetter) {
    ComponentSandbox sandbox;
    const QString folder = sandbox.dataFolder() + QStringLiteral("/Guía \"B\"/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::optional<AnswerScript> script = readAnswerScript(buildPageHeader(folder, 0));
    ASSERT_TRUE(script);

    // Not registered yet: the click reports that the answer could not be written.
    const ComponentOutcome unregistered = runAnswerScript(*script, QStringLiteral("A"));
    EXPECT_FALSE(unregistered.ok());
    EXPECT_FALSE(describe(unregistered.failure()).text.isEmpty());

    ASSERT_TRUE(registerComponentLibrary(QStringLiteral(TALVORO_RESPOLT_LIBRARY)).ok());
    ASSERT_TRUE(runAnswerScript(*script, QStringLiteral("  C ")).ok());
    EXPECT_EQ(fileBytes(folder + script->fileName), QByteArray("C\r\n"));
}

// Folder names a downloaded guide may carry: the stored answer page still leads the component
// to the folder itself, and the answer lands there.
TEST(ScriptHost, AnswersReachFoldersWithLineBreaksTabsAndBackslashes) {
    ComponentSandbox sandbox;
    ASSERT_TRUE(registerComponentLibrary(QStringLiteral(TALVORO_RESPOLT_LIBRARY)).ok());
    for (const QString& name :
         {QStringLiteral("Salto\nde l\u00EDnea"), QStringLiteral("Retorno\r\ny\ttab"),
          QStringLiteral("Barra\\inversa"), QStringLiteral("Dos\\\\barras\\"),
          QStringLiteral("\u4E2D\n\"q\"")}) {
        const QString folder = sandbox.dataFolder() + QLatin1Char('/') + name + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString stored = decodeWindows1252(encodeWindows1252(buildPageHeader(folder, 0)));
        EXPECT_EQ(stored.count(QLatin1Char('\n')),
                  buildPageHeader(QStringLiteral("/g/"), 0).count(QLatin1Char('\n')))
            << "the script keeps to its lines";
        const std::optional<AnswerScript> script = readAnswerScript(stored);
        ASSERT_TRUE(script) << name.toStdString();
        EXPECT_EQ(answerFilePath(*script), folder + script->fileName);
        const ComponentOutcome written = runAnswerScript(*script, QStringLiteral("B"));
        EXPECT_TRUE(written.ok()) << describe(written.failure()).text.toStdString();
        EXPECT_EQ(fileBytes(folder + script->fileName), QByteArray("B\r\n")) << name.toStdString();
    }
}

// The program runs its own answer page from the facts it made with the header, never reading the
// page back; they must be what a reader of the stored page gets, or a folder name would send the
// answer elsewhere than a stranger's copy of the same page does.
TEST(ScriptHost, KeptHeaderFactsAreWhatTheStoredPageSays) {
    for (const QString& folder :
         {QStringLiteral("/guias/Bio/"), QStringLiteral("/g/Bio \"uno\"/"),
          QStringLiteral("C:\\Gu\u00EDas\\Dos\\\\barras\\"), QStringLiteral("/g/Salto\nde\ttab/"),
          QStringLiteral(u"/home/\u674E/\u4E2D\u6587 \"q\"/\U0001F600/")}) {
        for (const qint16 number : {qint16(0), qint16(37)}) {
            const AnswerPageFacts kept = answerPageFacts(folder, number);
            const QString stored =
                decodeWindows1252(encodeWindows1252(buildPageHeader(folder, number)));
            const std::optional<AnswerScript> script = readAnswerScript(stored);
            const std::optional<PageObject> object = readPageObject(stored);
            ASSERT_TRUE(script && object) << folder.toStdString();
            EXPECT_EQ(kept.script.programmaticId, script->programmaticId);
            EXPECT_EQ(kept.script.method, script->method);
            EXPECT_EQ(kept.script.folder, script->folder) << folder.toStdString();
            EXPECT_EQ(kept.script.fileName, script->fileName);
            EXPECT_EQ(kept.object.classId, object->classId);
            EXPECT_EQ(kept.object.codebase, object->codebase);
            EXPECT_EQ(kept.object.version, object->version);
        }
    }
}
