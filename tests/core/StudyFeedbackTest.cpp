/*
 * Checks what a learner is told right after answering. The fixture builds an exam model by hand,
 * with a shuffled and explained question and a plain one, and writes the explanations file that
 * the feedback reads from the guide's folder. The tests set the current question and kind in that
 * model, answer with the letter seen on screen, and compare the verdict and explanation, which
 * must use that letter and not the guide's.
 */
#include "study/StudyFeedback.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The letters are cut to the number of options, so 3 gives "ABC". The right letter is not checked
// against them.
QuestionRecord questionOn(const char* page, const char* correct, qint16 options) {
    QuestionRecord question;
    question.points = 1;
    question.optionCount = options;
    question.pageFile = QString::fromLatin1(page);
    question.correctLetter = QString::fromLatin1(correct);
    question.kind = kKindQuestion;
    question.optionLetters = QStringLiteral("ABCDE").left(options);
    return question;
}

// Imitates the row of a built page, from which the option's text is read back. Both values go in
// with one arg call, so a %1 within the text would be left alone.
QString optionRow(const char* shown, const char* text) {
    return QStringLiteral("<tr><td width='50' nowrap><input type='radio' name='optRespuesta' "
                          "value='%1' onclick=WriteToFile('%1')>%1) </td><td>%2</td></tr>")
        .arg(QString::fromLatin1(shown), QString::fromLatin1(text));
}

// Two questions of a guide: the first with its options shown shuffled (its right option, C in
// the guide, under A) and explained, the second in the guide's order without explanation.
class Feedback : public ::testing::Test {
protected:
    void SetUp() override {
        // The columns after the explanation follow the guide's own letters, not those shown.
        // Questions are numbered from 1 here and from 0 in currentQuestion; question 2 has no line
        // and so no explanation.
        writeLines(folder + kExplanationsFileName,
                   {"Pregunta\tExplicación\tA\tB\tC",
                    "1\tLa suma de <b>5</b> y 7.\tNo: eso es 5/7.\tNo: eso es 5/12.\tEso es."});
        model.guideFolder = folder;
        model.guideFileName = QStringLiteral("guía.kgu");
        // The tables need their size before the entries below can be set.
        sizeTable(model.questions, 2);
        sizeTable(model.answers, 2);
        sizeTable(model.questionPages, 2);
        model.questions[0] = questionOn("p1.htm", "C", 3);
        model.questions[1] = questionOn("p2.htm", "A", 2);
        model.questionLineCount = 2;
        const qint16 shuffled[] = {1, 2, 0}; // guide A under B, B under C, C under A
        for (int i = 0; i < 2; ++i) {
            model.questionPages[i].optionCount = model.questions[i].optionCount;
            for (qint16 j = 0; j < kMaxOptions; ++j) {
                // Indexed by the guide's option, the value is the place on screen: guide C, index
                // 2, goes to place 0, letter A. The second question and the places past the third
                // option keep their own index.
                model.questionPages[i].options[j].position = i == 0 && j < 3 ? shuffled[j] : j;
            }
        }
        // The rows stay in the guide's order and carry the letters shown, so guide A's "5/7" is
        // marked B. The second question gets no built page, which is why its verdict can name the
        // right letter but not its text.
        auto built = std::make_shared<BuiltPage>();
        built->optionHtml = {optionRow("B", "5/7"),
                             optionRow("C", "5/12"),
                             optionRow("A", "12&nbsp;"),
                             QString(),
                             QString(),
                             QString()};
        model.questionPages[0].built = built;
        model.currentKind = kKindQuestion;
    }

    QTemporaryDir dir;
    // Built from dir, so dir has to be declared before it.
    const QString folder = dir.path() + QLatin1Char('/');
    ExamModel model;
    StudyFeedback feedback;
};

// Choosing the B on screen is choosing the guide's A, so the explanation comes from column A while
// the text says B. The right option, C in the guide, is named as the A seen, with its text "12"
// freed of the &nbsp;, and the <b> tags are gone from the explanation.
TEST_F(Feedback, SaysRightOrWrongTheRightOptionAndTheExplanationsInTheLettersSeen) {
    const struct {
        const char* what;
        qint16 line;
        const char* chosen;
        bool right;
        QString rightLetter;
        QString verdict;
        QString explanation;
    } cases[] = {
        {"right, shuffled", 0, "A", true, "A", "Correcta.",
         "La suma de 5 y 7. Sobre su respuesta (A): Eso es."},
        {"wrong, shuffled: the right one by the letter seen and its text", 0, "B", false, "A",
         "Incorrecta. La respuesta correcta es la A: 12.",
         "La suma de 5 y 7. Sobre su respuesta (B): No: eso es 5/7."},
        {"wrong, no explanation, no page text", 1, "B", false, "A",
         "Incorrecta. La respuesta correcta es la A.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model.currentQuestion = c.line;
        const std::optional<AnswerFeedback> said =
            feedback.onAnswer(model, QString::fromLatin1(c.chosen));
        ASSERT_TRUE(said);
        EXPECT_EQ(said->right, c.right);
        EXPECT_EQ(said->chosenLetter, QString::fromLatin1(c.chosen));
        EXPECT_EQ(said->rightLetter, c.rightLetter);
        EXPECT_EQ(said->verdict, c.verdict);
        EXPECT_EQ(said->explanation, c.explanation);
        // The blank between verdict and explanation appears only when there is an explanation.
        EXPECT_EQ(said->spoken(),
                  c.explanation.isEmpty() ? c.verdict : c.verdict + " " + c.explanation);
    }
}

TEST_F(Feedback, GivesNoneForAParentItemOrALetterNoOptionWasShownUnder) {
    model.currentQuestion = 0;
    // The question shows three options, A to C.
    EXPECT_FALSE(feedback.onAnswer(model, QStringLiteral("D")));
    model.questions[0].correctLetter = QStringLiteral("E"); // a guide naming no option
    // The answer still gets a verdict, but no right letter is named, since E matches none of the
    // options.
    const std::optional<AnswerFeedback> broken = feedback.onAnswer(model, QStringLiteral("A"));
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->verdict, QStringLiteral("Incorrecta."));
    EXPECT_TRUE(broken->rightLetter.isEmpty());
    // Changed last: letter A was accepted just before, so only the kind can account for the
    // missing feedback.
    model.currentKind = kKindParentText;
    EXPECT_FALSE(feedback.onAnswer(model, QStringLiteral("A")));
}

} // namespace
