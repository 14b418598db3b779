/*
 * Builds question and parent pages in a temporary guide folder and compares the HTML written
 * there, character by character, with text put together by the helpers below. A question test
 * fills the model's tables with setItems, adjusts letters, positions or last answers, calls build
 * and reads back the stem and answer files. The first build of an item reads its page file and
 * keeps the pieces in the model; later builds reuse them, so the order of build calls matters.
 * Parent pages have a smaller fixture, as they are read afresh on each call. Read failures gather
 * in the fixture's problems list.
 */
#include "pages/PageBuilder.h"
#include "pages/PageTexts.h"
#include "pages/ParentPage.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include "RespoltIdentity.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace talvoro;

namespace {

// The table opened here is not closed in a question's stem page, whereas kParentTail adds the
// closing tags for a parent page.
const QString kStemTail =
    QStringLiteral("<div align='left'><br/></div><table cellpadding='4' cellspacing='2'>");
const QString kForm = QStringLiteral("<form name='frmPregunta' method='post' action=''>");
const QString kOptionTable = QStringLiteral("<table border='0' width='100%'>");
// SetUp writes these as blocks 1 to 4 of q.htm and expectedRow looks them up by block - 1, so a
// row's text tells which block it came from, whatever letter it shows.
const QStringList kOptionTexts = {"Marte", "Venus", "Tierra", "Júpiter"};

QString expectedHeader(const QString& folder, const QString& answerFile) {
    // arg applies only to the last literal, which holds both placeholders. The two-argument form
    // fills them in one pass, so a percent sign in the folder name is not taken for a placeholder.
    // The folder goes in as it is: Qt paths use forward slashes, so there is no backslash to
    // double.
    return QStringLiteral("<HTML><HEAD><TITLE></TITLE></HEAD><BODY><OBJECT ID=\"WriteFile\" "
                          "classid =\"CLSID:") +
           QLatin1String(kRespoltClassIdDigits) +
           QStringLiteral("\" "
                          "CODEBASE=\"Respolt.CAB#version=0,1,0,2\"></OBJECT>"
                          "<script language=\"vbscript\">\r\n"
                          "function WriteToFile(body) \r\n"
                          "set  fso = CreateObject(\"WriteFiles.WriteFile\") \r\n"
                          "fso.CreateAnswerFile \"%1\",\"%2\",trim(body) \r\n"
                          "end function</script>")
               .arg(folder, answerFile);
}

// Raw block `block` (1-based) of the page file, shown under `letter`.
QString expectedRow(int block, const QString& letter, bool checked = false) {
    const QString style =
        checked ? QStringLiteral(" style='border-style: solid; border-color: #0000FF' checked")
                : QString();
    // The block number goes in first because arg replaces the lowest placeholder left; the second
    // call then fills %2 to %4 together. expectedRow(2, "A") thus has the markers of block 2, the
    // value A and the text Venus.
    return QStringLiteral("<!3opcion%1-inicio> <tr><td><input type='radio' name='optRespuesta' "
                          "value='%2' onclick=WriteToFile('%2')%3>%2) </td><td>%4</td></tr> "
                          "<!3opcion%1-final> ")
        .arg(block)
        .arg(letter, style, kOptionTexts[block - 1]);
}

QuestionRecord item(const QString& kind, const QString& letters) {
    QuestionRecord q;
    // Items share one page file, so their stem pages are equal; only the answer file, the mark and
    // the rows tell them apart.
    q.pageFile = QStringLiteral("q.htm");
    q.kind = kind;
    q.optionLetters = letters;
    // Counts the letters whether they are valid or not: "AxC" gives three options, and "" gives a
    // parent item without options.
    q.optionCount = qint16(letters.size());
    return q;
}

class QuestionPage : public ::testing::Test {
protected:
    void SetUp() override {
        // The guide folder carries its closing slash because build appends the page file name
        // straight to it.
        model().guideFolder = guide.path() + QLatin1Char('/');
        // Both folders name the one directory that holds Respolt.cab, so a test that removes the
        // file there takes it away from both.
        model().appFolder = app.path();
        model().shippedFolder = app.path();
        writeLines(app.filePath(QStringLiteral("Respolt.cab")), {"CAB"});
        writePageFile(QStringLiteral("<p>¿Qué planeta es rojo?</p>"), kOptionTexts);
    }

    ExamModel& model() { return exam.context.model; }

    // The items in file order, each at cell (i / 4, i % 4) of a guide without parent items,
    // with its options at their own places.
    void setItems(const QVector<QuestionRecord>& items) {
        const int n = items.size();
        // The four tables are indexed by the same item number and need their full length before
        // the loop takes references into them. Table-driven tests call setItems once per case and
        // count on item 0 being built anew afterwards.
        sizeTable(model().questions, n);
        sizeTable(model().answers, n);
        sizeTable(model().questionPages, n);
        sizeTable(model().orderWithSons, n);
        for (int i = 0; i < n; ++i) {
            model().questions[i] = items[i];
            QuestionPageRecord& page = model().questionPages[i];
            page.optionCount = items[i].optionCount;
            // Fills six slots whatever the option count. Tests that want another order overwrite
            // the positions after this call.
            for (qint16 j = 0; j < 6; ++j) {
                page.options[j] = {j, j};
            }
            QuestionSlot& slot = model().orderWithSons[i];
            slot.line = qint16(i + 1);
            slot.index = qint16(i);
            slot.gridRow = qint16(i / 4);
            slot.gridColumn = qint16(i % 4);
        }
    }

    void writePageFile(const QString& stem, const QStringList& optionTexts) {
        // The stem is indented here and expected without the indent in kStemPage, so the trimming
        // of lines is tested too.
        QStringList lines = {"<html><body>", "<!seccion-uno-inicio>", "  " + stem,
                             "<!seccion-uno-final>", "<table>"};
        for (int k = 1; k <= optionTexts.size(); ++k) {
            // The label cell holds the block's own letter, A for block 1. In the expected rows a
            // radio button with the letter of the display position stands in its place.
            lines << QStringLiteral("<!3opcion%1-inicio>").arg(k)
                  << QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                         .arg(QChar(u'A' + k - 1))
                         .arg(optionTexts[k - 1])
                  << QStringLiteral("<!3opcion%1-final>").arg(k);
        }
        lines << "</table></body></html>";
        writeLines(guide.filePath(QStringLiteral("q.htm")), lines);
    }

    // The page of the item at index, naming the answer file answerFileNumber (unless told
    // otherwise, the one of a guide without parent items: the index minus one).
    // The build's problems add up in `problems`.
    void build(qint16 index, std::optional<qint16> answerFileNumber = std::nullopt) {
        const QuestionRecord& q = model().questions[index];
        // By default index 0 gives the number -1 and so answer-1.dat, and index 1 gives
        // answer0.dat. A missing page file still yields an ok result, with its failures added to
        // problems.
        const Result<AnswerPageFacts, PageFailure> built =
            buildQuestionPage(exam.context.model, model().guideFolder + q.pageFile, q.kind, index,
                              answerFileNumber.value_or(qint16(index - 1)), problems);
        EXPECT_TRUE(built.ok());
    }

    QString stemPage() const { return readWhole(guide.filePath("temporaryOutputHeader.htm")); }
    QString answerPage() const { return readWhole(guide.filePath("temporaryOutputBody.htm")); }
    QString answerPageWith(const QString& answerFile, const QString& mark,
                           const QString& rows) const {
        // The expected text stops after the option table: the closing form and body tags are in
        // the stored tailHtml and are not written to this file.
        return expectedHeader(guide.path() + QLatin1Char('/'), answerFile) + kForm + mark +
               kOptionTable + rows + QStringLiteral("</table>\r\n");
    }

    QTemporaryDir guide;
    QTemporaryDir app;
    FakeExam exam;
    PageProblems problems;
};

// The section's lines are trimmed and joined by single blanks, with no blank before the tail,
// while option rows keep the one after their last marker. This has to stay below kStemTail,
// because constants of one file are initialised in the order of their definitions.
const QString kStemPage =
    QStringLiteral("<!seccion-uno-inicio> <p>¿Qué planeta es rojo?</p> <!seccion-uno-final>") +
    kStemTail + QStringLiteral("\r\n");

TEST_F(QuestionPage, FirstBuildWritesStemAndAnswerPageMarkingTheLastAnswer) {
    setItems({item("Hijo", "ABCD"), item("Hijo", "ABCD")});
    model().shuffleOptions = true;
    // Only item 1 has an earlier answer, so the two cases cover a page without a mark and a page
    // with one.
    model().answers[1].lastAnswer = QStringLiteral("C");
    struct Case {
        qint16 index;
        QString answerFile;
        QString mark;
        QString rows;
    };
    const Case cases[] = {
        {0, "answer-1.dat", "",
         expectedRow(1, "A") + expectedRow(2, "B") + expectedRow(3, "C") + expectedRow(4, "D")},
        {1, "answer0.dat", "<b>Última respuesta: C</b>",
         expectedRow(1, "A") + expectedRow(2, "B") + expectedRow(3, "C", true) +
             expectedRow(4, "D")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        build(c.index);
        EXPECT_EQ(stemPage(), kStemPage);
        EXPECT_EQ(answerPage(), answerPageWith(c.answerFile, c.mark, c.rows));
        EXPECT_EQ(model().currentQuestion, c.index);
        const QuestionPageRecord& page = model().questionPages[c.index];
        ASSERT_TRUE(page.built);
        EXPECT_EQ(page.built->tailHtml, QStringLiteral("</table></form></body></html>"));
        // Row C is checked on the page but not in the stored HTML. The mark is added when the page
        // is written, so it can follow a newer answer without another read of the file.
        EXPECT_FALSE(page.built->optionHtml[2].contains(QLatin1String("checked")));
    }
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(QuestionPage, LaterBuildShowsTheCachedPageEvenWhenThePageFileChanged) {
    setItems({item("Hijo", "ABCD"), item("Hijo", "ABCD")});
    model().shuffleOptions = true;
    // Swaps the first two options: block 2 is shown as A and block 1 as B.
    model().questionPages[0].options[0].position = 1;
    model().questionPages[0].options[1].position = 0;
    build(0);
    // Overwrites the shared output files with a page naming answer0.dat, so the last build must
    // write the page of item 0 again to pass.
    build(1);
    writePageFile(QStringLiteral("<p>Otra pregunta</p>"), {"1", "2", "3", "4"});
    // The mark goes by the displayed letter: it lands on row B, which holds block 1.
    model().answers[0].lastAnswer = QStringLiteral("B");
    build(0);

    EXPECT_EQ(stemPage(), kStemPage);
    EXPECT_EQ(answerPage(), answerPageWith("answer-1.dat", "<b>Última respuesta: B</b>",
                                           expectedRow(2, "A") + expectedRow(1, "B", true) +
                                               expectedRow(3, "C") + expectedRow(4, "D")));
    EXPECT_EQ(model().currentQuestion, 0);
}

TEST_F(QuestionPage, ParentItemGetsItsSectionOneAndAnEmptyOptionTable) {
    setItems({item("PadreT", "")});
    build(0);
    EXPECT_EQ(stemPage(), kStemPage);
    // The form and the table are written even when there are no options to put in them.
    EXPECT_EQ(answerPage(), answerPageWith("answer-1.dat", "", ""));
}

TEST_F(QuestionPage, OptionRowsFollowTheirDisplayPositions) {
    struct Case {
        const char* name;
        QString letters;
        bool shuffle;
        QString optionOrder;
        QVector<qint16> positions; // given at load
        QVector<qint16> shownAt;   // after the first build
        QString rows;
    };
    // In the saved order each digit is the position of the option at that place: 2013 puts option
    // 0 in row C, option 1 in row A, option 2 in row B and option 3 in row D. In the second case
    // option 0 stands at position 4, so the rows go from C to E without a D. In the last case x
    // loses its row, and the option after it stays at C instead of moving up.
    const Case cases[] = {
        {"resumed session with saved order 2013",
         "ABCD",
         false,
         " 2013 ",
         {0, 1, 2, 3},
         {2, 0, 1, 3},
         expectedRow(2, "A") + expectedRow(3, "B") + expectedRow(1, "C") + expectedRow(4, "D")},
        {"a position past the option count keeps its row",
         "ABCD",
         true,
         "",
         {4, 0, 1, 2},
         {4, 0, 1, 2},
         expectedRow(2, "A") + expectedRow(3, "B") + expectedRow(4, "C") + expectedRow(1, "E")},
        {"option letters pick the blocks",
         "BADC",
         true,
         "",
         {0, 1, 2, 3},
         {0, 1, 2, 3},
         expectedRow(2, "A") + expectedRow(1, "B") + expectedRow(4, "C") + expectedRow(3, "D")},
        {"a letter outside A to E gives no row",
         "AxC",
         true,
         "",
         {0, 1, 2},
         {0, 1, 2},
         expectedRow(1, "A") + expectedRow(3, "C")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestionRecord q = item("Hijo", c.letters);
        q.optionOrder = c.optionOrder;
        setItems({q});
        model().shuffleOptions = c.shuffle;
        // Has to follow setItems, which puts each option back at its own place.
        for (qint16 j = 0; j < c.positions.size(); ++j) {
            model().questionPages[0].options[j].position = c.positions[j];
        }
        build(0);
        EXPECT_EQ(answerPage(), answerPageWith("answer-1.dat", "", c.rows));
        // The first build writes a saved order back into the model; the other cases keep the
        // positions they were given.
        for (qint16 j = 0; j < c.shownAt.size(); ++j) {
            EXPECT_EQ(model().questionPages[0].options[j].position, c.shownAt[j]) << j;
        }
    }
}

// The page names the answer file of the number it is handed, negative numbers too.
TEST_F(QuestionPage, AnswerFileIsTheOneOfTheNumberHandedIn) {
    setItems({item("Hijo", "AB"), item("Hijo", "AB")});
    // The same item is built three times. The second and third builds use the stored pieces and
    // still name the new file, so the name is not part of what is kept.
    for (const qint16 number : {qint16(-1), qint16(0), qint16(17)}) {
        build(1, number);
        EXPECT_TRUE(
            answerPage().contains(QStringLiteral("\",\"answer%1.dat\",trim(body)").arg(number)));
    }
}

TEST_F(QuestionPage, PackagingCopyIsMadeOncePerSession) {
    setItems({item("Hijo", "AB"), item("PadreI", "")});
    const QString copy = guide.filePath(QStringLiteral("Respolt.cab"));
    writeLines(copy, {"VIEJO"});
    // Write-protects the old copy, so the build has to replace a file that cannot simply be
    // written over.
    QFile::setPermissions(copy, QFileDevice::ReadOwner);

    // A parent item comes first, which shows that the copy does not depend on the item having
    // options.
    build(1);
    EXPECT_EQ(readWhole(copy), QStringLiteral("CAB\r\n"));
    EXPECT_TRUE(model().cabCopied);
    EXPECT_TRUE(model().cabRemovalPending);

    QFile::remove(copy); // the answer recorder's removal
    // This is the first build of item 0, yet no copy is made: cabCopied decides, not the state of
    // the item. The pending flag goes down because the copy is already gone.
    build(0);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(model().cabCopied);
    EXPECT_FALSE(model().cabRemovalPending);

    model().cabCopied = false; // a new session
    // Item 0 is already built by now, so the copying is not tied to an item's first build either.
    build(0);
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_TRUE(model().cabRemovalPending);
}

TEST_F(QuestionPage, MissingPackagingFileStillWritesThePages) {
    setItems({item("Hijo", "AB")});
    QFile::remove(app.filePath(QStringLiteral("Respolt.cab")));
    build(0);
    EXPECT_EQ(stemPage(), kStemPage);
    EXPECT_TRUE(answerPage().endsWith(expectedRow(2, "B") + QStringLiteral("</table>\r\n")));
    // Both flags stay down, and the absent file is not listed in problems.
    EXPECT_FALSE(model().cabCopied);
    EXPECT_FALSE(model().cabRemovalPending);
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(QuestionPage, MissingPageFileWarnsOnEveryReadOfTheFirstBuildOnly) {
    // The number is the count of failures expected, one per read: 7 for a question with four
    // options, 1 for a parent item. A change in how often the first build reads the file shows up
    // here.
    const std::pair<QString, int> cases[] = {{"Hijo", 7}, {"PadreT", 1}};
    for (const auto& [kind, reads] : cases) {
        SCOPED_TRACE(kind.toStdString());
        QuestionRecord q = item(kind, kind == "Hijo" ? "ABCD" : "");
        q.pageFile = QStringLiteral("falta.htm");
        setItems({q});
        // The list belongs to the fixture, so the first case's 7 entries would otherwise be
        // counted in the second.
        problems.clear();
        build(0);
        ASSERT_EQ(problems.size(), reads);
        for (const Failure<PageFailure>& problem : problems) {
            EXPECT_EQ(problem.kind, PageFailure::ItemNotFound);
            const UserMessage message = describe(problem);
            EXPECT_EQ(message.text, QStringLiteral("No se encontró el reactivo"));
            EXPECT_EQ(message.title, QStringLiteral("Reactivos"));
        }
        EXPECT_EQ(stemPage(), kStemTail + QStringLiteral("\r\n"));
        EXPECT_EQ(answerPage(), answerPageWith("answer-1.dat", "", ""));

        build(0);
        // An item whose file was missing counts as built too: the second call adds no failure.
        EXPECT_EQ(problems.size(), reads);
        EXPECT_EQ(stemPage(), kStemTail + QStringLiteral("\r\n"));
    }
}

class ParentPage : public ::testing::Test {
protected:
    void SetUp() override { exam.context.model.guideFolder = guide.path() + QLatin1Char('/'); }
    QString parentPage() const { return readWhole(guide.filePath("temporaryParent.htm")); }
    // Builds the parent page of the file at path; its problems add up in `problems`.
    Outcome<PageFailure> build(const QString& path) {
        // Hands the outcome back unchecked, unlike the question fixture's build, because one test
        // expects a failure. The folder written to and the file read are separate arguments and
        // can point to different places.
        return buildParentPage(exam.context.model.guideFolder, path, problems);
    }
    QTemporaryDir guide;
    FakeExam exam;
    PageProblems problems;
};

const QString kParentTail = kStemTail + QStringLiteral("</table></form></body></html>\r\n");

TEST_F(ParentPage, IsSectionOneWithFlattenedPicturesReadAfreshOnEveryCall) {
    const QString path = guide.filePath(QStringLiteral("p.htm"));
    // The lines before the start marker and after the end marker must not reach the page, and the
    // picture loses its figs/ folder.
    writeLines(path, {"<html>", "<!seccion-uno-inicio>", " <p>Lee el texto</p>",
                      "<img src='figs/mapa.jpg' width='9'>", "<!seccion-uno-final>", "<!1-Fin>"});
    EXPECT_TRUE(build(path).ok());
    EXPECT_EQ(parentPage(), QStringLiteral("<!seccion-uno-inicio> <p>Lee el texto</p> <img "
                                           "src='mapa.jpg' width='9'> <!seccion-uno-final>") +
                                kParentTail);

    // Same path, new text: a page kept from the first call would still show the old paragraph.
    writeLines(path, {"<!seccion-uno-inicio>", "<p>Nuevo</p>", "<!seccion-uno-final>"});
    EXPECT_TRUE(build(path).ok());
    EXPECT_EQ(parentPage(),
              QStringLiteral("<!seccion-uno-inicio> <p>Nuevo</p> <!seccion-uno-final>") +
                  kParentTail);
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(ParentPage, MissingPageFileWarnsOnceAndWritesAnEmptyPage) {
    // A missing page file does not fail the call. It is listed once in problems, and the page is
    // written with the tail alone.
    EXPECT_TRUE(build(guide.filePath(QStringLiteral("falta.htm"))).ok());
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].kind, PageFailure::ItemNotFound);
    EXPECT_EQ(describe(problems[0]).text, QStringLiteral("No se encontró el reactivo"));
    EXPECT_EQ(parentPage(), kParentTail);
}

TEST_F(ParentPage, UnwritableGuideFolderIsReported) {
    const QString path = guide.filePath(QStringLiteral("p.htm"));
    writeLines(path, {"<!seccion-uno-inicio>", "<!seccion-uno-final>"});
    // The page file stays readable and only the target folder does not exist, so writing is the
    // one step that can fail here.
    exam.context.model.guideFolder = guide.filePath(QStringLiteral("falta/"));
    const Outcome<PageFailure> written = build(path);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.failure().kind, PageFailure::Unwritable);
    EXPECT_EQ(describe(written.failure()).text,
              "No se pudo escribir el archivo " + guide.filePath("falta/") + "temporaryParent.htm");
    // The failed write is reported through the outcome alone; problems takes the failures of
    // reading.
    EXPECT_TRUE(problems.isEmpty());
}

} // namespace
