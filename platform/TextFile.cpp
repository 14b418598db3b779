#include "platform/TextFile.h"

#include "platform/Windows1252Table.h"

#include <QFile>
#include <QSaveFile>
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

std::optional<ByteLines> readByteLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return ByteLines(file.readAll());
}

std::optional<QStringList> readTextLines(const QString& path) {
    const std::optional<ByteLines> lines = readByteLines(path);
    if (!lines) {
        return std::nullopt;
    }
    QStringList strings;
    strings.reserve(lines->size());
    for (const QByteArrayView line : *lines) {
        strings.append(decodeWindows1252(line));
    }
    return strings;
}

bool writeTextBytes(const QString& path, const QString& text) {
    // Written over in place and then cut to length: a file emptied and written again is forced
    // out to the disk when it is closed, which costs ten times the write, and the exam rewrites
    // its page files for every question shown.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        return false;
    }
    const QByteArray bytes = encodeWindows1252(text);
    const bool written = file.write(bytes) == bytes.size() && file.resize(bytes.size());
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

bool writeTextAtomically(const QString& path, const QString& text) {
    return writeBytesAtomically(path, encodeWindows1252(text));
}

bool writeBytesAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // QSaveFile::commit does not notice a flush that fails (disk full, file too large), so the
    // buffered bytes are flushed and checked before the rename.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace talvoro
