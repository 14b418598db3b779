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
        outText.clear();
        errText.clear();
        QTextStream out(&outText);
        QTextStream err(&errText);
        return runImportCommand(arguments, {destination.path(), QStringLiteral("1.2.3")}, out, err);
    }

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
        EXPECT_EQ(run(c.arguments), kImportFailed) << c.message;
        EXPECT_TRUE(errText.contains(QString::fromUtf8(c.message))) << errText.toStdString();
    }
    EXPECT_TRUE(
        QDir(destination.path()).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden));
}

TEST_F(ImportCommandTest, ExitStatusSaysWhetherEveryQuestionWasTaken) {
    EXPECT_EQ(run({bank(QStringLiteral("limpio.txt"), kCleanAiken)}), kImportComplete)
        << errText.toStdString();
    EXPECT_TRUE(QFile::exists(guideFolder(QStringLiteral("limpio/limpio.kgu"))));
    EXPECT_EQ(run({kBanks + QStringLiteral("aiken.txt")}), kImportChanged) << errText.toStdString();
    EXPECT_TRUE(outText.contains(QStringLiteral("Se omitieron 3 preguntas.")));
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
        EXPECT_EQ(run(QStringList{QStringLiteral("--reemplazar"), QStringLiteral("--nombre"),
                                  QStringLiteral("Repaso")} +
                      c.options + files),
                  kImportComplete)
            << errText.toStdString();
        FakeExam exam;
        exam.context.model.guideFolder = guideFolder(QStringLiteral("Repaso/"));
        exam.context.model.guideFileName = QStringLiteral("Repaso.kgu");
        ASSERT_TRUE(loadGuide(exam.context, LoadMode::NewSession));
        QStringList sections;
        for (int f = 0; f < tableCount(exam.context.model.sections); ++f) {
            sections.append(exam.context.model.sections.at(f).name);
        }
        EXPECT_EQ(sections, c.sections);
        EXPECT_EQ(exam.context.model.questionLineCount, 2);
    }
}

TEST_F(ImportCommandTest, AnExistingGuideIsKeptUnlessReplacementIsAsked) {
    const QString aiken = bank(QStringLiteral("guia.txt"), kCleanAiken);
    ASSERT_EQ(run({aiken}), kImportComplete);
    const QString session = guideFolder(QStringLiteral("guia/repaso.kse"));
    QFile(session).open(QIODevice::WriteOnly);

    EXPECT_EQ(run({aiken}), kImportFailed);
    EXPECT_TRUE(errText.contains(QStringLiteral("use --reemplazar"))) << errText.toStdString();
    EXPECT_TRUE(QFile::exists(session));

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
