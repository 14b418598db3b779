#include "platform/TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

TEST(TextFile, Windows1252RoundTripsSpanishAndTypographicCharacters) {
    const QString text = QStringLiteral("Guía ¿qué? ¡Sí! ñÑ € “comillas” – fin");
    const QByteArray bytes = encodeWindows1252(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(bytes.indexOf('\x80'))), 0x80u);
    EXPECT_EQ(decodeWindows1252(bytes), text);
}

TEST(TextFile, LinesSplitAtEveryLineEndWithoutTrailingEmptyLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(writeTextBytes(path, QStringLiteral("uno\r\ndos\r\n\r\ntres\r\n")));
    EXPECT_EQ(*readTextLines(path), QStringList({QStringLiteral("uno"), QStringLiteral("dos"),
                                                 QString(), QStringLiteral("tres")}));
    EXPECT_FALSE(readTextLines(dir.filePath(QStringLiteral("missing.txt"))).has_value());
}

TEST(TextFile, AtomicWriteLeavesEarlierFileWhenFolderIsGone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.kse"));
    ASSERT_TRUE(writeTextAtomically(path, QStringLiteral("viejo\r\n")));
    EXPECT_FALSE(writeTextAtomically(dir.filePath(QStringLiteral("no/such/x.kse")),
                                     QStringLiteral("nuevo")));
    EXPECT_EQ(readTextLines(path)->value(0), QStringLiteral("viejo"));
}
