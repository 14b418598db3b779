/*
 * Checks the text functions that pages are put together from, each on its own and mostly with
 * tables of input and expected output. Cutting a section and writing a page work on real files in
 * a temporary folder; flattening picture paths, making radio buttons and quoting a folder turn one
 * string into another. Results are compared whole, so blanks and line ends are part of what is
 * fixed here.
 */
#include "pages/PageSections.h"
#include "pages/AnswerPageHeader.h"
#include "pages/PageTexts.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The button alone; makeOptionInput puts the letter, a bracket and a blank after it.
const QString kRadioA =
    QStringLiteral("<input type='radio' name='optRespuesta' value='A' onclick=WriteToFile('A')>");

struct SectionCase {
    const char* name;
    QStringList lines;
    QString expected;
};

TEST(ReturnSectionQuestion, CutsTheMarkedLinesTrimmed) {
    const QString start = QStringLiteral("<!seccion-uno-inicio>");
    const QString end = QStringLiteral("<!seccion-uno-final>");
    // Each kept line is trimmed and followed by one blank, markers included, hence the blank at
    // the end of the non-empty results. A missing start marker gives an empty text, not a failure.
    // An end marker met before the start also gives an empty text, while a missing one lets the
    // section run to the last line.
    const SectionCase cases[] = {
        {"markers with blanks around match whole lines",
         {"<html>", "  <!seccion-uno-inicio>  ", "\t<p>Hola</p>  ", "<!seccion-uno-final>",
          "<p>fuera</p>"},
         "<!seccion-uno-inicio> <p>Hola</p> <!seccion-uno-final> "},
        {"no start marker", {"<p>Hola</p>", "<!seccion-uno-final>"}, ""},
        {"end marker before start",
         {"<!seccion-uno-final>", "<!seccion-uno-inicio>", "<p>Hola</p>"},
         ""},
        {"no end marker runs to the end",
         {"<!seccion-uno-inicio>", "<p>a</p>", " b "},
         "<!seccion-uno-inicio> <p>a</p> b "},
        {"marker inside a longer line or in other case is no marker",
         {"<p><!seccion-uno-inicio></p>", "<!SECCION-UNO-INICIO>", "<!seccion-uno-inicio>", "x",
          "<!seccion-uno-final>"},
         "<!seccion-uno-inicio> x <!seccion-uno-final> "},
    };
    QTemporaryDir dir;
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("p.htm"));
        writeLines(path, c.lines);
        const Result<QString, PageFailure> cut = returnSectionQuestion(path, start, end);
        ASSERT_TRUE(cut.ok());
        EXPECT_EQ(cut.value(), c.expected);
    }
}

TEST(ReturnSectionQuestion, MissingFileFailsAsAnItemNotFound) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no.htm"));
    const Result<QString, PageFailure> cut =
        returnSectionQuestion(path, QStringLiteral("<!a>"), QStringLiteral("<!b>"));
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.failure().kind, PageFailure::ItemNotFound);
    // The failure carries the path for the caller, but the message for the user does not name it.
    EXPECT_EQ(cut.failure().subject, path);
    const UserMessage message = describe(cut.failure());
    EXPECT_EQ(message.text, QStringLiteral("No se encontró el reactivo"));
    EXPECT_EQ(message.title, QStringLiteral("Reactivos"));
}

TEST(WriteTextFile, LeavesExactlyTheNewTextWhateverTheFileHeldBefore) {
    const struct {
        const char* name;
        QString before; // null for no file
        QString text;
    } cases[] = {
        {"a new file", QString(), QStringLiteral("<p>uno</p>")},
        {"over a longer page", QStringLiteral("<p>una página anterior mucho más larga</p>"),
         QStringLiteral("<p>dos</p>")},
        {"over a shorter page", QStringLiteral("<p>x</p>"),
         QStringLiteral("<p>una página más larga, con acentos: ñ</p>")},
        {"an empty text over a page", QStringLiteral("<p>x</p>"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own for each case, so that the new file case finds no page left by
        // another.
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        if (!c.before.isNull()) {
            writeLines(folder + QStringLiteral("p.htm"), {c.before});
        }
        ASSERT_TRUE(writeTextFile(folder, QStringLiteral("p.htm"), c.text));
        // A line end is added to the text, so an empty text leaves a file of just CR LF. Comparing
        // the whole file also shows that nothing of a longer old page remains after the new one.
        EXPECT_EQ(readWhole(folder + QStringLiteral("p.htm")), c.text + QStringLiteral("\r\n"));
    }
}

// Only .jpg and .PNG sources, in exactly those letters, lose their folders; every other picture
// keeps its source as written.
TEST(FlattenImagePaths, CutsFoldersOffJpgAndPngSourcesOnly) {
    // The cases also fix what counts as a folder and a source: a backslash is no separator, and an
    // upper-case IMG SRC is left alone. Without quotes, imagenes/fig1.jpg followed by a blank is
    // cut, but a/b.jpg followed directly by the closing bracket is not.
    const std::pair<QString, QString> cases[] = {
        {"<img src='figs/sol.jpg' width='20'>", "<img src='sol.jpg' width='20'>"},
        {"<img src=\"a/b/luna.PNG\">", "<img src=\"luna.PNG\">"},
        {"<img src=imagenes/fig1.jpg width=3>", "<img src=fig1.jpg width=3>"},
        {"<p>x</p><img src='a/uno.jpg'> y <img src=\"b/c/dos.PNG\">",
         "<p>x</p><img src='uno.jpg'> y<img src=\"dos.PNG\">"},
        {"<img src='sol.jpg'>", "<img src='sol.jpg'>"},
        {"<img src='x/foto.png'>", "<img src='x/foto.png'>"},
        {"<img src='imagenes/dibujo.gif' width='9'>", "<img src='imagenes/dibujo.gif' width='9'>"},
        {"<img src='x/foto.Png'><img src='y/sol.jpg'>",
         "<img src='x/foto.Png'><img src='sol.jpg'>"},
        {"<img src=\"a/b/foto.JPEG\">", "<img src=\"a/b/foto.JPEG\">"},
        {"<img src='a\\b.jpg'>", "<img src='a\\b.jpg'>"},
        {"<img src=a/b.jpg>", "<img src=a/b.jpg>"},
        {"<IMG SRC='a/b.jpg'>", "<IMG SRC='a/b.jpg'>"},
        {"sin imágenes", "sin imágenes"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(flattenImagePaths(text), expected) << text.toStdString();
    }
}

TEST(MakeOptionInput, TurnsTheBlockLabelIntoARadioButtonOfTheOptionLetter) {
    struct Case {
        QString block;
        qint16 blockIndex;
        qint16 optionIndex;
        QString expected;
    };
    // Both indexes count from 0: block index 1 looks for the label B, and option index 0 puts the
    // letter A in its place. Option index 5 has no letter, so the button gets an empty value. A
    // label that does not match the block index leaves the block unchanged, and so does block
    // index 5, even when the label cell is empty.
    const Case cases[] = {
        {"<td>B</td><td>dos</td>", 1, 0, "<td>" + kRadioA + "A) </td><td>dos</td>"},
        {"<td>A</td>", 0, 5,
         "<td><input type='radio' name='optRespuesta' value='' onclick=WriteToFile('')>) </td>"},
        {"<td>A</td>", 1, 0, "<td>A</td>"},
        {"<td></td><td>seis</td>", 5, 5, "<td></td><td>seis</td>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeOptionInput(c.block, c.blockIndex, c.optionIndex), c.expected)
            << c.block.toStdString();
    }
}

TEST(ScriptFolderLiteral, DoublesBackslashesAndDoubleQuotes) {
    EXPECT_EQ(scriptFolderLiteral(QStringLiteral("C:\\Guias\\Bio\\")),
              QStringLiteral("C:\\\\Guias\\\\Bio\\\\"));
    // VBScript writes a double quote inside a string as two, so the folder stays one string
    // argument in the page's script.
    EXPECT_EQ(scriptFolderLiteral(QStringLiteral("/g/a\"),x(\"/")),
              QStringLiteral("/g/a\"\"),x(\"\"/"));
    // The number goes into the name as it is, minus sign included.
    EXPECT_EQ(answerFileName(-1), QStringLiteral("answer-1.dat"));
    EXPECT_EQ(answerFileName(17), QStringLiteral("answer17.dat"));
}

} // namespace
