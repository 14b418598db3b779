#include "platform/TextFile.h"

#include "platform/FileReading.h"
#include "platform/FileWriting.h"
#include "platform/Windows1252Table.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>

namespace talvoro {

QByteArray encodeWindows1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    windows1252::fromUtf16(QStringView(text).utf16(), size_t(text.size()), bytes.data());
    return bytes;
}

QString decodeWindows1252(QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return QStringLiteral("");
    }
    // Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F.
    QString text = QString::fromLatin1(bytes);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x80 && byte < 0xA0) {
            text[i] = QChar(char16_t(windows1252::toUnicode(byte)));
        }
    }
    return text;
}

ByteLines::ByteLines(QByteArray windows1252) : m_bytes(std::move(windows1252)) {
    const char* const bytes = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    // The next LF at or after the line's start (or the size when there is none), found once for
    // all the lines before it, so a file whose lines end in CR alone is still scanned once.
    qsizetype lf = -1;
    for (qsizetype start = 0; start < size;) {
        if (lf < start) {
            const void* found = std::memchr(bytes + start, '\n', size_t(size - start));
            lf = found ? static_cast<const char*>(found) - bytes : size;
        }
        const void* cr = std::memchr(bytes + start, '\r', size_t(lf - start));
        const qsizetype end = cr ? static_cast<const char*>(cr) - bytes : lf;
        m_lines.append(QByteArrayView(bytes + start, end - start));
        // A CR right before an LF ends the line together with it.
        start = end + (cr && end + 1 == lf ? 2 : 1);
    }
}

QStringList decodeLines(const ByteLines& lines) {
    QStringList strings;
    strings.reserve(lines.size());
    for (const QByteArrayView line : lines) {
        strings.append(decodeWindows1252(line));
    }
    return strings;
}

std::optional<ByteLines> readByteLines(const QString& path) {
    FileBytes read = readPlainFile(path);
    if (!read.ok()) {
        return std::nullopt;
    }
    return ByteLines(std::move(read).value());
}

std::optional<QStringList> readTextLines(const QString& path) {
    const std::optional<ByteLines> lines = readByteLines(path);
    if (!lines) {
        return std::nullopt;
    }
    return decodeLines(*lines);
}

Outcome<WriteFailure> writeTextBytes(const QString& path, const QString& text) {
    // Written over in place: the exam rewrites its page files for every question shown.
    return overwriteFile(path, encodeWindows1252(text));
}

Outcome<WriteFailure> writeTextAtomically(const QString& path, const QString& text) {
    return replaceFile(path, encodeWindows1252(text));
}

Outcome<WriteFailure> writeBytesAtomically(const QString& path, const QByteArray& bytes) {
    return replaceFile(path, bytes);
}

bool isAtomicWriteLeftover(const QString& fileName, const QString& nameFilter) {
    constexpr qsizetype kSuffix = 7; // the dot and six letters or digits
    const QStringView suffix = QStringView(fileName).right(kSuffix);
    return fileName.size() > kSuffix && suffix.front() == u'.' &&
           std::all_of(suffix.begin() + 1, suffix.end(),
                       [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); }) &&
           QDir::match(nameFilter, fileName.chopped(kSuffix));
}

void removeAtomicWriteLeftovers(const QString& folder, const QString& nameFilter) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList({nameFilter + QStringLiteral(".*")},
                                             QDir::Files | QDir::System | QDir::Hidden)) {
        if (isAtomicWriteLeftover(name, nameFilter)) {
            QFile::remove(dir.filePath(name));
        }
    }
}

} // namespace talvoro
