// "Revisar intento" in the real windows: an attempt finished with one right and one wrong
// answer, reviewed from the history with both answers in words, the explanation and the filter;
// then the next day's "Repaso del día".

#include "study/ui/ReviewWindow.h"
#include "assembly/ui/ExamWindow.h"
#include "exam/Explanations.h"
#include "pages/ScriptHost.h"
#include "pages/ui/HtmlView.h"
#include "study/ui/HistoryWindow.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/gui/WindowLookup.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

const QString kGuide = QStringLiteral("Ejemplo basico");

class AttemptReviewWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(program.openGuide(kGuide + QStringLiteral(".kgu"))); }

    ExamModel& model() { return program.model(); }

    // Answers the question on show through its answer file, right or with the option after the
    // right one in guide order, and moves on. The question's guide number and the letters, each
    // as it was shown and after it, where it differs, the guide's ("B (A en la guía)").
    struct Given {
        int number;
        QString chosen;
        QString correct;
        QString chosenInGuide;
    };
    QString letterSeen(qint16 q, int option) {
        const QString shown =
            QString(QChar(u'A' + model().questionPages[q].options[option].position));
        const QString guide = QString(QChar(u'A' + option));
        return shown == guide ? shown : shown + QStringLiteral(" (%1 en la guía)").arg(guide);
    }
    Given answerAndMoveOn(bool right) {
        const std::optional<AnswerScript> script = readAnswerScript(
            readWhole(model().guideFolder + QStringLiteral("temporaryOutputBody.htm")));
        EXPECT_TRUE(script);
        const qint16 q = model().currentQuestion;
        const QuestionRecord& question = model().questions[q];
        const int correct = question.correctLetter.at(0).unicode() - u'A';
        const int option = right ? correct : (correct + 1) % question.optionCount;
        const QString shown =
            QString(QChar(u'A' + model().questionPages[q].options[option].position));
        writeLines(model().guideFolder + script->fileName, {shown});
        const Given given{question.pageFile.mid(8, 2).toInt(), letterSeen(q, option),
                          letterSeen(q, correct), QString(QChar(u'A' + option))};
        child<QPushButton>(program.flow->examWindow(), "cmbAdelante")->click();
        QCoreApplication::processEvents();
        return given;
    }

    SampleProgram program{{0.3, 0.7, 0.1, 0.9, 0.5, 0.2}};
};

TEST_F(AttemptReviewWindow, ShowsBothAnswersInWordsTheExplanationAndFiltersTheWrongOnes) {
    const Given right = answerAndMoveOn(true);
    const Given wrong = answerAndMoveOn(false);
    QMap<int, Explanation> explanations;
    explanations[wrong.number] = {QStringLiteral("Se suman los <b>numeradores</b>."),
                                  {QStringLiteral("A no"), QStringLiteral("B no"),
                                   QStringLiteral("C no"), QStringLiteral("D no"),
                                   QStringLiteral("E no")}};
    ASSERT_TRUE(writeExplanations(model().guideFolder, explanations));
    program.finishWithTextReports();

    // The next day every question seen is due: none was answered right before.
    program.flow->setClock([] { return QDateTime::currentDateTime().addDays(1); });
    program.showHistory(kGuide + ".kgu");
    auto* history = topLevel<HistoryWindow>(QStringLiteral("frmHistorial"));
    ASSERT_TRUE(history);
    EXPECT_EQ(child<QLabel>(history, "lblRepasoDelDia")->text(),
              QStringLiteral("22 preguntas para hoy · 0 dominadas de 22"));
    child<QPushButton>(history, "cmdRevisarIntento")->click();
    auto* review = topLevel<ReviewWindow>(QStringLiteral("frmRevisarIntento"));
    ASSERT_TRUE(review) << program.messages->texts().join('|').toStdString();

    // Every question of the guide, in guide order; the first on show.
    auto* position = child<QLabel>(review, "lblPosicion");
    EXPECT_EQ(position->text(), QStringLiteral("Pregunta 1 de 22 (número 1 de la guía)"));
    child<QPushButton>(review, "cmdSiguiente")->click();
    EXPECT_EQ(position->text(), QStringLiteral("Pregunta 2 de 22 (número 2 de la guía)"));
    child<QPushButton>(review, "cmdAtras")->click();
    EXPECT_FALSE(child<QPushButton>(review, "cmdAtras")->isEnabled());

    // The grid says in colour and in words how each question went; a reader meets one cell at a
    // time, named with its outcome, as the keyboard reaches it.
    auto* grid = child<QTableWidget>(review, "grdRevision");
    const auto cellOf = [&](int number) { return grid->item((number - 1) / 5, (number - 1) % 5); };
    EXPECT_NE(cellOf(wrong.number)->background(), cellOf(right.number)->background());
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(grid);
    ASSERT_TRUE(readable);
    EXPECT_EQ(readable->role(), QAccessible::List);
    review->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(review));
    grid->setFocus(Qt::TabFocusReason);
    for (const auto& [number, said] : {std::pair{wrong.number, QStringLiteral("incorrecta")},
                                       std::pair{right.number, QStringLiteral("correcta")}}) {
        grid->setCurrentItem(cellOf(number));
        QAccessibleInterface* cell = readable->focusChild();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->text(QAccessible::Name),
                  QStringLiteral("Pregunta %1, %2").arg(number).arg(said));
    }

    // "Incorrectas": only the wrong one, with both answers and its explanation.
    auto* filter = child<QComboBox>(review, "cmbFiltro");
    filter->setCurrentIndex(1);
    emit filter->activated(1);
    EXPECT_EQ(position->text(),
              QStringLiteral("Pregunta 1 de 1 (número %1 de la guía)").arg(wrong.number));
    const QString words = QStringLiteral("Su respuesta: %1, incorrecta. Respuesta correcta: %2.")
                              .arg(wrong.chosen, wrong.correct);
    EXPECT_EQ(child<QLabel>(review, "lblRespuesta")->text(), words);
    auto* explanation = child<QTextBrowser>(review, "txtExplicacion");
    EXPECT_TRUE(explanation->isVisibleTo(review));
    EXPECT_EQ(explanation->toPlainText(),
              QStringLiteral("Se suman los numeradores.\nSobre su respuesta (%1): %2 no")
                  .arg(wrong.chosen.left(1), wrong.chosenInGuide));
    EXPECT_FALSE(review->accessibleDescription().contains(QStringLiteral("Su respuesta")))
        << "the window's own reading leaves the answer to the notice";
    // Once its pages are in, a screen reader hears where it is, the question with its options,
    // both answers once and the explanation, the focus staying where the student moved from.
    auto* notice = child<QLabel>(review, "lblAviso");
    auto* stem = child<HtmlView>(review, "webRevisionPregunta");
    const auto heardInFull = [&] {
        const QString heard = notice->text();
        const QString question =
            inspect(*stem, QStringLiteral("document.body.innerText")).toString().simplified();
        return !question.isEmpty() && heard.startsWith(position->text() + ". " + question) &&
               heard.contains(QStringLiteral("A) ")) && heard.contains(words) &&
               heard.count(QStringLiteral("Su respuesta")) == 1 &&
               heard.count(QStringLiteral("Respuesta correcta")) == 1 &&
               heard.contains(QStringLiteral("Explicación: Se suman los numeradores."));
    };
    EXPECT_TRUE(QTest::qWaitFor(heardInFull, kPageTimeout)) << notice->text().toStdString();
    EXPECT_LT(notice->height(), 2 * notice->fontMetrics().height()) << "shown on one line";
    EXPECT_FALSE(child<QPushButton>(review, "cmdSiguiente")->isEnabled());
    const QString page = readWhole(model().guideFolder + QStringLiteral("temporaryReviewBody.htm"));
    EXPECT_TRUE(page.contains(wrong.chosen.left(1) + QStringLiteral(") "))) << "the letter seen";
    EXPECT_FALSE(child<HtmlView>(review, "webRevisionOpciones")
                     ->accessibleName()
                     .contains(QStringLiteral("Su respuesta")));
    EXPECT_FALSE(page.contains(QStringLiteral("<input"))) << "nothing to click";

    // The right one through the grid, which shows it whatever the filter.
    grid->cellActivated((right.number - 1) / 5, (right.number - 1) % 5);
    EXPECT_FALSE(notice->text().contains(QStringLiteral("Se suman"))) << "the last one's is gone";
    EXPECT_EQ(filter->currentText(), QStringLiteral("Todas"));
    EXPECT_EQ(child<QLabel>(review, "lblRespuesta")->text(),
              QStringLiteral("Su respuesta: %1, correcta.").arg(right.correct));
    EXPECT_FALSE(explanation->isVisibleTo(review)) << "the guide explains only the other one";
    filter->setCurrentIndex(2);
    emit filter->activated(2);
    EXPECT_EQ(position->text(), QStringLiteral("Pregunta 1 de 20 (número 1 de la guía)"));
    review->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFile::exists(model().guideFolder + QStringLiteral("temporaryReviewBody.htm")))
        << "the review leaves none of its pages behind";

    // "Repaso del día" starts the day's questions as a new session.
    child<QPushButton>(history, "cmdRepasoDelDia")->click();
    ASSERT_TRUE(program.flow->examWindow());
    EXPECT_EQ(model().guideFileName, kGuide + QStringLiteral(" - repaso del día.kgu"));
    EXPECT_TRUE(program.flow->examWindow()->accessibleDescription().startsWith(
        QStringLiteral("Comienza el repaso del día: 22 preguntas para hoy. Guía: ")))
        << "the day's review says so as it starts";
    EXPECT_TRUE(model().guideLoaded);
    EXPECT_EQ(model().questionLineCount, 22);
    EXPECT_FALSE(topLevel<HistoryWindow>(QStringLiteral("frmHistorial")));
}

// Without the attempt's answers question by question, or with their file unreadable, the history
// says so instead of opening a review.
TEST_F(AttemptReviewWindow, AnAttemptWithoutItsAnswersIsToldAndNotReviewed) {
    answerAndMoveOn(true);
    program.finishWithTextReports();
    const QString answers = model().guideFolder + QStringLiteral("intentos.txt");
    const struct {
        const char* what;
        bool unreadable;
        QString told;
    } cases[] = {
        {"no answers kept", false,
         QStringLiteral("De este intento no se guardaron las respuestas pregunta por pregunta, así "
                        "que no se puede revisar.")},
        {"their file unreadable", true,
         QStringLiteral("Las respuestas de los intentos «%1» no se pudieron leer; no se tendrán en "
                        "cuenta.")
             .arg(QDir::toNativeSeparators(answers))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(answers).removeRecursively();
        QFile::remove(answers);
        if (c.unreadable) {
            ASSERT_TRUE(QDir().mkpath(answers));
        }
        program.showHistory(kGuide + ".kgu");
        auto* history = topLevel<HistoryWindow>(QStringLiteral("frmHistorial"));
        ASSERT_TRUE(history);
        child<QPushButton>(history, "cmdRevisarIntento")->click();
        EXPECT_FALSE(topLevel<ReviewWindow>(QStringLiteral("frmRevisarIntento")));
        ASSERT_FALSE(program.messages->shown.isEmpty());
        EXPECT_EQ(program.messages->shown.last().text, c.told);
        EXPECT_EQ(program.messages->shown.last().icon, MessageIcon::Information);
        history->close();
    }
}

} // namespace
