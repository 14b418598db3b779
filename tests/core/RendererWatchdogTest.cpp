// The renderer watchdog counting beats while an answer of the page's renderer is awaited.

#include "pages/RendererWatchdog.h"

#include <gtest/gtest.h>

using namespace talvoro;

TEST(RendererWatchdog, EndsTheRendererOnlyAfterTheWholePatienceWithoutTheAwaitedAnswer) {
    RendererWatchdog watchdog(3);
    // Nothing asked: beats never end anything.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(watchdog.beat());
    }

    const quint64 load = watchdog.expect();
    EXPECT_FALSE(watchdog.beat());
    EXPECT_FALSE(watchdog.beat());
    watchdog.answered(load);
    EXPECT_FALSE(watchdog.waiting());
    EXPECT_FALSE(watchdog.beat()) << "an answered request counts no more beats";

    // A new request counts from nought; a late answer to the old one changes nothing.
    const quint64 ping = watchdog.expect();
    EXPECT_NE(ping, load);
    EXPECT_FALSE(watchdog.beat());
    watchdog.answered(load);
    EXPECT_FALSE(watchdog.beat());
    EXPECT_TRUE(watchdog.beat()) << "the third beat without an answer";
    EXPECT_FALSE(watchdog.waiting());
    EXPECT_FALSE(watchdog.beat()) << "once ended, it waits no more";

    // Asking again while waiting starts the count again.
    watchdog.expect();
    EXPECT_FALSE(watchdog.beat());
    EXPECT_FALSE(watchdog.beat());
    watchdog.expect();
    EXPECT_FALSE(watchdog.beat());
    EXPECT_FALSE(watchdog.beat());
    watchdog.reset();
    EXPECT_FALSE(watchdog.beat());
}
