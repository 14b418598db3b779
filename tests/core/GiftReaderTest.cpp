#include "importer/GiftReader.h"

#include "tests/support/QStringPrinter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

// Answer blocks the fixture bank does not show, each read on its own.

namespace {

struct AnswerCase {
    const char* gift;
    QStringList options; // empty: the question is skipped
    int correct = 0;
};

TEST(GiftReader, ReadsEachAnswerBlockAsItsAuthorMeantIt) {
    const AnswerCase cases[] = {
        // An arrow inside a multiple-choice answer is text, not a pairing.
        {"¿Qué indica?{=x -> y ~x <- y}", {"<p>x -> y</p>", "<p>x <- y</p>"}, 0},
        {"¿Cierto?{TRUE#Bien#Mal}", {"<p>Verdadero</p>", "<p>Falso</p>"}, 0},
        {"¿Cierto?{f}", {"<p>Verdadero</p>", "<p>Falso</p>"}, 1},
        {"¿Cuál?{~%-33.3333%uno ~%100%dos ~%0%tres}",
         {"<p>uno</p>", "<p>dos</p>", "<p>tres</p>"},
         1},
        {"Varias\nlíneas{\n~uno\\nmás\n=dos\n}", {"<p>uno<br>más</p>", "<p>dos</p>"}, 1},
        {"Empareja{=a -> 1 =b -> 2}", {}},
        {"Escribe{=París =Paris}", {}},
    };
    for (const AnswerCase& c : cases) {
        BankReading reading;
        BankPictures pictures;
        readGift(QString::fromUtf8(c.gift), QStringLiteral("b.gift"), QString(), reading, pictures);
        if (c.options.isEmpty()) {
            EXPECT_TRUE(reading.questions.isEmpty()) << c.gift;
            EXPECT_EQ(reading.skipped.size(), 1) << c.gift;
            continue;
        }
        ASSERT_EQ(reading.questions.size(), 1) << c.gift;
        EXPECT_EQ(reading.questions.first().optionsHtml, c.options) << c.gift;
        EXPECT_EQ(reading.questions.first().correctOption, c.correct) << c.gift;
    }
}

} // namespace
