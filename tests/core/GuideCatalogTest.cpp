/*
 * Checks how guides are found below MisGuias, put in order, chosen and remembered between runs,
 * and how the start values of a session are restored. The fixture builds a program folder on disk;
 * findGuides then fills model.guideCatalog, and selectGuide and defaultGuideChoice work with
 * positions counted across the folders of that catalogue. A position therefore has a meaning only
 * for the catalogue it was taken from. The later tests cover the remembered guide, folders that
 * cannot be written into, and the advice given about them.
 */
#include "shell/GuideCatalog.h"
#include "shell/LastGuide.h"
#include "shell/ShellTexts.h"

#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace talvoro;

namespace {

// A program folder whose MisGuias holds the given files (paths relative to MisGuias).
class CatalogTest : public ::testing::Test {
protected:
    // Without a temporary folder nothing below has a meaning, so a fatal check stops the test
    // before its body runs.
    void SetUp() override {
        ASSERT_TRUE(program.isValid());
        model.appFolder = program.path();
    }
    // Folders come into being through the paths of their files, so a folder without guides needs a
    // file of another kind, such as notas.txt. The single line written is no complete guide, which
    // is enough because findGuides lists these files all the same.
    void addFiles(const QStringList& relativePaths) {
        for (const QString& path : relativePaths) {
            const QString full = guides() + path;
            QDir().mkpath(QFileInfo(full).path());
            writeLines(full, {"0\t0\t0"});
        }
    }
    // Ends in a slash, as the folders in the catalogue do, so names are appended directly.
    QString guides() const { return program.path() + QStringLiteral("/MisGuias/"); }

    QTemporaryDir program;
    ExamModel model;
};

TEST_F(CatalogTest, ListsGuidesFolderByFolderSkippingEmptyFoldersAndDeeperOnes) {
    addFiles({"Beta/g.kgu", "Alfa/z.kgu", "Alfa/g.kgu", "Alfa/notas.txt", "Ciencias/sub/hondo.kgu",
              "Delta/nada.txt"});

    const QStringList names = findGuides(model);

    EXPECT_EQ(names, QStringList({"g.kgu", "z.kgu", "g.kgu"}));
    ASSERT_EQ(tableCount(model.guideCatalog), 4); // Alfa, Beta, Ciencias, Delta
    // The table has one spare entry after its four folders, and each file list checked here
    // likewise ends in an empty name. tableCount leaves the spare entry out; size() does not.
    EXPECT_EQ(model.guideCatalog.size(), 5);
    EXPECT_EQ(model.guideCatalog[0].folder, guides() + "Alfa/");
    EXPECT_EQ(model.guideCatalog[0].files, QStringList({"g.kgu", "z.kgu", ""}));
    // Ciencias holds a guide only one level deeper, so it keeps its place in the catalogue with no
    // file of its own.
    EXPECT_EQ(model.guideCatalog[2].files, QStringList({""}));
    EXPECT_EQ(guideListEntries(model.guideCatalog), names);

    // Two entries of the same name are told apart by their position only.
    const struct {
        int choice;
        QString folder;
        QString file;
    } choices[] = {{0, "Alfa/", "g.kgu"}, {1, "Alfa/", "z.kgu"}, {2, "Beta/", "g.kgu"}};
    for (const auto& c : choices) {
        // Positions run on from one folder to the next: Alfa takes 0 and 1, so 2 is the first
        // guide of Beta.
        selectGuide(model, c.choice);
        EXPECT_EQ(model.guideFolder, guides() + c.folder) << c.choice;
        EXPECT_EQ(model.guideFileName, c.file) << c.choice;
    }
    // Three guides give the positions 0 to 2. A choice of 3 is past the end and leaves the folder
    // of the previous choice, Beta, in place.
    selectGuide(model, 3);
    EXPECT_EQ(model.guideFolder, guides() + "Beta/");
}

// A retake or a day's review follows the guide it was made from and is offered only when nothing
// else is there; the guide last used is offered first.
TEST_F(CatalogTest, MadeGuidesFollowTheirGuideAndTheLastGuideUsedIsOfferedFirst) {
    addFiles({"Alfa/Suma - repaso del día.kgu", "Alfa/Suma - repaso.kgu", "Alfa/Suma.kgu",
              "Alfa/Resta - repaso.kgu", "Alfa/Suma - repaso - repaso.kgu", "Alfa/Zeta.kgu",
              "Beta/Zeta.kgu", "Gamma/Solo - repaso del día.kgu"});
    const QStringList names = findGuides(model);
    // Resta - repaso.kgu has no Resta.kgu beside it, so it comes after Zeta.kgu, the last own
    // guide of Alfa. Alfa thus fills positions 0 to 5, which puts the Zeta.kgu of Beta at 6.
    EXPECT_EQ(names, QStringList({"Suma.kgu", "Suma - repaso - repaso.kgu",
                                  "Suma - repaso del día.kgu", "Suma - repaso.kgu", "Zeta.kgu",
                                  "Resta - repaso.kgu", "Zeta.kgu", "Solo - repaso del día.kgu"}))
        << "a guide whose own is gone comes last in its folder";

    const struct {
        const char* what;
        std::optional<GuidePlace> last;
        int choice;
    } cases[] = {
        {"nothing remembered: the first own guide", std::nullopt, 0},
        {"the guide last used", GuidePlace{"Beta", "Zeta.kgu"}, 6},
        {"a guide of that name in another folder is another guide", GuidePlace{"Alfa", "Zeta.kgu"},
         4},
        {"a made guide is never offered first", GuidePlace{"Alfa", "Suma - repaso.kgu"}, 0},
        {"a guide no longer there", GuidePlace{"Beta", "Borrada.kgu"}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(defaultGuideChoice(model.guideCatalog, c.last), c.choice) << c.what;
    }
    // The literal repeats the shape findGuides builds: an empty name closes the file list and an
    // empty entry closes the table.
    QVector<GuideFolderEntry> onlyMade = {{guides() + "Gamma/", {"Solo - repaso del día.kgu", ""}},
                                          {}};
    EXPECT_EQ(defaultGuideChoice(onlyMade, std::nullopt), 0) << "when nothing else is there";
    EXPECT_EQ(defaultGuideChoice({{}}, std::nullopt), -1);
}

// Kept in the data folder; a made guide is kept as its own guide, a damaged file is no choice.
TEST_F(CatalogTest, TheLastGuideIsRememberedInTheDataFolder) {
    const QString data = program.path();
    EXPECT_FALSE(lastGuide(data)) << "nothing yet";
    // Three things change on the way to the file: only the last part of the folder path is kept,
    // the tab inside it is written as a backslash and a t so that it cannot split the columns, and
    // the review is stored under its own guide, Suma.kgu.
    ASSERT_TRUE(rememberLastGuide(data, guides() + "Mis\tguías/", "Suma - repaso del día.kgu"));
    EXPECT_EQ(readWhole(data + "/ultima-guia.txt"),
              QStringLiteral("Carpeta\tGuía\r\nMis\\tguías\tSuma.kgu\r\n"));
    EXPECT_EQ(lastGuide(data), (GuidePlace{"Mis\tguías", "Suma.kgu"}));

    // In order: a missing column, a missing heading line, a column too many, an empty folder name,
    // and a backslash that starts no complete escape.
    const QStringList damaged[] = {{"Carpeta\tGuía", "Alfa"},
                                   {"Alfa\tSuma.kgu"},
                                   {"Carpeta\tGuía", "Alfa\tSuma.kgu\tmás"},
                                   {"Carpeta\tGuía", "\tSuma.kgu"},
                                   {"Carpeta\tGuía", "Alfa\\\tSuma.kgu"}};
    for (const QStringList& lines : damaged) {
        writeLines(data + "/ultima-guia.txt", lines);
        EXPECT_FALSE(lastGuide(data)) << lines.join('|').toStdString();
    }
}

// The flow tells the student (see StartupFlowTest) and stays where it is.
TEST_F(CatalogTest, NoGuideAnywhereGivesAnEmptyList) {
    // The first layout adds nothing, so MisGuias does not even exist; the second has a folder
    // without a guide. The order matters because the files of one round stay for the next.
    const QStringList layouts[] = {{}, {"Vacia/leeme.txt"}};
    for (const QStringList& files : layouts) {
        addFiles(files);
        EXPECT_TRUE(findGuides(model).isEmpty());
    }
}

TEST_F(CatalogTest, ResetSessionStatePutsTheStartValuesBack) {
    model.totalPoints = 40;
    model.hasParents = true;
    model.answerFileNumber = 7;
    model.cabCopied = true;
    model.cabRemovalPending = true;
    // The directory is noted before the call and put back straight after it, so that even a
    // failing run leaves the later tests where they expect to be.
    const QString before = QDir::currentPath();

    const QString shipped = QStringLiteral("/opt/talvoro/share/talvoro");
    resetSessionState(model, {shipped, program.path(), true});
    const QString current = QDir::currentPath();
    QDir::setCurrent(before);

    EXPECT_EQ(model.totalPoints, 0);
    EXPECT_FALSE(model.hasParents);
    EXPECT_EQ(model.answerFileNumber, 0);
    EXPECT_FALSE(model.cabCopied);
    EXPECT_FALSE(model.cabRemovalPending);
    EXPECT_EQ(model.appFolder, program.path());
    EXPECT_EQ(model.shippedFolder, shipped);
    EXPECT_EQ(model.helpFile, shipped + "/ayuda/VODODUZIZAVEVURAD.hlp");
    EXPECT_EQ(current, before) << "the program never changes its current directory";
}

TEST_F(CatalogTest, UnwritableGuideFoldersAreNamed) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not restrict the superuser";
    }
    addFiles({"Abierta/a.kgu", "Cerrada/c.kgu"});
    // Read and execute rights still let the folder be listed, but no file can be created in it.
    // The write right comes back before the checks, since the temporary folder could not be
    // emptied without it.
    QFile::setPermissions(guides() + "Cerrada", QFile::ReadOwner | QFile::ExeOwner);

    const QStringList folders = unwritableGuideFolders(program.path());
    QFile::setPermissions(guides() + "Cerrada",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(folders, QStringList({guides() + "Cerrada/"}));
    EXPECT_TRUE(unwritableFoldersMessage(folders, false).contains(guides() + "Cerrada/"));
}

// Installing elsewhere is no advice for a program already installed.
TEST(UnwritableFoldersMessage, AdvisesWhatFitsTheWayTheProgramRuns) {
    const QStringList folders = {QStringLiteral("/datos/MisGuias/Cerrada/")};
    // The advice on permissions must appear in both cases; the one about a folder of one's own
    // only when the program is not installed.
    for (const bool installed : {false, true}) {
        const QString message = unwritableFoldersMessage(folders, installed);
        EXPECT_TRUE(message.contains(folders.first()));
        EXPECT_TRUE(message.contains(QStringLiteral("Dé permiso de escritura")));
        EXPECT_EQ(message.contains(QStringLiteral("carpeta propia")), !installed);
    }
}

} // namespace
