#include "platform/TextFile.h"

#include "platform/Windows1252Table.h"

#include <QFile>
#include <QSaveFile>

namespace talvoro {

QByteArray encodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        bytes.append(windows1252::fromUnicode(ch.unicode()));
    }
    return bytes;
}

QString decodeWindows1252(const QByteArray& bytes) {
    // The code page is Latin-1 but for 0x80 to 0x9F.
    QString text = QString::fromLatin1(bytes);
    QChar* out = text.data();
    const char* in = bytes.constData();
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i) {
        const auto byte = static_cast<unsigned char>(in[i]);
        if (byte - 0x80u < 0x20u) {
            out[i] = QChar(char16_t(windows1252::toUnicode(byte)));
        }
    }
    return text;
}

TextLines::TextLines(QString text) : m_text(std::move(text)) {
    const char16_t* const start = reinterpret_cast<const char16_t*>(m_text.constData());
    const char16_t* const end = start + m_text.size();
    const char16_t* line = start;
    for (const char16_t* at = start; at < end; ++at) {
        if (*at == u'\r' || *at == u'\n') {
            m_lines.append(QStringView(line, at));
            if (*at == u'\r' && at + 1 < end && at[1] == u'\n') {
                ++at;
            }
            line = at + 1;
        }
    }
    if (line < end) {
        m_lines.append(QStringView(line, end));
    }
}

std::optional<TextLines> readTextLineViews(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return TextLines(decodeWindows1252(file.readAll()));
}

std::optional<QStringList> readTextLines(const QString& path) {
    const std::optional<TextLines> lines = readTextLineViews(path);
    if (!lines) {
        return std::nullopt;
    }
    QStringList strings;
    strings.reserve(lines->size());
    for (const QStringView line : *lines) {
        strings.append(line.toString());
    }
    return strings;
}

bool writeTextBytes(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const QByteArray bytes = encodeWindows1252(text);
    const bool written = file.write(bytes) == bytes.size();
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
