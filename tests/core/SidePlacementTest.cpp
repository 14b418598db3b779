// Side windows beside the exam window on a 1024x768 screen whose bottom 40 pixels hold a panel.

#include "platform/SidePlacement.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

const QRect kAvailable(0, 0, 1024, 728);

TEST(SidePlacement, BesideTheOwnerInsideTheAvailableAreaClearOfItsButtons) {
    // The side window normally starts level with the owner's top and touches its edge: an owner at
    // 0, 600 wide, puts it at x = 600. The low owner would push it to 500 + 400 = 900, past 728,
    // so it moves up to 328. Where it has to cover the owner, its bottom meets buttonsTop: 690 -
    // 200 = 490. A height of 720 would give -30 there, so it starts at 0 and overlaps the buttons.
    const struct {
        const char* what;
        QRect owner;
        QSize side;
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
    // The checks are non-fatal, so one run reports every failing placement, each with its
    // description. The available area is the same for all cases; only the owner, size, button line
    // and preferred side vary.
    for (const auto& c : cases) {
        EXPECT_EQ(sidePlacement(c.owner, c.side, kAvailable, c.buttonsTop, c.preferred), c.expected)
            << c.what;
    }
}

} // namespace
