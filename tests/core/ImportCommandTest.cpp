/*
 * Runs runImportCommand in-process with an argument list, a default destination and a version, and
 * checks the status it returns, the text it writes to its two streams and what it leaves on disk.
 * Input banks are written to one temporary folder and guides are built in another, so a look at
 * the destination shows only the command's own work. The destination keeps its content between
 * runs of one test, which is why tests that import under the same name again pass --reemplazar.
 * One test also loads the finished guide through loadGuide, to show that the program can open what
 * the importer made.
 */
#include "importer/ImportCommand.h"

#include "assembly/GuideLoader.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

// talvoro-importar as a teacher runs it: its options, its exit status and what it leaves in the
// destination folder.

namespace {

const QString kBanks = QStringLiteral(TALVORO_TEST_DATA "/importer/");
// One question with two options and a valid answer: it imports with nothing left out or altered,
// so a run over it alone ends in kImportComplete.
const QString kCleanAiken = QString::fromUtf8("¿Sí o no?\nA) sí\nB) no\nANSWER: A\n");

// googletest builds a new fixture for each test, so both temporary folders start empty and are
// deleted with it.
class ImportCommandTest : public ::testing::Test {
protected:
    // Clears both texts first, so the checks after a run see that run's output alone. The
    // arguments carry no program name, and the destination given here is the one used when they
    // hold no --destino.
    int run(QStringList arguments) {
        outText.clear();
        errText.clear();
        QTextStream out(&outText);
        QTextStream err(&errText);
        return runImportCommand(arguments, {destination.path(), QStringLiteral("1.2.3")}, out, err);
    }

    // Returns the path of a UTF-8 file in the inputs folder. The file is closed, and so flushed,
    // when the local QFile goes out of scope. Writing the same name again replaces the earlier
    // text, which the replacement test relies on.
    QString bank(const QString& name, const QString& text) {
        const QString path = inputs.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        return path;
    }

    QString guideFolder(const QString& name) const { return destination.filePath(name); }

    QTemporaryDir destination;
    QTemporaryDir inputs;
    QString outText;
    QString errText;
};

TEST_F(ImportCommandTest, HelpIsSpanishAndNamesTheDefaultDestination) {
    // The bank named after the option is never created, so the run succeeds only if help is
    // answered before any file is opened.
    for (const char* option : {"--help", "-h"}) {
        EXPECT_EQ(run({QString::fromLatin1(option), QStringLiteral("banco.gift")}),
                  kImportComplete);
        EXPECT_TRUE(outText.startsWith(QStringLiteral("Uso: talvoro-importar")))
            << outText.toStdString();
        EXPECT_TRUE(outText.contains(destination.path()));
        EXPECT_TRUE(outText.contains(QStringLiteral("--reemplazar")));
    }
    EXPECT_TRUE(QDir(destination.path()).isEmpty()) << "help imports nothing";
}

TEST_F(ImportCommandTest, VersionPrintsTheProgramsVersion) {
    EXPECT_EQ(run({QStringLiteral("--version")}), kImportComplete);
    EXPECT_EQ(outText, QStringLiteral("talvoro-importar 1.2.3\n"));
    EXPECT_TRUE(errText.isEmpty());
}

TEST_F(ImportCommandTest, UsageErrorsExitWithTwoAndWriteNothing) {
    const QString aiken = bank(QStringLiteral("a.txt"), kCleanAiken);
    // Each message is a fragment looked for in the error text. The cases cover bad options,
    // unusable names, unreadable or unrecognised banks and destinations that cannot be used; a
    // control character in a refused name is expected as a visible escape, so a line break prints
    // as a backslash and an n.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "Falta el archivo que importar."},
        {{QStringLiteral("--nombre")}, "Falta el valor de --nombre."},
        {{QStringLiteral("--sobrescribir"), aiken}, "Opción desconocida: --sobrescribir."},
        {{QStringLiteral("--nombre"), QStringLiteral("../fuera"), aiken}, "no vale como nombre"},
        {{inputs.filePath(QStringLiteral("no-existe.txt"))}, "no se puede abrir"},
        {{kBanks + QStringLiteral("banco-danado.xml")}, "el XML está dañado en la línea 6"},
        {{bank(QStringLiteral("nada.txt"), QStringLiteral("texto suelto\n"))},
         "no es Aiken, GIFT, Moodle XML ni una hoja de cálculo"},
        {{QStringLiteral("--destino"), inputs.filePath(QStringLiteral("falta/MisGuias")), aiken},
         "No existe la carpeta"},
        {{QStringLiteral("--destino"), aiken, aiken}, "no es una carpeta"},
        {{QStringLiteral("--nombre"), QStringLiteral("Salto\nde línea"), aiken},
         "«Salto\\nde línea» no vale como nombre de carpeta"},
        {{QStringLiteral("--nombre"), QStringLiteral("con\ttabulador"), aiken},
         "«con\\ttabulador»"},
        {{QStringLiteral("--nombre"), QStringLiteral("con\\barra"), aiken}, "no vale como nombre"},
        {{QStringLiteral("--nombre"), QStringLiteral("nulo") + QChar(0), aiken}, "«nulo\\x00»"},
        {{QStringLiteral("--seccion"), QStringLiteral("tema"), aiken},
         "El valor de --seccion es «general» o «archivo», no «tema»."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.arguments), kImportFailed) << c.message;
        EXPECT_TRUE(errText.contains(QString::fromUtf8(c.message))) << errText.toStdString();
    }
    // Checked once after the loop, since all cases share the destination and anything written by
    // one would still be there. Hidden entries count too, so a leftover folder with a dot name
    // fails the test.
    EXPECT_TRUE(
        QDir(destination.path()).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden));
}

TEST_F(ImportCommandTest, ExitStatusSaysWhetherEveryQuestionWasTaken) {
    // With no --nombre the guide takes the bank's base name for both folder and file: limpio.txt
    // gives limpio/limpio.kgu.
    EXPECT_EQ(run({bank(QStringLiteral("limpio.txt"), kCleanAiken)}), kImportComplete)
        << errText.toStdString();
    EXPECT_TRUE(QFile::exists(guideFolder(QStringLiteral("limpio/limpio.kgu"))));
    EXPECT_EQ(run({kBanks + QStringLiteral("aiken.txt")}), kImportChanged) << errText.toStdString();
    EXPECT_TRUE(outText.contains(QStringLiteral("Se omitieron 3 preguntas.")));

    // Read whole, yet nothing in it fits: a status of its own, apart from usage and file errors.
    const QString essays =
        bank(QStringLiteral("ensayos.gift"), QStringLiteral("Escribe.{}\n\nCorta {=sí}\n"));
    EXPECT_EQ(run({essays}), kImportNothingFits);
    EXPECT_TRUE(errText.contains(QStringLiteral("ninguna pregunta cabe"))) << errText.toStdString();
    EXPECT_TRUE(errText.contains(QStringLiteral("línea 3: se omitió la pregunta")));
    EXPECT_FALSE(QFileInfo::exists(guideFolder(QStringLiteral("ensayos"))));
}

// A bank's names and texts reach the terminal with their control characters as escapes, so a
// bank cannot send it a control sequence.
TEST_F(ImportCommandTest, PrintsNoControlCharacterOfABank) {
    // The control characters sit in a file name, an image name and an answer. The bytes c2 9b are
    // UTF-8 for the single control character U+009B, hence the expected \x9b; the literal is split
    // after them so that the digits of 31m are not read as part of the hex escape.
    const QStringList banks = {
        bank(QString::fromUtf8("t\x1b]0;título\x07.gift"),
             QString::fromUtf8("<img src=\"a\x1b[2J.png\"> ¿Sí?{=sí ~no}\n")),
        bank(QStringLiteral("r.txt"), QString::fromUtf8("¿Una?\nA) sí\nB) no\nANSWER: \xc2\x9b"
                                                        "31m\x1b[5m\n"))};
    EXPECT_EQ(run(QStringList{QStringLiteral("--nombre"), QStringLiteral("g")} + banks),
              kImportChanged);
    const QString printed = outText + errText;
    EXPECT_TRUE(printed.contains(QStringLiteral("t\\x1b]0;título\\x07.gift")))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("«a\\x1b[2J.png»"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("«\\x9b31m\\x1b[5m»"))) << printed.toStdString();
    // Other_Control covers the C1 range as well as the ASCII controls, so a newline is the only
    // control character allowed through, and even a tab would fail.
    for (const QChar c : printed) {
        EXPECT_TRUE(c == u'\n' || c.category() != QChar::Other_Control) << int(c.unicode());
    }
}

// Questions outside any category go to "General", or to a section per file when asked.
TEST_F(ImportCommandTest, SeveralFilesMakeOneGuideNamedAfterTheFirstOrAsTold) {
    const QStringList files = {bank(QStringLiteral("uno.txt"), kCleanAiken),
                               bank(QStringLiteral("dos.csv"),
                                    QString::fromUtf8("pregunta,A,B,correcta\n¿Dos?,sí,no,B\n"))};
    const struct {
        QStringList options;
        QStringList sections;
    } cases[] = {
        {{}, {QStringLiteral("General")}},
        {{QStringLiteral("--seccion"), QStringLiteral("archivo")},
         {QStringLiteral("uno"), QStringLiteral("dos")}},
        {{QStringLiteral("--seccion"), QStringLiteral("general")}, {QStringLiteral("General")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        // Every case builds Repaso in the same destination, so later passes need --reemplazar; on
        // the first, with nothing to replace, the option does no harm.
        EXPECT_EQ(run(QStringList{QStringLiteral("--reemplazar"), QStringLiteral("--nombre"),
                                  QStringLiteral("Repaso")} +
                      c.options + files),
                  kImportComplete)
            << errText.toStdString();
        FakeExam exam;
        exam.context.model.guideFolder = guideFolder(QStringLiteral("Repaso/"));
        exam.context.model.guideFileName = QStringLiteral("Repaso.kgu");
        ASSERT_TRUE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
        QStringList sections;
        for (int f = 0; f < tableCount(exam.context.model.sections); ++f) {
            sections.append(exam.context.model.sections.at(f).name);
        }
        EXPECT_EQ(sections, c.sections);
        // One question from each file, however they are divided into sections.
        EXPECT_EQ(exam.context.model.questionLineCount, 2);
    }
}

// A missing destination is made when its parent exists.
TEST_F(ImportCommandTest, ADestinationIsMadeInsideAnExistingFolder) {
    const QString folder = inputs.filePath(QStringLiteral("Nuevas"));
    EXPECT_EQ(
        run({QStringLiteral("--destino"), folder, bank(QStringLiteral("a.txt"), kCleanAiken)}),
        kImportComplete)
        << errText.toStdString();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/a/a.kgu")));
}

// A bank of many unfit questions prints its first report lines and how many more there are.
TEST_F(ImportCommandTest, ALongReportIsCutUnlessEveryLineIsAsked) {
    QString text;
    // Each short-answer question is left out and adds one report line. The good question appended
    // afterwards gives the guide something to hold, so the status is kImportChanged and not
    // kImportNothingFits.
    for (int i = 0; i < kShownReportLines + 5; ++i) {
        text += QStringLiteral("Corta %1 {=sí}\n\n").arg(i);
    }
    const QString path =
        bank(QStringLiteral("cortas.gift"), text + QStringLiteral("Buena {=sí ~no}\n"));
    const struct {
        QStringList options;
        int lines;
        const char* last;
    } cases[] = {
        {{}, kShownReportLines + 1, "… y 5 líneas más (--todas las muestra)."},
        {{QStringLiteral("--todas")}, kShownReportLines + 5, "se omitió la pregunta"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(QStringList{QStringLiteral("--reemplazar")} + c.options + QStringList{path}),
                  kImportChanged);
        QStringList lines = outText.split(u'\n', Qt::SkipEmptyParts);
        // Two more lines follow the report. The total of 45 expected below fixes kShownReportLines
        // at 40, so the cut report has 40 lines plus the "more" line, 43 in all, and the full one
        // 45, 47 in all. A change to that constant means changing the 45 too. The check is an
        // ASSERT because the next ones index into the list.
        ASSERT_EQ(lines.size(), c.lines + 2) << outText.toStdString();
        EXPECT_TRUE(lines.at(c.lines - 1).contains(QString::fromUtf8(c.last)))
            << lines.at(c.lines - 1).toStdString();
        EXPECT_EQ(lines.last(), QStringLiteral("Se omitieron 45 preguntas."));
    }
}

TEST_F(ImportCommandTest, AnExistingGuideIsKeptUnlessReplacementIsAsked) {
    const QString aiken = bank(QStringLiteral("guia.txt"), kCleanAiken);
    ASSERT_EQ(run({aiken}), kImportComplete);
    const QString session = guideFolder(QStringLiteral("guia/repaso.kse"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at once; only
    // its presence matters here.
    QFile(session).open(QIODevice::WriteOnly);

    EXPECT_EQ(run({aiken}), kImportFailed);
    EXPECT_TRUE(errText.contains(QStringLiteral("use --reemplazar"))) << errText.toStdString();
    EXPECT_TRUE(QFile::exists(session));

    // Rewrites the same path, so aiken now names a bank of two questions; pregunta0002.htm below
    // can only come from this second import.
    bank(QStringLiteral("guia.txt"),
         kCleanAiken + QStringLiteral("\n¿Otra?\nA) x\nB) y\nANSWER: B\n"));
    EXPECT_EQ(run({QStringLiteral("--reemplazar"), aiken}), kImportComplete)
        << errText.toStdString();
    EXPECT_TRUE(QFile::exists(session)) << "the student's session goes with the new guide";
    EXPECT_TRUE(outText.contains(QStringLiteral("Se conservaron"))) << outText.toStdString();
    EXPECT_TRUE(QFile::exists(guideFolder(QStringLiteral("guia/pregunta0002.htm"))));
    EXPECT_EQ(
        QDir(destination.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({QStringLiteral("guia")}))
        << "no building or set-aside folder is left behind";
}

} // namespace
