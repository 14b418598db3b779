/*
 * Pins down how randomBetween() turns one uniform draw into an integer, and how ClockSeededRandom
 * keeps its draws apart while the clock stands still. The rounding cases feed a scripted draw, so
 * each result is exact. The generator tests freeze the clock, so time cannot be what tells two
 * draws or two runs apart. The last test joins both parts and checks the resulting distribution.
 */
#include "exam/RandomBetween.h"

#include "tests/support/Fakes.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace talvoro;

namespace {

// The expected value is lo + r * (hi - lo + 1), rounded: 10, 13 and 0.375 give 10 + 1.5 = 11.5, so
// the even 12. With hi = lo - 1 the span is 0 and the result stays lo.
struct RoundingCase {
    qint16 lo;
    qint16 hi;
    double r;
    qint16 expected;
};

class RandomBetweenRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RandomBetweenRounding, RoundsOnceToNearestWithHalvesToEven) {
    const RoundingCase c = GetParam();
    ScriptedRandom random({c.r});
    EXPECT_EQ(randomBetween(random, c.lo, c.hi), c.expected)
        << "lo " << c.lo << " hi " << c.hi << " r " << c.r;
    // One draw is used up even for the empty range 0, -1, so later draws do not shift with the
    // arguments.
    EXPECT_EQ(random.draws, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RandomBetweenRounding,
    ::testing::Values(RoundingCase{0, -1, 0.0, 0}, RoundingCase{0, -1, 0.99, 0},
                      RoundingCase{0, 0, 0.5, 0},  // 0.5 goes to the even 0
                      RoundingCase{0, 0, 0.75, 1}, // hi + 1
                      RoundingCase{0, 3, 0.0, 0}, RoundingCase{0, 3, 0.125, 0},
                      RoundingCase{0, 3, 0.375, 2}, // 1.5
                      RoundingCase{0, 3, 0.625, 2}, // 2.5
                      RoundingCase{0, 3, 0.875, 4}, // 3.5: hi + 1
                      RoundingCase{0, 3, 0.999, 4}, RoundingCase{10, 13, 0.125, 10},
                      RoundingCase{10, 13, 0.375, 12}, RoundingCase{-5, 5, 0.0, -5},
                      // r held as a float is a shade above 0.1, so 5r is past the half.
                      RoundingCase{0, 4, 0.1, 1}, RoundingCase{0, 4, 0.0999999999, 1},
                      RoundingCase{0, 4, 0.09, 0}));

quint64 frozenClock() {
    return 987654321;
}

TEST(ClockSeededRandom, DrawsWithinOneClockTickDifferAndStayInRange) {
    ClockSeededRandom random(frozenClock);
    std::set<double> seen;
    for (int i = 0; i < 1000; ++i) {
        const double r = random.nextUniform();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen.insert(r);
    }
    // The set drops equal values, so a size of 1000 means no draw came back twice.
    EXPECT_EQ(seen.size(), 1000u);
}

int clockReads = 0;
quint64 countedFrozenClock() {
    ++clockReads;
    return 987654321;
}

TEST(ClockSeededRandom, ReadsTheClockOncePerRunAndEveryRunDiffers) {
    clockReads = 0;
    ClockSeededRandom random(countedFrozenClock);
    std::set<std::vector<double>> runs;
    for (int run = 0; run < 20; ++run) {
        random.startDraws();
        std::vector<double> draws;
        for (int i = 0; i < 50; ++i) {
            draws.push_back(random.nextUniform());
        }
        runs.insert(draws);
    }
    EXPECT_EQ(clockReads, 21); // the constructor's run and the twenty started
    EXPECT_EQ(runs.size(), 20u);
}

TEST(ClockSeededRandom, DrawsSpreadEvenlyOverTheValues) {
    ClockSeededRandom random(frozenClock);
    random.startDraws();
    constexpr int kDraws = 50000;
    // Six counters for the range 0 to 4: a draw above 0.9 gives more than 4.5, which rounds to hi
    // + 1 = 5.
    int counts[6] = {};
    for (int i = 0; i < kDraws; ++i) {
        ++counts[randomBetween(random, 0, 4)];
    }
    // The inner values take a fifth of the draws each, the two ends a tenth (rounded halves).
    for (int v = 0; v <= 5; ++v) {
        const double expected = kDraws * (v == 0 || v == 5 ? 0.1 : 0.2);
        EXPECT_NEAR(counts[v], expected, expected * 0.05) << "value " << v;
    }
}

} // namespace
