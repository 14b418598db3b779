// Every way the program reads a file, with something other than a plain file at the name: a
// link is never followed, a pipe never waited on, a device never opened, and the refusal names
// the file.

#include "platform/FileReading.h"
#include "platform/FileCopy.h"
#include "platform/FolderCopy.h"
#include "platform/PlatformTexts.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace talvoro;

namespace {

const QByteArray kOutsideBytes = "clave privada\r\n";

// Three separate folders: the names under test lie in folder, the targets of the links in outside,
// and what gets copied goes to copies. Bytes from outside appearing in a result would mean that a
// link had been followed.
class FileReading : public ::testing::Test {
protected:
    void SetUp() override {
        outsideFile = outside.filePath(QStringLiteral("id_rsa"));
        ASSERT_TRUE(writeBytesAtomically(outsideFile, kOutsideBytes));
    }
    QString at(const char* name) const { return folder.filePath(QLatin1String(name)); }

    QTemporaryDir folder;
    QTemporaryDir outside;
    QTemporaryDir copies;
    QString outsideFile;
};

TEST_F(FileReading, OnlyAPlainFileAtTheNameIsReadOrCopied) {
    // A relative target is resolved from the folder of the link. Both temporary folders share a
    // parent, so one step up and the other folder's name reach the real file.
    const QString relative =
        QStringLiteral("../") + QFileInfo(outside.path()).fileName() + QStringLiteral("/id_rsa");
    // Each make puts its kind of entry at the path and returns whether that worked, so a failed
    // setup is not taken for a refusal. The missing case creates nothing. Opening the pipe to read
    // would block, as nothing ever writes to it.
    const struct {
        const char* name;
        std::function<bool(const QString& path)> make;
        ReadFailure failure;
    } cases[] = {
        {"plain.htm", [](const QString& p) { return writeBytesAtomically(p, kOutsideBytes).ok(); },
         ReadFailure::None},
        {"missing.htm", [](const QString&) { return true; }, ReadFailure::Missing},
        {"link.htm", [&](const QString& p) { return QFile::link(outsideFile, p); },
         ReadFailure::Link},
        {"relative.htm", [&](const QString& p) { return QFile::link(relative, p); },
         ReadFailure::Link},
        {"dangling.htm", [&](const QString& p) { return QFile::link(outside.filePath("nada"), p); },
         ReadFailure::Link},
        {"folder-link.htm", [&](const QString& p) { return QFile::link(outside.path(), p); },
         ReadFailure::Link},
        {"pipe.htm", [](const QString& p) { return ::mkfifo(QFile::encodeName(p), 0600) == 0; },
         ReadFailure::NotPlainFile},
        {"folder.htm", [](const QString& p) { return QDir().mkpath(p); },
         ReadFailure::NotPlainFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = at(c.name);
        ASSERT_TRUE(c.make(path));
        const bool plain = c.failure == ReadFailure::None;

        // Each reader must give the same verdict on the path. The bytes are compared too, so a
        // failure may not carry any content with it.
        const FileBytes read = readPlainFile(path);
        EXPECT_EQ(read.ok() ? ReadFailure::None : read.failure().kind, c.failure);
        EXPECT_EQ(read.value_or(QByteArray()), plain ? kOutsideBytes : QByteArray());
        EXPECT_EQ(nameStatus(path), c.failure);
        EXPECT_EQ(readTextLines(path).has_value(), plain);
        EXPECT_EQ(readByteLines(path).has_value(), plain);
        if (isRefusal(c.failure)) {
            EXPECT_TRUE(readFailureMessage(path, c.failure).contains(path));
        }

        const QString copy = copies.filePath(QLatin1String(c.name));
        const Outcome<CopyFailure> copied = copyReplacing(path, copy);
        EXPECT_EQ(copied.ok(), plain);
        if (!plain) {
            EXPECT_EQ(copied.failure().kind,
                      isRefusal(c.failure) ? CopyFailure::NotPlainFile : CopyFailure::NotCopied);
        }
        // After a refusal nothing may be left at the copy's name, not even an empty file or a
        // copied link.
        EXPECT_EQ(nameStatus(copy), plain ? ReadFailure::None : ReadFailure::Missing);
    }

    // A tree copy takes the plain file alone.
    QTemporaryDir tree;
    // By now folder holds all the entries made by the loop, so one call meets each kind.
    EXPECT_TRUE(copyFolderTree(folder.path(), tree.path()));
    // QDir::System makes the listing include pipes and broken links, which would go unnoticed with
    // QDir::Files alone. Directories are not listed.
    EXPECT_EQ(QDir(tree.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
              QStringList{QStringLiteral("plain.htm")});
    // The target of the links still has its bytes, so no copy wrote through one.
    EXPECT_EQ(readPlainFile(outsideFile).value_or(QByteArray()), kOutsideBytes);
}

TEST_F(FileReading, ADeviceIsNeverOpened) {
    // This device delivers zero bytes without end, so reading it to the end would never finish; it
    // has to be refused by its kind.
    const QString device = QStringLiteral("/dev/zero");
    EXPECT_EQ(readPlainFile(device).failure().kind, ReadFailure::NotPlainFile);
    const Outcome<CopyFailure> fromDevice =
        copyReplacing(device, copies.filePath(QStringLiteral("cero")));
    ASSERT_FALSE(fromDevice);
    EXPECT_EQ(fromDevice.failure().kind, CopyFailure::NotPlainFile);
}

} // namespace
