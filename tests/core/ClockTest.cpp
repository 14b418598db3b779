/*
 * Advances the exam clock by single ticks and checks two results together: the numbers kept in
 * ExamModel and the captions written to MonitorState. A table covers the carries, a loop covers a
 * full day, and the two-digit formatting is tested apart.
 */
#include "progress/Clock.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The parts the clock works on.
struct ClockParts {
    ExamModel model;
    MonitorState monitor;
};

struct ClockTime {
    qint16 hours;
    qint16 minutes;
    qint16 seconds;
};

TEST(Clock, TickCarriesSecondsMinutesAndWrapsAtTwentyFourHours) {
    const struct {
        ClockTime before;
        ClockTime after;
        // Captions are compared as text, so a missing leading zero fails even when the number is
        // right.
        const char* shown[3]; // hours, minutes, seconds
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {"00", "00", "01"}},
        {{0, 0, 59}, {0, 1, 0}, {"00", "01", "00"}},
        {{0, 59, 59}, {1, 0, 0}, {"01", "00", "00"}},
        {{23, 59, 59}, {0, 0, 0}, {"00", "00", "00"}},
        {{9, 9, 8}, {9, 9, 9}, {"09", "09", "09"}},
        {{10, 10, 9}, {10, 10, 10}, {"10", "10", "10"}},
        // Seconds restored beyond 59 count on to the next multiple of 60 before carrying.
        {{1, 5, 75}, {1, 5, 76}, {"01", "05", "76"}},
        {{1, 5, 119}, {1, 6, 0}, {"01", "06", "00"}},
    };
    for (const auto& c : cases) {
        // New parts for each case keep captions of the previous tick from passing as the result of
        // this one.
        ClockParts context;
        context.model.clockHours = c.before.hours;
        context.model.clockMinutes = c.before.minutes;
        context.model.clockSeconds = c.before.seconds;

        clockTick(context.model, context.monitor);

        SCOPED_TRACE(testing::Message()
                     << c.before.hours << ":" << c.before.minutes << ":" << c.before.seconds);
        EXPECT_EQ(context.model.clockHours, c.after.hours);
        EXPECT_EQ(context.model.clockMinutes, c.after.minutes);
        EXPECT_EQ(context.model.clockSeconds, c.after.seconds);
        EXPECT_EQ(context.monitor.caption(MonitorState::Hours), c.shown[0]);
        EXPECT_EQ(context.monitor.caption(MonitorState::Minutes), c.shown[1]);
        EXPECT_EQ(context.monitor.caption(MonitorState::Seconds), c.shown[2]);
    }
}

TEST(Clock, ADayOfTicksComesBackToMidnight) {
    ClockParts context;
    // These are 86,400 ticks, more than a qint16 can count, so the loop uses int. A full day leads
    // back to where it began, so the zeros below also rely on a new ExamModel starting at
    // midnight.
    for (int tick = 0; tick < 24 * 60 * 60; ++tick) {
        clockTick(context.model, context.monitor);
    }
    EXPECT_EQ(context.model.clockHours, 0);
    EXPECT_EQ(context.model.clockMinutes, 0);
    EXPECT_EQ(context.model.clockSeconds, 0);
}

TEST(Clock, DigitsBelowTenGetALeadingZero) {
    const struct {
        qint16 value;
        const char* shown;
    } cases[] = {{0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {59, "59"}, {123, "123"}};
    for (const auto& c : cases) {
        EXPECT_EQ(clockDigits(c.value), c.shown) << c.value;
    }
}

} // namespace
