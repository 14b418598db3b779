/*
 * Checks how pieces of a question page become one line to be read aloud, how such pieces are taken
 * from a script's variant list, and how a question's group is named from its stem and options.
 */
#include "pages/SpokenText.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

using Kind = SpokenPiece::Kind;

// Raised text becomes "elevado a" and lowered text "sub", with a blank before a following "·2" or
// "O" but none before "?". The ending "er" is joined to "1." without words, and a raised blank
// leaves not even a space: "xy".
TEST(SpokenText, SaysRaisedAndLoweredTextInWords) {
    const struct {
        const char* name;
        std::vector<SpokenPiece> pieces;
        QString expected;
    } cases[] = {
        {"a power beside a digit is not run into it",
         {{Kind::Text, "2"},
          {Kind::Superscript, "3"},
          {Kind::Text, "·2"},
          {Kind::Superscript, "2"},
          {Kind::Text, "?"}},
         "2 elevado a 3 ·2 elevado a 2?"},
        {"a formula's lowered digit",
         {{Kind::Text, "H"}, {Kind::Subscript, "2"}, {Kind::Text, "O"}},
         "H sub 2 O"},
        {"an ordinal ending stays with its number",
         {{Kind::Text, "el 1."}, {Kind::Superscript, "er"}, {Kind::Text, " lugar"}},
         "el 1.er lugar"},
        {"an empty raised text says nothing",
         {{Kind::Text, "x"}, {Kind::Superscript, " "}, {Kind::Text, "y"}},
         "xy"},
        {"block edges and picture texts are kept apart, blanks folded",
         {{Kind::Text, "Vea\n la"},
          {Kind::Gap, ""},
          {Kind::Text, "Triángulo"},
          {Kind::Gap, ""},
          {Kind::Text, "figura"}},
         "Vea la Triángulo figura"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spokenText(c.pieces), c.expected) << c.name;
    }
}

// An entry of an unknown kind, or one with a kind but no text, is dropped and the others keep
// their order. A value that is no list gives no pieces.
TEST(SpokenText, ReadsOnlyTheKindsTheScriptHandsOver) {
    const QVariantList pieces{QVariantList{"t", "a"},           QVariantList{"sup", "2"},
                              QVariantList{"code", "alert(1)"}, QVariantList{"t"},
                              QVariantList{"gap", ""},          QVariantList{"sub", "n"}};
    EXPECT_EQ(spokenText(spokenPiecesFrom(pieces)), "a elevado a 2 sub n");
    EXPECT_TRUE(spokenPiecesFrom(QVariant(QStringLiteral("texto"))).empty());
}

TEST(SpokenText, NamesTheGroupByStemAndOptions) {
    // The line break inside the stem becomes one blank and the outer blanks go. Without options
    // the stem is returned with nothing added, not even a full stop.
    EXPECT_EQ(questionGroupName(" ¿Cuánto es\n2+2? ", {"A) 3", "B) 4"}),
              "¿Cuánto es 2+2? Opciones: A) 3, B) 4.");
    EXPECT_EQ(questionGroupName("", {"A) 3"}), "Opciones: A) 3.");
    EXPECT_EQ(questionGroupName("Lea el texto", {}), "Lea el texto");
}

} // namespace
