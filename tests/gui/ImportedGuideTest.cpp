// A guide made by the importer in the real exam window: its first page shows the question's
// picture and its options as radio buttons, and a click records the answer.

#include "importer/BankImport.h"
#include "pages/ScriptHost.h"
#include "pages/ui/HtmlView.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvoro;

// The bank goes through the importer into the sample program's own guide folder, and from there
// the guide is opened like one of its own. ASSERT guards the steps that later lines depend on,
// while EXPECT lets the remaining checks on the page still run.
TEST(ImportedGuide, FirstPageShowsItsPictureAndRadioButtonsAndAClickIsRecorded) {
    SampleProgram program;
    QTemporaryDir bankFolder;
    // The question names its picture with a relative src, so the picture has to lie in the same
    // folder as the bank.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORO_TEST_DATA "/importer/figuras/einstein.jpg"),
                            bankFolder.filePath(QStringLiteral("einstein.jpg"))));
    const QString bank = bankFolder.filePath(QStringLiteral("física.gift"));
    QFile file(bank);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // In GIFT "=" marks the right option and "~" a wrong one. The accents, "²" and "Ω" show that
    // UTF-8 text reaches the pages unharmed.
    file.write(QStringLiteral("::Fórmula::[html]<p>¿Quién escribió E = mc²?</p>"
                              "<p><img id='figura' src='einstein.jpg'></p>"
                              "{~Newton =Einstein ~Ω Ohm}\n")
                   .toUtf8());
    // Closing flushes the buffered text; the importer opens the bank by its path and could
    // otherwise find it empty.
    file.close();
    ImportRequest request;
    request.inputs = {bank};
    request.destination = program.folder.filePath(QStringLiteral("MisGuias"));
    const ImportOutcome outcome = importBanks(request);
    ASSERT_EQ(outcome.status, ImportStatus::Complete) << outcome.report().join(u'\n').toStdString();

    ASSERT_TRUE(program.openGuide(QStringLiteral("física.kgu")));
    QWidget& window = *program.flow->examWindow();
    auto* stemView = window.findChild<HtmlView*>(QStringLiteral("webExplorador"));
    auto* answerView = window.findChild<HtmlView*>(QStringLiteral("webExplorador2"));
    ASSERT_TRUE(stemView && answerView);
    // A spy counts only signals sent after it is made. The count is looked at before waiting
    // because the answer page may finish while the stem is awaited, and a wait begun after that
    // would run until its timeout.
    QSignalSpy stemLoaded(stemView, &HtmlView::loadFinished);
    QSignalSpy answerLoaded(answerView, &HtmlView::loadFinished);
    ASSERT_TRUE(stemLoaded.count() > 0 || stemLoaded.wait(kPageTimeout));
    ASSERT_TRUE(answerLoaded.count() > 0 || answerLoaded.wait(kPageTimeout));

    // The picture, copied beside the page, shows at its size.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // naturalWidth stays 0 while a picture is missing or not yet decoded, so a wrong path
            // fails by timeout; 6 is the sample picture's own width in pixels.
            return inspect(*stemView, QStringLiteral("document.getElementById('figura')."
                                                     "naturalWidth"))
                       .toInt() == 6;
        },
        kPageTimeout));
    EXPECT_EQ(inspect(*stemView, QStringLiteral("document.body.innerText")).toString().trimmed(),
              QString::fromUtf8("¿Quién escribió E = mc²?"));
    // Single quotes only: the selector is placed inside a double-quoted JavaScript string, here
    // and in clickElement.
    const QString radios = QStringLiteral("input[type='radio'][name='optRespuesta']");
    EXPECT_EQ(
        inspect(*answerView, QStringLiteral("document.querySelectorAll(\"%1\").length").arg(radios))
            .toInt(),
        3);
    EXPECT_TRUE(inspect(*answerView, QStringLiteral("document.body.innerText"))
                    .toString()
                    .contains(QString::fromUtf8("Ω Ohm")));

    const ExamModel& model = program.model();
    // The page's script names the file that will hold the answer, so the name is read before the
    // click.
    const std::optional<AnswerScript> script =
        readAnswerScript(readWhole(model.guideFolder + QStringLiteral("temporaryOutputBody.htm")));
    ASSERT_TRUE(script);
    const QString answerFile = model.guideFolder + script->fileName;
    ASSERT_TRUE(clickElement(*answerView, radios + QStringLiteral("[value='C']")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(answerFile); }, kPageTimeout));
    QFile answer(answerFile);
    ASSERT_TRUE(answer.open(QIODevice::ReadOnly));
    // Read without text mode, so the comparison covers the exact line ending too.
    EXPECT_EQ(answer.readAll(), QByteArray("C\r\n"));
    EXPECT_TRUE(program.messages->shown.isEmpty())
        << program.messages->texts().join(QLatin1Char('\n')).toStdString();
}
