/*
 * Imports a set of question banks one at a time and checks both the printed report and the guide
 * that comes out. Each row of one table names a bank and what is expected of it, and a single
 * parameterised test runs over the rows. The test imports into a temporary folder, points the exam
 * model at the new guide, loads it, and then reads each question's page and explanations from the
 * same folder. The steps depend on one another, so a failed import or load ends that bank's test
 * at once.
 */
#include "importer/ImportCommand.h"

#include "assembly/GuideLoader.h"
#include "exam/Explanations.h"
#include "pages/PageSections.h"
#include "tests/support/Fakes.h"
#include "tests/support/PageCut.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

// Banks as teachers export them, each showing one thing a guide must keep or report: partial
// credit, loose Aiken answer lines, section names outside the guide's code page, pictures of
// older exports, feedback, text formats and questions outside any category. Each is imported
// through talvoro-importar's command, and the guide read back with the program's loader.

namespace {

// Ends in a slash because the bank's file name is appended to it as it stands.
const QString kBanks = QStringLiteral(TALVORO_TEST_DATA "/importer/reales/");

// Decodes as UTF-8 because the expected texts hold accents, Greek letters and an emoji, which a
// Latin-1 reading would garble.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// One expected question; the rows stand in guide order, so row 0 is checked against guide number
// 1. The lists differ in strictness: an empty options list checks no option at all, while an empty
// explained list demands that no option has an explanation.
struct TakenQuestion {
    QString section;
    QString stem;               // a piece of the stem's HTML
    QString correct;            // letter
    QStringList options = {};   // pieces of the options' HTML, when checked
    QString general = {};       // a piece of the general explanation
    QStringList explained = {}; // pieces of the option explanations, A first
};

// The report pieces may turn up anywhere in the report and in any order, but pictures must equal
// the whole list of PNG files in the guide folder. Left out, it therefore demands that there be
// none.
struct RealBank {
    const char* file;
    int exitStatus;
    QVector<TakenQuestion> taken;
    QStringList report; // pieces of report lines
    QStringList pictures = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the file name for a failing
// parameter instead of the bytes of the struct.
void PrintTo(const RealBank& bank, std::ostream* out) {
    *out << bank.file;
}

// Defined above kRealBanks because the table copies it while being initialised, and globals of one
// file are initialised from top to bottom.
const QString kGeneral = QStringLiteral("General");

// In these rows a skipped question or a warning goes with kImportChanged, and a bank taken whole
// with kImportComplete. In secciones.gift both six-letter Greek names turn into six question
// marks, so the second gets « (2)» to stay a section of its own, and the emoji becomes a single
// question mark. «Física» fits as it is, hence five sections but four warnings. The Chinese
// options keep their characters as numeric entities.
const RealBank kRealBanks[] = {
    {"parcial.gift",
     kImportChanged,
     {{kGeneral, s("entera?"), s("C")}},
     {s("línea 2: aviso: se tomó con una sola respuesta correcta; el valor parcial"),
      s("línea 4: se omitió la pregunta: tiene varias respuestas correctas."),
      s("línea 6: se omitió la pregunta: tiene varias respuestas correctas."),
      s("línea 8: se omitió la pregunta: ninguna de sus respuestas vale la pregunta entera."),
      s("Se omitieron 3 preguntas."), s("Hay 1 aviso.")}},
    {"parcial.xml",
     kImportChanged,
     {{kGeneral, s("entera?"), s("B")}},
     {s("línea 3: aviso: se tomó con una sola respuesta correcta"),
      s("línea 11: se omitió la pregunta: tiene varias respuestas correctas."),
      s("Se omitió 1 pregunta.")}},
    {"respuestas.txt",
     kImportChanged,
     {{kGeneral, s("<p>¿Cuál es la capital de Uruguay?</p>"), s("A")}},
     {s("línea 1: se omitió la pregunta: su respuesta «A B» (línea 4) no es la letra"),
      s("línea 6: se omitió la pregunta: su respuesta «Sucre» (línea 9) no es la letra"),
      s("con 1 pregunta en 1 sección."), s("Se omitieron 2 preguntas.")}},
    {"secciones.gift",
     kImportChanged,
     {{s("??????"), s("física"), s("A")},
      {s("?????? (2)"), s("química"), s("A")},
      {s("??"), s("chino"), s("A"), {s("&#26159;"), s("&#21542;")}},
      {s("Química ?"), s("emoji"), s("A")},
      {s("Física"), s("castellano"), s("A")}},
     {s("aviso: la sección «Φυσική» se llama «??????» en la guía"),
      s("aviso: la sección «Χημεία» se llama «?????? (2)» en la guía"),
      s("aviso: la sección «化学» se llama «??» en la guía"),
      s("aviso: la sección «Química 🧪» se llama «Química ?» en la guía"),
      s("con 5 preguntas en 5 secciones."), s("Hay 4 avisos.")}},
    {"imagen.xml",
     kImportChanged,
     {{kGeneral, s("<p><img src='circuito.png' alt='figuras/circuito.png'></p>"), s("A")},
      {kGeneral, s("¿Y esta?"), s("A")}},
     {s("línea 12: aviso: la imagen «perdida.png» no viene incluida en el archivo.")},
     {s("circuito.png")}},
    {"comentarios.gift",
     kImportComplete,
     {{kGeneral,
       s("río más largo"),
       s("A"),
       {},
       s("El Amazonas supera al Nilo por poco."),
       {s("¡Correcto! Mide unos 7000 km."), s("Casi: es el segundo."), QString()}},
      {kGeneral, s("gira alrededor"), s("A"), {}, QString(), {s("Así es."), s("No: sí gira.")}}},
     {s("con 2 preguntas en 1 sección.")}},
    {"comentarios.xml",
     kImportComplete,
     {{kGeneral,
       s("<p>¿Fórmula del agua?</p>"),
       s("B"),
       {},
       s("<p>Dos de hidrógeno y uno de oxígeno: H&#8322;O.</p>"),
       {s("Eso es dióxido de carbono."), s("Correcto.")}}},
     {}},
    {"formatos.gift",
     kImportComplete,
     {{kGeneral, s("<p>Texto con <strong>negrita</strong></p>"), s("A")},
      {kGeneral, s("Texto con <b>negrita</b>"), s("A")},
      {kGeneral, s("<p>Texto con <i>cursiva</i><br>y un salto</p>"), s("A")},
      {kGeneral, s("<p>Texto con &lt;b&gt;etiquetas&lt;/b&gt; a la vista</p>"), s("A")}},
     {}},
    {"formatos.xml",
     kImportComplete,
     {{kGeneral,
       s("<p>Texto con <strong>negrita</strong></p>"),
       s("A"),
       {s("<i>cursiva</i>"), s("<p>&lt;b&gt;a la vista&lt;/b&gt;</p>"), s("<p>uno<br>dos</p>")}}},
     {}},
    {"sin-categoria.txt",
     kImportChanged,
     {{kGeneral, s("¿Sí?"), s("A")}},
     {s("línea 6: se omitió la pregunta: no tiene línea «ANSWER:»."),
      s("con 1 pregunta en 1 sección."), s("Se omitió 1 pregunta.")}},
};

// GoogleTest builds a new fixture for each bank, so folder, report and exam start empty every
// time.
class RealBankImport : public testing::TestWithParam<RealBank> {
protected:
    // Both streams write into the same string, so a piece of the report is found whether the
    // command prints it as output or as an error.
    int import() {
        QTextStream out(&report);
        QTextStream err(&report);
        return runImportCommand({kBanks + QString::fromUtf8(GetParam().file)},
                                {destination.path(), QStringLiteral("1.0.0")}, out, err);
    }
    // Drops the last suffix and adds the slash that later joins rely on: parcial.gift gives
    // «parcial/». parcial.xml gives the same name, and the two don't collide because each test has
    // its own destination.
    QString guideFolder() const {
        return destination.filePath(
                   QFileInfo(QString::fromUtf8(GetParam().file)).completeBaseName()) +
               QLatin1Char('/');
    }

    QTemporaryDir destination;
    QString report;
    FakeExam exam;
};

TEST_P(RealBankImport, KeepsWhatAGuideCanHoldAndReportsTheRest) {
    const RealBank& bank = GetParam();
    // Fatal, since without the expected outcome there may be no guide to load; the report is added
    // to the failure text.
    ASSERT_EQ(import(), bank.exitStatus) << report.toStdString();
    for (const QString& piece : bank.report) {
        EXPECT_TRUE(report.contains(piece)) << piece.toStdString() << "\n" << report.toStdString();
    }

    ExamModel& model = exam.context.model;
    // The loader takes the guide from these two fields, so they must be set before loadGuide is
    // called.
    model.guideFolder = guideFolder();
    model.guideFileName =
        QFileInfo(QString::fromUtf8(bank.file)).completeBaseName() + QStringLiteral(".kgu");
    ASSERT_TRUE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)))
        << exam.messages.texts().join(u'\n').toStdString();
    // The loop below indexes the model by the expected rows, so the counts must agree first. It
    // also shows that skipped questions left no line behind: parcial.gift reports three skipped
    // and holds one.
    ASSERT_EQ(model.questionLineCount, bank.taken.size());
    const ExplanationsFile explanations = readExplanations(model.guideFolder);
    EXPECT_EQ(explanations.damagedLines, 0);
    for (int i = 0; i < bank.taken.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const TakenQuestion& expected = bank.taken.at(i);
        const QuestionRecord& record = model.questions.at(i);
        EXPECT_EQ(record.section, expected.section);
        EXPECT_EQ(record.correctLetter, expected.correct);
        const QString page = model.guideFolder + record.pageFile;
        // Cuts the stem out between its two markers, so a match elsewhere on the page, say in an
        // option, doesn't count.
        const QString stem = cutSection(page, QStringLiteral("<!seccion-uno-inicio>"),
                                        QStringLiteral("<!seccion-uno-final>"));
        EXPECT_TRUE(stem.contains(expected.stem)) << stem.toStdString();
        for (int j = 0; j < expected.options.size(); ++j) {
            // The markers count options from 1 and the list from 0: j = 0 reads the block of
            // «3opcion1».
            const QString block = cutSection(page, QStringLiteral("<!3opcion%1-inicio>").arg(j + 1),
                                             QStringLiteral("<!3opcion%1-final>").arg(j + 1));
            EXPECT_TRUE(block.contains(expected.options.at(j))) << block.toStdString();
        }
        // Explanations are keyed by guide number, which starts at 1; value() gives an empty one
        // for a question that has none.
        const Explanation explanation = explanations.byGuideNumber.value(i + 1);
        // Compared apart from the text because contains() is true for an empty piece, so an
        // unexpected explanation would otherwise pass.
        EXPECT_EQ(explanation.general.isEmpty(), expected.general.isEmpty());
        EXPECT_TRUE(explanation.general.contains(expected.general))
            << explanation.general.toStdString();
        // Runs to the longer of the two lists, so an explanation written for an option the row
        // doesn't mention is caught as well. Past the end of the expected list value() gives an
        // empty string, which means none is expected.
        for (int j = 0; j < qMax(expected.explained.size(), explanation.options.size()); ++j) {
            const QString written = explanation.ofOption(j);
            const QString piece = expected.explained.value(j);
            EXPECT_EQ(written.isEmpty(), piece.isEmpty()) << written.toStdString();
            EXPECT_TRUE(written.contains(piece)) << written.toStdString();
        }
    }
    // For imagen.xml the list is circuito.png alone: the picture arrives without its «figuras/»
    // folder, and the missing «perdida.png» leaves no file.
    EXPECT_EQ(QDir(model.guideFolder).entryList({QStringLiteral("*.png")}), bank.pictures);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RealBankImport, testing::ValuesIn(kRealBanks),
                         [](const testing::TestParamInfo<RealBank>& info) {
                             // Test names may hold just letters, digits and underscores and must
                             // be unique. sin-categoria.txt becomes sin_categoria_txt, and keeping
                             // the extension tells parcial_gift from parcial_xml.
                             return QString::fromUtf8(info.param.file)
                                 .replace(u'.', u'_')
                                 .replace(u'-', u'_')
                                 .toStdString();
                         });

} // namespace
