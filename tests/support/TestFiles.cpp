/*
 * Writes, reads and copies real files for tests; a failed write aborts the whole run, while the
 * other helpers report failure through their return value.
 */
#include "TestFiles.h"

#include "platform/FolderCopy.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace talvoro {

void writeLines(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        // The last line is terminated too: "a", "b" becomes a CR LF b CR LF.
        text += line + QStringLiteral("\r\n");
    }
    // A fixture that is not written would make a test fail for the wrong reason.
    if (!writeTextBytes(path, text)) {
        qFatal("cannot write the test file %s", qPrintable(path));
    }
}

QString readWhole(const QString& path) {
    QFile file(path);
    // Without the Text flag, CR LF pairs are not turned into LF on reading.
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return decodeWindows1252(file.readAll());
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // An empty file and an unreadable one give equal results.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool copyTree(const QString& from, const QString& to) {
    return copyFolderTree(from, to).ok();
}

} // namespace talvoro
