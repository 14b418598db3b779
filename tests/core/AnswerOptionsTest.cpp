#include "pages/AnswerOptions.h"

#include "pages/PageSections.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

TEST(AnswerOptionLetter, OnlyTheGeneratorsCallWithACapitalLetterMakesAnOption) {
    const struct {
        const char* onclick;
        char letter; // 0: no option
    } cases[] = {
        {"WriteToFile('A')", 'A'},
        {" WriteToFile ( 'E' ) ; ", 'E'},
        {"WriteToFile('C')\n", 'C'},
        {"WriteToFile('a')", 0}, // a small letter is no display letter
        {"WriteToFile('F')", 0}, // past the five options
        {"WriteToFile('')", 0},  // the sixth block's button
        {"WriteToFile('AB')", 0},
        {"writetofile('A')", 0}, // the generator spells the call one way
        {"WriteToFile('A'); alert(1)", 0},
        {"WriteToFile(\"A\")", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answerOptionLetter(QString::fromUtf8(c.onclick)), QChar(char16_t(c.letter)))
            << c.onclick;
    }
}

TEST(AnswerLettersOf, FindsTheRadioButtonsWithTheCallInOrderAndOnce) {
    QString checked = radioButtonTag(QStringLiteral("D"));
    checked.insert(checked.size() - 1, QStringLiteral(" style='border-style: solid' checked"));
    const QString page =
        radioButtonTag(QStringLiteral("C")) + radioButtonTag(QStringLiteral("A")) + checked +
        radioButtonTag(QStringLiteral("A")) +
        QStringLiteral("<INPUT TYPE=RADIO title=\"1 > 0\" onclick=\"WriteToFile('B')\">"
                       "<input type='checkbox' onclick=WriteToFile('E')>"
                       "<input type='radio' onclick=WriteToFile('e')>"
                       "<input onclick=WriteToFile('E') type='radio' onclick=WriteToFile('x')>"
                       "<input type='radio' onclick=\"alert('E')\">");
    EXPECT_EQ(answerLettersOf(page), "ABCDE");
    EXPECT_EQ(answerLettersOf(radioButtonTag(QString())), ""); // a button without a letter
    // Attributes are read as the page reads them; another tag's name or a tag the text ends in
    // holds no option.
    EXPECT_EQ(answerLettersOf(QStringLiteral("<input/type='radio'/onclick=WriteToFile('A')>"
                                             "<input type = 'radio' onclick = WriteToFile('B')>"
                                             "<inputs type=radio onclick=WriteToFile('C')>"
                                             "<input type=radio onclick=WriteToFile('D')")),
              "AB");
    EXPECT_EQ(answerLettersOf(QStringLiteral("<input type='radio' onclick=\"WriteToFile('E')")),
              "");
    EXPECT_EQ(answerLettersOf(QStringLiteral("<p>WriteToFile('A')</p>")), "");
}

} // namespace
