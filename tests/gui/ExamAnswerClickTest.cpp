// A sample guide in the real exam window: clicking an option in the real answer view installs
// the component from the cabinet into an empty registry and leaves the answer file.

#include "pages/ScriptHost.h"
#include "pages/ui/HtmlView.h"
#include "platform/ComponentRegistry.h"
#include "shell/GuideCatalog.h"
#include "shell/ui/AppFlow.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/Fakes.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kPageTimeout = 20000;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ExamAnswerClick, ClickInTheAnswerViewWritesTheAnswerFile) {
    ComponentSandbox sandbox;
    QTemporaryDir program;
    ASSERT_TRUE(copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias"),
                         program.filePath(QStringLiteral("MisGuias"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORO_PROGRAM_DIR "/Respolt.cab"),
                            program.filePath(QStringLiteral("Respolt.cab"))));

    auto recorded = std::make_unique<RecordingMessages>();
    RecordingMessages& messages = *recorded;
    AppFlow flow(program.path(), std::move(recorded),
                 std::make_unique<ScriptedRandom>(std::deque<double>{0.3, 0.7, 0.1, 0.9}));
    ExamModel& model = flow.context().model;
    resetSessionState(model, program.path());
    const int choice = findGuides(model, messages).indexOf(QStringLiteral("Ejemplo basico.kgu"));
    ASSERT_GE(choice, 0);
    selectGuide(model, choice);
    model.newSession = 1;
    flow.showExamWindow();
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

    bool clicked = false;
    answerView->page()->runJavaScript(
        QStringLiteral("document.querySelector(\"input[name='optRespuesta'][value='B']\").click()"),
        [&](const QVariant&) { clicked = true; });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return clicked && QFile::exists(answerFile); }, kPageTimeout));
    EXPECT_EQ(fileBytes(answerFile), QByteArray("B\r\n"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}
