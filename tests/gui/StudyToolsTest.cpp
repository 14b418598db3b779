// The study tools in the real windows: the progress by section following an answer, the history
// of two finished attempts and its retake, and a question marked for review in the grid.

#include "assembly/ui/ExamWindow.h"
#include "pages/ScriptHost.h"
#include "progress/ui/SectionProgressWindow.h"
#include "shell/GuideCatalog.h"
#include "study/HistoryFile.h"
#include "study/ui/HistoryWindow.h"
#include "tests/gui/SampleProgram.h"
#include "tests/gui/WindowLookup.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QAbstractBarSeries>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Without the extension, because the retake's file name is built from it as well as the guide's
// own.
const QString kGuide = QStringLiteral("Ejemplo basico");

class StudyTools : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(program.openGuide(kGuide + QStringLiteral(".kgu"))); }

    ExamModel& model() { return program.model(); }
    ExamWindow* window() { return program.flow->examWindow(); }
    void press(QKeySequence keys) {
        // Shortcuts go to the active window; no window manager runs under the tests.
        QApplication::setActiveWindow(window());
        QTest::keySequence(window(), keys);
        QCoreApplication::processEvents(); // the window mirrors the core once it is done
    }

    // Answers the question on show, right or wrong, through its answer file, marked "Dudo" by
    // its key when doubted, then moves on.
    void answerAndMoveOn(bool right, bool doubted = false) {
        const std::optional<AnswerScript> script = readAnswerScript(
            readWhole(model().guideFolder + QStringLiteral("temporaryOutputBody.htm")));
        ASSERT_TRUE(script);
        const qint16 q = model().currentQuestion;
        const int correct = model().questions[q].correctLetter.at(0).unicode() - u'A';
        const int option = right ? correct : (correct + 1) % model().questions[q].optionCount;
        const QString shown =
            QString(QChar(u'A' + model().questionPages[q].options[option].position));
        writeLines(model().guideFolder + script->fileName, {shown});
        if (doubted) {
            press(QKeySequence(QStringLiteral("Ctrl+D")));
            EXPECT_EQ(child<QLabel>(window(), "lblAviso")->text(), QStringLiteral("dudosa"));
        }
        child<QPushButton>(window(), "cmbAdelante")->click();
        QCoreApplication::processEvents();
    }

    // Finishes the exam with the text reports, as when no spreadsheet can be driven.
    void finish() { program.finishWithTextReports(); }

    static QString text(QTableWidget* table, int row, int column) {
        return table->item(row, column)->text();
    }
    static QString text(QTableView* table, int row, int column) {
        return table->model()->index(row, column).data().toString();
    }

    // Fixed draws make the order of questions and options the same on every run. After the sixth
    // value the last one, 0.2, repeats.
    SampleProgram program{{0.3, 0.7, 0.1, 0.9, 0.5, 0.2}};
};

TEST_F(StudyTools, ProgressBySectionFollowsAnAnswerAndSortsTheWeakestFirst) {
    press(QKeySequence(QStringLiteral("Ctrl+R")));
    auto* progress = topLevel<SectionProgressWindow>(QStringLiteral("frmAvanceSeccion"));
    ASSERT_TRUE(progress) << "Ctrl+R opens the window";
    EXPECT_EQ(progress->parentWidget(), window()) << "owned by the exam window";
    EXPECT_EQ(progress->windowTitle(), QStringLiteral("Avance por sección"));
    auto* table = child<QTableWidget>(progress, "grdAvance");
    ASSERT_EQ(table->rowCount(), 3) << "two sections and the total";
    EXPECT_EQ(table->horizontalHeaderItem(5)->text(), QStringLiteral("% de aciertos"));
    EXPECT_EQ(text(table, 2, 0), QStringLiteral("Total"));
    EXPECT_EQ(text(table, 2, 1), QStringLiteral("22"));
    EXPECT_EQ(text(table, 2, 2), QStringLiteral("0"));
    // A screen reader meets a real table whose cells know their column headings.
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(table);
    ASSERT_TRUE(readable && readable->tableInterface());
    EXPECT_EQ(readable->role(), QAccessible::Table);
    QAccessibleInterface* cell = readable->tableInterface()->cellAt(0, 5);
    ASSERT_TRUE(cell && cell->tableCellInterface());
    const QList<QAccessibleInterface*> headings = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headings.size(), 1);
    EXPECT_EQ(headings[0]->text(QAccessible::Name), QStringLiteral("% de aciertos"));

    const QString section = model().questions[model().currentQuestion].section;
    const int row = text(table, 0, 0) == section ? 0 : 1;
    QChart* chart = child<QChartView>(progress, "chtAvance")->chart();
    const QTableWidgetItem* answeredCell = table->item(row, 2);
    answerAndMoveOn(true);

    // The answer changes the cells and bars on show; none is made anew.
    EXPECT_EQ(child<QChartView>(progress, "chtAvance")->chart(), chart);
    EXPECT_EQ(table->item(row, 2), answeredCell);
    auto* bars = qobject_cast<QAbstractBarSeries*>(chart->series().value(0));
    ASSERT_TRUE(bars);
    ASSERT_EQ(bars->barSets().size(), 3);
    // The bars stand from the bottom: the total first, then the rows from the last one up.
    EXPECT_EQ(bars->barSets()[0]->at(2 - row), 1.0) << "one right";
    EXPECT_EQ(bars->barSets()[2]->at(2 - row), text(table, row, 1).toDouble() - 1) << "open";
    EXPECT_EQ(bars->barSets()[0]->at(0), 1.0) << "the total's bar";

    EXPECT_EQ(text(table, row, 2), QStringLiteral("1")) << "answered";
    EXPECT_EQ(text(table, row, 3), QStringLiteral("1")) << "right";
    EXPECT_EQ(text(table, row, 4), QStringLiteral("1 de 11"));
    EXPECT_EQ(text(table, 2, 2), QStringLiteral("1"));
    EXPECT_EQ(text(table, 1 - row, 5), QStringLiteral("—"));

    // A wrong answer in the same section, then the sort: the section with answers comes first
    // whatever its guide order, the total stays last.
    while (model().questions[model().currentQuestion].section != section) {
        child<QPushButton>(window(), "cmbAdelante")->click();
    }
    answerAndMoveOn(false);
    table->horizontalHeader()->sectionClicked(5);
    EXPECT_EQ(text(table, 0, 0), section);
    EXPECT_EQ(text(table, 0, 3), QStringLiteral("1"));
    EXPECT_EQ(text(table, 0, 2), QStringLiteral("2"));
    EXPECT_EQ(text(table, 2, 0), QStringLiteral("Total"));
    EXPECT_TRUE(child<QChartView>(progress, "chtAvance")->chart());
}

TEST_F(StudyTools, HistoryOfTwoFinishedAttemptsAndItsRetake) {
    answerAndMoveOn(true);
    answerAndMoveOn(false);
    finish();
    ASSERT_TRUE(program.openGuide(kGuide + QStringLiteral(".kgu")));
    answerAndMoveOn(true);
    finish();
    EXPECT_TRUE(program.messages->texts().filter(QStringLiteral("historial")).isEmpty())
        << program.messages->texts().join('|').toStdString();

    resetSessionState(model(), program.folders());
    const int choice = int(findGuides(model()).indexOf(kGuide + ".kgu"));
    program.flow->showHistory(choice);
    auto* history = topLevel<HistoryWindow>(QStringLiteral("frmHistorial"));
    ASSERT_TRUE(history);
    EXPECT_EQ(history->windowTitle(), QStringLiteral("Historial de Ejemplo basico"));
    auto* attempts = child<QTableView>(history, "grdIntentos");
    ASSERT_EQ(attempts->model()->rowCount(), 2);
    // The monitor's measure, points earned of the 22 possible: one right answer each time,
    // however few were answered.
    EXPECT_EQ(text(attempts, 0, 2), QStringLiteral("2 de 22"));
    EXPECT_EQ(text(attempts, 0, 3), QStringLiteral("5 %"));
    EXPECT_EQ(text(attempts, 1, 2), QStringLiteral("1 de 22"));
    EXPECT_EQ(text(attempts, 1, 3), QStringLiteral("5 %"));
    EXPECT_FALSE(child<QLabel>(history, "lblSinHistorial")->isVisible());
    EXPECT_TRUE(child<QLabel>(history, "lblSeccionDebil")
                    ->text()
                    .startsWith(QStringLiteral("La sección más débil en los dos últimos")));

    // The whole guide and each section have a line that their check box switches.
    const QList<QAbstractSeries*> lines =
        child<QChartView>(history, "chtHistorial")->chart()->series();
    ASSERT_EQ(lines.size(), 3);
    auto* sectionSwitch = child<QCheckBox>(history, "chkLinea1");
    sectionSwitch->click();
    EXPECT_FALSE(lines[1]->isVisible());
    sectionSwitch->click();
    EXPECT_TRUE(lines[1]->isVisible());

    // Tab runs as the window reads: the line switches, the table, the buttons left to right.
    history->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(history));
    child<QCheckBox>(history, "chkLinea0")->setFocus();
    QStringList visited;
    for (int stop = 0; stop < 9; ++stop) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QStringList({"chkLinea0", "chkLinea1", "chkLinea2", "grdIntentos",
                                    "cmdRevisarIntento", "cmdRepasar", "cmdRepasoDelDia",
                                    "cmdCerrar", "chkLinea0"}));

    // The last attempt missed 21 questions: its retake starts as a new session.
    child<QPushButton>(history, "cmdRepasar")->click();
    ASSERT_TRUE(window());
    EXPECT_EQ(model().guideFileName, kGuide + QStringLiteral(" - repaso.kgu"));
    EXPECT_TRUE(model().guideLoaded);
    EXPECT_EQ(model().questionLineCount, 21);
    EXPECT_FALSE(topLevel<HistoryWindow>(QStringLiteral("frmHistorial")));
    EXPECT_EQ(window()->accessibleDescription(),
              QStringLiteral("Comienza el repaso de errores. Guía: ") + model().guideFileName +
                  QStringLiteral(". Modo: Examen"))
        << "the retake says so as it starts";
    EXPECT_EQ(child<QLabel>(window(), "lblAviso")->text(),
              QStringLiteral("Comienza el repaso de errores"));
}

// An earlier retake of the guide is replaced only when the student says so; told no, the
// history stays on show and the earlier retake as it was.
TEST_F(StudyTools, RepasarAsksBeforeReplacingAnEarlierRetake) {
    answerAndMoveOn(false);
    finish();
    const QString folder = model().guideFolder;
    const QString retakeName = kGuide + QStringLiteral(" - repaso.kgu");
    writeLines(folder + retakeName, {QStringLiteral("0")});
    const QString earlier = readWhole(folder + retakeName);

    resetSessionState(model(), program.folders());
    program.flow->showHistory(int(findGuides(model()).indexOf(kGuide + ".kgu")));
    auto* history = topLevel<HistoryWindow>(QStringLiteral("frmHistorial"));
    ASSERT_TRUE(history);
    program.messages->shown.clear();
    program.messages->answers = {false};
    child<QPushButton>(history, "cmdRepasar")->click();
    ASSERT_EQ(program.messages->shown.size(), 1);
    EXPECT_TRUE(program.messages->shown[0].question);
    EXPECT_EQ(program.messages->shown[0].text,
              QStringLiteral("Ya hay una guía de repaso «%1». ¿Desea reemplazarla por el repaso "
                             "del último intento?")
                  .arg(retakeName));
    EXPECT_EQ(readWhole(folder + retakeName), earlier);
    EXPECT_EQ(topLevel<HistoryWindow>(QStringLiteral("frmHistorial")), history);
    EXPECT_FALSE(window()) << "no retake started";

    program.messages->answers = {true};
    child<QPushButton>(history, "cmdRepasar")->click();
    ASSERT_TRUE(window());
    EXPECT_EQ(model().guideFileName, retakeName);
    EXPECT_NE(readWhole(folder + retakeName), earlier);
}

// The day's review says how many questions it holds as it starts; stopped after two answers it
// says how it went, and the questions it never reached are still due that day.
TEST_F(StudyTools, TheDaysReviewCountsItsQuestionsAndStoppedEarlySaysHowItWent) {
    const QDateTime firstDay(QDate(2027, 3, 1), QTime(10, 0));
    QDateTime now = firstDay;
    program.flow->setClock([&now] { return now; });
    answerAndMoveOn(true);
    answerAndMoveOn(false);
    finish(); // every question seen, so all 22 are due the next day

    now = firstDay.addDays(1);
    const auto openHistory = [this] {
        resetSessionState(model(), program.folders());
        const QStringList guides = findGuides(model());
        program.flow->showHistory(int(guides.indexOf(kGuide + ".kgu")));
        return topLevel<HistoryWindow>(QStringLiteral("frmHistorial"));
    };
    HistoryWindow* history = openHistory();
    ASSERT_TRUE(history);
    child<QPushButton>(history, "cmdRepasoDelDia")->click();
    ASSERT_TRUE(window());
    EXPECT_EQ(child<QLabel>(window(), "lblAviso")->text(),
              QStringLiteral("Comienza el repaso del día: 22 preguntas para hoy"));
    answerAndMoveOn(true);
    answerAndMoveOn(false);
    QString heard;
    program.messages->whileShown = [&] {
        heard = window() ? child<QLabel>(window(), "lblAviso")->accessibleName() : QString();
    };
    finish();

    const QString summary = QStringLiteral(
        "Repaso del día terminado: 1 bien, 1 mal y 20 sin contestar, que siguen pendientes. "
        "Dominadas: 0 de 22. Para mañana: 21 preguntas.");
    ASSERT_FALSE(program.messages->shown.isEmpty());
    EXPECT_EQ(program.messages->shown.last().text, summary) << "shown";
    EXPECT_EQ(program.messages->shown.last().title, QStringLiteral("Repaso del día"));
    EXPECT_EQ(heard, summary) << "and said in the exam window's status line as it shows";
    program.messages->whileShown = nullptr;

    history = openHistory();
    ASSERT_TRUE(history);
    EXPECT_EQ(child<QLabel>(history, "lblRepasoDelDia")->text(),
              QStringLiteral("20 preguntas para hoy · 0 dominadas de 22"))
        << "the questions not reached keep their day";
    const QStringList guides = guideListEntries(model().guideCatalog);
    EXPECT_EQ(guides.indexOf(kGuide + " - repaso del día.kgu"), guides.indexOf(kGuide + ".kgu") + 1)
        << "listed after its guide";
}

// "Dudo" in the day's review: a right answer doubted stays due soon, and the history says how
// often the doubted answers were right.
TEST_F(StudyTools, ADoubtedRightAnswerOfTheDaysReviewStaysDueAndTheHistoryCountsIt) {
    const QDateTime firstDay(QDate(2027, 3, 1), QTime(10, 0));
    QDateTime now = firstDay;
    program.flow->setClock([&now] { return now; });
    EXPECT_FALSE(child<QCheckBox>(window(), "chkDudo")->isVisible()) << "not in an exam";
    finish(); // every question seen, so all 22 are due the next day

    now = firstDay.addDays(1);
    program.showHistory(kGuide + ".kgu");
    HistoryWindow* history = topLevel<HistoryWindow>(QStringLiteral("frmHistorial"));
    ASSERT_TRUE(history);
    EXPECT_FALSE(child<QLabel>(history, "lblDudosas")->isVisible()) << "nothing doubted yet";
    child<QPushButton>(history, "cmdRepasoDelDia")->click();
    ASSERT_TRUE(window());
    EXPECT_TRUE(child<QCheckBox>(window(), "chkDudo")->isVisible());
    answerAndMoveOn(true, true);
    answerAndMoveOn(true);
    finish();
    ASSERT_FALSE(program.messages->shown.isEmpty());
    EXPECT_TRUE(
        program.messages->shown.last().text.contains(QStringLiteral("Para mañana: 21 preguntas")))
        << "the doubted one is due again tomorrow, the sure one later";

    program.showHistory(kGuide + ".kgu");
    history = topLevel<HistoryWindow>(QStringLiteral("frmHistorial"));
    ASSERT_TRUE(history);
    EXPECT_EQ(child<QLabel>(history, "lblDudosas")->text(),
              QStringLiteral("De su única respuesta dudosa acertó 1 (100 % de las dudosas)."));
}

TEST_F(StudyTools, ADamagedHistoryLineIsToldOnceAndTheOtherAttemptsAreShownInSpanish) {
    Attempt attempt;
    attempt.guide = kGuide;
    attempt.total = {QString(), 22, 2, 1, 1, 22};
    attempt.finishedAt = QDateTime(QDate(2026, 12, 21), QTime(9, 5));
    const QString first = historyLine(attempt);
    attempt.finishedAt = QDateTime(QDate(2027, 1, 3), QTime(18, 30));
    writeLines(model().guideFolder + kHistoryFileName,
               {historyHeader(), first, QStringLiteral("línea dañada"), historyLine(attempt)});
    resetSessionState(model(), program.folders());
    const int choice = int(findGuides(model()).indexOf(kGuide + ".kgu"));
    const int toldBefore = int(program.messages->texts().size());

    program.flow->showHistory(choice);

    const QStringList told = program.messages->texts().mid(toldBefore);
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("La línea 3"))) << told[0].toStdString();
    auto* history = topLevel<HistoryWindow>(QStringLiteral("frmHistorial"));
    ASSERT_TRUE(history);
    auto* attempts = child<QTableView>(history, "grdIntentos");
    ASSERT_EQ(attempts->model()->rowCount(), 2);
    EXPECT_EQ(text(attempts, 0, 0), QStringLiteral("21 dic 2026, 9:05"));
    EXPECT_EQ(text(attempts, 1, 0), QStringLiteral("3 ene 2027, 18:30"));
    history->close();
}

TEST_F(StudyTools, CtrlMMarksTheQuestionOnShowInTheGridKeepingItsColours) {
    auto* grid = child<QTableView>(window(), "grdPreguntas");
    const QModelIndex onShow = grid->model()->index(model().currentRow, model().currentColumn);
    const QVariant foreground = onShow.data(Qt::ForegroundRole);
    const QVariant background = onShow.data(Qt::BackgroundRole);
    const QString number = onShow.data(Qt::DisplayRole).toString();
    auto* mark = child<QCheckBox>(window(), "chkMarcar");
    EXPECT_EQ(mark->text(), QStringLiteral("&Marcar para revisar"));
    EXPECT_FALSE(mark->isChecked());

    press(QKeySequence(QStringLiteral("Ctrl+M")));

    EXPECT_TRUE(mark->isChecked());
    EXPECT_TRUE(model().answers[model().currentQuestion].marked);
    EXPECT_EQ(onShow.data(Qt::DisplayRole).toString(), number + QStringLiteral("*"));
    const QString spoken = QStringLiteral("Pregunta ") + number +
                           QStringLiteral(", no contestada, marcada, seleccionada");
    EXPECT_EQ(onShow.data(Qt::AccessibleTextRole).toString(), spoken);
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(grid);
    ASSERT_TRUE(readable);
    // The reader finds one cell where the question on show is drawn.
    const QPoint centre = grid->viewport()->mapToGlobal(grid->visualRect(onShow).center());
    QAccessibleInterface* cell = readable->childAt(centre.x(), centre.y());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->role(), QAccessible::ListItem);
    EXPECT_EQ(cell->text(QAccessible::Name), spoken);
    EXPECT_TRUE(onShow.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(onShow.data(Qt::ForegroundRole), foreground);
    EXPECT_EQ(onShow.data(Qt::BackgroundRole), background);

    // Each press is confirmed in words, by a line a screen reader announces as it changes.
    auto* notice = child<QLabel>(window(), "lblAviso");
    EXPECT_EQ(notice->text(), QStringLiteral("marcada"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
    press(QKeySequence(QStringLiteral("Ctrl+M")));
    EXPECT_FALSE(mark->isChecked());
    EXPECT_EQ(notice->text(), QStringLiteral("sin marca"));
    press(QKeySequence(QStringLiteral("Ctrl+M")));
    EXPECT_EQ(notice->text(), QStringLiteral("marcada"));

    // Moving on clears the box for the next question; the mark stays in the grid, and
    // "Siguiente marcada" comes back to it.
    child<QPushButton>(window(), "cmbAdelante")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(mark->isChecked());
    EXPECT_EQ(onShow.data(Qt::DisplayRole).toString(), number + QStringLiteral("*"));
    press(QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    EXPECT_EQ(grid->model()->index(model().currentRow, model().currentColumn), onShow);
    EXPECT_TRUE(mark->isChecked());
}

// Switch and voice-control tools tick the box through its accessibility action, without a
// click: every way of ticking it marks, and untick clears the mark again.
TEST_F(StudyTools, EveryWayOfTickingTheBoxMarks) {
    QCoreApplication::processEvents(); // the window mirrors the question on show
    auto* mark = child<QCheckBox>(window(), "chkMarcar");
    ASSERT_TRUE(mark->isEnabled());
    const auto accessibilityToggle = [mark] {
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(mark);
        ASSERT_TRUE(readable && readable->actionInterface());
        readable->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    const struct {
        const char* way;
        std::function<void()> tick;
    } ways[] = {
        {"click", [mark] { QTest::mouseClick(mark, Qt::LeftButton); }},
        {"space key", [mark] { QTest::keyClick(mark, Qt::Key_Space); }},
        {"accessibility action", accessibilityToggle},
        {"Ctrl+M", [this] { press(QKeySequence(QStringLiteral("Ctrl+M"))); }},
    };
    for (const auto& way : ways) {
        for (const bool marked : {true, false}) {
            if (QString::fromLatin1(way.way) == QLatin1String("space key")) {
                mark->setFocus();
            }
            way.tick();
            QCoreApplication::processEvents();
            EXPECT_EQ(mark->isChecked(), marked) << way.way;
            EXPECT_EQ(model().answers[model().currentQuestion].marked, marked) << way.way;
        }
    }
}

// "Siguiente marcada" carries a key no common desktop takes for itself (Ctrl+Alt and Super
// with arrows switch workspaces), and shows it in its menu.
TEST_F(StudyTools, NextMarkedHasAKeyTheDesktopLeavesToTheProgram) {
    auto* next = window()->findChild<QAction*>(QStringLiteral("SiguienteMarcada"));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    for (const QAction* action : window()->findChildren<QAction*>()) {
        for (const QKeySequence& keys : action->shortcuts()) {
            const QKeyCombination first = keys[0];
            EXPECT_FALSE(first.keyboardModifiers().testFlags(Qt::ControlModifier | Qt::AltModifier))
                << action->objectName().toStdString();
            EXPECT_FALSE(first.keyboardModifiers().testFlag(Qt::MetaModifier))
                << action->objectName().toStdString();
        }
    }
}

} // namespace
