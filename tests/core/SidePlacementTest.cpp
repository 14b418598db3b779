// Side windows beside the exam window on a 1024x768 screen whose bottom 40 pixels hold a panel.

#include "platform/SidePlacement.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The panel's 40 pixels are already taken off: 768 - 40 = 728. Rectangles here are x, y, width and
// height, so the first column past this one is 1024.
const QRect kAvailable(0, 0, 1024, 728);

// Outside the owner the side window starts level with the owner's top. With the owner at 0 and 600
// wide it goes to x = 600, ending at 900. An owner from 500 to 1024 leaves nothing on the right,
// so x = 500 - 300 = 200. An owner at y = 500 would push a 400 high window to 900, so it moves up
// to 728 - 400 = 328.
TEST(SidePlacement, BesideTheOwnerInsideTheAvailableAreaClearOfItsButtons) {
    const struct {
        const char* what;
        QRect owner;
        QSize side;
        // The y on the screen where the owner's buttons begin, not a distance from the owner's
        // top.
        int buttonsTop;
        Side preferred;
        QRect expected;
    } cases[] = {
        {"room on the preferred side",
         {0, 0, 600, 500},
         {300, 200},
         470,
         Side::Right,
         {600, 0, 300, 200}},
        {"no room there: the other side",
         {500, 40, 524, 600},
         {300, 200},
         610,
         Side::Right,
         {200, 40, 300, 200}},
        {"low owner: kept on screen",
         {100, 500, 400, 228},
         {300, 400},
         700,
         Side::Right,
         {500, 328, 300, 400}},
        {"owner fills the area: over its right edge, down against its buttons",
         {0, 0, 1024, 728},
         {300, 200},
         690,
         Side::Right,
         {724, 490, 300, 200}},
        {"owner fills the area: over its left edge",
         {0, 0, 1024, 728},
         {640, 560},
         690,
         Side::Left,
         {0, 130, 640, 560}},
        {"owner lower down: against its buttons still",
         {0, 300, 1024, 428},
         {300, 200},
         690,
         Side::Right,
         {724, 490, 300, 200}},
        {"owner lower still: lifted above its buttons",
         {0, 600, 1024, 128},
         {300, 200},
         690,
         Side::Right,
         {724, 490, 300, 200}},
        {"taller than the room above the buttons: from the top",
         {0, 0, 1024, 728},
         {300, 720},
         690,
         Side::Right,
         {724, 0, 300, 720}},
        {"larger than the screen: shrunk to it",
         {0, 0, 1024, 728},
         {1200, 900},
         690,
         Side::Left,
         {0, 0, 1024, 728}},
    };
    // In the rows where the owner takes the full width, x is 1024 - 300 = 724 on the right or 0 on
    // the left, and y is 690 - 200 = 490 whatever the owner's top. Staying above the buttons gives
    // way to staying on screen: 720 high does not fit above 690, so y stops at 0.
    for (const auto& c : cases) {
        EXPECT_EQ(sidePlacement(c.owner, c.side, kAvailable, c.buttonsTop, c.preferred), c.expected)
            << c.what;
    }
}

// An exam window that fills the screen: the grid's column on the left (0 to 329), the question
// and its options from 330 to the right edge, the buttons from 690 down.
TEST(SidePlacement, OverTheOwnerTheQuestionStaysInViewWhileTheRoomBesideItHoldsTheWindow) {
    const QRect owner(0, 40, 1024, 688);
    const QRect question(330, 110, 694, 570);
    const struct {
        const char* what;
        QSize side;
        // The smallest size the window can still be read at. An empty one means that it may not be
        // shrunk to fit beside the question.
        QSize least;
        Side preferred;
        QRect expected;
    } cases[] = {
        {"a narrow window over the grid's column, down against the buttons",
         {300, 200},
         {},
         Side::Right,
         {0, 490, 300, 200}},
        {"a wide one that reads narrower shrinks to the column",
         {640, 560},
         {200, 300},
         Side::Left,
         {0, 130, 330, 560}},
        {"and lower, to the room between the owner's top and its buttons",
         {640, 700},
         {200, 300},
         Side::Left,
         {0, 40, 330, 650}},
        {"one that cannot read narrower goes over the question, as before",
         {640, 560},
         {},
         Side::Left,
         {0, 130, 640, 560}},
        {"its least wider than the column: over the question too",
         {640, 560},
         {400, 300},
         Side::Right,
         {384, 130, 640, 560}},
    };
    // The free column is 330 wide and, between the owner's top and the buttons, 690 - 40 = 650
    // high. A 640 by 700 window with a least of 200 by 300 becomes 330 by 650. With a least 400
    // wide it keeps its 640 and goes over the question, at 1024 - 640 = 384.
    for (const auto& c : cases) {
        const QRect placed =
            sidePlacement(owner, c.side, kAvailable, 690, c.preferred, question, c.least);
        EXPECT_EQ(placed, c.expected) << c.what;
        // Checked apart from the exact rectangle, so a row with a wrong expected value off the
        // screen fails too.
        EXPECT_TRUE(kAvailable.contains(placed)) << c.what;
    }
    // Room outside the owner still comes first, the question aside.
    EXPECT_EQ(sidePlacement({0, 0, 600, 500}, {300, 200}, kAvailable, 470, Side::Right,
                            {200, 0, 400, 470}, {100, 100}),
              QRect(600, 0, 300, 200));
    // Beside a question on the right of the owner, on the left of the question.
    EXPECT_EQ(sidePlacement(owner, {300, 200}, kAvailable, 690, Side::Right, {0, 110, 600, 570}),
              QRect(724, 490, 300, 200));
}

} // namespace
