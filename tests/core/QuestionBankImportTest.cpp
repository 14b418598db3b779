/*
 * Runs the bank importer on small question files in several formats and compares the guide it
 * writes with a hand-written table. The table drives a parameterized fixture, which imports the
 * bank anew into its own temporary folder for each test. From that result one test loads the guide
 * into an exam model and cuts its pages, another reads the report's line numbers, and a third
 * applies the guide checks and compares the pictures. A separate test merges two banks, copies a
 * session of that guide to a fake removable drive and checks the pages there. A change to the
 * importer's HTML, section order or report wording has to be matched here.
 */
#include "importer/BankImport.h"

#include "assembly/GuideLoader.h"
#include "exam/Letters.h"
#include "pages/PageSections.h"
#include "sessions/FloppyTransfer.h"
#include "tests/support/Fakes.h"
#include "tests/support/GuideContentChecks.h"
#include "tests/support/PageCut.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SessionFakes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

// Each fixture bank is imported into a temporary MisGuias and the guide loaded by the program's
// own loader; its sections, questions, option texts and right answers must be those the fixture
// holds, and its pages cut by the program's marker reading.

namespace {

// The macro must expand to a string literal, since it is joined to the next one by adjacency. The
// closing slash lets file names be appended directly.
const QString kBanks = QStringLiteral(TALVORO_TEST_DATA "/importer/");

// Stem pieces are searched for inside the stem, so they may stop in the middle of a tag, as the
// einstein.jpg piece does. Options are compared as the whole content of a table cell. Points
// default to 1, so a row states them only when they differ.
struct ExpectedQuestion {
    QString section;
    QStringList stem; // pieces of the stem's HTML
    QStringList options;
    QString correct;
    int points = 1;
};

// The questions stand in the order the guide must list them, not always that of the bank. The
// skipped lines are file line numbers in the order the report gives them.
struct BankCase {
    const char* file;
    ImportStatus status;
    QVector<ExpectedQuestion> questions;
    QVector<int> skippedLines;
    QStringList pictures; // guide-folder picture: source file in the fixtures, "" for embedded
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BankCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BankCase& bank, std::ostream* out) {
    *out << bank.file;
}

// The table's accented letters are UTF-8 in the source; read as Latin-1, each would become two
// characters.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// Texts are written as the page's HTML holds them: < is &lt;, a line break inside a text is <br>,
// and Ω and ₂ are numeric references, while á, ² and € stand as themselves. Correct answers are
// letters by option position, so "B" is the second string of the options list.
const BankCase kBankCases[] = {
    {"aiken.txt",
     ImportStatus::Changed,
     {{s("General"),
       {s("<p>¿Cuál es la capital de Perú?</p>")},
       {s("<p>Lima</p>"), s("<p>Cusco</p>"), s("<p>Arequipa</p>")},
       s("A")},
      {s("General"),
       {s("<p>¿Qué letra griega nombra al ohmio? &#937;, y 3 &lt; 5 &amp; "
          "&quot;comillas&quot;</p>")},
       {s("<p>&#937;</p>"), s("<p>&#956;</p>")},
       s("A")},
      {s("General"),
       {s("<p>Pregunta de varias líneas<br>que sigue aquí</p>")},
       {s("<p>uno</p>"), s("<p>dos</p>")},
       s("B")},
      {s("General"),
       {s("<p>¿Cuántas patas tiene una araña?</p>")},
       {s("<p>seis</p>"), s("<p>ocho</p>")},
       s("B")}},
     {12, 21, 31},
     {}},
    {"banco.gift",
     ImportStatus::Changed,
     {{s("Geografía / Ríos"),
       {s("<p>¿Cuál es el río más largo de Sudamérica?</p>")},
       {s("<p>Amazonas</p>"), s("<p>Paraná</p>"), s("<p>Orinoco</p>")},
       s("A")},
      {s("Geografía / Ríos"),
       {s("<p>¿Cuánto es 2 = 2 {ejemplo}: ver ~ y # aquí?</p>")},
       {s("<p>uno</p>"), s("<p>dos</p>"), s("<p>tres</p>")},
       s("B")},
      {s("Geografía / Ríos"),
       {s("<p>El sol es una _____ del sistema solar.</p>")},
       {s("<p>estrella</p>"), s("<p>planeta</p>")},
       s("A")},
      {s("Geografía / Ríos"),
       {s("<p>La Tierra es plana.</p>")},
       {s("<p>Verdadero</p>"), s("<p>Falso</p>")},
       s("B")},
      {s("Física"),
       {s("<p>La fórmula <b>E = mc²</b> de la figura:</p>&#10;<p><img src='einstein.jpg'")},
       {s("<i>Einstein</i>"), s("Newton"), s("&#937; Ohm")},
       s("A")},
      {s("Física"),
       {s("<p>Texto con <strong>negrita</strong> y <em>cursiva</em></p>")},
       {s("<p>sí</p>"), s("<p>no</p>")},
       s("A")}},
     {27, 29, 31, 33, 35, 37},
     {s("einstein.jpg=figuras/einstein.jpg")}},
    {"banco.xml",
     ImportStatus::Changed,
     {{s("Química"),
       {s("<p>¿Qué fórmula tiene la molécula de la figura?</p>"),
        s("<img src='molecula.png' alt=\"molécula\">")},
       {s("<p>CO&#8322;</p>"), s("<p>H&#8322;O &amp; nada más</p>"), s("<p>NaCl</p>")},
       s("B")},
      {s("Química"),
       {s("<p>El helio es un gas noble.</p>")},
       {s("<p>Verdadero</p>"), s("<p>Falso</p>")},
       s("A")},
      {s("Biología"),
       {s("<p>¿Qué es una &lt;célula&gt;?<br>Elige una.</p>")},
       {s("<p>La unidad de la vida</p>"), s("<p>Un átomo</p>")},
       s("A")}},
     {25, 32, 37},
     {s("molecula.png=")}},
    {"banco.csv",
     ImportStatus::Changed,
     {{s("Lengua"),
       {s("<p>¿Cuál es el plural de &quot;lápiz&quot;?</p>")},
       {s("<p>lápices</p>"), s("<p>lápizes</p>"), s("<p>lapiz</p>")},
       s("B")},
      {s("Lengua"),
       {s("<p>Un texto en dos líneas:<br>segunda línea; con punto y coma</p>")},
       {s("<p>sí</p>"), s("<p>no</p>")},
       s("A"),
       2},
      // Listed after a question of another section, it still joins its own.
      {s("Lengua"),
       {s("<p>Media: (3 + 5) / 2</p>")},
       {s("<p>3</p>"), s("<p>4</p>"), s("<p>5</p>")},
       s("B")},
      {s("Matemáticas"),
       {s("<p>¿Cuánto es 10 € en céntimos?</p>")},
       {s("<p>10</p>"), s("<p>100</p>"), s("<p>1000</p>"), s("<p>10000</p>"), s("<p>1</p>")},
       s("E")}},
     {5, 6},
     {}},
};

std::string problemList(const QStringList& problems) {
    return problems.join(QLatin1Char('\n')).toStdString();
}

// GoogleTest makes a new fixture object for each test and bank, so the destination starts empty
// and no test sees another's guide. The folder is deleted with the object, so paths from the
// outcome are of use only within the test.
class ImportedBank : public testing::TestWithParam<BankCase> {
protected:
    ImportOutcome import() {
        ImportRequest request;
        request.inputs = {kBanks + QString::fromUtf8(GetParam().file)};
        request.destination = destination.path();
        return importBanks(request);
    }

    QTemporaryDir destination;
    FakeExam exam;
};

TEST_P(ImportedBank, LoadsWithTheProgramsLoaderAsTheFixtureHoldsIt) {
    const BankCase& bank = GetParam();
    const ImportOutcome outcome = import();
    ASSERT_EQ(outcome.status, bank.status) << problemList(outcome.report());

    ExamModel& model = exam.context.model;
    // The loader takes the guide's place from the model, so both fields are set before loadGuide
    // runs.
    model.guideFolder = outcome.guideFolder;
    model.guideFileName = outcome.guideFile;
    ASSERT_TRUE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)))
        << problemList(exam.messages.texts());
    // Loading has to be silent as well as successful: a message shown along the way fails the test
    // too.
    EXPECT_TRUE(exam.messages.shown.isEmpty()) << problemList(exam.messages.texts());

    // Names are gathered by first appearance, which is also the order the guide's sections must
    // have. The CSV bank's four questions give two names, Lengua and then Matemáticas.
    QStringList sectionNames;
    for (const ExpectedQuestion& question : bank.questions) {
        if (!sectionNames.contains(question.section)) {
            sectionNames.append(question.section);
        }
    }
    // The counts are asserted before the loops, because the loops index the model's tables by the
    // expected sizes.
    ASSERT_EQ(tableCount(model.sections), sectionNames.size());
    for (int f = 0; f < sectionNames.size(); ++f) {
        EXPECT_EQ(model.sections.at(f).name, sectionNames.at(f));
    }
    ASSERT_EQ(model.questionLineCount, bank.questions.size());
    for (int i = 0; i < bank.questions.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const ExpectedQuestion& expected = bank.questions.at(i);
        const QuestionRecord& record = model.questions.at(i);
        EXPECT_EQ(record.section, expected.section);
        EXPECT_EQ(record.correctLetter, expected.correct);
        EXPECT_EQ(record.points, expected.points);
        ASSERT_EQ(record.optionCount, expected.options.size());
        const QString page = model.guideFolder + record.pageFile;
        // Only the part between the stem's markers is searched, so a piece that had slipped into
        // an option or elsewhere on the page would not count.
        const QString stem = cutSection(page, QStringLiteral("<!seccion-uno-inicio>"),
                                        QStringLiteral("<!seccion-uno-final>"));
        for (const QString& piece : expected.stem) {
            EXPECT_TRUE(stem.contains(piece)) << stem.toStdString();
        }
        for (int j = 0; j < record.optionCount; ++j) {
            // Options are counted from 0 in the table and from 1 in the page markers, so j = 0
            // cuts from <!3opcion1-inicio> to <!3opcion1-final>.
            const QString block = cutSection(page, QStringLiteral("<!3opcion%1-inicio>").arg(j + 1),
                                             QStringLiteral("<!3opcion%1-final>").arg(j + 1));
            // Including both td tags makes the match cover the full cell, so extra text around an
            // option fails.
            EXPECT_TRUE(block.contains(QStringLiteral("<td>") + expected.options.at(j) +
                                       QStringLiteral("</td>")))
                << block.toStdString();
            const QString row = makeOptionInput(block, qint16(j), qint16(j));
            // Exactly one input means the row gained its radio button and the imported text
            // brought no input field of its own.
            EXPECT_EQ(row.count(QStringLiteral("<input")), 1) << row.toStdString();
            EXPECT_TRUE(row.contains(radioButtonTag(indexLetter(qint16(j)))));
        }
    }
}

TEST_P(ImportedBank, ReportsEachSkippedQuestionByItsLine) {
    const ImportOutcome outcome = import();
    QVector<int> lines;
    for (const QString& line : outcome.report()) {
        // The report names the file with the platform's separators, so the prefix is converted in
        // the same way before comparing.
        const QString prefix =
            QStringLiteral("«%1», línea ")
                .arg(QDir::toNativeSeparators(kBanks + QString::fromUtf8(GetParam().file)));
        // Both conditions are needed: the report may also mention a line of the file for some
        // other reason than a skipped question.
        if (line.startsWith(prefix) && line.contains(QStringLiteral("se omitió"))) {
            // What follows the prefix starts with the number and a colon. For "12: ..." the first
            // field is "12", which becomes 12; text that is not a number would become 0 and show
            // up in the comparison.
            lines.append(line.mid(prefix.size()).section(u':', 0, 0).toInt());
        }
    }
    EXPECT_EQ(lines, GetParam().skippedLines) << problemList(outcome.report());
}

TEST_P(ImportedBank, WritesAGuideTheShippedGuideChecksAccept) {
    const ImportOutcome outcome = import();
    const QString guidePath = outcome.guideFolder + outcome.guideFile;
    QStringList problems;
    const std::optional<GuideFileContents> guide = readGuideFile(guidePath, problems);
    ASSERT_TRUE(guide) << problemList(problems);
    // Each check returns its problems as a list, so they are added together and one failure shows
    // them all.
    problems += checkCounts(*guide) + checkGroups(*guide) +
                checkPages(outcome.guideFolder, *guide) + checkTextEncoding(guidePath);
    for (const QStringList& line : guide->questionLines) {
        problems += checkTextEncoding(outcome.guideFolder + line.at(ColPageFile));
    }
    EXPECT_TRUE(problems.isEmpty()) << problemList(problems);

    QStringList pictures;
    for (const QString& picture : GetParam().pictures) {
        const QString name = picture.section(u'=', 0, 0);
        // "einstein.jpg=figuras/einstein.jpg" splits into the guide's name and the fixture to
        // compare it with. "molecula.png=" leaves the source empty, so that picture is only
        // checked to be present.
        const QString source = picture.section(u'=', 1);
        pictures.append(name);
        if (!source.isEmpty()) {
            EXPECT_EQ(bytesOf(outcome.guideFolder + name), bytesOf(kBanks + source));
        }
    }
    // entryList sorts by name, so a bank with several pictures must list them in that order. A
    // bank that lists none must leave no PNG or JPG behind.
    const QStringList written =
        QDir(outcome.guideFolder).entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")});
    EXPECT_EQ(written, pictures);
}

// A session of an imported guide copied to removable media takes every picture its pages show.
TEST(ImportedBankOnRemovableMedia, PicturesTravelWithTheSession) {
    QTemporaryDir program;
    QTemporaryDir floppy;
    ImportRequest request;
    // Both banks go into a single guide, whose folder is expected below as "banco", the base name
    // they share.
    request.inputs = {kBanks + QStringLiteral("banco.gift"), kBanks + QStringLiteral("banco.xml")};
    request.destination = program.filePath(QStringLiteral("MisGuias"));
    const ImportOutcome outcome = importBanks(request);
    ASSERT_NE(outcome.status, ImportStatus::Failed) << problemList(outcome.report());
    // Creates an empty session file for the copy to find by the name "repaso". The temporary QFile
    // closes it at the end of the statement.
    QFile(outcome.guideFolder + QStringLiteral("repaso.kse")).open(QIODevice::WriteOnly);

    FakeExam exam;
    exam.context.model.appFolder = program.path();
    exam.context.model.guideFolder = outcome.guideFolder;
    FakeDrives drives;
    drives.addRemovable(floppy.path(), qint64(1) << 30);
    RecordingCopyProgress progress(exam.context.model);
    ASSERT_TRUE(tellCopy(exam.messages, copySessionToFloppy(exam.context, {drives, progress},
                                                            QStringLiteral("repaso"))))
        << problemList(exam.messages.texts());

    const QString copied = floppy.filePath(QStringLiteral("MisGuias/banco/"));
    QStringList problems;
    const std::optional<GuideFileContents> guide =
        readGuideFile(outcome.guideFolder + outcome.guideFile, problems);
    ASSERT_TRUE(guide) << problemList(problems);
    // One picture comes from each bank, einstein.jpg from the GIFT file and molecula.png from the
    // XML file, so losing either bank's picture shows here.
    EXPECT_EQ(QDir(copied).entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}),
              QStringList({QStringLiteral("einstein.jpg"), QStringLiteral("molecula.png")}));
    // The guide's question list was read from the original folder, but the pages and pictures are
    // looked up in the copy.
    EXPECT_TRUE(checkPages(copied, *guide).isEmpty()) << problemList(checkPages(copied, *guide));
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so "banco.gift" becomes "banco_gift". The extension is kept because it alone tells the
// three "banco" files apart.
INSTANTIATE_TEST_SUITE_P(EveryFormat, ImportedBank, testing::ValuesIn(kBankCases),
                         [](const testing::TestParamInfo<BankCase>& info) {
                             return QString::fromUtf8(info.param.file)
                                 .replace(u'.', u'_')
                                 .replace(u'-', u'_')
                                 .toStdString();
                         });

} // namespace
