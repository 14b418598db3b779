// The program's own windows on a light and a dark desktop and at a large font: colours keep
// their contrast, counts read as whole numbers, and nothing is cut off.

#include "exam/ui/ColorMapping.h"
#include "progress/SectionProgress.h"
#include "progress/ui/ChartStyle.h"
#include "progress/ui/SectionProgressWindow.h"
#include "shell/ui/SelectorWindow.h"
#include "study/AttemptRecord.h"
#include "study/ui/HistoryWindow.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLegendMarker>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QValueAxis>
#include <gtest/gtest.h>
#include <utility>

using namespace talvoro;

namespace {

// Only these five roles change; the others keep the values of the default palette. Base is the one
// the progress test reads back as the chart's background, and its value (30, 30, 30) is also the
// dark background in the contrast cases below.
QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 45));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::Mid, QColor(90, 90, 90));
    return palette;
}

// Three sections with the same figures, differing only in their names, which are long and accented
// so that column widths are put to the test. The history test borrows these names too.
SectionProgress progressWithLongNames() {
    SectionProgress progress;
    for (const char* name : {"Comprensión de lectura y redacción", "Aritmética y álgebra",
                             "Ciencias naturales y experimentales"}) {
        SectionProgressRow row;
        row.name = QString::fromUtf8(name);
        row.questions = 14;
        row.answered = 9;
        row.correct = 5;
        row.pointsEarned = 5;
        row.pointsPossible = 9;
        progress.sections.append(row);
    }
    // The total is written by hand and has to stay three times one row: 3 × 14 = 42, 3 × 9 = 27, 3
    // × 5 = 15. The progress test's axis step rests on the 42.
    progress.total = {QString(), 42, 27, 15, 15, 27};
    return progress;
}

} // namespace

TEST(ThemesAndSizes, ColoursKeepTheirContrastOnEitherBackground) {
    const struct {
        const char* what;
        QColor color;
        QColor background;
        double ratio;
        bool unchanged;
    } cases[] = {
        {"black on white stays", Qt::black, Qt::white, 4.5, true},
        {"blue on white stays", QColor(0, 0, 255), Qt::white, 4.5, true},
        {"white on black stays", Qt::white, Qt::black, 4.5, true},
        {"a dark desktop's grey text on a white cell darkens", QColor(160, 160, 160), Qt::white,
         4.5, false},
        {"dark green stands out on a dark chart as it is", QColor(0, 128, 0), QColor(30, 30, 30),
         3.0, true},
        {"dark red on a dark chart lightens", QColor(192, 0, 0), QColor(30, 30, 30), 3.0, false},
    };
    // A colour that already reaches the ratio must come back exactly as it was; one that falls
    // short must move just in lightness. By the usual luminance formula dark green on (30, 30, 30)
    // gives about 3.2 and stays, while dark red gives about 2.6, under 3.0, and has to change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QColor shown = readableOn(c.color, c.background, c.ratio);
        EXPECT_GE(contrastRatio(shown, c.background), c.ratio);
        EXPECT_EQ(shown == c.color, c.unchanged);
        if (!c.unchanged) { // the same hue, only lighter or darker
            // Grey has no hue to keep, so a saturation of 0 lets it through; otherwise the
            // whole-degree hues must match exactly.
            EXPECT_EQ(shown.hue() == c.color.hue() || c.color.saturation() == 0, true);
        }
    }
    // Black on white is the widest contrast there is, (1 + 0.05) / (0 + 0.05) = 21, which pins the
    // formula itself and not just its use in readableOn. The tolerance allows for floating-point
    // rounding.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
}

// The step is the smallest round one that leaves at most ten intervals. For 0..11 a step of 1
// would give 11, so it becomes 2; for 1..25 a step of 2 would give 12, so it becomes 5; 0..1000 at
// 100 gives exactly ten and is still allowed.
TEST(ThemesAndSizes, CountAxesShowWholeNumbersAtRoundSteps) {
    const struct {
        int low, high;
        double step;
    } cases[] = {
        {0, 3, 1}, {0, 10, 1}, {0, 11, 2}, {0, 42, 5}, {1, 25, 5}, {0, 1000, 100}, {0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        QValueAxis axis;
        setWholeNumberTicks(axis, c.low, c.high);
        EXPECT_EQ(axis.tickType(), QValueAxis::TicksDynamic);
        EXPECT_EQ(axis.tickInterval(), c.step);
        // Dynamic ticks are counted from the anchor, so 1..25 in steps of 5 is marked at 1, 6, 11,
        // 16 and 21, beginning at the low end.
        EXPECT_EQ(axis.tickAnchor(), c.low);
        EXPECT_EQ(axis.min(), c.low);
        EXPECT_GT(axis.max(), axis.min()) << "an empty range still draws";
        EXPECT_LE((axis.max() - axis.min()) / axis.tickInterval(), 10.0);
        EXPECT_EQ(axis.labelFormat(), QStringLiteral("%d"));
    }
}

// The chart lays out a tick for every step of the axis whenever its range or its step changes,
// so at no moment between a few questions and 30,000, either way, may the axis hold thousands.
TEST(ThemesAndSizes, CountAxesHoldAHandfulOfTicksWhileTheirRangeChanges) {
    QValueAxis axis;
    double most = 0;
    // Runs inside setWholeNumberTicks, since these signals call it directly at each change, and so
    // sees the states between one setter and the next. The interval matters only for dynamic
    // ticks, and the test for a positive one keeps the division sound.
    const auto countTicks = [&] {
        if (axis.tickType() == QValueAxis::TicksDynamic && axis.tickInterval() > 0) {
            most = qMax(most, (axis.max() - axis.min()) / axis.tickInterval());
        }
    };
    QObject::connect(&axis, &QValueAxis::rangeChanged, countTicks);
    QObject::connect(&axis, &QValueAxis::tickIntervalChanged, countTicks);
    QObject::connect(&axis, &QValueAxis::tickAnchorChanged, countTicks);
    QObject::connect(&axis, &QValueAxis::tickTypeChanged, countTicks);
    // The ranges grow and shrink in turn because each direction needs its own order. From 0..1 to
    // 0..30000, widening the range before the step would give 30,000 intervals; from 0..30000 to
    // 0..3, lowering the step before the range would do the same.
    const std::pair<int, int> ranges[] = {{0, 1}, {0, 30000}, {0, 3}, {1, 25}, {1, 30000}, {0, 10}};
    for (const auto& [low, high] : ranges) {
        setWholeNumberTicks(axis, low, high);
    }
    EXPECT_LE(most, 10.0);
    // The last range must really have arrived, so that a low count can't come from an axis that
    // never moved.
    EXPECT_EQ(axis.max(), 10.0);
    EXPECT_EQ(axis.tickInterval(), 1.0);
}

// At a large font every column and name stays in view; on a dark desktop the chart is dark
// and its bars stand out from it.
TEST(ThemesAndSizes, ProgressWindowGrowsWithTheFontAndFollowsTheDesktop) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        SectionProgressWindow window;
        // Font and palette are set before the data is shown, so this covers a window that starts
        // out large or dark, not one that changes while open.
        QFont large = window.font();
        large.setPointSizeF(20);
        window.setFont(large);
        if (dark) {
            window.setPalette(darkPalette());
        }
        window.showProgress(progressWithLongNames());
        window.adjustSize();
        window.show();
        // Showing a window posts layout work to the event queue; widths read before it has run
        // could be stale.
        QApplication::processEvents();

        auto* table = window.findChild<QTableWidget*>(QStringLiteral("grdAvance"));
        ASSERT_TRUE(table);
        // The viewport leaves out the table's frame and scroll bars, and the header's length is
        // the sum of its column widths.
        EXPECT_GE(table->viewport()->width(), table->horizontalHeader()->length())
            << "no column behind a scroll bar";
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString header = table->horizontalHeaderItem(column)->text();
            EXPECT_GE(table->columnWidth(column),
                      table->horizontalHeader()->fontMetrics().horizontalAdvance(header))
                << header.toStdString();
        }

        QChart* chart = window.findChild<QChartView*>(QStringLiteral("chtAvance"))->chart();
        // Read from the window and not from darkPalette, so the same checks serve both passes.
        const QColor base = window.palette().color(QPalette::Base);
        EXPECT_EQ(chart->backgroundBrush().color(), base);
        const auto* bars = qobject_cast<QHorizontalStackedBarSeries*>(chart->series().first());
        ASSERT_TRUE(bars);
        for (QBarSet* set : bars->barSets()) {
            EXPECT_GE(contrastRatio(set->color(), base), 3.0) << set->label().toStdString();
        }
        const auto* counts = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first());
        ASSERT_TRUE(counts);
        EXPECT_EQ(counts->tickInterval(), 5.0) << "42 questions in all: steps of 5";
    }
}

// At an 18-point font the history opens large enough that its axis title, legend, dates,
// headings and buttons are whole, and no larger than the screen.
TEST(ThemesAndSizes, HistoryWindowCutsNothingAtALargeFont) {
    QVector<Attempt> attempts;
    // The finishing dates run from the 21st to the 25th, a day apart, with 21 to 25 minutes spent.
    // Past day 11 the date would be invalid, and past day 6 the first of the growing counts would
    // exceed 42.
    for (int day = 1; day <= 5; ++day) {
        Attempt attempt;
        attempt.guide = QStringLiteral("Ejemplo basico");
        attempt.finishedAt = QDateTime(QDate(2026, 12, 20 + day), QTime(18, 30));
        attempt.elapsedSeconds = 1200 + day * 60;
        attempt.total = {QString(), 42, 10 + day * 5, 5 + day * 5, 5 + day * 5, 42};
        for (const SectionProgressRow& row : progressWithLongNames().sections) {
            attempt.sections.append({row.name, 3 + day, 1 + day, 1 + day, 14});
        }
        attempts.append(attempt);
    }
    HistoryWindow window;
    QFont large = window.font();
    large.setPointSizeF(18);
    window.setFont(large);
    window.showHistory(QStringLiteral("Ejemplo basico"), attempts);
    window.showStudy(QStringLiteral("3 preguntas para hoy · 10 dominadas de 42"), {});
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.geometry()));

    auto* table = window.findChild<QTableView*>(QStringLiteral("grdIntentos"));
    ASSERT_TRUE(table);
    // A column has to fit both its heading and its widest cell, so the two are measured
    // separately.
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        const QString heading = table->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(table->columnWidth(column), table->horizontalHeader()->sectionSizeHint(column))
            << heading.toStdString();
        // QTableView makes sizeHintForColumn protected, while its base class has it public. The
        // cast gets past that, and the virtual call still reaches the table's own measurement.
        EXPECT_GE(table->columnWidth(column),
                  static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column))
            << "the dates and figures of " << heading.toStdString();
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }

    QChart* chart = window.findChild<QChartView*>(QStringLiteral("chtHistorial"))->chart();
    // A vertical axis draws its title turned on its side, so the text's length is held against the
    // plot's height, and for a horizontal axis against its width.
    for (const QAbstractAxis* axis : chart->axes()) {
        const int title = QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText());
        const QRectF plot = chart->plotArea();
        EXPECT_GE(axis->orientation() == Qt::Vertical ? plot.height() : plot.width(), title)
            << axis->titleText().toStdString();
    }
    // Text widths alone are added up, without the colour markers and the gaps between them, so
    // this is the least the legend needs in a single row.
    int names = 0;
    const QFontMetrics legendFont(chart->legend()->font());
    for (const QLegendMarker* marker : chart->legend()->markers()) {
        names += legendFont.horizontalAdvance(marker->label());
    }
    EXPECT_GE(chart->legend()->geometry().width(), names) << "every line's name whole";
}

// At a large font the start window widens for its menus instead of folding them away.
TEST(ThemesAndSizes, StartWindowShowsEveryMenuAtALargeFont) {
    SelectorWindow window;
    QFont large = window.font();
    large.setPointSizeF(18);
    window.setFont(large);
    window.show();
    QApplication::processEvents();
    const QMenuBar* menus = window.menuBar();
    // Both rectangles are in the menu bar's own coordinates, so a menu that runs past the right
    // edge fails the check.
    for (QAction* action : menus->actions()) {
        EXPECT_TRUE(menus->rect().contains(menus->actionGeometry(action)))
            << action->text().toStdString();
    }
}
