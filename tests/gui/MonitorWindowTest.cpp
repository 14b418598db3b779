// The monitor window as a screen reader meets it: the grade's colour is said in words.

#include "progress/ui/MonitorWindow.h"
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
    EXPECT_EQ(grade->accessibleDescription(), QStringLiteral("en verde"));

    state.setGradeColor(Colors::red);
    EXPECT_EQ(grade->accessibleDescription(), QStringLiteral("en rojo: calificación baja"));
    state.setGradeColor(Colors::green);
    EXPECT_EQ(grade->accessibleDescription(), QStringLiteral("en verde"));
}
