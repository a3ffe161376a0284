#include "platform/timer.h"

#include <gtest/gtest.h>
#include <vector>

using platform::Timer;
using platform::VirtualClock;

TEST(VirtualClock, firesDueTimersInTimeOrder)
{
    VirtualClock clock;
    std::vector<std::pair<char, qint64>> log;
    Timer a(70, true), b(100, true);
    a.setHandler([&] { log.push_back({'a', clock.now()}); });
    b.setHandler([&] { log.push_back({'b', clock.now()}); });
    clock.advance(210);
    const std::vector<std::pair<char, qint64>> expected = {{'a', 70}, {'b', 100}, {'a', 140}, {'b', 200}, {'a', 210}};
    EXPECT_EQ(log, expected);
}

TEST(VirtualClock, intervalZeroNeverFiresAndSettingIntervalRestartsCount)
{
    VirtualClock clock;
    int fired = 0;
    Timer t(0, true);
    t.setHandler([&] { ++fired; });
    clock.advance(10000);
    EXPECT_EQ(fired, 0);
    t.setInterval(1000);
    clock.advance(900);
    t.setInterval(1000); // the count starts again
    clock.advance(900);
    EXPECT_EQ(fired, 0);
    clock.advance(100);
    EXPECT_EQ(fired, 1);
    t.setEnabled(false);
    clock.advance(5000);
    EXPECT_EQ(fired, 1);
}

TEST(VirtualClock, yieldInsideAHandlerRunsOtherTimersButNotItself)
{
    VirtualClock clock;
    Timer outer(1, true), fade(100, false);
    int fadeTicks = 0, outerRuns = 0;
    fade.setHandler([&] { if (++fadeTicks == 11) fade.setEnabled(false); });
    outer.setHandler([&] {
        ++outerRuns;
        outer.setEnabled(false);
        fade.setEnabled(true);
        while (fade.enabled())
            platform::yieldEvents();
    });
    clock.advance(1);
    EXPECT_EQ(outerRuns, 1);
    EXPECT_EQ(fadeTicks, 11);
    EXPECT_EQ(clock.now(), 1101);
}

TEST(VirtualClock, runUntilStopsAtConditionOrLimit)
{
    VirtualClock clock;
    int n = 0;
    Timer t(50, true);
    t.setHandler([&] { ++n; });
    EXPECT_TRUE(clock.runUntil([&] { return n == 3; }, 1000));
    EXPECT_EQ(clock.now(), 150);
    EXPECT_FALSE(clock.runUntil([&] { return n == 100; }, 200));
}
