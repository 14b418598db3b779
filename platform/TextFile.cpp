#include "platform/TextFile.h"

#include "platform/FileWriting.h"
#include "platform/Windows1252Table.h"

#include <QDir>
#include <QFile>
#include <QtAlgorithms>
#include <algorithm>
#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace talvoro {

QByteArray encodeWindows1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    windows1252::fromUtf16(QStringView(text).utf16(), size_t(text.size()), bytes.data());
    return bytes;
}

namespace {

// Whether any of eight bytes lies in 0x80 to 0x9F, the only bytes whose character is not the
// Latin-1 one: such a byte has 100 in its top three bits, so those bits XOR 100 leave a zero
// byte, which the usual borrow test finds without looking at the bytes one by one.
bool hasHighControl(quint64 eight) {
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    constexpr quint64 kHighBits = 0x8080808080808080ULL;
    const quint64 zeroWhereControl =
        (eight & (kHighBits | kHighBits >> 1 | kHighBits >> 2)) ^ kHighBits;
    return ((zeroWhereControl - kOnes) & ~zeroWhereControl & kHighBits) != 0;
}

// The character of every byte, for texts too short for the library's widening to pay for its
// set-up, as a guide's fields are.
constexpr qsizetype kShortText = 32;
constexpr std::array<char16_t, 256> kCharOfByte = [] {
    std::array<char16_t, 256> chars{};
    for (int byte = 0; byte < 256; ++byte) {
        chars[byte] = char16_t(windows1252::toUnicode(static_cast<unsigned char>(byte)));
    }
    return chars;
}();

// The index of the next CR or LF at or after `from`, or `size` when there is none. Lines are a
// few dozen bytes long: one vector compare for both finds the end among sixteen bytes, where
// a library search for each would pay its set-up twice per line.
qsizetype nextLineEnd(const char* bytes, qsizetype from, qsizetype size) {
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; from + 16 <= size; from += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from));
        const auto ends = unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(sixteen, cr), _mm_cmpeq_epi8(sixteen, lf))));
        if (ends != 0) {
            return from + qCountTrailingZeroBits(ends);
        }
    }
#endif
    while (from < size && bytes[from] != '\r' && bytes[from] != '\n') {
        ++from;
    }
    return from;
}

// Decodes the bytes `from` to `to` of `in` one by one into the same places of `out`.
void decodeOneByOne(const char* in, qsizetype from, qsizetype to, char16_t* out) {
    for (qsizetype k = from; k < to; ++k) {
        out[k] = kCharOfByte[static_cast<unsigned char>(in[k])];
    }
}

// Decodes a text shorter than kShortText into `out`. Eight bytes at a time are widened as
// Latin-1 in one vector step unless one of them is 0x80 to 0x9F; the bytes after the last whole
// word are decoded as the last eight, overlapping the word before.
void decodeShortText(const char* in, qsizetype n, char16_t* out) {
#ifdef __SSE2__
    if (n >= 8) {
        const auto decodeWord = [&](qsizetype at) {
            quint64 eight;
            std::memcpy(&eight, in + at, sizeof eight);
            if (hasHighControl(eight)) {
                decodeOneByOne(in, at, at + 8, out);
                return;
            }
            const __m128i wide =
                _mm_unpacklo_epi8(_mm_cvtsi64_si128(qint64(eight)), _mm_setzero_si128());
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), wide);
        };
        qsizetype at = 0;
        for (; at + 8 < n; at += 8) {
            decodeWord(at);
        }
        decodeWord(n - 8);
        return;
    }
#endif
    decodeOneByOne(in, 0, n, out);
}

// Decodes the bytes of a text of kShortText bytes or more, already widened as Latin-1 into
// `out`, again where they differ: only the eight-byte words holding a byte 0x80 to 0x9F, and the
// bytes after the last whole word, are decoded one by one.
void redecodeHighControls(const char* in, qsizetype n, char16_t* out) {
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 eight;
        std::memcpy(&eight, in + i, sizeof eight);
        if (hasHighControl(eight)) {
            decodeOneByOne(in, i, i + 8, out);
        }
    }
    decodeOneByOne(in, i, n, out);
}

// An empty text, without the allocation a sized text makes even of no characters.
QString emptyText() {
    return QStringView(u"").toString();
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes) {
    const char* in = bytes.constData();
    const qsizetype n = bytes.size();
    if (n == 0) {
        return emptyText();
    }
    if (n < kShortText) {
        QString text(n, Qt::Uninitialized);
        decodeShortText(in, n, reinterpret_cast<char16_t*>(text.data()));
        return text;
    }
    // Latin-1 widening is Qt's vectorised one.
    QString text = QString::fromLatin1(bytes);
    redecodeHighControls(in, n, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

QString DecodedTexts::decode(QByteArrayView bytes) {
    const char* in = bytes.constData();
    const qsizetype n = bytes.size();
    if (n == 0) {
        return emptyText();
    }
    // Each text ends with a null character, as a text of its own does.
    if (m_used + n + 1 > m_block.constAllocatedCapacity()) {
        const auto [header, chars] =
            QTypedArrayData<char16_t>::allocate(std::max(n + 1, kBlockChars));
        m_block = QArrayDataPointer<char16_t>(header, chars);
        m_used = 0;
    }
    char16_t* const out = m_block.data() + m_used;
    if (n < kShortText) {
        decodeShortText(in, n, out);
    } else {
        std::transform(in, in + n, out,
                       [](char byte) { return char16_t(static_cast<unsigned char>(byte)); });
        redecodeHighControls(in, n, out);
    }
    out[n] = u'\0';
    m_used += n + 1;
    // The text takes a reference to the block, which is freed with the last text made in it.
    m_block.d_ptr()->ref();
    return QString(QArrayDataPointer<char16_t>(m_block.d_ptr(), out, n));
}

ByteLines::ByteLines(QByteArray windows1252) : m_bytes(std::move(windows1252)) {
    const char* const bytes = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    for (qsizetype start = 0; start < size;) {
        const qsizetype end = nextLineEnd(bytes, start, size);
        m_lines.append(QByteArrayView(bytes + start, end - start));
        // A CR right before an LF ends the line together with it.
        const bool crLf = end + 1 < size && bytes[end] == '\r' && bytes[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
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
    // Written over in place: the exam rewrites its page files for every question shown.
    return overwriteFile(path, encodeWindows1252(text));
}

bool writeTextAtomically(const QString& path, const QString& text) {
    return replaceFile(path, encodeWindows1252(text));
}

bool writeBytesAtomically(const QString& path, const QByteArray& bytes) {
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
