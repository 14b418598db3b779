// The answer-writer component loaded from the built library, registered in a temporary
// registry and called through the component runtime.

#include "platform/ComponentRegistry.h"
#include "platform/ComponentRuntime.h"
#include "platform/PlatformTexts.h"
#include "platform/TextFile.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/QStringPrinter.h"

#include "RespoltIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

const QString kProgId = QStringLiteral("WriteFiles.WriteFile");

// A file that cannot be opened gives the same empty array as an empty file, so a comparison proves
// that the file exists only when the expected bytes are not empty.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Registers the built library before each test and gives it a guide folder of its own. The sandbox
// is a member, so it is in place before SetUp writes to the registry.
class AnswerWriter : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test calls a component that
        // was not registered.
        ASSERT_TRUE(registerComponentLibrary(QStringLiteral(TALVORO_RESPOLT_LIBRARY)).ok());
        // The final slash is needed: the component joins folder and name as they are, without
        // adding a separator.
        guideFolder = sandbox.dataFolder() + QStringLiteral("/Guia/");
        ASSERT_TRUE(QDir().mkpath(guideFolder));
    }

    // CreateAnswerFile(folder, name, answer); the folder as the method left it.
    ComponentOutcome createAnswerFile(QString& folder, const QString& name, const QString& answer) {
        // A new component for each call, so a test that calls twice cannot depend on something the
        // first object remembered.
        CreatedComponent created = createComponent(kProgId);
        if (!created) {
            return created.failure();
        }
        QStringList arguments{folder, name, answer};
        const ComponentOutcome result =
            created.value()->call(QStringLiteral("CreateAnswerFile"), arguments);
        // The call may change its arguments in the list. The folder is taken back even when the
        // call failed, which the backslash test relies on.
        folder = arguments.value(0);
        return result;
    }

    ComponentSandbox sandbox;
    QString guideFolder;
};

} // namespace

TEST_F(AnswerWriter, CollapsesDoubledBackslashesLeftToRightAndHandsThePathBack) {
    // Pairs are collapsed in one pass, and the result is not scanned again. Four backslashes are
    // two pairs and leave two; three are one pair and a single one, and also leave two.
    const struct {
        const char* given;
        const char* collapsed;
    } cases[] = {
        {R"(C:\\Guias\\Bio\\)", R"(C:\Guias\Bio\)"},
        {R"(C:\Guias\Bio\)", R"(C:\Guias\Bio\)"},
        {R"(a\\\\b)", R"(a\\b)"},
        {R"(a\\\b)", R"(a\\b)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Inside a folder that does not exist the call fails, but the cleaned path still comes
        // back, and nothing lands outside the test's own folder.
        const QString missing = guideFolder + QStringLiteral("no-existe/");
        QString folder = missing + QString::fromUtf8(c.given);
        EXPECT_FALSE(createAnswerFile(folder, QStringLiteral("answer1.dat"), QStringLiteral("A")));
        EXPECT_EQ(folder, missing + QString::fromUtf8(c.collapsed)) << c.given;
    }
}

TEST_F(AnswerWriter, DoubledAndSingleBackslashesWriteTheSameFile) {
    QString doubled = guideFolder + QStringLiteral(R"(Bio\\)");
    QString single = guideFolder + QStringLiteral(R"(Bio\)");
    // No folder "Bio" is created. Here the backslash is an ordinary character of a file name, so
    // the target is one file called "Bio\answer2.dat" directly inside the guide's folder.
    const QString target = guideFolder + QStringLiteral(R"(Bio\answer2.dat)");

    ASSERT_TRUE(createAnswerFile(doubled, QStringLiteral("answer2.dat"), QStringLiteral("B")).ok());
    EXPECT_EQ(fileBytes(target), QByteArray("B\r\n"));
    // Another letter than in the first call, so the bytes prove that this call too reached the
    // same file.
    ASSERT_TRUE(createAnswerFile(single, QStringLiteral("answer2.dat"), QStringLiteral("C")).ok());
    EXPECT_EQ(fileBytes(target), QByteArray("C\r\n"));
}

TEST_F(AnswerWriter, FolderWithoutTrailingSeparatorGluesTheNameOn) {
    // Without the final slash, "/Guias" and "answer3.dat" become "/Guiasanswer3.dat": the file
    // lands beside the would-be folder, not in it.
    QString folder = sandbox.dataFolder() + QStringLiteral("/Guias");
    ASSERT_TRUE(createAnswerFile(folder, QStringLiteral("answer3.dat"), QStringLiteral("D")).ok());
    EXPECT_EQ(fileBytes(sandbox.dataFolder() + QStringLiteral("/Guiasanswer3.dat")),
              QByteArray("D\r\n"));
}

TEST_F(AnswerWriter, EachCallRewritesTheFileWithOneLineInWindows1252) {
    const QString target = guideFolder + QStringLiteral("answer-1.dat");
    // An empty answer still writes its line ending. In the last row "ñ" and "€" take one byte
    // each, F1 and 80, where UTF-8 would need two and three.
    const struct {
        const char* answer;
        QByteArray bytes;
    } calls[] = {
        {"A", "A\r\n"},
        {"C", "C\r\n"}, // a second click leaves only the second letter
        {"", "\r\n"},
        {"ñ€", "\xF1\x80\r\n"},
    };
    for (const auto& c : calls) {
        // A fresh copy each time, because createAnswerFile overwrites its folder argument with the
        // path handed back.
        QString folder = guideFolder;
        ASSERT_TRUE(
            createAnswerFile(folder, QStringLiteral("answer-1.dat"), QString::fromUtf8(c.answer))
                .ok());
        EXPECT_EQ(fileBytes(target), c.bytes) << c.answer;
    }
}

// A guide may ship a link at an answer file's name: the click replaces the link, and the file it
// leads to stays as it was.
TEST_F(AnswerWriter, LinkAtTheAnswerNameIsReplacedNotWrittenThrough) {
    const QString outside = sandbox.dataFolder() + QStringLiteral("/secreto.txt");
    ASSERT_TRUE(writeTextBytes(outside, QStringLiteral("clave")));
    const QString target = guideFolder + QStringLiteral("answer4.dat");
    // A relative link is resolved from the folder that holds it, so "../secreto.txt" seen from the
    // guide's folder is the file written above.
    ASSERT_TRUE(QFile::link(QStringLiteral("../secreto.txt"), target));

    QString folder = guideFolder;
    ASSERT_TRUE(createAnswerFile(folder, QStringLiteral("answer4.dat"), QStringLiteral("E")).ok());

    EXPECT_EQ(fileBytes(outside), QByteArray("clave"));
    // Checked apart from the bytes: reading through a link that was still there would show the
    // content of the file it leads to.
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(fileBytes(target), QByteArray("E\r\n"));
}

// Three kinds of failure: a folder that does not exist, too few arguments, and a method the
// component does not have. Each comes back as a failed outcome, and the same object still answers
// a correct call afterwards.
TEST_F(AnswerWriter, RunTimeErrorsComeBackAsFailures) {
    QString missing = sandbox.dataFolder() + QStringLiteral("/no/existe/");
    const ComponentOutcome result =
        createAnswerFile(missing, QStringLiteral("answer1.dat"), QStringLiteral("A"));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(describe(result.failure()).text.contains(QStringLiteral("No se pudo crear")))
        << describe(result.failure()).text.toStdString();

    CreatedComponent created = createComponent(kProgId);
    ASSERT_TRUE(created);
    QStringList two{guideFolder, QStringLiteral("answer1.dat")};
    EXPECT_FALSE(created.value()->call(QStringLiteral("CreateAnswerFile"), two).ok());
    QStringList three{guideFolder, QStringLiteral("answer1.dat"), QStringLiteral("A")};
    EXPECT_FALSE(created.value()->call(QStringLiteral("DeleteEverything"), three).ok());
    // Method names are not case-sensitive, as in any automation call.
    EXPECT_TRUE(created.value()->call(QStringLiteral("createanswerfile"), three).ok());
}

TEST(ComponentRegistration, RegisterRecordsTheClassAndUnregisterRemovesIt) {
    // A sandbox of its own instead of the fixture, whose SetUp would already have registered the
    // library.
    ComponentSandbox sandbox;
    const QString library = QStringLiteral(TALVORO_RESPOLT_LIBRARY);
    // A record of some other component survives both operations.
    const QString foreign = QStringLiteral("class\t{1}\tOtra\tOtra.Clase\t1.0.0.0\t/x/otra.so");
    // The registry is written by hand before any registration, so its folder has to be made first.
    ASSERT_TRUE(QDir().mkpath(componentDataFolder()));
    ASSERT_TRUE(writeTextBytes(componentRegistryPath(), foreign + QStringLiteral("\r\n")));

    ASSERT_TRUE(registerComponentLibrary(library).ok());
    ASSERT_TRUE(registerComponentLibrary(library).ok()); // again: replaces, does not duplicate
    const std::optional<RegisteredClass> registered = findClassByProgrammaticId(kProgId);
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->classId, QString::fromLatin1(kRespoltClassId));
    EXPECT_EQ(registered->name, QStringLiteral("WriteFile"));
    EXPECT_EQ(registered->version, QStringLiteral("0.1.0.9"));
    EXPECT_EQ(registered->library, QFileInfo(library).canonicalFilePath());
    // The class is also found by an id written in lower case and without braces.
    EXPECT_TRUE(findClassById(QStringLiteral("239a6565-49b5-47a4-b70d-4add73e1fca2")));

    const QStringList lines = *readTextLines(componentRegistryPath());
    // The foreign record plus three of the library's own: its class, its type library and its
    // interface. Registering twice without replacing would give seven.
    EXPECT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.contains(foreign));
    EXPECT_TRUE(lines.contains(QStringLiteral("typelib\t{0B52F4DA-E7AE-48DD-B388-232087E3EE25}\t"
                                              "10.0\tWriteFiles\tWriteFiles Activex DLL\t") +
                               registered->library));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("interface\t{3A6BA902-A23B-447B-9055-2D095307F94E}\t"
                                      "_WriteFile\t{0B52F4DA-E7AE-48DD-B388-232087E3EE25}")));
    // Four line endings for four lines: the last line is ended too, so a record appended later
    // starts on its own line.
    EXPECT_EQ(fileBytes(componentRegistryPath()).count("\r\n"), 4);

    ASSERT_TRUE(unregisterComponentLibrary(library).ok());
    EXPECT_FALSE(findClassByProgrammaticId(kProgId));
    EXPECT_EQ(*readTextLines(componentRegistryPath()), QStringList{foreign});
    // With the record gone the component can no longer be created by name, even though the library
    // file is still on disk.
    CreatedComponent created = createComponent(kProgId);
    EXPECT_FALSE(created);
    EXPECT_TRUE(describe(created.failure()).text.contains(QStringLiteral("no está instalado")));
}

TEST(ComponentRegistration, MissingLibraryIsReportedNotFatal) {
    ComponentSandbox sandbox;
    EXPECT_FALSE(registerComponentLibrary(sandbox.dataFolder() + QStringLiteral("/nada.so")).ok());
}

// The installed version is written with dots and the wanted one with commas. Compared as text,
// "0.10" would sort before "0.9"; by number 10 is greater. Parts left out count as zero, so "0.1"
// satisfies "0,1,0,0", while an empty version does not reach "0,1,0,2".
TEST(ComponentRegistration, VersionsCompareNumericallyPartByPart) {
    const struct {
        const char* version;
        const char* wanted;
        bool atLeast;
    } cases[] = {
        {"0.1.0.9", "0,1,0,2", true},  {"0.1.0.2", "0,1,0,2", true}, {"0.1.0.1", "0,1,0,2", false},
        {"0.10.0.0", "0,9,9,9", true}, {"0.1", "0,1,0,0", true},     {"", "0,1,0,2", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(versionAtLeast(QString::fromUtf8(c.version), QString::fromUtf8(c.wanted)),
                  c.atLeast)
            << c.version << " >= " << c.wanted;
    }
}
