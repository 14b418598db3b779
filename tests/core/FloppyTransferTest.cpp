/*
 * Copies exam sessions between a program folder and a removable volume, in both directions, with
 * two temporary folders as the disks. The drives, messages and progress display are fakes, so free
 * space is whatever a test states and has nothing to do with the real disk. Each copy test first
 * prepares the files, the drives and the model, then runs a copy and hands its outcome to
 * tellCopy, which shows any message and returns whether the copy counts as done. After that the
 * tests compare the files that arrived, the messages, the recorded progress and, for copies from
 * the floppy, the folder the model now points to.
 */
#include "sessions/FloppyTransfer.h"

#include "sessions/SessionTexts.h"
#include "tests/support/Fakes.h"
#include "tests/support/SessionFakes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace talvoro;

namespace {

// A program folder with one guide and a removable volume, both temporary folders.
class FloppyTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ExamModel& model = exam.context.model;
        model.appFolder = program.path();
        // The trailing slash matters: file names are appended directly to this folder throughout
        // the tests.
        model.guideFolder = program.path() + QStringLiteral("/MisGuias/guia1/");
        // Ten bytes each, which makes sizes easy to add up. The extensions vary in case and length
        // on purpose, and the last two names are of kinds a session copy must neither count nor
        // take.
        for (const char* name : {"repaso.kse", "otra.kse", "p1.htm", "p2.html", "f1.PNG", "f2.png",
                                 "f3.jpg", "guia.kgu", "answer3.dat"}) {
            put(model.guideFolder + QString::fromLatin1(name), 10);
        }
    }
    // Creates the folders on the way and replaces an existing file's content. A failed assertion
    // leaves only this helper, and the calling test goes on.
    static void put(const QString& path, int bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    }
    // Sorted by name, not in the order of copying. Folders are left out, and a folder that does
    // not exist gives an empty list.
    QStringList floppyFiles() const {
        return QDir(floppy.path() + QStringLiteral("/MisGuias/guia1")).entryList(QDir::Files);
    }
    TransferPorts ports() { return {drives, progress}; }

    QTemporaryDir program;
    QTemporaryDir floppy;
    FakeExam exam;
    FakeDrives drives;
    // Built from the exam's model, so it must stay declared after exam: members are initialised in
    // the order of their declaration.
    RecordingCopyProgress progress{exam.context.model};
};

TEST_F(FloppyTransferTest, MeasuresSessionsPagesAndPicturesInAnyCase) {
    // Starting from values other than zero shows that the function adds to the totals it is given.
    // Two sessions, two pages and three pictures make 7 files and 70 bytes.
    qint64 bytes = 5;
    qint16 count = 1;
    measureSessionFiles(exam.context.model.guideFolder, bytes, count);
    EXPECT_EQ(count, 1 + 7);
    EXPECT_EQ(bytes, 5 + 70);
}

TEST_F(FloppyTransferTest, CopiesTheChosenSessionWithPagesAndEveryPicture) {
    // A fixed disk with plenty of room stands first in the list, so the copy has to pass over it
    // to reach the removable one.
    drives.list.append({QStringLiteral("/"), false, true, qint64(1) << 40});
    drives.addRemovable(floppy.path(), 1000);
    // Three bytes against the ten of the new page, so the size alone tells which of the two is
    // there afterwards.
    put(floppy.path() + QStringLiteral("/MisGuias/guia1/p1.htm"), 3);

    EXPECT_TRUE(tellCopy(exam.messages,
                         copySessionToFloppy(exam.context, ports(), QStringLiteral("repaso"))));

    EXPECT_EQ(floppyFiles(),
              QStringList({QStringLiteral("f1.PNG"), QStringLiteral("f2.png"),
                           QStringLiteral("f3.jpg"), QStringLiteral("p1.htm"),
                           QStringLiteral("p2.html"), QStringLiteral("repaso.kse")}));
    EXPECT_EQ(QFileInfo(floppy.path() + QStringLiteral("/MisGuias/guia1/p1.htm")).size(), 10)
        << "a file of the same name is replaced";
    // The maximum equals the 7 files that measureSessionFiles finds in this folder, "otra.kse"
    // included, while the counters end at 5, because the session file is copied without a progress
    // step.
    EXPECT_EQ(progress.maximum, 7);
    // This is the order of copying: pages first, then pictures.
    EXPECT_EQ(progress.files, QStringList({QStringLiteral("p1.htm"), QStringLiteral("p2.html"),
                                           QStringLiteral("f1.PNG"), QStringLiteral("f2.png"),
                                           QStringLiteral("f3.jpg")}));
    EXPECT_EQ(progress.counters, QVector<int>({1, 2, 3, 4, 5}));
    EXPECT_TRUE(progress.closed);
    EXPECT_TRUE(exam.messages.shown.isEmpty());
}

TEST_F(FloppyTransferTest, RefusesWithoutRoomOrWithoutARemovableDrive) {
    // The first three cases offer no usable removable drive: none at all, only a fixed one, and a
    // removable one whose second flag is false. In the last, the six files to copy take 60 bytes
    // and 60 are free, which is refused because there must be more room than that.
    const struct {
        QVector<DriveInfo> drives;
        QString message;
    } cases[] = {
        {{}, SessionTexts::insertFloppy},
        {{{QStringLiteral("/"), false, true, qint64(1) << 40}}, SessionTexts::insertFloppy},
        {{{floppy.path(), true, false, 0}}, SessionTexts::insertFloppy},
        {{{floppy.path(), true, true, 60}}, SessionTexts::floppyFull}, // exactly the size
    };
    for (const auto& c : cases) {
        drives.list = c.drives;
        // The fake keeps the messages of earlier rounds, so they are cleared before each case.
        exam.messages.shown.clear();
        EXPECT_FALSE(tellCopy(
            exam.messages, copySessionToFloppy(exam.context, ports(), QStringLiteral("repaso"))));
        EXPECT_EQ(exam.messages.texts(), QStringList({c.message}));
        // A refusal comes before anything visible happens: no progress display is opened and no
        // folder is created on the drive.
        EXPECT_FALSE(progress.opened);
        EXPECT_FALSE(QDir(floppy.path() + QStringLiteral("/MisGuias")).exists());
    }
}

TEST_F(FloppyTransferTest, CancelDuringThePagesSkipsTheRest) {
    drives.addRemovable(floppy.path(), 1000);
    // The cancel arrives at the first event pass, when the session file and the first page are
    // already copied. These two stay on the floppy; the second page and the pictures are not
    // copied.
    progress.cancelOnEventPass = 1;
    EXPECT_TRUE(tellCopy(exam.messages,
                         copySessionToFloppy(exam.context, ports(), QStringLiteral("repaso"))))
        << "a cancelled copy still counts as done";
    EXPECT_EQ(floppyFiles(), QStringList({QStringLiteral("p1.htm"), QStringLiteral("repaso.kse")}));
    EXPECT_EQ(progress.eventPasses, 1);
    EXPECT_TRUE(progress.closed);
}

TEST_F(FloppyTransferTest, CopyFromTheFloppyGoesIntoTheProgramFolder) {
    ExamModel& model = exam.context.model;
    // A guide other than the current one, so the test can see the model move to the new folder.
    const QString source = floppy.path() + QStringLiteral("/MisGuias/guia2/");
    put(source + QStringLiteral("viaje.kse"), 7);
    put(source + QStringLiteral("p9.htm"), 7);
    model.sessionList = {{source, {QStringLiteral("viaje.kse")}}};
    // Two files of 7 bytes need 14, so 15 is the smallest free space that lets the copy through.
    drives.hardDiskFree = 15;

    EXPECT_TRUE(tellCopy(exam.messages, copyDialogSessionFromFloppy(exam.context, ports(), 0)));

    // The free space is asked for once, and for the program folder, since that is the disk the
    // files go to.
    EXPECT_EQ(drives.askedFreeAt, QStringList({model.appFolder}));
    EXPECT_EQ(model.guideFolder, program.path() + QStringLiteral("/MisGuias/guia2/"));
    EXPECT_EQ(model.guideFileName, QStringLiteral("viaje.kse"));
    EXPECT_EQ(QDir(model.guideFolder).entryList(QDir::Files),
              QStringList({QStringLiteral("p9.htm"), QStringLiteral("viaje.kse")}));
}

TEST_F(FloppyTransferTest, HardDiskWithExactlyTheSizeFreeIsRefused) {
    ExamModel& model = exam.context.model;
    const QString source = floppy.path() + QStringLiteral("/MisGuias/guia2/");
    put(source + QStringLiteral("viaje.kse"), 7);
    // The startup copy takes its index into this list, whereas the dialog copy uses sessionList.
    model.startupSessionList = {{source, {QStringLiteral("viaje.kse")}}};
    // Equal to the one file's 7 bytes. As on the floppy, an exact fit is refused.
    drives.hardDiskFree = 7;
    const QString folderBefore = model.guideFolder;

    EXPECT_FALSE(tellCopy(exam.messages, copyStartupSessionFromFloppy(exam.context, ports(), 0)));

    EXPECT_EQ(exam.messages.texts(), QStringList({SessionTexts::hardDiskFull}));
    // The model moves to the new folder only when the copy goes ahead; after a refusal it still
    // points to the guide that was there.
    EXPECT_EQ(model.guideFolder, folderBefore);
    EXPECT_FALSE(QDir(program.path() + QStringLiteral("/MisGuias/guia2")).exists());
}

TEST_F(FloppyTransferTest, CopyThatFailsPartWayStopsAndKeepsWhatWasCopied) {
    drives.addRemovable(floppy.path(), 1000);
    // A folder where the second page should go makes that copy fail, as a pulled stick would.
    QDir().mkpath(floppy.path() + QStringLiteral("/MisGuias/guia1/p2.html"));

    EXPECT_FALSE(tellCopy(exam.messages,
                          copySessionToFloppy(exam.context, ports(), QStringLiteral("repaso"))));

    // The session and the first page went before the failure and are not taken back. The pictures
    // come after the pages, so none was tried. The folder "p2.html" does not appear because only
    // files are listed.
    EXPECT_EQ(floppyFiles(), QStringList({QStringLiteral("p1.htm"), QStringLiteral("repaso.kse")}));
    ASSERT_EQ(exam.messages.shown.size(), 1);
    EXPECT_TRUE(exam.messages.shown[0].text.contains(QStringLiteral("p2.html")));
    EXPECT_TRUE(progress.closed);
}

TEST_F(FloppyTransferTest, MarksTravelWithTheirSessionAndStaleOnesAreDropped) {
    drives.addRemovable(floppy.path(), 1000);
    ExamModel& model = exam.context.model;
    // The marks, the place, the work the session belongs to, its way and its doubts travel the
    // same way.
    const QStringList sidecars = {QStringLiteral("repaso.marcas"), QStringLiteral("repaso.lugar"),
                                  QStringLiteral("repaso.intento"), QStringLiteral("repaso.modo"),
                                  QStringLiteral("repaso.dudas")};
    for (const QString& name : sidecars) {
        // These stay on the hard disk after the first copy, so they are the stale files when the
        // session comes back.
        put(model.guideFolder + name, 4);
    }

    EXPECT_TRUE(tellCopy(exam.messages,
                         copySessionToFloppy(exam.context, ports(), QStringLiteral("repaso"))));
    for (const QString& name : sidecars) {
        EXPECT_TRUE(floppyFiles().contains(name)) << name.toStdString();
    }

    // Back from the floppy: the hard disk's own files of that name belong to another save.
    const QString source = floppy.path() + QStringLiteral("/MisGuias/guia1/");
    // Only the floppy's copies are removed, so the session returns to the same folder without any
    // of these files. Those still on the hard disk must then go too, or they would be taken as
    // belonging to the session just copied.
    for (const QString& name : sidecars) {
        QFile::remove(source + name);
    }
    model.sessionList = {{source, {QStringLiteral("repaso.kse")}}};
    drives.hardDiskFree = qint64(1) << 30;
    EXPECT_TRUE(tellCopy(exam.messages, copyDialogSessionFromFloppy(exam.context, ports(), 0)));

    for (const QString& name : sidecars) {
        EXPECT_FALSE(QFileInfo::exists(model.guideFolder + name)) << name.toStdString();
    }
    EXPECT_TRUE(exam.messages.shown.isEmpty());
}

// Links and pipes among the files a copy takes are never read: the copy goes on without them and
// names them once it is done. A link or pipe in place of the session stops the copy before it
// starts, and so does a folder on the drive that leads off it.
TEST_F(FloppyTransferTest, LinksAndPipesAreLeftOutAndNamed) {
    drives.addRemovable(floppy.path(), 1000);
    ExamModel& model = exam.context.model;
    // Stands for a place outside both disks. The links below lead here, and its one file must be
    // neither copied nor joined by others.
    QTemporaryDir home;
    const QString key = home.filePath(QStringLiteral("id_rsa"));
    put(key, 3);
    // Puts a link to the key at the given name, first removing any file there, because a link
    // cannot be created over an existing name.
    const auto link = [&](const char* name) {
        QFile::remove(model.guideFolder + QLatin1String(name));
        ASSERT_TRUE(QFile::link(key, model.guideFolder + QLatin1String(name)));
    };
    link("p1.htm");
    link("repaso.marcas");
    QFile::remove(model.guideFolder + QStringLiteral("f1.PNG"));
    // Nothing ever writes to this pipe, so a copy that opened it for reading in the usual way
    // would wait forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(model.guideFolder + QStringLiteral("f1.PNG")), 0600), 0);

    qint64 bytes = 0;
    qint16 count = 0;
    measureSessionFiles(model.guideFolder, bytes, count);
    // The usual 7 files less the linked page and the pipe.
    EXPECT_EQ(count, 5) << "only plain files are counted";
    EXPECT_TRUE(tellCopy(exam.messages,
                         copySessionToFloppy(exam.context, ports(), QStringLiteral("repaso"))));
    EXPECT_EQ(floppyFiles(),
              QStringList({QStringLiteral("f2.png"), QStringLiteral("f3.jpg"),
                           QStringLiteral("p2.html"), QStringLiteral("repaso.kse")}));
    // Files left out do not advance the counter: one page and two pictures remain.
    EXPECT_EQ(progress.counters, QVector<int>({1, 2, 3}));
    // The names follow the order of copying: marks, then pages, then pictures.
    EXPECT_EQ(exam.messages.texts(), QStringList{SessionTexts::filesSkipped.arg(
                                         QStringLiteral("repaso.marcas\r\np1.htm\r\nf1.PNG"))});

    exam.messages.shown.clear();
    // The message has the same form as after the finished copy above, so the false result is what
    // tells the two apart.
    link("repaso.kse");
    EXPECT_FALSE(tellCopy(exam.messages,
                          copySessionToFloppy(exam.context, ports(), QStringLiteral("repaso"))));
    EXPECT_EQ(exam.messages.texts(),
              QStringList{SessionTexts::filesSkipped.arg(QStringLiteral("repaso.kse"))});

    exam.messages.shown.clear();
    QDir(floppy.path() + QStringLiteral("/MisGuias")).removeRecursively();
    // The drive's own folder now leads to the outside folder. The other session is used because
    // "repaso.kse" is itself a link by now and would stop the copy for that reason first.
    ASSERT_TRUE(QFile::link(home.path(), floppy.path() + QStringLiteral("/MisGuias")));
    EXPECT_FALSE(tellCopy(exam.messages,
                          copySessionToFloppy(exam.context, ports(), QStringLiteral("otra"))));
    ASSERT_EQ(exam.messages.shown.size(), 1);
    EXPECT_TRUE(exam.messages.shown[0].text.startsWith(QStringLiteral("No se copió nada")));
    // Shows that no file was written through the linked folder.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("id_rsa")});
}

} // namespace
