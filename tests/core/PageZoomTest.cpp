// The exam pages' zoom: its steps and limits, the zoom a desktop font asks for, and the zoom
// kept for the student's next exam.

#include "pages/PageZoom.h"
#include "shell/ZoomPreference.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

// The columns are a zoom, the stop above it and the stop below it. 50 and 300 stay put in the
// direction that would leave the range, while 20 and 900, already outside it, land on the limit
// whichever way the step goes.
TEST(PageZoom, StepsGoUpAndDownThroughTheSameStopsAndHoldAtTheLimits) {
    const struct {
        int from;
        int in;
        int out;
    } cases[] = {
        {100, 110, 90},  {110, 125, 100}, {125, 150, 110}, {50, 67, 50},
        {300, 300, 250}, {120, 125, 110}, // a zoom between stops goes to the nearest stop that way
        {20, 50, 50},    {900, 300, 300},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zoomedIn(c.from), c.in) << c.from;
        EXPECT_EQ(zoomedOut(c.from), c.out) << c.from;
    }
    // Every step up is undone by one step down.
    for (int zoom = kPageZoomLeast; zoom < kPageZoomMost; zoom = zoomedIn(zoom)) {
        // The loop advances with zoomedIn itself, so it visits each stop from the least up and
        // ends only because every step below the most really rises.
        EXPECT_EQ(zoomedOut(zoomedIn(zoom)), zoom);
    }
    EXPECT_EQ(boundedZoom(10), kPageZoomLeast);
    EXPECT_EQ(boundedZoom(1000), kPageZoomMost);
    EXPECT_EQ(zoomNotice(125), QStringLiteral("Zoom 125 %"));
}

TEST(PageZoom, TheDesktopFontSetsTheStartingZoom) {
    // The rows fit points / 10 * dpi / 96 as a percentage, moved to a stop: 12 points is 120,
    // giving 125, and 18 points is 180, giving 175. The 9-point row would be 90, which is itself a
    // stop, yet 100 is expected.
    const struct {
        const char* what;
        double points;
        double dpi;
        int zoom;
    } cases[] = {
        {"the pages' own size", 10, 96, 100},
        {"a usual small desktop font leaves the pages as they are", 9, 96, 100},
        {"a large font", 12, 96, 125},
        {"an 18-point font", 18, 96, 175},
        {"a font set by its dots per inch", 10, 192, 200},
        {"larger than the most", 40, 96, 300},
        {"a font of no size", 0, 96, 100},
        {"a screen of no size", 18, 0, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(startZoomForFont(c.points, c.dpi), c.zoom) << c.what;
    }
}

TEST(PageZoom, TheZoomIsKeptInTheDataFolderAndADamagedFileIsNoChoice) {
    QTemporaryDir data;
    // An empty result means that no zoom was chosen, which is different from a kept 100.
    EXPECT_FALSE(rememberedPageZoom(data.path())) << "nothing yet";
    ASSERT_TRUE(rememberPageZoom(data.path(), 125));
    EXPECT_EQ(readWhole(data.filePath("zoom-paginas.txt")), QStringLiteral("Zoom\r\n125\r\n"));
    EXPECT_EQ(rememberedPageZoom(data.path()), 125);

    writeLines(data.filePath("zoom-paginas.txt"), {"Zoom", "5000"});
    EXPECT_EQ(rememberedPageZoom(data.path()), kPageZoomMost) << "held at the limit";
    // 5000 above has the right form and is only bounded; these break the form itself: no number,
    // no title line, a word for the number, and a line too many.
    const QStringList damaged[] = {{"Zoom"}, {"125"}, {"Zoom", "mucho"}, {"Zoom", "125", "150"}};
    for (const QStringList& lines : damaged) {
        writeLines(data.filePath("zoom-paginas.txt"), lines);
        EXPECT_FALSE(rememberedPageZoom(data.path())) << lines.join('|').toStdString();
    }
}
