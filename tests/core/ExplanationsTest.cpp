/*
 * Writes explanations to a folder and reads them back, then reads hand-made files with damage or
 * no file at all. A line holds the guide number, the general explanation and those of the options,
 * parted by tabs, so the writer must keep tabs and line breaks out of the texts.
 */
#include "exam/Explanations.h"

#include "exam/ExamTexts.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

QString explanationsPath(const QTemporaryDir& folder) {
    return QDir(folder.path()).filePath(kExplanationsFileName);
}

TEST(ExplanationsTest, WrittenExplanationsReadBackWithCharactersOutsideTheCodePage) {
    QTemporaryDir folder;
    const QMap<int, Explanation> written{
        {3, {QStringLiteral("Porque <b>ΔE</b> = 0"), {QStringLiteral("Tab\taquí"), QString()}}},
        {12, {QStringLiteral("Línea\r\ncortada"), {}}},
    };
    ASSERT_TRUE(writeExplanations(folder.path(), written));

    const QString text = readWhole(explanationsPath(folder));
    // Δ is character 916 and has no place in the code page, so it is written as a numeric entity,
    // while í stays as it is. The tab inside the option's text becomes a space, or it would start
    // another field.
    EXPECT_TRUE(text.contains(QStringLiteral("3\tPorque <b>&#916;E</b> = 0\tTab aquí\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("12\tLínea cortada\r\n")));

    const ExplanationsFile read = readExplanations(folder.path());
    EXPECT_EQ(read.damagedLines, 0);
    ASSERT_EQ(read.byGuideNumber.size(), 2);
    EXPECT_EQ(read.byGuideNumber[3].general, QStringLiteral("Porque <b>&#916;E</b> = 0"));
    EXPECT_EQ(read.byGuideNumber[3].ofOption(0), QStringLiteral("Tab aquí"));
    // An option past the end of the list gives an empty text.
    EXPECT_EQ(read.byGuideNumber[3].ofOption(4), QString());
    EXPECT_EQ(read.byGuideNumber[12].general, QStringLiteral("Línea cortada"));
}

// A hand-written file: no header, blank lines, and damaged lines that cost only themselves.
TEST(ExplanationsTest, DamagedLinesArePassedOverAndTheFirstIsNamed) {
    QTemporaryDir folder;
    writeLines(explanationsPath(folder),
               {QStringLiteral("1\tUno"), QString(), QStringLiteral("dos\tNo es un número"),
                QStringLiteral("0\tCero"), QStringLiteral("4"), QStringLiteral("1\tRepetida"),
                QStringLiteral("5\tG\tA\tB\tC\tD\tE\tF"), QStringLiteral("6\tSeis\tA")});
    const ExplanationsFile read = readExplanations(folder.path());
    EXPECT_EQ(read.damagedLines, 5);
    EXPECT_EQ(read.firstDamagedLine, 3);
    EXPECT_EQ(read.byGuideNumber.keys(), (QList<int>{1, 6}));
    EXPECT_EQ(read.byGuideNumber[1].general, QStringLiteral("Uno"));
    EXPECT_TRUE(explanationsDamagedMessage(read).contains(QStringLiteral("la línea 3")));
}

TEST(ExplanationsTest, AnAbsentFileGivesNoExplanationAndNoDamage) {
    QTemporaryDir folder;
    const ExplanationsFile read = readExplanations(folder.path());
    EXPECT_TRUE(read.byGuideNumber.isEmpty());
    EXPECT_EQ(read.damagedLines, 0);
}

} // namespace
