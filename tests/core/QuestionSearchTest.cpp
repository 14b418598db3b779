// Finding a question by its words: the page text as the search reads it, and the index built
// from a small guide folder of page files, a hostile one among them.

#include "assembly/QuestionSearch.h"
#include "assembly/PageWords.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

struct TextCase {
    const char* what;
    QString html;
    QString plain;
};

// Tags go before entities are decoded, so &lt;b&gt; survives as the text <b>. Inline tags vanish
// without a gap, while cells and hidden script or style leave one space: "palabra", but "A Bien"
// and "x y z". The space before the unclosed tag is trimmed from the end. &#0; stays as written,
// like an entity with an unknown name.
TEST(PageWords, PlainTextLeavesTagsOutAndDecodesEntities) {
    const TextCase cases[] = {
        {"tags and comments", QStringLiteral("<p>Uno <b>dos</b><!-- tres --></p>"),
         QStringLiteral("Uno dos")},
        {"a tag inside a word joins it", QStringLiteral("pa<b>la</b>bra"),
         QStringLiteral("palabra")},
        {"cells stay apart", QStringLiteral("<td>A</td><td>Bien</td>"), QStringLiteral("A Bien")},
        {"named entities", QStringLiteral("&iquest;Qu&eacute; es &lt;b&gt;? &amp; m&aacute;s"),
         QStringLiteral("¿Qué es <b>? & más")},
        {"numbered entities", QStringLiteral("Canci&#243;n &#xF1;and&uacute;"),
         QStringLiteral("Canción ñandú")},
        {"unknown entity kept", QStringLiteral("a &zzz; b &#0; c"),
         QStringLiteral("a &zzz; b &#0; c")},
        {"script and style hidden",
         QStringLiteral("x<script>var secreto = 1;</script>y<STYLE>p{}</STYLE>z"),
         QStringLiteral("x y z")},
        {"unclosed tag hides the rest", QStringLiteral("visible <img src='a.jpg'"),
         QStringLiteral("visible")},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(plainPageText(c.html), c.plain) << c.what;
    }
}

// Punctuation separates words rather than joining them, so "über-çà" gives "uber" and "ca". Digits
// count as word characters.
TEST(PageWords, FoldingDropsAccentsCaseAndPunctuation) {
    EXPECT_EQ(searchWords(QStringLiteral("¿CANCIÓN, Ñandú; über-çà 12?")),
              (QStringList{QStringLiteral("cancion"), QStringLiteral("nandu"),
                           QStringLiteral("uber"), QStringLiteral("ca"), QStringLiteral("12")}));
}

// Builds a page with the markers the index reads. The title lies outside them, so its word
// "secreta" must not be found.
QString page(const QString& stem, const QStringList& options) {
    QString text = QStringLiteral("<html><head><title>Pregunta secreta</title></head><body>\r\n"
                                  "<!seccion-uno-inicio>\r\n<p>") +
                   stem + QStringLiteral("</p>\r\n<!seccion-uno-final>\r\n<table>\r\n");
    for (int k = 0; k < options.size(); ++k) {
        // %1 stands in both markers and one arg call fills both. The option's text goes in last,
        // so a percent sign with a digit inside it would not be taken for a placeholder.
        text += QStringLiteral("<!3opcion%1-inicio>\r\n<tr><td>%2</td><td>%3</td></tr>\r\n"
                               "<!3opcion%1-final>\r\n")
                    .arg(k + 1)
                    .arg(QChar(u'A' + k))
                    .arg(options.at(k));
    }
    return text + QStringLiteral("</table></body></html>");
}

// The index is built once per test from three ordinary pages and one symbolic link, and is only
// read afterwards. Both temporary folders live as long as the fixture, so the link's target exists
// while the index is built.
class QuestionSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString folder = m_dir.path() + QLatin1Char('/');
        m_source.guideFolder = folder;
        const struct {
            const char* file;
            const char* section;
            QString html;
        } pages[] = {
            {"p1.htm", "Biología",
             page(QStringLiteral("¿Qué función cumple la <b>polinización</b>?"),
                  {QStringLiteral("Reproducción"), QStringLiteral("Digestión")})},
            {"p2.htm", "Química",
             page(QStringLiteral("La fórmula del agua es"),
                  {QStringLiteral("H&lt;sub&gt;2&lt;/sub&gt;O"), QStringLiteral("CO&#8322;")})},
            {"p3.htm", "Biología",
             page(QStringLiteral("Las ABEJAS y la polinizacion"),
                  {QStringLiteral("Función &eacute;cológica"), QStringLiteral("Ninguna")})},
        };
        qint16 index = 0;
        for (const auto& p : pages) {
            writeLines(folder + QString::fromLatin1(p.file), {p.html});
            // The index counts up from 0 in table order, so p1, p2 and p3 are the 0, 1 and 2 in
            // the expected results, and the link added later is 3.
            m_source.items.append(
                {index++, QString::fromLatin1(p.file), QString::fromUtf8(p.section)});
        }
        // A page whose name is a link to a file of the student's.
        writeLines(m_outside.path() + QStringLiteral("/privado.htm"),
                   {page(QStringLiteral("contraseña bancaria"), {QStringLiteral("polinizacion")})});
        // The link's page has "polinizacion" as an option, so following it would add 3 to the
        // results of the "polin" queries as well as answer "contraseña".
        ASSERT_TRUE(QFile::link(m_outside.path() + QStringLiteral("/privado.htm"),
                                folder + QStringLiteral("enlace.htm")));
        m_source.items.append({index, QStringLiteral("enlace.htm"), QStringLiteral("Química")});
        // This comes last because the build reads the pages, so the files and the item list must
        // be complete by then.
        m_index = QuestionSearchIndex::build(m_source);
    }

    // Keeps the order of the search's results, so the expected lists check order as well as
    // content.
    QVector<qint16> found(const QString& query) const {
        QVector<qint16> indexes;
        for (const FoundQuestion& question : m_index->search(query)) {
            indexes.append(question.index);
        }
        return indexes;
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_outside;
    SearchSource m_source;
    std::shared_ptr<const QuestionSearchIndex> m_index;
};

TEST_F(QuestionSearchTest, EveryWordMustStartAWordOfTheQuestionOrItsOptions) {
    // The escaped formula on p2 decodes to H<sub>2</sub>O, which splits into h, sub, 2, sub and o.
    // "sub" therefore finds question 1, while no single word starts with "h2o".
    const struct {
        const char* query;
        QVector<qint16> found;
    } cases[] = {
        {"polinización", {0, 2}},     // accents folded both ways
        {"POLINIZACION abejas", {2}}, // every word, in any case
        {"polin", {0, 2}},            // a word's start
        {"linizacion", {}},           // not the middle of a word
        {"reproducción", {0}},        // an option's text
        {"funcion", {0, 2}},          // the stem of one, an option of the other
        {"ecologica", {2}},           // an entity decoded inside a word
        {"sub", {1}},                 // an escaped tag is text
        {"h2o", {}},                  // ...and stays apart from its letters
        {"secreta", {}},              // the page's title is no question text
        {"abejas tortugas", {}},      // one word missing
        {"contraseña", {}},           // the link was not followed
        {"  ¿?  ", {}},               // no words at all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(found(QString::fromUtf8(c.query)), c.found) << c.query;
    }
    // The link is refused as a page but still counts as a question: three pages and the link make
    // 4, of which 1 is refused.
    EXPECT_EQ(m_index->refusedPages(), 1);
    EXPECT_EQ(m_index->questionCount(), 4);
}

// Folding serves the matching only: the stem comes back with its capitals and accents, and with
// its tags removed.
TEST_F(QuestionSearchTest, ResultsCarryTheirSectionAndPlainStem) {
    const QVector<FoundQuestion> results = m_index->search(QStringLiteral("agua"));
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].section, QStringLiteral("Química"));
    EXPECT_EQ(results[0].stem, QStringLiteral("La fórmula del agua es"));
    // The match is in an option, "Digestión", yet the result carries the question's stem, here
    // without the <b> tags of the page.
    const QVector<FoundQuestion> first = m_index->search(QStringLiteral("digestion"));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].stem, QStringLiteral("¿Qué función cumple la polinización?"));
}

} // namespace
