// The monitor window as a screen reader meets it: the grade's colour is said in words.

#include "progress/ui/MonitorWindow.h"
#include "exam/ui/ColorMapping.h"
#include "progress/MonitorState.h"
#include "tests/support/QStringPrinter.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace talvoro;

TEST(MonitorWindow, GradeColourIsAlsoSaidInWords) {
    MonitorState state;
    MonitorWindow window(state);
    auto* grade = window.findChild<QLabel*>(QStringLiteral("lblCalificacion"));
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->accessibleDescription(), QStringLiteral("sin alerta de calificación baja"));

    state.setStats({0, 0, 0, Colors::red});
    EXPECT_EQ(grade->accessibleDescription(), QStringLiteral("alerta: calificación baja"));
    state.setStats({0, 0, 0, Colors::green});
    EXPECT_EQ(grade->accessibleDescription(), QStringLiteral("sin alerta de calificación baja"));
}

// Opened, the window is read with every value shown under its title.
TEST(MonitorWindow, DescriptionReadsTheShownValuesWithTheirTitles) {
    MonitorState state;
    MonitorWindow window(state);
    state.setQuestionTotal(22);
    state.setStats({11, 50, 50, Colors::green});
    const QString description = window.accessibleDescription();
    EXPECT_TRUE(description.startsWith(QStringLiteral("Tiempo transcurrido (hh : mm) 00:00. ")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral(". Total de preguntas : 22. ")));
    EXPECT_TRUE(description.endsWith(QStringLiteral(". % de aciertos : 50. %")));
    EXPECT_FALSE(description.contains(QStringLiteral("Histórico"))) << "hidden readings stay out";
}

// A mock exam's time left shows, and is read, only while there is one.
TEST(MonitorWindow, TimeLeftShowsOnlyInAMockExam) {
    MonitorState state;
    MonitorWindow window(state);
    auto* timeLeft = window.findChild<QLabel*>(QStringLiteral("lblTiempoRestante"));
    ASSERT_TRUE(timeLeft);
    EXPECT_TRUE(timeLeft->isHidden());
    state.setTimeLeft(605);
    EXPECT_FALSE(timeLeft->isHidden());
    EXPECT_EQ(timeLeft->text(), QStringLiteral("10:05"));
    EXPECT_TRUE(
        window.accessibleDescription().endsWith(QStringLiteral(". Tiempo restante : 10:05")))
        << window.accessibleDescription().toStdString();
    state.setTimeLeft(std::nullopt);
    EXPECT_TRUE(timeLeft->isHidden());
    EXPECT_FALSE(window.accessibleDescription().contains(QStringLiteral("Tiempo restante")));
}

// The grade's colour keeps its hue and stays readable on a light and on a dark window.
TEST(MonitorWindow, GradeColourIsReadableOnEitherWindowColour) {
    for (const QColor& window : {QColor(Qt::white), QColor(240, 240, 240), QColor(45, 45, 45)}) {
        MonitorState state;
        MonitorWindow monitor(state);
        QPalette palette = monitor.palette();
        palette.setColor(QPalette::Window, window);
        monitor.setPalette(palette);
        auto* grade = monitor.findChild<QLabel*>(QStringLiteral("lblCalificacion"));
        for (const Color& color : {Colors::red, Colors::green}) {
            state.setStats({0, 0, 0, color});
            const QColor shown = grade->palette().color(QPalette::WindowText);
            EXPECT_GE(contrastRatio(shown, window), 4.5) << window.name().toStdString();
            EXPECT_EQ(shown.hue(), toQColor(color).hue());
        }
    }
}
