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

QString decodeWindows1252(const QByteArray& bytes) {
    // The code page is Latin-1 but for 0x80 to 0x9F; eight bytes at a time are skipped while
    // none of them has its high bit set.
    QString text = QString::fromLatin1(bytes);
    QChar* out = text.data();
    const char* in = bytes.constData();
    const qsizetype n = bytes.size();
    constexpr quint64 kHighBits = 0x8080808080808080ULL;
    for (qsizetype i = 0; i < n; ++i) {
        if (i % 8 == 0 && i + 8 <= n) {
            quint64 eight;
            std::memcpy(&eight, in + i, sizeof eight);
            if ((eight & kHighBits) == 0) {
                i += 7;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(in[i]);
        if (byte - 0x80u < 0x20u) {
            out[i] = QChar(char16_t(windows1252::toUnicode(byte)));
        }
    }
    return text;
}

TextLines::TextLines(QString text) : m_text(std::move(text)) {
    const QStringView all(m_text);
    qsizetype start = 0;
    while (start < all.size()) {
        const qsizetype lf = all.indexOf(u'\n', start);
        const qsizetype end = lf < 0 ? all.size() : lf;
        // Up to the LF: the lines that a CR alone ends, then the rest, unless a CR right before
        // the LF ended it already.
        const qsizetype segment = start;
        for (qsizetype cr; (cr = all.sliced(start, end - start).indexOf(u'\r')) >= 0;) {
            m_lines.append(all.sliced(start, cr));
            start += cr + 1;
        }
        const bool endedByCrLf = start == end && end > segment && all[end - 1] == u'\r';
        if (lf < 0) {
            if (start < end) {
                m_lines.append(all.sliced(start, end - start));
            }
            break;
        }
        if (!endedByCrLf) {
            m_lines.append(all.sliced(start, end - start));
        }
        start = lf + 1;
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
