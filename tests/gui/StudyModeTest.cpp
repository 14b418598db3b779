// "Estudio" in the real exam window: an option chosen by a click or by its letter shows and says
// at once whether it was right, the right option and the explanations, in the letters seen, and
// the options then stay as answered; "Dudo" (Ctrl+D) marks the answer as a guess, which the
// attempt records keep. "Examen" shows nothing of the kind.

#include "assembly/ui/ExamWindow.h"
#include "exam/Explanations.h"
#include "exam/Letters.h"
#include "pages/ui/HtmlView.h"
#include "study/AttemptAnswersFile.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/gui/WindowLookup.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

class StudyMode : public ::testing::Test {
protected:
    // Opens the basic guide in the mode, explained question by question, with the first
    // question's options holding the focus; its answer view once its page shows.
    HtmlView* open(ExamMode mode) {
        if (!program.openGuide(QStringLiteral("Ejemplo basico.kgu"), mode)) {
            return nullptr;
        }
        QStringList lines = {QStringLiteral("Pregunta\tExplicación\tA\tB\tC\tD\tE")};
        for (int number = 1; number <= 22; ++number) {
            lines << QStringLiteral("%1\tPorque %1.\tSobre A.\tSobre B.\tSobre C.\tSobre D.\t"
                                    "Sobre E.")
                         .arg(number);
        }
        writeLines(program.model().guideFolder + kExplanationsFileName, lines);
        HtmlView* answers = program.loadedAnswerView();
        window()->activateWindow();
        return answers && QTest::qWaitForWindowActive(window()) ? answers : nullptr;
    }

    ExamWindow* window() { return program.flow->examWindow(); }
    QString heard() { return child<QLabel>(window(), "lblAviso")->accessibleName(); }
    // The letter the option of that guide letter is shown under, for the question on show.
    QString shownLetter(const QString& guideLetter) {
        const ExamModel& model = program.model();
        const qint16 q = model.currentQuestion;
        return indexLetter(model.questionPages[q].options[letterIndex(guideLetter)].position);
    }
    QString rightLetter() {
        return shownLetter(
            program.model().questions[program.model().currentQuestion].correctLetter.trimmed());
    }
    QString wrongLetter() { return rightLetter() == QStringLiteral("A") ? "B" : "A"; }
    int guideNumber() { return program.model().currentQuestion + 1; }
    QString guideLetterOf(const QString& shown) {
        const ExamModel& model = program.model();
        for (qint16 j = 0; j < kMaxOptions; ++j) {
            if (indexLetter(model.questionPages[model.currentQuestion].options[j].position) ==
                shown) {
                return indexLetter(j);
            }
        }
        return QString();
    }
    static QString checkedLetter(HtmlView& view) {
        return inspect(view, QStringLiteral("(document.querySelector('input:checked') || "
                                            "{value: ''}).value"))
            .toString();
    }
    static QString feedbackShown(HtmlView& view) {
        return inspect(view, QStringLiteral("(document.getElementById('talvoro-feedback') || "
                                            "{innerText: ''}).innerText"))
            .toString();
    }
    void pressInWindow(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window(), Qt::Key(key), modifiers);
    }

    SampleProgram program{{0.3, 0.7, 0.1, 0.9}};
};

TEST_F(StudyMode, AWrongClickShowsAndSaysTheRightOptionAndTheExplanationsThenStaysAnswered) {
    HtmlView* answers = open(ExamMode::Study);
    ASSERT_TRUE(answers);
    const QString wrong = wrongLetter();
    const QString right = rightLetter();
    const QString answerFile = program.answerFilePath();
    ASSERT_TRUE(program.clickOption(answers, wrong));
    const QString verdict =
        QStringLiteral("Incorrecta. La respuesta correcta es la %1: ").arg(right);
    ASSERT_TRUE(waitUntil([&] { return heard().startsWith(verdict); })) << heard().toStdString();
    const QString explanation = QStringLiteral("Porque %1. Sobre su respuesta (%2): Sobre %3.")
                                    .arg(guideNumber())
                                    .arg(wrong, guideLetterOf(wrong));
    EXPECT_TRUE(heard().endsWith(QStringLiteral(". ") + explanation)) << heard().toStdString();
    // The answer view shows the same in words, under the options.
    ASSERT_TRUE(waitUntil([&] { return !feedbackShown(*answers).isEmpty(); }));
    EXPECT_TRUE(feedbackShown(*answers).contains(verdict));
    EXPECT_TRUE(feedbackShown(*answers).contains(explanation));
    EXPECT_TRUE(inspect(*answers, QStringLiteral("document.body.innerText"))
                    .toString()
                    .contains(QStringLiteral("Su respuesta, incorrecta")));

    // Locked: a click on the right option, then its letter, change neither the page nor the file.
    ASSERT_TRUE(program.clickOption(answers, right));
    pressInWindow(right.at(0).unicode());
    EXPECT_TRUE(waitUntil([&] { return heard() == "Esta pregunta ya está contestada"; }));
    EXPECT_EQ(checkedLetter(*answers), wrong);
    EXPECT_EQ(readWhole(answerFile).trimmed(), wrong);

    // "Dudo" on the answer: said, shown, and kept in the attempt's records.
    auto* doubt = child<QCheckBox>(window(), "chkDudo");
    EXPECT_TRUE(doubt->isVisible());
    EXPECT_TRUE(doubt->isEnabled());
    pressInWindow(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(heard(), QStringLiteral("dudosa"));
    EXPECT_TRUE(doubt->isChecked());
    const int number = guideNumber();

    // Away and back: the question shows as answered again, without saying it anew.
    const qint16 answered = program.model().currentQuestion;
    child<QPushButton>(window(), "cmbAdelante")->click();
    ASSERT_TRUE(waitUntil([&] { return program.model().currentQuestion != answered; }));
    ASSERT_TRUE(waitUntil([&] { return !answers->betweenPages(); }));
    EXPECT_FALSE(doubt->isEnabled()) << "no answer yet";
    child<QPushButton>(window(), "cmbAtras")->click();
    ASSERT_TRUE(waitUntil(
        [&] { return program.model().currentQuestion == answered && !answers->betweenPages(); }));
    ASSERT_TRUE(waitUntil([&] { return feedbackShown(*answers).contains(verdict); }));
    EXPECT_EQ(checkedLetter(*answers), wrong);
    EXPECT_TRUE(doubt->isChecked());

    program.finishWithTextReports();
    const AttemptAnswersRead read =
        readAttemptAnswers(program.model().guideFolder + kAttemptAnswersFileName).value();
    ASSERT_EQ(read.attempts.size(), 1);
    for (const AnsweredQuestion& question : read.attempts[0].questions) {
        EXPECT_EQ(question.doubtful, question.guideNumber == number) << question.guideNumber;
    }
}

TEST_F(StudyMode, ARightLetterKeySaysCorrectAtOnce) {
    HtmlView* answers = open(ExamMode::Study);
    ASSERT_TRUE(answers);
    ASSERT_TRUE(waitUntil([&] { return answers->isAncestorOf(QApplication::focusWidget()); }));
    const QString right = rightLetter();
    pressInWindow(right.at(0).unicode());
    const QString said =
        QStringLiteral("Correcta. Porque %1. Sobre su respuesta (%2): Sobre %3.")
            .arg(guideNumber())
            .arg(
                right,
                program.model().questions[program.model().currentQuestion].correctLetter.trimmed());
    ASSERT_TRUE(waitUntil([&] { return heard() == said; })) << heard().toStdString();
    EXPECT_TRUE(waitUntil([&] { return feedbackShown(*answers).startsWith("Correcta."); }));
    EXPECT_EQ(checkedLetter(*answers), right);
    pressInWindow(wrongLetter().at(0).unicode());
    EXPECT_TRUE(waitUntil([&] { return heard() == "Esta pregunta ya está contestada"; }));
    EXPECT_EQ(checkedLetter(*answers), right);
}

TEST_F(StudyMode, AnExamShowsNothingAndOffersNoDoubt) {
    HtmlView* answers = open(ExamMode::Exam);
    ASSERT_TRUE(answers);
    const QString answerFile = program.answerFilePath();
    ASSERT_TRUE(program.clickOption(answers, QStringLiteral("A")));
    ASSERT_TRUE(waitUntil([&] { return readWhole(answerFile).trimmed() == "A"; }));
    ASSERT_TRUE(program.clickOption(answers, QStringLiteral("B")));
    EXPECT_TRUE(waitUntil([&] { return readWhole(answerFile).trimmed() == "B"; }))
        << "the answer may still change";
    EXPECT_TRUE(feedbackShown(*answers).isEmpty());
    EXPECT_FALSE(child<QCheckBox>(window(), "chkDudo")->isVisible());
    pressInWindow(Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(program.model().answers[program.model().currentQuestion].doubtful);
}

} // namespace
