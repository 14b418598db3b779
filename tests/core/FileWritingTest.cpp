// Every way the program writes a file, with something other than a plain file of its own at the
// name: the file outside that the name leads to must stay as it was.

#include "platform/FileWriting.h"
#include "platform/FileCopy.h"
#include "platform/FolderCopy.h"
#include "platform/PlatformTexts.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvoro;

namespace {

// The first test writes "nuevo" through each writer, so a write that went through to the outside
// file shows as a difference from these bytes.
const QByteArray kOutsideBytes = "no debe cambiar\r\n";

// Gives an empty array both for an empty file and for one that cannot be opened, so comparing with
// a non-empty text also fails when the file is missing.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder the program writes into and a file outside it.
class FileWriting : public ::testing::Test {
protected:
    // Runs before each test. Only the outside file is created; target is just a path, and each
    // test decides what stands there.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid() && outside.isValid());
        outsideFile = outside.filePath(QStringLiteral("secreto.txt"));
        QFile file(outsideFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kOutsideBytes));
        file.close();
        target = folder.filePath(QStringLiteral("pagina.htm"));
    }

    // Both folders are made side by side in the system's temporary folder. The relative link in
    // the first test relies on that to climb out of one and into the other.
    QTemporaryDir folder;
    QTemporaryDir outside;
    QString outsideFile;
    QString target;
};

// Gives functions with different parameters and results one common shape, so a test can loop over
// them; true means the writer reported success.
struct Writer {
    const char* name;
    std::function<bool(const QString& path, const QByteArray& bytes)> write;
};

// The text writers get their bytes through Latin-1, which leaves the plain ASCII texts used here
// unchanged. The two copy writers first create a source file, and failing to create it also counts
// as a failed write.
const Writer kWriters[] = {
    {"overwrite", [](const QString& p, const QByteArray& b) { return overwriteFile(p, b).ok(); }},
    {"replace", [](const QString& p, const QByteArray& b) { return replaceFile(p, b).ok(); }},
    {"text in place",
     [](const QString& p, const QByteArray& b) {
         return writeTextBytes(p, QString::fromLatin1(b)).ok();
     }},
    {"text atomically",
     [](const QString& p, const QByteArray& b) {
         return writeTextAtomically(p, QString::fromLatin1(b)).ok();
     }},
    {"copy",
     [](const QString& p, const QByteArray& b) {
         // Deleted with its content when the lambda returns, which is after the copy has finished.
         QTemporaryDir source;
         const QString from = source.filePath(QStringLiteral("origen"));
         return replaceFile(from, b) && copyReplacing(from, p).ok();
     }},
    {"folder copy",
     [](const QString& p, const QByteArray& b) {
         QTemporaryDir source;
         // A folder copy takes no target file name, so the source file has to carry the target's
         // name and the destination is the folder around it.
         const QString name = QFileInfo(p).fileName();
         return replaceFile(source.filePath(name), b) &&
                copyFolderTree(source.path(), QFileInfo(p).path()).ok();
     }},
};

} // namespace

// A link to a file outside, a link to a missing file outside (which the write must not create), a
// second name of the outside file, and a pipe (which must not stop the write).
TEST_F(FileWriting, WhatStandsAtTheNameIsReplacedNeverWrittenThrough) {
    const QString missingOutside = outside.filePath(QStringLiteral("nuevo.txt"));
    const struct {
        const char* label;
        std::function<bool(const QString& at)> make;
    } inTheWay[] = {
        {"link", [&](const QString& at) { return QFile::link(outsideFile, at); }},
        {"dangling link", [&](const QString& at) { return QFile::link(missingOutside, at); }},
        {"relative link",
         [&](const QString& at) {
             // The system resolves a relative link from the folder that holds the link, so ".."
             // here is the parent shared by both temporary folders.
             return QFile::link(QStringLiteral("../") + QFileInfo(outside.path()).fileName() +
                                    QStringLiteral("/secreto.txt"),
                                at);
         }},
        {"hard link",
         [&](const QString& at) {
             // Both names now lead to the same data, and neither is a symbolic link. Writing in
             // place would change the outside file, and only the comparison of its bytes below
             // would show it.
             return ::link(QFile::encodeName(outsideFile).constData(),
                           QFile::encodeName(at).constData()) == 0;
         }},
        {"pipe", [](const QString& at) { return ::mkfifo(QFile::encodeName(at), 0600) == 0; }},
    };
    for (const Writer& writer : kWriters) {
        for (const auto& thing : inTheWay) {
            SCOPED_TRACE(std::string(writer.name) + ", " + thing.label);
            // Removes the name itself, so a link goes and the file it leads to stays. On the first
            // round there is nothing to remove, which is why the result is not checked.
            QFile::remove(target);
            ASSERT_TRUE(thing.make(target));

            EXPECT_TRUE(writer.write(target, "nuevo"));

            EXPECT_EQ(fileBytes(outsideFile), kOutsideBytes);
            EXPECT_FALSE(QFileInfo::exists(missingOutside));
            const QFileInfo written(target);
            // isFile follows links and would be true for a link to the outside file as well, so
            // the link has to be ruled out separately.
            EXPECT_FALSE(written.isSymLink());
            EXPECT_TRUE(written.isFile());
            EXPECT_EQ(fileBytes(target), "nuevo");
        }
    }
    // QDir::System adds broken links and pipes to the listing, so a leftover of that kind would
    // show too.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{QStringLiteral("pagina.htm")})
        << "no temporary file is left behind";
}

// A plain file is written over, cut to its new length, and a replaced one keeps its permissions.
TEST_F(FileWriting, PlainFileIsRewrittenToLengthKeepingItsPermissions) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        // 23 bytes, longer than the 5 of "corto". A write that did not cut the file would leave 18
        // old bytes: "cortoxto bastante largo".
        ASSERT_TRUE(replaceFile(target, "un texto bastante largo"));
        ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadGroup));
        EXPECT_TRUE(writer.write(target, "corto"));
        EXPECT_EQ(fileBytes(target), "corto");
        // Only two bits are compared: a new file with mode 0600 would lack the group's read bit,
        // and one with 0644 would add the one for others. Mode 0640, set above, passes.
        EXPECT_EQ(QFileInfo(target).permissions() &
                      (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                  QFileDevice::ReadGroup);
    }
}

TEST_F(FileWriting, NameThatTheSystemWouldCutShortIsRefused) {
    const QString cut = folder.filePath(QStringLiteral("pagina.htm"));
    // A QString can hold a NUL, but the system reads a path only up to the first one. Passed on as
    // it is, this name would create "pagina.htm", which the last check looks for.
    const QString withNul = cut + QChar(u'\0') + QStringLiteral("resto");
    EXPECT_FALSE(overwriteFile(withNul, "x"));
    EXPECT_FALSE(replaceFile(withNul, "x"));
    EXPECT_FALSE(QFileInfo::exists(cut));
}

// A failure names the path and the system's own reason, taken before cleaning up could change it.
TEST_F(FileWriting, AFailureNamesThePathWithTheSystemsReason) {
    const QString missing = folder.filePath(QStringLiteral("no/hay/pagina.htm"));
    const QString taken = folder.filePath(QStringLiteral("carpeta"));
    // The inner folder makes "carpeta" exist and not be empty, so a file cannot take its place.
    ASSERT_TRUE(QDir().mkpath(taken + QStringLiteral("/dentro")));
    const struct {
        const char* what;
        // The writes run while the array is being filled, so all three are over before the loop
        // looks at the first result.
        Outcome<WriteFailure> written;
        QString path;
        WriteFailure kind;
        int error;
    } cases[] = {
        {"in place, no folder", overwriteFile(missing, "x"), missing, WriteFailure::NotWritten,
         ENOENT},
        {"replacing, no folder", replaceFile(missing, "x"), missing, WriteFailure::NotWritten,
         ENOENT},
        {"replacing a folder", writeTextAtomically(taken, QStringLiteral("x")), taken,
         WriteFailure::NotReplaced, EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.written);
        EXPECT_EQ(c.written.failure().kind, c.kind);
        EXPECT_EQ(c.written.failure().subject, c.path);
        // Both sides go through describeFileError, so the test fixes the error code and not the
        // wording of its text.
        EXPECT_EQ(c.written.failure().reason,
                  describeFileError(std::error_code(c.error, std::generic_category())));
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("carpeta")})
        << "no temporary file is left behind";
}
