/*
 * Runs readAiken over a table of small texts and checks what it leaves in a BankReading: the
 * questions taken and the pieces skipped. Each row gets a fresh reading, so nothing carries over
 * from one text to another. Several rows put a good question after a bad one, which shows that
 * reading picks up again after the error. The literals are UTF-8 and go through QString::fromUtf8
 * before they are read or compared.
 */
#include "importer/AikenReader.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

// Aiken as its documented rules have it: a question line, options "A." or "A)" and their text
// (blanks after the letter are optional), then "ANSWER:" and the letter; a blank line between
// questions. Whatever an answer line holds, it ends its own question and nothing of it reaches the
// next.

namespace {

struct Taken {
    const char* stem; // the whole stem's HTML
    int options;
    // Zero-based index into the options as read, not the letter: "ANSWER: C" gives 2.
    int correct;
};

struct Skipped {
    int line;
    const char* why; // a piece of the reason
};

struct AikenCase {
    const char* name;
    const char* text;
    QVector<Taken> taken;
    // Left out by rows whose questions are all taken; the empty default then demands that nothing
    // was skipped.
    QVector<Skipped> skipped = {};
};

const AikenCase kCases[] = {
    {"puntos", "¿Cuál?\nA. uno\nB. dos\nC. tres\nANSWER: C\n", {{"<p>¿Cuál?</p>", 3, 2}}},
    {"parentesis y blancos",
     "¿Cuál?\nA) uno\nB) dos\nANSWER:    B   \n",
     {{"<p>¿Cuál?</p>", 2, 1}}},
    {"letra minuscula", "¿Cuál?\nA) uno\nB) dos\nanswer: b\n", {{"<p>¿Cuál?</p>", 2, 1}}},
    {"sin linea en blanco entre preguntas",
     "¿Una?\nA) sí\nB) no\nANSWER: A\n¿Otra?\nA) sí\nB) no\nANSWER: B\n",
     {{"<p>¿Una?</p>", 2, 0}, {"<p>¿Otra?</p>", 2, 1}}},
    {"respuesta con blancos",
     "¿Una?\nA) sí\nB) no\nANSWER: A B\n\n¿Otra?\nA) sí\nB) no\nANSWER: B\n",
     {{"<p>¿Otra?</p>", 2, 1}},
     {{1, "su respuesta «A B» (línea 4) no es la letra de ninguna de sus opciones"}}},
    {"respuesta en palabras",
     "¿Una?\nA) sí\nB) no\nANSWER: sí\n¿Otra?\nA) sí\nB) no\nANSWER: A\n",
     {{"<p>¿Otra?</p>", 2, 0}},
     {{1, "su respuesta «sí» (línea 4)"}}},
    {"letra sin opcion",
     "¿Una?\nA) sí\nB) no\nANSWER: E\n\n¿Otra?\nA) sí\nB) no\nANSWER: A\n",
     {{"<p>¿Otra?</p>", 2, 0}},
     {{1, "su respuesta «E» (línea 4)"}}},
    {"respuesta vacia",
     "¿Una?\nA) sí\nB) no\nANSWER:\n\n¿Otra?\nA) sí\nB) no\nANSWER: A\n",
     {{"<p>¿Otra?</p>", 2, 0}},
     {{1, "su línea «ANSWER:» (línea 4) no dice la respuesta"}}},
    {"sin respuesta",
     "¿Una?\nA) sí\nB) no\n\n¿Otra?\nA) sí\nB) no\nANSWER: A\n",
     {{"<p>¿Otra?</p>", 2, 0}},
     {{1, "no tiene línea «ANSWER:»"}}},
    {"opcion sin blanco tras la letra",
     "¿Una?\nA)sí\nB)no\nANSWER: B\n\n¿Otra?\nA.sí\nB.  no\nANSWER: A\n",
     {{"<p>¿Una?</p>", 2, 1}, {"<p>¿Otra?</p>", 2, 0}}},
    {"sin opciones", "¿Una?\nsí\nno\nANSWER: A\n", {}, {{1, "no tiene opciones"}}},
    {"respuesta suelta",
     "ANSWER: A\n\n¿Otra?\nA) sí\nB) no\nANSWER: A\n",
     {{"<p>¿Otra?</p>", 2, 0}},
     {{1, "no sigue a ninguna pregunta"}}},
};

TEST(AikenReader, ReadsEveryCaseOfTheRulesAndKeepsQuestionsApart) {
    for (const AikenCase& c : kCases) {
        SCOPED_TRACE(c.name);
        BankReading reading;
        readAiken(QString::fromUtf8(c.text), QStringLiteral("a.txt"), reading);
        // A different count ends the whole test, since the loop below indexes the reading by the
        // expected size and could run past its end.
        ASSERT_EQ(reading.questions.size(), c.taken.size());
        for (int i = 0; i < c.taken.size(); ++i) {
            EXPECT_EQ(reading.questions.at(i).stemHtml, QString::fromUtf8(c.taken.at(i).stem));
            EXPECT_EQ(reading.questions.at(i).optionsHtml.size(), c.taken.at(i).options);
            EXPECT_EQ(reading.questions.at(i).correctOption, c.taken.at(i).correct);
        }
        ASSERT_EQ(reading.skipped.size(), c.skipped.size());
        for (int i = 0; i < c.skipped.size(); ++i) {
            EXPECT_EQ(reading.skipped.at(i).line, c.skipped.at(i).line);
            EXPECT_TRUE(reading.skipped.at(i).text.contains(QString::fromUtf8(c.skipped.at(i).why)))
                << reading.skipped.at(i).text.toStdString();
        }
    }
}

} // namespace
