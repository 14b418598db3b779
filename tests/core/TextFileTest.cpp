/*
 * Checks the conversion between QString and Windows-1252 bytes, the splitting of a text into
 * lines, and the writing of text files. The conversion tests hold the bulk functions against the
 * table functions that convert one character at a time, while the line tests compare readTextLines
 * and ByteLines with lists written by hand or split by a regular expression. Tests that need a
 * file write it into a temporary folder of their own, so they share no state and can run in any
 * order.
 */
#include "platform/TextFile.h"
#include "platform/Windows1252Table.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

using namespace talvoro;

TEST(TextFile, Windows1252RoundTripsSpanishAndTypographicCharacters) {
    const QString text = QStringLiteral("Guía ¿qué? ¡Sí! ñÑ € “comillas” – fin");
    const QByteArray bytes = encodeWindows1252(text);
    // Each character of the text is one UTF-16 unit and must become one byte, so a character
    // dropped or written as two bytes shows up in the size.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(bytes.indexOf('\x80'))), 0x80u);
    EXPECT_EQ(decodeWindows1252(bytes), text);
}

TEST(TextFile, EveryByteDecodesToItsCodePageCharacter) {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        // Where char is signed, values from 128 up turn negative here but keep their bit pattern;
        // the cast to unsigned char below gets 128 to 255 back for the table lookup.
        bytes.append(char(b));
    }
    const QString text = decodeWindows1252(bytes);
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b) {
        const char32_t expected = windows1252::toUnicode(static_cast<unsigned char>(b));
        EXPECT_EQ(char32_t(text.at(b).unicode()), expected) << "byte " << b;
        // Decoding the byte by itself shows that its result depends neither on its neighbours nor
        // on the length of the input.
        const QString alone = decodeWindows1252(bytes.sliced(b, 1));
        ASSERT_EQ(alone.size(), 1);
        EXPECT_EQ(char32_t(alone.at(0).unicode()), expected) << "byte " << b << " alone";
    }
}

// Every UTF-16 unit once, each after a run of ASCII one to five long.
TEST(TextFile, EveryUnitEncodesAsItsCodePageByteWhereverItFallsInARun) {
    std::u16string text;
    // The counter is wider than a UTF-16 unit because a 16-bit one would wrap from 0xFFFF to 0 and
    // the loop would not end.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        // The run length follows the unit: unit 0 comes after one letter, unit 4 after five, and
        // unit 5 after one again.
        text.append(1 + unit % 5, u'a');
        text.push_back(char16_t(unit));
    }
    std::string bytes(text.size(), '\0');
    char* const end = windows1252::fromUtf16(text.data(), text.size(), bytes.data());
    // fromUtf16 returns the place after its last byte. One byte per unit means that this is the
    // end of the buffer, also for units that have no byte in the code page.
    ASSERT_EQ(end, bytes.data() + bytes.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // ASSERT stops at the first difference; EXPECT could print a failure for thousands of
        // units.
        ASSERT_EQ(bytes[i], windows1252::fromUnicode(text[i])) << "unit " << int(text[i]);
    }
}

// A code-page byte, and the Latin-1 bytes on either side of them, must decode at every place of
// a short or a longer text.
TEST(TextFile, CodePageBytesDecodeWhereverTheyStand) {
    for (const char byte : {'\x7F', '\x80', '\x9F', '\xA0', '\xFF'}) {
        const QChar character(char16_t(windows1252::toUnicode(static_cast<unsigned char>(byte))));
        // A text of size n is tried with the byte at n places, so sizes 1 to 49 give 1225 texts
        // per byte.
        for (int size = 1; size <= 49; ++size) {
            for (int at = 0; at < size; ++at) {
                QByteArray bytes(size, 'a');
                bytes[at] = byte;
                QString expected(size, u'a');
                expected[at] = character;
                EXPECT_EQ(decodeWindows1252(bytes), expected)
                    << "byte " << int(static_cast<unsigned char>(byte)) << ", size " << size
                    << ", at " << at;
            }
        }
    }
}

TEST(TextFile, LinesSplitAtEveryLineEndWithoutTrailingEmptyLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    // Four line ends make four lines: the third one closes an empty line, and the last one closes
    // "tres" without opening a fifth line.
    ASSERT_TRUE(writeTextBytes(path, QStringLiteral("uno\r\ndos\r\n\r\ntres\r\n")));
    EXPECT_EQ(*readTextLines(path), QStringList({QStringLiteral("uno"), QStringLiteral("dos"),
                                                 QString(), QStringLiteral("tres")}));
    // A missing file gives no value at all, which differs from an empty file, whose list is
    // present but has no lines.
    EXPECT_FALSE(readTextLines(dir.filePath(QStringLiteral("missing.txt"))).has_value());
}

TEST(TextFile, EveryKindOfLineEndSplitsAlikeAsViewsAndAsStrings) {
    // In the mixed case CR LF ends "a", the lone CR ends an empty line, LF ends "b", CR LF ends
    // another empty line, and "c" counts without a line end. In "x\r\r\n" the first CR ends "x"
    // and the remaining CR LF is one end, so two lines result and not three.
    const struct {
        const char* name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"LF", QStringLiteral("uno\ndos\n"), {QStringLiteral("uno"), QStringLiteral("dos")}},
        {"CR", QStringLiteral("uno\rdos"), {QStringLiteral("uno"), QStringLiteral("dos")}},
        {"mixed, empty lines kept",
         QStringLiteral("a\r\n\rb\n\r\nc"),
         {QStringLiteral("a"), QString(), QStringLiteral("b"), QString(), QStringLiteral("c")}},
        {"CR LF split by nothing else",
         QStringLiteral("x\r\r\n"),
         {QStringLiteral("x"), QString()}},
        {"empty file", QString(), {}},
        {"tabs and code page",
         QStringLiteral("€\tñ\r\n“”"),
         {QStringLiteral("€\tñ"), QStringLiteral("“”")}},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeTextBytes(path, c.text));
        EXPECT_EQ(*readTextLines(path), c.lines);
        const std::optional<ByteLines> views = readByteLines(path);
        ASSERT_TRUE(views.has_value());
        QStringList viewed;
        for (const QByteArrayView line : *views) {
            // A QByteArrayView does not own its bytes, so the line is decoded into a QString while
            // the views are still alive.
            viewed.append(decodeWindows1252(line));
        }
        EXPECT_EQ(viewed, c.lines);
    }
    EXPECT_FALSE(readByteLines(dir.filePath(QStringLiteral("missing.txt"))).has_value());
}

// The splitter looks for both line ends sixteen bytes at a time: each kind of line end must be
// found at every place in a block, across two blocks and in the bytes after the last whole one.
TEST(TextFile, LineEndsSplitWhereverTheyStand) {
    // CR LF stands first among the alternatives; otherwise the pair would match as a CR and then
    // an LF and add an empty line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& end :
         {QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n")}) {
        for (int size = 1; size <= 40; ++size) {
            for (int at = 0; at < size; ++at) {
                QString text(size, u'x');
                // One x gives way to the line end and a euro sign, which puts the byte 0x80 right
                // after the end. Size 3 with LF at place 1 gives x, LF, €, x, so the lines are "x"
                // and "€x".
                text.replace(at, 1, end + QStringLiteral("€"));
                // The trace shows CR as R and LF as N, since the raw characters would break up the
                // message. It works on a copy because replace changes the string in place.
                SCOPED_TRACE(QString(text).replace(u'\r', u'R').replace(u'\n', u'N').toStdString());
                QStringList expected = text.split(lineEnd);
                if (expected.last().isEmpty()) {
                    expected.removeLast();
                }
                QStringList lines;
                for (const QByteArrayView line : ByteLines(encodeWindows1252(text))) {
                    lines.append(decodeWindows1252(line));
                }
                EXPECT_EQ(lines, expected);
            }
        }
    }
}

TEST(TextFile, AtomicWriteLeavesEarlierFileWhenFolderIsGone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.kse"));
    ASSERT_TRUE(writeTextAtomically(path, QStringLiteral("viejo\r\n")));
    // The failing write names a folder that does not exist; it must return false, and the file
    // written before must still hold its text.
    EXPECT_FALSE(writeTextAtomically(dir.filePath(QStringLiteral("no/such/x.kse")),
                                     QStringLiteral("nuevo")));
    // value(0) gives an empty string for a list without lines, so a file that lost its text fails
    // the comparison instead of indexing out of range.
    EXPECT_EQ(readTextLines(path)->value(0), QStringLiteral("viejo"));
}
