/*
 * Drives the importer from bank text to a loaded guide. Each row of the table is written to a
 * temporary folder and imported; the outcome's status and report are compared first. The guide is
 * then opened with the program's own loader for its section names, and its pages and explanations
 * are searched for pieces that must or must not be there. A new case needs only a new row, as the
 * one test body serves them all.
 */
#include "importer/BankImport.h"

#include "assembly/GuideLoader.h"
#include "exam/Explanations.h"
#include "platform/TextFile.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

// Small banks that each arrived wrong once, imported whole: the sections the guide lists, what its
// pages and explanations show, what they must never hold, and the report.

namespace {

// The text ends at its first zero byte, so a picture given here cannot contain one. In it %L
// stands for the long text below and is filled in when the file is written.
struct BankFile {
    const char* name;
    const char* text;
};

// Rows are filled in by position, so the order of the fields matters. The last ones have defaults
// and a row may stop early, but to reach a later field it has to give {} for those before it.
struct SmallBank {
    const char* name;
    QVector<BankFile> files;
    ImportStatus status;
    // In the guide's order, which is compared as well. An empty list says that the import must
    // leave no guide folder.
    QStringList sections;
    QStringList shown = {};  // pieces of the guide's pages and explanations
    // Looked for without regard to case, in the question pages and the explanations only.
    QStringList absent = {}; // pieces no written file holds
    QStringList report = {}; // pieces of the report
    // In bytes, for a question's texts and for pictures alike. In the row with four formats, one
    // question of each file is over 64 bytes: one is kept from the CSV, two from the GIFT file,
    // one from the text file and none from the XML, which gives the report's 4 questions and 4
    // skipped.
    qsizetype fieldLimit = kMaxBankField;
};

// Longer than the field limit the oversized cases give.
const char* const kLong =
    "Una pregunta de mucho más de sesenta y cuatro caracteres, que pasa del límite";

// The literals hold accents and «» as UTF-8; read as Latin-1 each of these would become two
// characters and no piece would match.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

QStringList u8s(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) {
        list.append(u8(text));
    }
    return list;
}

// A category path loses its $course$ and top parts and is joined with " / ", so two categories
// called Básicos stay apart by their parents, and a later question under a known path joins the
// section already made. A doubled slash is a slash within one name. The status is Changed as soon
// as something was renamed, skipped or left out: the GIFT row with active HTML is Changed for its
// absent picture alone, while the similar XML row, with markup removed too, is Complete.
const SmallBank kBanks[] = {
    {"categorias anidadas",
     {{"b.gift", "$CATEGORY: $course$/top/Matemáticas/Básicos\n\n¿Uno?{=sí ~no}\n\n"
                 "$CATEGORY: $course$/Física/Básicos\n\n¿Dos?{=sí ~no}\n\n"
                 "$CATEGORY: $course$/top/Matemáticas/Básicos\n\n¿Tres?{=sí ~no}\n"}},
     ImportStatus::Complete,
     u8s({"Matemáticas / Básicos", "Física / Básicos"})},
    {"categoria con barra en su nombre",
     {{"b.gift", "$CATEGORY: $course$/top/Entrada//Salida\n\n¿Uno?{=sí ~no}\n"}},
     ImportStatus::Complete,
     u8s({"Entrada/Salida"})},
    {"dos categorias con el mismo nombre",
     {{"a.csv", "sección;pregunta;A;B;correcta\nFísica / Básicos;¿Uno?;sí;no;A\n"},
      {"b.gift", "$CATEGORY: $course$/top/Física/Básicos\n\n¿Dos?{=sí ~no}\n"}},
     ImportStatus::Changed,
     u8s({"Física / Básicos", "Física / Básicos (2)"}),
     {},
     {},
     u8s({"la sección «Física / Básicos» se llama «Física / Básicos (2)» en la guía, para no "
          "juntarse con otra"})},
    {"ruta larga",
     {{"b.gift", "$CATEGORY: $course$/top/Ciencias de la naturaleza y del medio ambiente/"
                 "Segundo curso de bachillerato/Tema uno\n\n¿Uno?{=sí ~no}\n"}},
     ImportStatus::Changed,
     u8s({"… / Segundo curso de bachillerato / Tema uno"}),
     {},
     {},
     u8s({"se llama «… / Segundo curso de bachillerato / Tema uno» en la guía, porque su nombre "
          "es demasiado largo"})},
    {"marcas de formato en respuestas y comentarios",
     {{"b.gift", "::T::[html]<p>¿Color?</p>{\n=[plain]<b>azul</b>#[markdown]**bien**\n"
                 "~[markdown]*rojo*#[html]<i>mal</i>\n~[moodle]verde#[plain]a <b> b\n"
                 "####[markdown]El _cielo_\n}\n"}},
     ImportStatus::Complete,
     u8s({"General"}),
     u8s({"&lt;b&gt;azul&lt;/b&gt;", "<strong>bien</strong>", "<em>rojo</em>", "<i>mal</i>",
          "<p>verde</p>", "a &lt;b&gt; b", "El <em>cielo</em>"}),
     u8s({"[plain]", "[html]", "[markdown]", "[moodle]", "**"})},
    {"aiken sin blanco tras la letra",
     {{"a.txt", "¿Cuál?\nA)uno\nB)dos\nANSWER: B\n\n¿Otra?\nA.tres\nB.cuatro\nANSWER: A\n"}},
     ImportStatus::Complete,
     u8s({"General"}),
     u8s({"<p>uno</p>", "<p>dos</p>", "<p>tres</p>", "<p>cuatro</p>"})},
    {"html activo en gift",
     {{"b.gift",
       "[html]<p onclick=\"robar()\">¿Sí?</p><script>robar()</script>{\n"
       "=<a href\\=\"javascript:robar()\">sí</a>#<iframe src\\=\"x\"></iframe>bien\n"
       "~<img src\\=x onerror\\=robar()>no\n####[markdown]<script>robar()</script>Fin\n}\n"}},
     ImportStatus::Changed, // the picture x is not beside the bank
     u8s({"General"}),
     u8s({"<p>¿Sí?</p>", "<a>sí</a>", "bien", "<img src=x>no", "Fin"}),
     u8s({"robar", "<script", "<iframe", "javascript:"})},
    {"html activo en moodle xml",
     {{"b.xml",
       "<?xml version=\"1.0\"?><quiz><question type=\"multichoice\">"
       "<questiontext format=\"html\"><text><![CDATA[<p>¿Sí?</p><object data=x></object>"
       "<embed src=y>]]></text></questiontext>"
       "<generalfeedback format=\"markdown\"><text>[l](javascript:robar())</text>"
       "</generalfeedback>"
       "<answer fraction=\"100\" format=\"html\"><text><![CDATA[<b onmouseover=robar()>sí</b>]]>"
       "</text><feedback format=\"html\"><text><![CDATA[<meta http-equiv=refresh "
       "content=\"0;url=javascript:robar()\">bien]]></text></feedback></answer>"
       "<answer fraction=\"0\"><text>no</text></answer></question></quiz>\n"}},
     ImportStatus::Complete,
     u8s({"General"}),
     u8s({"<p>¿Sí?</p>", "<b>sí</b>", "bien"}),
     u8s({"robar", "<object", "<embed", "refresh", "javascript:"})},
    // Each format with a field over a small limit: that question is skipped, the rest kept.
    {"campos demasiado largos",
     {{"a.csv", "pregunta;A;B;correcta\n¿Sí?;sí;no;A\n\"%L\";sí;no;A\n"},
      {"b.gift", "¿Sí?{=sí ~no}\n\n%L{=sí ~no}\n\n¿No?{=sí ~no}\n"},
      {"c.txt", "%L\nA) sí\nB) no\nANSWER: A\n\n¿Sí?\nA) sí\nB) no\nANSWER: A\n"},
      {"d.xml", "<?xml version=\"1.0\"?><quiz><question type=\"multichoice\">"
                "<questiontext><text>¿Sí?</text></questiontext>"
                "<answer fraction=\"100\"><text>%L</text></answer>"
                "<answer fraction=\"0\"><text>no</text></answer></question></quiz>\n"}},
     ImportStatus::Changed,
     u8s({"General"}),
     {},
     u8s({"mucho más"}),
     u8s({"a.csv», línea 3: se omitió la pregunta: tiene un texto de más de 64 bytes, el "
          "tamaño máximo.",
          "b.gift», línea 3: se omitió la pregunta: tiene un texto de más de 64 bytes",
          "c.txt», línea 1: se omitió la pregunta: tiene un texto de más de 64 bytes",
          "d.xml», línea 1: se omitió la pregunta: tiene un texto de más de 64 bytes",
          "Se creó la guía «guia» en", "con 4 preguntas en 1 sección.",
          "Se omitieron 4 preguntas."}),
     64},
    {"imagenes demasiado grandes",
     {{"fig.png", "\x89PNG\r\n\x1a\n%L"},
      {"b.gift", "[html]<img src=\"fig.png\">¿Sí?{=sí ~no}\n"},
      {"c.xml",
       "<?xml version=\"1.0\"?><quiz><question type=\"multichoice\">"
       "<questiontext format=\"html\"><text>&lt;img src=\"@@PLUGINFILE@@/g.png\"&gt;"
       "¿No?</text><file name=\"g.png\" path=\"/\" encoding=\"base64\">"
       "iVBORw0KGgoAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
       "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA</file>"
       "</questiontext><answer fraction=\"100\"><text>sí</text></answer>"
       "<answer fraction=\"0\"><text>no</text></answer></question></quiz>\n"}},
     ImportStatus::Changed,
     u8s({"General"}),
     u8s({"¿Sí?", "¿No?"}),
     {},
     u8s({"aviso: la imagen «fig.png» pasa de 64 bytes, el tamaño máximo, y no se incluyó.",
          "aviso: la imagen «g.png» pasa de 64 bytes, el tamaño máximo, y no se incluyó.",
          "con 2 preguntas"}),
     64},
};

// Without it gtest would print the row as raw bytes, which tells nothing about the case that
// failed.
void PrintTo(const SmallBank& bank, std::ostream* out) {
    *out << bank.name;
}

// What the import wrote from the bank: the question pages and the explanations.
QString folderText(const QString& folder) {
    // A line break follows each file's text, so a piece cannot match across the end of one file
    // and the start of the next.
    QString text;
    for (const QString& name : QDir(folder).entryList(
             {QStringLiteral("pregunta*.htm"), QStringLiteral("explicaciones.txt")})) {
        QFile file(QDir(folder).filePath(name));
        // A file that does not open adds nothing, and the pieces expected from it then count as
        // missing.
        if (file.open(QIODevice::ReadOnly)) {
            text += decodeWindows1252(file.readAll()) + u'\n';
        }
    }
    return text;
}

// Has no state of its own; it only ties the row type to the test.
class SmallBankImport : public testing::TestWithParam<SmallBank> {};

// Status and section comparisons stop or inform the later steps in this order: a wrong status ends
// the test with the whole report printed, since the report usually says why.
TEST_P(SmallBankImport, WritesWhatTheBankMeansAndReportsWhatChanged) {
    const SmallBank& bank = GetParam();
    QTemporaryDir inputs;
    QTemporaryDir destination;
    ImportRequest request;
    for (const BankFile& file : bank.files) {
        const QString name = QString::fromUtf8(file.name);
        // The file is closed, and its data written out, when this variable goes at the end of each
        // round, so importBanks finds all the files complete after the loop.
        QFile written(inputs.filePath(name));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        // The long text takes 79 bytes in UTF-8, over the limit of 64. In the picture it follows
        // the 8 bytes of the PNG signature, 87 in all.
        written.write(QByteArray(file.text).replace("%L", kLong));
        // Pictures lie beside the banks but are not inputs; the import has to find them through
        // the bank that names them.
        if (!name.endsWith(QLatin1String(".png"))) {
            request.inputs.append(written.fileName());
        }
    }
    request.fieldLimit = bank.fieldLimit;
    request.guideName = QStringLiteral("guia");
    request.destination = destination.path();
    const ImportOutcome outcome = importBanks(request);
    const QString report = outcome.report().join(u'\n');
    ASSERT_EQ(outcome.status, bank.status) << report.toStdString();
    // Pieces are compared, not the whole report, because the destination is a temporary folder
    // with a new name in each run.
    for (const QString& piece : bank.report) {
        EXPECT_TRUE(report.contains(piece)) << piece.toStdString() << "\n" << report.toStdString();
    }
    // With no guide expected there is nothing to load, so the test ends here.
    if (bank.sections.isEmpty()) {
        EXPECT_TRUE(outcome.guideFolder.isEmpty());
        return;
    }

    // Section names are taken from the loader's model rather than from the importer, which also
    // shows that the loader accepts the written guide.
    FakeExam exam;
    ExamModel& model = exam.context.model;
    model.guideFolder = outcome.guideFolder;
    model.guideFileName = outcome.guideFile;
    ASSERT_TRUE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)))
        << exam.messages.texts().join(u'\n').toStdString();
    QStringList sections;
    for (int f = 0; f < tableCount(model.sections); ++f) {
        sections.append(model.sections.at(f).name);
    }
    EXPECT_EQ(sections, bank.sections);
    // The explanations file must also be readable line by line with the reader the program uses.
    EXPECT_EQ(readExplanations(model.guideFolder).damagedLines, 0);
    const QString written = folderText(outcome.guideFolder);
    for (const QString& piece : bank.shown) {
        EXPECT_TRUE(written.contains(piece)) << piece.toStdString() << "\n"
                                             << written.toStdString();
    }
    // The planted scripts all call robar, so that one word finds a handler, link or script left
    // behind under any tag.
    for (const QString& piece : bank.absent) {
        EXPECT_FALSE(written.contains(piece, Qt::CaseInsensitive)) << piece.toStdString() << "\n"
                                                                   << written.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachFault, SmallBankImport, testing::ValuesIn(kBanks),
    [](const testing::TestParamInfo<SmallBank>& info) {
        // gtest allows no blanks in a name, so "ruta larga" becomes "ruta_larga". Row names must
        // therefore be unique and keep to unaccented letters, digits and blanks.
        return QString::fromUtf8(info.param.name).replace(u' ', u'_').toStdString();
    });

} // namespace
