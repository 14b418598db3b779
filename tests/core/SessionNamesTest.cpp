/*
 * Checks which session names are accepted and how the files beside a session get their names. One
 * check refuses names by their characters, another by what a file name on disk can hold, and
 * sessionSidePath swaps the session's extension for another.
 */
#include "sessions/SessionNames.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

struct NameCase {
    const char* name;
    qint16 valid;
};

class SessionNameValidation : public ::testing::TestWithParam<NameCase> {};

TEST_P(SessionNameValidation, RefusesEveryForbiddenCharacter) {
    const QString name = QString::fromUtf8(GetParam().name);
    EXPECT_EQ(isValidSessionName(name), GetParam().valid) << GetParam().name;
}

// "repaso.kse" is refused, so names are given without their extension. "qué" passes and "¿qué?"
// does not: accented letters are allowed and the punctuation is what fails. This check lets an
// empty name through.
INSTANTIATE_TEST_SUITE_P(
    Names, SessionNameValidation,
    ::testing::Values(NameCase{"repaso", 1}, NameCase{"repaso de álgebra 2", 1},
                      NameCase{"año_ñandú", 1}, NameCase{"", 1}, NameCase{"a:b|c", 1},
                      NameCase{"repaso.kse", 0}, NameCase{"o'hara", 0}, NameCase{"a\\b", 0},
                      NameCase{"a/b", 0}, NameCase{"¿qué?", 0}, NameCase{"qué", 1},
                      NameCase{"¡ya!", 0}, NameCase{"uno-dos", 0}, NameCase{"1+1", 0},
                      NameCase{"a*", 0}, NameCase{"#1", 0}, NameCase{"$", 0}, NameCase{"100%", 0},
                      NameCase{"a&b", 0}, NameCase{"(a)", 0}, NameCase{"a=b", 0},
                      NameCase{"\"a\"", 0}));

TEST(SessionNameStorage, RefusesWhatTheFileSystemCannotHold) {
    EXPECT_TRUE(isStorableSessionName(QStringLiteral("repaso final")));
    // The extension counts towards the limit: 251 letters and the four bytes of ".kse" make 255,
    // which still fits, and one letter more makes 256.
    EXPECT_TRUE(isStorableSessionName(QString(251, QLatin1Char('a'))));
    EXPECT_FALSE(isStorableSessionName(QString(252, QLatin1Char('a'))));
    // Two bytes each on disk: 126 of them with ".kse" pass 255 bytes.
    EXPECT_FALSE(isStorableSessionName(QString(126, QChar(0x00F1))));
    EXPECT_FALSE(isStorableSessionName(QStringLiteral("a\tb")));
    EXPECT_FALSE(isStorableSessionName(QStringLiteral("a\nb")));
}

// Marks and place files sit beside their session under its name.
TEST(SessionSidePath, ReplacesTheSessionExtensionInAnyCase) {
    const QString marcas = QStringLiteral(".marcas");
    EXPECT_EQ(sessionSidePath(QStringLiteral("/g/uno.kse"), marcas), "/g/uno.marcas");
    EXPECT_EQ(sessionSidePath(QStringLiteral("/g/uno.KSE"), marcas), "/g/uno.marcas");
    // Without a session extension there is nothing to replace, and the new one is appended.
    EXPECT_EQ(sessionSidePath(QStringLiteral("/g/uno"), marcas), "/g/uno.marcas");
    // Just the last extension is replaced, so a session whose own name ends in ".kse" keeps that
    // part.
    EXPECT_EQ(sessionSidePath(QStringLiteral("/g/uno.kse.kse"), QStringLiteral(".lugar")),
              "/g/uno.kse.lugar");
}

} // namespace
