// A sample guide in the real exam window: clicking an option in the real answer view installs
// the component from the cabinet into an empty registry and leaves the answer file.

#include "pages/ScriptHost.h"
#include "pages/ui/HtmlView.h"
#include "platform/ComponentRegistry.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ExamAnswerClick, ClickInTheAnswerViewWritesTheAnswerFile) {
    SampleProgram program({0.3, 0.7, 0.1, 0.9});
    ASSERT_TRUE(QFile::exists(program.folder.filePath(QStringLiteral("Respolt.cab"))));
    ASSERT_TRUE(program.openGuide(QStringLiteral("Ejemplo basico.kgu")));
    AppFlow& flow = *program.flow;
    ExamModel& model = program.model();
    RecordingMessages& messages = *program.messages;
    ASSERT_TRUE(flow.examWindow());
    auto* answerView = flow.examWindow()->findChild<HtmlView*>(QStringLiteral("webExplorador2"));
    ASSERT_TRUE(answerView);
    QSignalSpy loaded(answerView, &HtmlView::loadFinished);
    ASSERT_TRUE(loaded.wait(kPageTimeout));

    // The page loaded installed the component from the cabinet copied beside it.
    EXPECT_TRUE(findClassByProgrammaticId(QStringLiteral("WriteFiles.WriteFile")));
    const std::optional<AnswerScript> script =
        readAnswerScript(readWhole(model.guideFolder + QStringLiteral("temporaryOutputBody.htm")));
    ASSERT_TRUE(script);
    const QString answerFile = model.guideFolder + script->fileName;
    ASSERT_FALSE(QFile::exists(answerFile));

    ASSERT_TRUE(clickElement(*answerView, QStringLiteral("input[name='optRespuesta'][value='B']")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(answerFile); }, kPageTimeout));
    EXPECT_EQ(fileBytes(answerFile), QByteArray("B\r\n"));
    // The letter checked in the file is handed on, so taking it over does not read it again.
    EXPECT_EQ(model.savedAnswerPath, answerFile);
    EXPECT_EQ(model.savedAnswerLetter, QStringLiteral("B"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}
