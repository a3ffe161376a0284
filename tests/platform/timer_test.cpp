// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/timer.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

using platform::Timer;
using platform::VirtualClock;

TEST(VirtualClock, firesDueTimersInTimeOrder)
{
    VirtualClock clock;
    std::vector<std::pair<char, qint64>> log;
    // Advancing 210 ms fires each timer at its own due times, interleaved by time: a at 70, 140
    // and 210, b at 100 and 200.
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
    // An interval of 0 keeps an enabled timer from firing however far the clock moves.
    Timer t(0, true);
    t.setHandler([&] { ++fired; });
    clock.advance(10000);
    EXPECT_EQ(fired, 0);
    t.setInterval(1000);
    clock.advance(900);
    // The first setInterval at 10000 would be due at 11000; setting it again at 10900 moves the
    // due time to 11900, so 900 more ms is not enough and 100 more fires it once.
    t.setInterval(1000); // the count starts again
    clock.advance(900);
    EXPECT_EQ(fired, 0);
    clock.advance(100);
    EXPECT_EQ(fired, 1);
    // Disabling stops all further firing.
    t.setEnabled(false);
    clock.advance(5000);
    EXPECT_EQ(fired, 1);
}

TEST(VirtualClock, yieldInsideAHandlerRunsOtherTimersButNotItself)
{
    VirtualClock clock;
    Timer outer(1, true), fade(100, false);
    int fadeTicks = 0, outerRuns = 0;
    // fade disables itself on its eleventh tick, which ends the wait loop in outer's handler.
    fade.setHandler([&] { if (++fadeTicks == 11) fade.setEnabled(false); });
    outer.setHandler([&] {
        ++outerRuns;
        outer.setEnabled(false);
        fade.setEnabled(true);
        // While outer's handler spins yieldEvents the clock keeps moving and fires fade every 100
        // ms; eleven ticks from time 1 end at 1 + 11×100 = 1101, with outer run only once.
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
    // runUntil advances until the condition holds: three ticks of 50 ms end at 150; the second
    // call gives false because its 200 ms limit passes with n far from 100.
    EXPECT_TRUE(clock.runUntil([&] { return n == 3; }, 1000));
    EXPECT_EQ(clock.now(), 150);
    EXPECT_FALSE(clock.runUntil([&] { return n == 100; }, 200));
}

TEST(VirtualClock, aHeldTimerKeepsTheRestOfItsPeriodAndTheOrderOfTimersAfterRelease)
{
    VirtualClock clock;
    std::vector<std::pair<char, qint64>> log;
    Timer tick(70, true), clear(3000, false);
    tick.setHandler([&] { log.push_back({'t', clock.now()}); });
    clear.setHandler([&] { log.push_back({'c', clock.now()}); clear.setEnabled(false); });
    clock.advance(2960);
    // clear starts switched off and is enabled at 2960, so its 3000 ms period ends at 5960.
    clear.setEnabled(true); // due at 5960, ten ms after the tick of 5950
    // The last tick before 3975 was at 3920 (56×70), so 15 ms of tick's period are left when it is
    // held.
    clock.advance(1015);    // 3975: the next tick is due at 3990
    // A held timer is neither running nor firing, yet still counts as enabled.
    tick.hold();
    clear.hold();
    EXPECT_TRUE(tick.held());
    EXPECT_FALSE(tick.running());
    EXPECT_TRUE(tick.enabled());
    const size_t before = log.size();
    clock.advance(100000);
    EXPECT_EQ(log.size(), before);
    tick.release();
    clear.release();
    // After release the 15 ms left are kept: 14 ms is not enough, the fifteenth fires the tick at
    // 100000 + 3990.
    clock.advance(14);
    EXPECT_EQ(log.size(), before);
    clock.advance(1);
    ASSERT_EQ(log.size(), before + 1);
    EXPECT_EQ(log.back(), std::make_pair('t', qint64(103990)));
    // From here everything happens 100000 ms late, in the same order as without the hold.
    log.clear();
    // Runs the rest of the 2000 ms: ticks every 70 ms from 4060 to 5950, then clear at 5960, each
    // 100000 ms late.
    clock.advance(2000 - 15);
    std::vector<std::pair<char, qint64>> expected;
    for (qint64 t = 4060; t <= 5950; t += 70)
        expected.push_back({'t', 100000 + t});
    expected.push_back({'c', 100000 + 5960});
    EXPECT_EQ(log, expected);
}

TEST(VirtualClock, switchingOrRetimingAHeldTimerDropsTheHold)
{
    struct Case {
        const char* name;
        std::function<void(Timer&)> change;
        int expectedFires; // in the 1000 ms after the change
    };
    // Each change comes 100 ms into a 250 ms period while held: a new interval of 100 restarts the
    // count and fires 10 times in 1000 ms; off fires none; off and on restarts a full 250 ms
    // period, 4 fires; releasing keeps the 150 ms left, firing at 150, 400, 650 and 900.
    const Case cases[] = {
        {"interval", [](Timer& t) { t.setInterval(100); }, 10},
        {"off", [](Timer& t) { t.setEnabled(false); }, 0},
        {"off and on", [](Timer& t) { t.setEnabled(false); t.setEnabled(true); }, 4},
        {"release twice", [](Timer& t) { t.release(); t.release(); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualClock clock;
        int fired = 0;
        Timer t(250, true);
        t.setHandler([&] { ++fired; });
        clock.advance(100);
        t.hold();
        c.change(t);
        EXPECT_FALSE(t.held());
        clock.advance(1000);
        EXPECT_EQ(fired, c.expectedFires);
        // Releasing a timer that is not held does nothing.
        t.release(); // nothing to release
        EXPECT_FALSE(t.held());
    }
}

TEST(VirtualClock, holdingAStoppedTimerDoesNothing)
{
    VirtualClock clock;
    int fired = 0;
    Timer t(0, true);
    t.setHandler([&] { ++fired; });
    // With interval 0 the timer is not running, so hold has no effect; after setInterval(50) and
    // release, 100 ms fire it twice.
    t.hold();
    EXPECT_FALSE(t.held());
    t.setInterval(50);
    t.release();
    clock.advance(100);
    EXPECT_EQ(fired, 2);
}
