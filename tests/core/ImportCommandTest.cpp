/*
 * Runs the import command in-process through runImportCommand, with one temporary folder for input
 * files and another as the destination. A test writes or picks its inputs, calls run with the
 * arguments, then judges the returned status, the captured output and error texts, and what now
 * lies in the destination. Each test gets a new fixture and so starts with empty folders. Within
 * one test the folders persist from run to run, which the replacement test depends on.
 */
#include "importer/ImportCommand.h"

#include "assembly/GuideLoader.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

// talvoro-importar as a teacher runs it: its options, its exit status and what it leaves in the
// destination folder.

namespace {

const QString kBanks = QStringLiteral(TALVORO_TEST_DATA "/importer/");
const QString kCleanAiken = QString::fromUtf8("¿Sí o no?\nA) sí\nB) no\nANSWER: A\n");

class ImportCommandTest : public ::testing::Test {
protected:
    int run(QStringList arguments) {
        // Cleared first, so that checks after a second run in the same test cannot match text left
        // by the first.
        outText.clear();
        errText.clear();
        QTextStream out(&outText);
        QTextStream err(&errText);
        return runImportCommand(arguments, destination.path(), out, err);
    }

    QString bank(const QString& name, const QString& text) {
        // WriteOnly truncates, so calling this again with the same name replaces the earlier text
        // under an unchanged path. The file is closed when the function returns, before the
        // command reads it.
        const QString path = inputs.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        return path;
    }

    QString guideFolder(const QString& name) const { return destination.filePath(name); }

    // Kept apart from the inputs, since several tests require this folder to be empty or to hold
    // nothing but the guide.
    QTemporaryDir destination;
    QTemporaryDir inputs;
    QString outText;
    QString errText;
};

TEST_F(ImportCommandTest, HelpIsSpanishAndNamesTheDefaultDestination) {
    // The test creates no banco.gift, so success here also shows that help wins over importing the
    // file named after it.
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

TEST_F(ImportCommandTest, UsageErrorsExitWithTwoAndWriteNothing) {
    const QString aiken = bank(QStringLiteral("a.txt"), kCleanAiken);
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
        {{bank(QStringLiteral("ensayo.gift"), QStringLiteral("Escribe.{}\n"))},
         "ninguna pregunta cabe"},
    };
    for (const auto& c : cases) {
        // All the cases share one destination, which is checked once after the loop: a single case
        // that wrote something would fail the test.
        EXPECT_EQ(run(c.arguments), kImportFailed) << c.message;
        EXPECT_TRUE(errText.contains(QString::fromUtf8(c.message))) << errText.toStdString();
    }
    // Hidden entries count too, so a leftover dot-named folder would also be noticed.
    EXPECT_TRUE(
        QDir(destination.path()).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden));
}

TEST_F(ImportCommandTest, ExitStatusSaysWhetherEveryQuestionWasTaken) {
    EXPECT_EQ(run({bank(QStringLiteral("limpio.txt"), kCleanAiken)}), kImportComplete)
        << errText.toStdString();
    EXPECT_TRUE(QFile::exists(guideFolder(QStringLiteral("limpio/limpio.kgu"))));
    // Skipped questions give a status of their own as long as others were imported; a file with no
    // usable question at all fails, as the ensayo.gift case above shows.
    EXPECT_EQ(run({kBanks + QStringLiteral("aiken.txt")}), kImportSomeSkipped)
        << errText.toStdString();
    EXPECT_TRUE(outText.contains(QStringLiteral("Se omitieron 3 preguntas.")));
}

TEST_F(ImportCommandTest, SeveralFilesMakeOneGuideNamedAfterTheFirstOrAsTold) {
    EXPECT_EQ(run({QStringLiteral("--nombre"), QStringLiteral("Repaso"),
                   bank(QStringLiteral("uno.txt"), kCleanAiken),
                   bank(QStringLiteral("dos.csv"),
                        QString::fromUtf8("pregunta,A,B,correcta\n¿Dos?,sí,no,B\n"))}),
              kImportComplete)
        << errText.toStdString();
    // The guide is read back with the program's own loader, proving that it opens and not just
    // that files exist. Each input becomes a section named after its file without the extension,
    // in argument order: uno.txt, then dos.csv.
    FakeExam exam;
    exam.context.model.guideFolder = guideFolder(QStringLiteral("Repaso/"));
    exam.context.model.guideFileName = QStringLiteral("Repaso.kgu");
    ASSERT_TRUE(loadGuide(exam.context, LoadMode::NewSession));
    ASSERT_EQ(tableCount(exam.context.model.sections), 2);
    EXPECT_EQ(exam.context.model.sections.at(0).name, QStringLiteral("uno"));
    EXPECT_EQ(exam.context.model.sections.at(1).name, QStringLiteral("dos"));
}

TEST_F(ImportCommandTest, AnExistingGuideIsKeptUnlessReplacementIsAsked) {
    const QString aiken = bank(QStringLiteral("guia.txt"), kCleanAiken);
    ASSERT_EQ(run({aiken}), kImportComplete);
    const QString session = guideFolder(QStringLiteral("guia/repaso.kse"));
    // An empty file is enough, because only its survival or removal is checked. The temporary
    // QFile closes at the end of the statement.
    QFile(session).open(QIODevice::WriteOnly);

    EXPECT_EQ(run({aiken}), kImportFailed);
    EXPECT_TRUE(errText.contains(QStringLiteral("use --reemplazar"))) << errText.toStdString();
    EXPECT_TRUE(QFile::exists(session));

    // Rewrites the file that the path in aiken points to, now with two questions. The first import
    // had one, so pregunta0002.htm below can come only from the replacement.
    bank(QStringLiteral("guia.txt"),
         kCleanAiken + QStringLiteral("\n¿Otra?\nA) x\nB) y\nANSWER: B\n"));
    EXPECT_EQ(run({QStringLiteral("--reemplazar"), aiken}), kImportComplete)
        << errText.toStdString();
    EXPECT_FALSE(QFile::exists(session));
    EXPECT_TRUE(QFile::exists(guideFolder(QStringLiteral("guia/pregunta0002.htm"))));
    EXPECT_EQ(
        QDir(destination.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({QStringLiteral("guia")}))
        << "no building or set-aside folder is left behind";
}

} // namespace
