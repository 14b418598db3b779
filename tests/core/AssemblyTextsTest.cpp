/*
 * Builds exam failures by hand and compares the message that describe() makes of each, text, title
 * and icon, with the exact wording expected. No guide is opened and no file touched, so the paths
 * in the table need not exist. A change to a message in the code has to be made here as well.
 */
#include "assembly/AssemblyTexts.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The words, titles and icons of the exam's failures that no test of a load or a move reaches,
// as the student has always been shown them.
TEST(AssemblyTexts, FailuresAreWordedAsTheStudentKnowsThem) {
    // A failure holds its kind, then the folder or file concerned, then a detail. Control
    // characters in a name are shown escaped: a real line break in "/g\n/" appears in the message
    // as a backslash and an "n". The list of answer files keeps its line breaks, one name to a
    // line.
    const struct {
        Failure<ExamFailure> failure;
        QString text;
        QString title;
        MessageIcon icon;
    } cases[] = {
        {{ExamFailure::FolderNameUnusable, "/g\n/", {}},
         "No se puede abrir una guía de la carpeta «/g\\n/»: su nombre lleva un salto de línea, "
         "un tabulador, otro carácter de control o una barra inversa. Cambie el nombre de la "
         "carpeta.",
         {},
         MessageIcon::Critical},
        {{ExamFailure::FileNameUnusable, "/g/", "a\tb.kgu"},
         "No se puede abrir una guía de la carpeta «/g/»: el nombre del archivo «a\\tb.kgu» "
         "lleva un salto de línea, un tabulador, otro carácter de control o una barra inversa. "
         "Cambie el nombre del archivo.",
         {},
         MessageIcon::Critical},
        {{ExamFailure::GuideFileUnreadable, "/g/a.kgu", {}},
         "No se pudo leer el archivo «/g/a.kgu».",
         {},
         MessageIcon::Critical},
        {{ExamFailure::FolderUnlisted, "/g/", {}},
         "No se pudo leer la carpeta de la guía «/g/».",
         {},
         MessageIcon::Critical},
        {{ExamFailure::AnswerFilesKept, "/g/", "answer1.dat\nanswer2.dat"},
         "No se pudieron borrar estos archivos de respuestas de una sesión anterior en «/g/»:\n"
         "answer1.dat\nanswer2.dat\nBórrelos para que no se tomen como respuestas de esta "
         "sesión.",
         {},
         MessageIcon::Warning},
        {{ExamFailure::ItemNotFound, {}, {}},
         "No se encontró el reactivo",
         "Reactivos",
         MessageIcon::None},
        {{ExamFailure::NotAQuestion, {}, {}}, "No es una pregunta válida", {}, MessageIcon::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const UserMessage message = describe(c.failure);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.title, c.title);
        EXPECT_EQ(message.icon, c.icon);
    }
}

} // namespace
