/*
 * Writes a small guide, its pages and its explanations into a temporary folder, loads one recorded
 * attempt against them and checks what the review says and shows. One test reads the loaded items
 * through the wording and page functions; the other walks the same items through a ReviewBrowser.
 * Both rest on one distinction: the attempt stores guide letters, while the reader sees the
 * letters the options carried on screen. SetUp writes the files afresh for each test.
 */
#include "study/AttemptReview.h"

#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// A text (page t.htm) with two questions under it, then one standing alone whose options are
// listed in the guide as C, A, B: its guide letter A is the page's block C.
const QStringList kGuide = {"0\t0\t0",
                            "1",
                            "Lectura\t3",
                            "2",
                            "1\t2\t3",
                            "4\t4\t4",
                            "4",
                            "1\tt.htm\t(PadreT)\t\t0\tLectura\t\t",
                            "2\tq1.htm\tB\t2\t3\tLectura\t\tABC",
                            "3\tq2.htm\tA\t1\t3\tLectura\t\tABC",
                            "4\tq3.htm\tA\t1\t3\tLectura\t\tCAB"};

// Each page has the same options, uno, dos and tres in blocks A, B and C, so the word beside a
// letter tells which block was taken.
QStringList page(const char* stem) {
    return {"<html><body>",         "<!seccion-uno-inicio>", QString::fromUtf8(stem),
            "<!seccion-uno-final>", "<!3opcion1-inicio>",    "<tr><td>A</td><td>uno</td></tr>",
            "<!3opcion1-final>",    "<!3opcion2-inicio>",    "<tr><td>B</td><td>dos</td></tr>",
            "<!3opcion2-final>",    "<!3opcion3-inicio>",    "<tr><td>C</td><td>tres</td></tr>",
            "<!3opcion3-final>",    "</body></html>"};
}

class Review : public ::testing::Test {
protected:
    void SetUp() override {
        writeLines(folder + "guía.kgu", kGuide);
        writeLines(folder + "t.htm", page("<p>Texto sobre abejas</p>"));
        writeLines(folder + "q1.htm", page("<p>¿Cuántas alas?</p>"));
        writeLines(folder + "q2.htm", page("<p>¿Qué comen?</p>"));
        writeLines(folder + "q3.htm", page("<p>¿Dónde viven?</p>"));
        // The answer columns go by guide letter, and a row may stop before D and E without
        // counting as damaged. Question 1's chosen A was shown as C, so the review must quote the
        // note about the fly; a search by the shown letter would give "Demasiadas." instead.
        writeLines(folder + kExplanationsFileName,
                   {"Pregunta\tExplicación\tA\tB\tC\tD\tE",
                    "1\tTienen <b>cuatro</b> alas &#8212; dos pares.\tNo: eso es una mosca.\t"
                    "\tDemasiadas."});
    }
    // The order string lists the guide letters in the order shown. With BCA, the chosen A stands
    // third and reads as C, and the right answer B stands first and reads as A. An empty order, as
    // in question 3, keeps the guide's letters.
    AttemptAnswers attempt() const {
        return {QStringLiteral("guía"),
                QDateTime(QDate(2027, 1, 2), QTime(9, 0)),
                {{1, QStringLiteral("A"), QStringLiteral("B"), 0, 75, false, QStringLiteral("BCA")},
                 // an order of two options: the guide has changed since
                 {2, QString(), QStringLiteral("A"), 0, 4, true, QStringLiteral("BA")},
                 {3, QStringLiteral("A"), QStringLiteral("A"), 1, 3700, true, QString(), true}}};
    }

    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    const QString folder = dir.path() + QLatin1Char('/');
    RecordingMessages messages;
};

TEST_F(Review, EachQuestionSaysBothAnswersInWordsWithPointsTimeAndExplanation) {
    const Result<LoadedReview, ReviewFailure> load =
        loadAttemptReview(folder, QStringLiteral("guía.kgu"), attempt());
    ASSERT_TRUE(load);
    EXPECT_EQ(load.value().damagedExplanations, 0);
    const QVector<ReviewItem>& items = load.value().review.items;
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(answerInWords(items[0]),
              QStringLiteral("Su respuesta: C (A en la guía), incorrecta. Respuesta correcta: A (B "
                             "en la guía)."));
    // Two letters cannot place three options, so the order BA is ignored. Had it been applied, the
    // right answer A would read as B.
    EXPECT_EQ(answerInWords(items[1]), QStringLiteral("Sin contestar. Respuesta correcta: A."));
    EXPECT_EQ(answerInWords(items[2]),
              QStringLiteral("Su respuesta: A, correcta. Marcada como dudosa."));
    EXPECT_EQ(pointsAndTimeInWords(items[0]),
              QStringLiteral("Puntos: 0 de 2. Tiempo: 1 min 15 s."));
    EXPECT_EQ(pointsAndTimeInWords(items[2]),
              QStringLiteral("Puntos: 1 de 1. Tiempo: 1 h 1 min 40 s."));
    // The general explanation and the chosen option's; none where the guide has none.
    EXPECT_EQ(plainExplanation(items[0]), QStringLiteral("Tienen cuatro alas — dos pares. Sobre su "
                                                         "respuesta (C): No: eso es una mosca."));
    EXPECT_TRUE(explanationHtml(items[2]).isEmpty());
    EXPECT_EQ(items[0].parentPageFile, QStringLiteral("t.htm"));
    EXPECT_TRUE(items[2].parentPageFile.isEmpty());

    // The pages: the text above the stem; options in the order and under the letters shown,
    // none to click, the answers named for the eye only (the answer in words is heard).
    PageProblems problems;
    const QString stem = reviewStemPage(folder, items[0], problems);
    EXPECT_LT(stem.indexOf(QStringLiteral("abejas")), stem.indexOf(QStringLiteral("alas")));
    const QString answers = reviewAnswerPage(folder, items[0], problems);
    EXPECT_FALSE(answers.contains(QStringLiteral("<input")));
    EXPECT_FALSE(answers.contains(QStringLiteral("Su respuesta:")));
    const QString hidden = QStringLiteral("<td nowrap aria-hidden='true'><b>");
    const qsizetype right = answers.indexOf(QStringLiteral("<td>A) </td><td>dos</td>") + hidden +
                                            QStringLiteral("Respuesta correcta</b>"));
    // This row must close right after its text, with no label. indexOf gives -1 for a missing row,
    // so the check below, from 0 upwards and strictly increasing, proves all three rows present
    // and in order.
    const qsizetype other = answers.indexOf(QStringLiteral("<td>B) </td><td>tres</td></tr>"));
    const qsizetype chosen = answers.indexOf(QStringLiteral("<td>C) </td><td>uno</td>") + hidden +
                                             QStringLiteral("Su respuesta, incorrecta</b>"));
    EXPECT_TRUE(right >= 0 && right < other && other < chosen) << answers.toStdString();
    // The guide order CAB makes letter A take block C (tres) and letter B take block A (uno).
    const QString shuffled = reviewAnswerPage(folder, items[2], problems);
    EXPECT_LT(shuffled.indexOf(QStringLiteral("A) </td><td>tres")),
              shuffled.indexOf(QStringLiteral("B) </td><td>uno")))
        << "guide order, the guide's letters";
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(Review, TheFilterAndTheStepsKeepToTheQuestionsItLetsThrough) {
    ReviewBrowser browser(
        loadAttemptReview(folder, QStringLiteral("guía.kgu"), attempt()).value().review, folder);
    EXPECT_EQ(browser.positionInWords(), QStringLiteral("Pregunta 1 de 3 (número 1 de la guía)"));
    EXPECT_FALSE(browser.back());
    EXPECT_TRUE(browser.next());
    EXPECT_TRUE(browser.next());
    EXPECT_FALSE(browser.next());
    EXPECT_EQ(browser.current()->answer.guideNumber, 3);

    // The numbers are positions in the item list, from 0, not guide numbers. Question 2 also
    // scored nothing, but it was left unanswered, so Wrong leaves it out.
    const struct {
        ReviewFilter filter;
        QVector<int> shown;
    } cases[] = {{ReviewFilter::Wrong, {0}},
                 {ReviewFilter::Unanswered, {1}},
                 {ReviewFilter::Marked, {1, 2}},
                 {ReviewFilter::Doubtful, {2}},
                 {ReviewFilter::All, {0, 1, 2}}};
    for (const auto& c : cases) {
        browser.setFilter(c.filter);
        EXPECT_EQ(browser.shown(), c.shown);
        EXPECT_EQ(browser.position(), 0);
    }
    browser.setFilter(ReviewFilter::Wrong);
    browser.showItem(2); // from the grid: the filter gives way
    EXPECT_EQ(browser.filter(), ReviewFilter::All);
    EXPECT_EQ(browser.current()->answer.guideNumber, 3);

    // The pages show the current item, question 3 since showItem. Its chosen option is also the
    // right one, so a single label says both.
    ASSERT_TRUE(browser.writePages());
    EXPECT_TRUE(
        readWhole(browser.answerPagePath()).contains(QStringLiteral("Su respuesta, correcta")));
    EXPECT_TRUE(readWhole(browser.stemPagePath()).contains(QStringLiteral("¿Dónde viven?")));
}

} // namespace
