#include "shell/ProgramFolders.h"

#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// An installed tree (<root>/bin beside <root>/share/talvoro with two shipped guides) and an
// empty data home.
class InstalledTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid() && home.isValid());
        QDir().mkpath(bin());
        put(shipped() + "/MisGuias/Alfa/alfa.kgu", "shipped alfa");
        put(shipped() + "/MisGuias/Alfa/dibujos/uno.htm", "picture");
        put(shipped() + "/MisGuias/Beta/beta.kgu", "shipped beta");
        QFile::setPermissions(shipped() + "/MisGuias/Beta/beta.kgu", QFile::ReadOwner);
    }
    static void put(const QString& path, const char* line) {
        QDir().mkpath(QFileInfo(path).path());
        writeLines(path, {line});
    }
    QString bin() const { return root.path() + "/bin"; }
    QString shipped() const { return root.path() + "/share/talvoro"; }
    QString guides() const { return home.path() + "/Talvoro/MisGuias"; }
    ProgramFolders installed() const { return locateProgramFolders(bin(), home.path()); }

    QTemporaryDir root;
    QTemporaryDir home;
};

TEST_F(InstalledTreeTest, TheExecutablesFolderDecidesHowTheProgramRuns) {
    const ProgramFolders folders = installed();
    EXPECT_TRUE(folders.installed);
    EXPECT_EQ(folders.shipped, shipped());
    EXPECT_EQ(folders.writable, home.path() + "/Talvoro");

    // A program folder holds its own guides and writes beside them, even with a share/ nearby.
    QDir().mkpath(bin() + "/MisGuias");
    const ProgramFolders own = locateProgramFolders(bin(), home.path());
    EXPECT_FALSE(own.installed);
    EXPECT_EQ(own.shipped, bin());
    EXPECT_EQ(own.writable, bin());

    // With nothing installed beside it the executable's folder stays the program folder, so
    // the guide list says there is no guide instead of pointing at a folder that does not exist.
    EXPECT_FALSE(locateProgramFolders(home.path(), home.path()).installed);
}

TEST_F(InstalledTreeTest, CopiesTheShippedGuidesWritableAndKeepsTheStudentsOwn) {
    const ProgramFolders folders = installed();
    ASSERT_TRUE(prepareWritableFolder(folders));

    EXPECT_EQ(readWhole(guides() + "/Alfa/alfa.kgu"), "shipped alfa\r\n");
    EXPECT_EQ(readWhole(guides() + "/Alfa/dibujos/uno.htm"), "picture\r\n");
    EXPECT_TRUE(QFile::permissions(guides() + "/Beta/beta.kgu") & QFile::WriteOwner);
    EXPECT_EQ(QDir(guides()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Alfa", "Beta"}));

    // The student changes a guide and deletes another; a new release ships one more file in the
    // changed guide. The next start brings back only the deleted guide, whole.
    put(guides() + "/Alfa/alfa.kgu", "student alfa");
    QDir(guides() + "/Beta").removeRecursively();
    put(shipped() + "/MisGuias/Alfa/nueva.htm", "new");
    ASSERT_TRUE(prepareWritableFolder(folders));

    EXPECT_EQ(readWhole(guides() + "/Alfa/alfa.kgu"), "student alfa\r\n");
    EXPECT_FALSE(QFile::exists(guides() + "/Alfa/nueva.htm"));
    EXPECT_EQ(readWhole(guides() + "/Beta/beta.kgu"), "shipped beta\r\n");
}

TEST_F(InstalledTreeTest, AnInterruptedCopyIsMadeAgainWhole) {
    // A start that ended while copying Beta left its hidden partial copy behind.
    put(guides() + "/.Beta.copia/a-medias.kgu", "partial");

    ASSERT_TRUE(prepareWritableFolder(installed()));

    EXPECT_EQ(QDir(guides()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Alfa", "Beta"}));
    EXPECT_EQ(QDir(guides() + "/Beta").entryList(QDir::Files), QStringList({"beta.kgu"}));
}

TEST_F(InstalledTreeTest, AFolderThatCannotBeMadeIsNamedWithItsReason) {
    // A file where the data folder should be.
    put(home.path() + "/Talvoro", "not a folder");

    const Outcome<FolderFailure> prepared = prepareWritableFolder(installed());

    ASSERT_FALSE(prepared);
    EXPECT_EQ(prepared.failure().subject, home.path() + "/Talvoro");
    const QString message = writableFolderMessage(prepared.failure());
    EXPECT_TRUE(message.contains(home.path() + "/Talvoro\n")) << message.toStdString();
    EXPECT_TRUE(message.contains("hay un archivo que no es una carpeta")) << message.toStdString();
}

TEST_F(InstalledTreeTest, AProgramFolderIsLeftAsItIs) {
    QDir().mkpath(bin() + "/MisGuias");

    EXPECT_TRUE(prepareWritableFolder(locateProgramFolders(bin(), home.path())));
    EXPECT_FALSE(QFile::exists(home.path() + "/Talvoro"));
}

} // namespace
