// "Estadísticas" in the real windows: opened from the guide choice's button on two days of
// recorded answers, its tables hold the day's figures and the reviews due, and the keyboard
// goes through it and closes it.

#include "study/ui/StatisticsWindow.h"
#include "shell/GuideCatalog.h"
#include "study/AttemptAnswersFile.h"
#include "tests/gui/SampleProgram.h"
#include "tests/gui/WindowLookup.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

using namespace talvoro;

namespace {

// Serves as the guide's folder name, as its file name once .kgu is added, and as the guide named
// in the recorded attempts.
const QString kGuide = QStringLiteral("Ejemplo basico");

// The right letter is recorded as A whatever the guide itself says, so answer(1, "A") earns 1
// point, answer(2, "B") earns 0, and an empty letter stands for a question left unanswered, also
// 0.
AnsweredQuestion answer(int number, const QString& chosen) {
    return {number, chosen, QStringLiteral("A"), chosen == QStringLiteral("A") ? 1 : 0, 20, false};
}

// Reads the model and not the painted cells, so rows scrolled out of sight are included.
QStringList column(QTableView* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        texts.append(table->model()->index(row, column).data().toString());
    }
    return texts;
}

QStringList headings(QTableView* table) {
    QStringList texts;
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        texts.append(table->model()->headerData(c, Qt::Horizontal).toString());
    }
    return texts;
}

// Goes from answer records on disk to the figures on screen. The expected values all follow from
// the two attempts written below and the fixed clock, so a change to either moves most of them.
TEST(StatisticsWindow, OpensFromItsButtonWithEachDaysFiguresAndTheReviewsDue) {
    SampleProgram program;
    // Fixes today as the day after the second attempt; due dates and the forecast's first row
    // depend on it.
    program.flow->setClock([] { return QDateTime(QDate(2027, 3, 10), QTime(10, 0)); });
    const QString folder = program.folder.filePath(QStringLiteral("MisGuias/") + kGuide + '/');
    // The 8th: 1 right, 2 wrong, 3 left; all due on the 9th. The 9th: 1 and 2 right, due on
    // the 11th; 3 is overdue. Every question of the guide is worth one point.
    ASSERT_TRUE(appendAttemptAnswers(folder + kAttemptAnswersFileName,
                                     {kGuide,
                                      QDateTime(QDate(2027, 3, 8), QTime(18, 0)),
                                      {answer(1, "A"), answer(2, "B"), answer(3, "")}}));
    // Question 3 is not in this attempt, so it keeps its due date of the 9th and is overdue on the
    // 10th.
    ASSERT_TRUE(appendAttemptAnswers(
        folder + kAttemptAnswersFileName,
        {kGuide, QDateTime(QDate(2027, 3, 9), QTime(18, 0)), {answer(1, "A"), answer(2, "A")}}));

    resetSessionState(program.model(), program.folders());
    const QStringList guides = findGuides(program.model());
    program.flow->showConfigurator(false);
    auto* configurator = topLevel<QWidget>(QStringLiteral("frmConfigurador"));
    ASSERT_TRUE(configurator);
    // The position in findGuides is used as the row of the box, so both must list the guides in
    // the same order.
    child<QComboBox>(configurator, "cmbSeleccionGuia")
        ->setCurrentIndex(int(guides.indexOf(kGuide + QStringLiteral(".kgu"))));
    QTest::mouseClick(child<QPushButton>(configurator, "cmdEstadisticas"), Qt::LeftButton);

    auto* statistics = topLevel<StatisticsWindow>(QStringLiteral("frmEstadisticas"));
    ASSERT_TRUE(statistics);
    EXPECT_TRUE(program.messages->shown.isEmpty())
        << program.messages->texts().join('|').toStdString();
    EXPECT_EQ(statistics->windowTitle(), QStringLiteral("Estadísticas de Ejemplo basico"));
    // Only question 3 is due today, as 1 and 2 wait until the 11th. The 22 counts every question
    // of the guide, not just the three attempted.
    EXPECT_EQ(child<QLabel>(statistics, "lblResumen")->text(),
              QStringLiteral("1 pregunta para hoy · 0 dominadas de 22"));

    auto* days = child<QTableView>(statistics, "grdPorDia");
    EXPECT_EQ(days->accessibleName(), QStringLiteral("Progreso por día"));
    EXPECT_EQ(headings(days),
              QStringList({"Día", "Intentos", "Contestadas", "% de aciertos", "Dominadas"}));
    EXPECT_EQ(column(days, 0), QStringList({"8 mar 2027", "9 mar 2027"}));
    // The 8th has three records but two answers: a question left blank is not counted as answered,
    // though its point still counts in the percentage below.
    EXPECT_EQ(column(days, 2), QStringList({"2", "2"}));
    EXPECT_EQ(column(days, 3), QStringList({"33 %", "100 %"})) << "1 of 3 points, 2 of 2";
    EXPECT_EQ(column(days, 4), QStringList({"0", "0"}));
    EXPECT_EQ(child<QChartView>(statistics, "chtPorDia")->chart()->series().size(), 3);

    auto* forecast = child<QTableView>(statistics, "grdPrevision");
    EXPECT_EQ(headings(forecast), QStringList({"Día", "Repasos previstos"}));
    const QStringList reviews = column(forecast, 1);
    ASSERT_EQ(reviews.size(), 30);
    EXPECT_EQ(column(forecast, 0).first(), QStringLiteral("10 mar 2027"));
    // Row 0 is today and takes the overdue question 3; row 1 is the 11th, with questions 1 and 2.
    // The other 28 of the 30 days are empty, so questions never attempted are not forecast.
    EXPECT_EQ(reviews.mid(0, 3), QStringList({"1", "2", "0"}));
    EXPECT_EQ(reviews.count(QStringLiteral("0")), 28);
    const auto* bars = static_cast<QAbstractBarSeries*>(
        child<QChartView>(statistics, "chtPrevision")->chart()->series().first());
    // The second bar is the 11th and must agree with the table's second row.
    EXPECT_EQ(bars->barSets().first()->at(1), 2);

    // Tab goes through the window as it reads, and Escape closes it.
    statistics->activateWindow();
    // Keyboard focus exists only in an active window; without this wait focusWidget() could be
    // null below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(statistics));
    EXPECT_EQ(QApplication::focusWidget(), days) << "the figures first";
    QStringList visited;
    // Each name is noted before Tab is pressed, so the fourth is where the third Tab led: back at
    // the table, which shows the order is a closed loop.
    for (int stop = 0; stop < 4; ++stop) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // qt_tabwidget_tabbar is the name Qt itself gives the tab bar of a QTabWidget.
    EXPECT_EQ(visited, QStringList({"grdPorDia", "cmdCerrar", "qt_tabwidget_tabbar", "grdPorDia"}));
    // The fourth Tab has moved the focus on to cmdCerrar, so Escape has to close the window from a
    // button too, not just from the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(topLevel<StatisticsWindow>(QStringLiteral("frmEstadisticas")));
}

TEST(StatisticsWindow, WithoutAttemptsItSaysSoInOneLine) {
    SampleProgram program;
    resetSessionState(program.model(), program.folders());
    const QStringList guides = findGuides(program.model());
    // Opens the window directly by the guide's position in the list, without going through the
    // guide choice.
    program.flow->showStatistics(int(guides.indexOf(kGuide + QStringLiteral(".kgu"))));
    auto* statistics = topLevel<StatisticsWindow>(QStringLiteral("frmEstadisticas"));
    ASSERT_TRUE(statistics);
    EXPECT_TRUE(child<QLabel>(statistics, "lblSinEstadisticas")->isVisible());
    EXPECT_FALSE(child<QTabWidget>(statistics, "tabEstadisticas")->isVisible());
    // Closed by hand so that it does not stay on show after the test.
    statistics->close();
}

// A month of daily attempts at 18 points on a dark desktop: the window stays on the screen, and
// made as small as it goes each column is as wide as its heading and figures, each axis title
// and legend entry whole.
TEST(StatisticsWindow, CutsNothingAtALargeFontOnADarkDesktop) {
    QVector<AttemptAnswers> attempts;
    const QDate today(2027, 3, 31);
    // Thirty attempts fill the table and chart with one row and one point per day, all before
    // today, the 31st.
    for (int day = 1; day <= 30; ++day) {
        attempts.append({kGuide, QDateTime(QDate(2027, 3, day), QTime(18, 0)), {}});
        for (int n = 1; n <= 22; ++n) {
            // Spreads the wrong answers over different questions each day: on day 1, question 1
            // gives 2 % 3 = 2 and is right, question 2 gives 3 % 3 = 0 and is wrong. That leaves 7
            // or 8 wrong of 22 a day.
            attempts.last().questions.append(answer(n, (n + day) % 3 ? "A" : "B"));
        }
    }
    // Built in memory, with no guide or program folder. The vector has 23 ones so that index 22,
    // the highest question number used, is valid.
    GuideStatistics guide{kGuide, studyStatistics(attempts, QVector<int>(23, 1), today), 22, {}};
    StatisticsWindow window;
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    // Palette and font are set before showStatistics, so the window is filled and measured with
    // them already in place.
    window.setPalette(dark);
    QFont large = window.font();
    large.setPointSizeF(18);
    window.setFont(large);
    window.showStatistics(guide);
    window.show();
    // Lets the pending layout work finish, since the geometry read next depends on it.
    QApplication::processEvents();
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.geometry()));

    auto* pages = child<QTabWidget>(&window, "tabEstadisticas");
    // Each page as it shows, with the window made as small as it goes (a small screen).
    window.resize(window.minimumSize());
    // The first pair is spelled out because the list's element type is deduced from it; the second
    // can then be plain braces.
    for (const auto& [name, tableName] :
         {std::pair{"chtPorDia", "grdPorDia"}, {"chtPrevision", "grdPrevision"}}) {
        // The chart view's parent is the tab page. The page has to be the current one and its
        // events processed before its column widths and plot area are those of the page as shown.
        pages->setCurrentWidget(child<QChartView>(&window, name)->parentWidget());
        QApplication::processEvents();
        auto* table = child<QTableView>(&window, tableName);
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            const QString heading = table->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(table->columnWidth(column),
                      table->horizontalHeader()->sectionSizeHint(column))
                << heading.toStdString();
            // Called through the base class because QTableView makes sizeHintForColumn protected,
            // while QAbstractItemView has it public.
            EXPECT_GE(table->columnWidth(column),
                      static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column))
                << "the days and figures of " << heading.toStdString();
        }
        QChart* chart = child<QChartView>(&window, name)->chart();
        EXPECT_EQ(chart->backgroundBrush().color(), dark.color(QPalette::Base)) << name;
        const QRectF plot = chart->plotArea();
        for (const QAbstractAxis* axis : chart->axes()) {
            // A vertical axis has its title turned along its side, so the length of the text is
            // held against the plot's height there and against its width for a horizontal axis.
            const int title = QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText());
            EXPECT_GE(axis->orientation() == Qt::Vertical ? plot.height() : plot.width(), title)
                << name << ": " << axis->titleText().toStdString();
        }
        // Adds up the text of the entries alone, without their colour marks and gaps, so this is
        // the least width a legend in one row needs to show every name whole.
        int names = 0;
        for (const QLegendMarker* marker : chart->legend()->markers()) {
            names += QFontMetrics(chart->legend()->font()).horizontalAdvance(marker->label());
        }
        EXPECT_GE(chart->legend()->geometry().width(), names) << name;
    }
}

} // namespace
