// SPDX-License-Identifier: GPL-3.0-or-later
// The enemy state machine: rising, walking, struck, dying, points, dead; drawing between speed ticks;
// the contact test.
#include "rulesfixture.h"

#include "platform/core/random.h"
#include "platform/desktop/ui.h"

#include <algorithm>

using namespace game;

namespace {

// Speed 5 makes the wait 75 / 5 = 15 shakes. WaitCount starts at 15, so this shake is past the
// wait and must open the grave whatever the random draw gives. Opening sets State 2, clears the
// count and plays appear.wav once.
TEST_F(RulesTest, shakingGraveOpensWhenTheWaitRunsOut)
{
    grave(10, 10);
    path(10, 8, 11, 9);
    Enemy& e = s.Enemies[0];
    e.State = 1;
    e.Grave = 1;
    e.X = 10;
    e.Y = 8;
    e.Speed = 5;
    e.WaitCount = 15; // the next shake makes 16, past 75 / 5
    speedTick(0);
    EXPECT_EQ(e.State, 2);
    EXPECT_EQ(e.WaitCount, 0);
    // soundNoStop runs alongside sounds, one flag per sound played, so the single true belongs to
    // appear.wav.
    EXPECT_EQ(host.sounds, QStringList{"appear.wav"});
    EXPECT_EQ(host.soundNoStop, std::vector<bool>{true});
    // The pixel at 16 * 10 + 15 is the middle of the grave's 2 x 2 cells. tomb(0) there means the
    // opened grave is drawn still rather than in a trembling frame.
    EXPECT_EQ(at(16 * 10 + 15, 16 * 10 + 15), colour::tomb(0)); // the grave at rest again
}

TEST_F(RulesTest, shakingGraveUsuallyWaitsAndTremblesHarderAsItsRiseNears)
{
    // The wait runs out at 75 / Speed shakes: a third of the way the grave trembles lightly (frames 1-2,
    // never the still grave: even a lucky first shake is announced), then it trembles (1-2), in the last
    // third it jolts (3-4). The random frame draw and the 4 % chance of opening early stay the same
    // throughout.
    const struct {
        // With Speed 1 the wait is 75 shakes. The values 0, 30 and 60 therefore fall in the first,
        // middle and last third.
        int16_t waitBefore;
        // These are the only tomb frames that may appear in runs that do not open. Any other
        // frame, including 0, fails the test.
        std::vector<int> frames;
    } stages[] = {{0, {1, 2}}, {30, {1, 2}}, {60, {3, 4}}};
    grave(10, 10);
    Enemy& e = s.Enemies[0];
    e.Grave = 1;
    e.Speed = 1;
    for (const auto& stage : stages) {
        SCOPED_TRACE(testing::Message() << "wait count " << stage.waitBefore);
        int opened = 0;
        std::vector<bool> seen(5, false);
        // Every run resets State and WaitCount, so each speed tick is one independent shake from
        // the same point.
        for (int run = 0; run < 4000; ++run) {
            e.State = 1;
            e.WaitCount = stage.waitBefore;
            host.sounds.clear();
            speedTick(0);
            const QRgb drawn = at(16 * 10 + 15, 16 * 10 + 15);
            if (e.State == 2) {
                ++opened;
                EXPECT_EQ(drawn, colour::tomb(0));
            } else {
                // A shake that does not open adds exactly one to the wait and plays no sound.
                EXPECT_EQ(e.WaitCount, stage.waitBefore + 1);
                EXPECT_TRUE(host.sounds.isEmpty());
                ASSERT_GE(drawn, colour::tomb(0));
                ASSERT_LE(drawn, colour::tomb(4));
                // Records which frame was drawn, by its offset from tomb(0). The two asserts above
                // keep the offset inside seen's five entries.
                seen[drawn - colour::tomb(0)] = true;
            }
            // The tomb frame is 28 x 28 at the grave's anchor + 2: its first two pixels stay.
            EXPECT_EQ(at(16 * 10 + 1, 16 * 10 + 1), colour::Background);
        }
        // The allowed band is four standard deviations: 4 * sqrt(0.04 * 0.96 / 4000) is about
        // 0.0124. The opening rate must therefore lie between about 0.028 and 0.052.
        EXPECT_NEAR(opened / 4000.0, 0.04, 4 * std::sqrt(0.04 * 0.96 / 4000));
        // Each frame must be seen exactly when it is in the stage's list. With 4000 runs, a listed
        // frame that never appears is treated as a failure, not as bad luck.
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(seen[size_t(f)], std::find(stage.frames.begin(), stage.frames.end(), f) != stage.frames.end())
                << "frame " << f;
    }
}

TEST_F(RulesTest, graveTremblesInTheTickItsYokaiWakes)
{
    // The first sign of a rise comes with the wake itself, a step before the first shake, and costs the
    // rules no random draw: the draws that follow are the ones a silent wake would have left.
    grave(10, 10);
    path(10, 8, 11, 9);
    s.LastEnemy = 0;
    s.OnField = 0;
    Enemy& e = s.Enemies[0];
    e.Speed = 100; // a certain wake: the chance is 0.05 * Speed / 5
    // The copy is taken before any draw. riseEnemy on it then consumes the same sequence as the
    // real tick, minus any trembling.
    PlayState silent = s;
    platform::rnd().seed(7);
    // Seed 7 is replayed below. One draw is consumed here for the wake's chance, then the copy
    // wakes silently. after is the next draw that follows a wake without the grave being drawn.
    platform::rnd().next(); // the wake's chance
    ASSERT_TRUE(riseEnemy(silent, 0));
    const float after = platform::rnd().next();
    // The same seed is replayed through a full speed tick. If the next draw still equals after,
    // drawing tomb(1) cost the rules no random number.
    platform::rnd().seed(7);
    speedTick(0);
    ASSERT_EQ(e.State, 1);
    EXPECT_EQ(at(16 * 10 + 15, 16 * 10 + 15), colour::tomb(1));
    EXPECT_EQ(platform::rnd().next(), after);
}

// The enemy starts as a soul ball in State 2 with BallFrame 9. Each speed tick advances the frame
// modulo 10 (9, 0, 1, ...) until the state reaches 4. The 1000 cap stops the loop if the state
// never gets there.
TEST_F(RulesTest, soulBallGoesOnToSmokeAndStillShowsTheBallThatTick)
{
    Enemy& e = s.Enemies[0];
    e.X = e.OldX = 5;
    e.Y = e.OldY = 5;
    e.State = 2;
    e.BallFrame = 9;
    int ticks = 0;
    while (e.State < 4 && ticks < 1000) {
        speedTick(0);
        ++ticks;
        // The ball is checked with the frame after this tick's increment. This includes the tick
        // on which State becomes 4, as the test name requires.
        EXPECT_EQ(at(16 * 5 + 15, 16 * 5 + 15), colour::ball(e.BallFrame));
        EXPECT_EQ(e.BallFrame, (9 + ticks) % 10);
    }
    EXPECT_EQ(e.State, 4);
    // Going from State 2 to 4 takes at least two speed ticks.
    EXPECT_GE(ticks, 2);
}

// One case per run. name becomes the test name's suffix, from is the starting State and kind the
// enemy's Kind used in the expected sprites.
struct SequenceCase {
    const char* name;
    int16_t from;
    int16_t kind;
    std::vector<int16_t> states; // after each speed tick
    // This is the pixel at 16 * OldX + 15, 16 * OldY + 15: the centre of the enemy's 2 x 2 cells.
    // B means nothing was drawn there.
    std::vector<QRgb> drawn;     // at the middle of the mover's cells after each speed tick
};

class StateSequence : public RulesTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(StateSequence, advancesAndDrawsOnSpeedTicks)
{
    const SequenceCase& c = GetParam();
    path(0, 0, 29, 22);
    Enemy& e = s.Enemies[0];
    e.X = e.OldX = 6;
    e.Y = e.OldY = 7;
    e.Dir = 2;
    e.Kind = c.kind;
    // Speed 1 gives a speed tick on every tick, as the steps-per-speed test shows with 60 / 1
    // moves. Each speedTick therefore advances the state once.
    e.Speed = 1;
    e.State = c.from;
    e.Points = 100;
    for (size_t i = 0; i < c.states.size(); ++i) {
        // The whole canvas is cleared before each tick, so the checked pixel shows only what that
        // tick drew.
        pm.fillRect(0, 0, 481, 369, colour::Background);
        speedTick(0);
        EXPECT_EQ(e.State, c.states[i]) << "tick " << i;
        EXPECT_EQ(pm.pixel(16 * e.OldX + 15, 16 * e.OldY + 15), c.drawn[i]) << "tick " << i;
    }
}

using namespace colour;
// A short name for the background colour, to keep the case tables narrow.
const QRgb B = Background;

// Dying from 20 shows each of die frames 0 to 3 for two states (21 to 28). It then jumps by two
// per tick, showing frames 4 to 8 at states 30 to 38. At 40 the mover's cells are blank because
// the points begin. Struck enemies show smoke 0 to 5 at states 12 to 17 and then fall back to
// dormant state 0. Kind 6 returns to 0 after 40 instead of showing points. State 80 never changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateSequence,
    ::testing::Values(
        SequenceCase{"smoke_rising_then_walking", 4, 2, {5, 6, 7, 8, 9, 10},
                     {smoke(1), smoke(2), smoke(3), smoke(4), smoke(5), walk(2, 2, 0)}},
        SequenceCase{"struck_vanishes_in_smoke", 11, 0, {12, 13, 14, 15, 16, 17, 0},
                     {smoke(0), smoke(1), smoke(2), smoke(3), smoke(4), smoke(5), B}},
        SequenceCase{"dying_frames_then_points", 20, 1,
                     {21, 22, 23, 24, 25, 26, 27, 28, 30, 32, 34, 36, 38, 40},
                     {die(1, 0), die(1, 0), die(1, 1), die(1, 1), die(1, 2), die(1, 2), die(1, 3), die(1, 3),
                      die(1, 4), die(1, 5), die(1, 6), die(1, 7), die(1, 8), B}},
        SequenceCase{"late_chain_victim_skips_frames", 27, 3, {28, 30}, {die(3, 3), die(3, 4)}},
        SequenceCase{"kind6_back_to_sleep", 36, 6, {38, 40, 0, 0}, {die(6, 8), B, B, B}},
        SequenceCase{"dead_stays_dead", 80, 0, {80, 80}, {B, B}}),
    [](const auto& info) { return std::string(info.param.name); });

// Twenty speed ticks from state 20 pass state 28 on the eighth tick and carry on into the points.
// Exactly one beep1.wav over the whole run shows the beep is not repeated.
TEST_F(RulesTest, dyingBeepsOnceOnReachingState28)
{
    Enemy& e = s.Enemies[0];
    e.State = 20;
    e.Speed = 1;
    for (int t = 0; t < 20; ++t)
        speedTick(0);
    EXPECT_EQ(host.sounds, QStringList{"beep1.wav"});
}

struct PointsCase {
    int32_t points;
    // The number of speed ticks the points stay up is lastState - 40. For example, 0 points give 8
    // ticks and 5000 give 39.
    int16_t lastState; // the state at which the block is erased
    // The text's first row is 16 * Y + offsetY. The cases show it varies with the points value: 0
    // for 0 and 500, 5 for 100, 15 for 300 and 800.
    int offsetY;       // rows below 16 Y where the text starts
};

class PointsShown : public RulesTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(PointsShown, printedUntilTheirStateThenGone)
{
    const PointsCase& c = GetParam();
    Enemy& e = s.Enemies[0];
    e.X = e.OldX = 10;
    e.Y = e.OldY = 10;
    e.State = 40;
    e.Speed = 1;
    e.Points = c.points;
    // Scans rows y0 to y1 - 1 over columns 160 to 207, three cells from the anchor. It looks for a
    // pure white pixel and ignores the alpha byte.
    auto whiteIn = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 160; x < 160 + 48; ++x)
                if ((pm.pixel(x, y) & 0xffffff) == 0xffffff)
                    return true;
        return false;
    };
    int ticks = 0;
    // Runs until State 80, the dead state the points end in. The 100-tick cap stops the loop if
    // the points never finish.
    while (e.State != 80 && ticks < 100) {
        pm.fillRect(0, 0, 481, 369, colour::Background); // the tick's erase
        speedTick(0);
        ++ticks;
        if (e.State != 80) {
            // While the points show, white appears within the 14 rows from the text's start.
            // Nothing white appears from row 150 down to that start.
            EXPECT_TRUE(whiteIn(160 + c.offsetY, 160 + c.offsetY + 14)) << "state " << e.State;
            EXPECT_FALSE(whiteIn(150, 160 + c.offsetY)) << "state " << e.State;
        }
    }
    // For example, 300 points last 60 - 40 = 20 ticks.
    EXPECT_EQ(ticks, c.lastState - 40);
    EXPECT_EQ(e.State, 80);
    // The points block is erased once the state reaches 80.
    EXPECT_EQ(large(10, 10), colour::Background);
    // After the points are drawn, the painter is left with the PGothic 8.25 font family.
    EXPECT_EQ(pm.font().family(), platform::makeFont(platform::font::PGothic, 8.25).family());
}

INSTANTIATE_TEST_SUITE_P(Cases, PointsShown,
                         ::testing::Values(PointsCase{0, 48, 0}, PointsCase{100, 52, 5}, PointsCase{300, 60, 15},
                                           PointsCase{500, 68, 0}, PointsCase{700, 76, 10},
                                           PointsCase{775, 79, 10}, PointsCase{800, 79, 15},
                                           PointsCase{5000, 79, 0}));

struct BetweenCase {
    int16_t state;
    QRgb drawn; // at the middle of the mover's cells on a tick that is not its speed tick
};

class BetweenSpeedTicks : public RulesTest, public ::testing::WithParamInterface<BetweenCase> {};

// Speed 4 with TickCount 2 is not a speed tick; the speed-tick test moves a Speed 4 walker only
// when the count divides by 4. Unusual values for Dir, Phase, Kind, BallFrame and WaitCount make
// the redraw reveal which fields it reads. The snapshot then shows that none of them change.
TEST_P(BetweenSpeedTicks, onlyRedrawsWithoutChange)
{
    const BetweenCase& c = GetParam();
    path(0, 0, 29, 22);
    Enemy& e = s.Enemies[0];
    e.X = e.OldX = 6;
    e.Y = e.OldY = 7;
    e.Dir = 4;
    e.Phase = 1;
    e.Kind = 5;
    e.Speed = 4;
    e.State = c.state;
    e.BallFrame = 7;
    e.WaitCount = 3;
    const Enemy before = e;
    s.TickCount = 2;
    enemyStepOne(s, canvas, host, 0);
    EXPECT_EQ(at(16 * 6 + 15, 16 * 7 + 15), c.drawn);
    EXPECT_EQ(e.State, before.State);
    EXPECT_EQ(e.X, before.X);
    EXPECT_EQ(e.Y, before.Y);
    EXPECT_EQ(e.BallFrame, before.BallFrame);
    EXPECT_EQ(e.WaitCount, before.WaitCount);
    EXPECT_TRUE(host.sounds.isEmpty());
}

// Between speed ticks, state 10 draws walk(Kind, Dir, Phase). States 2 and 3 draw the ball at its
// current frame. Smoke shows frame State - 4 for states 4 to 9 and State - 12 for 12 to 17. States
// 0, 11 and 80 draw nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BetweenSpeedTicks,
    ::testing::Values(BetweenCase{0, B}, BetweenCase{2, ball(7)}, BetweenCase{3, ball(7)},
                      BetweenCase{4, smoke(0)}, BetweenCase{9, smoke(5)}, BetweenCase{10, walk(5, 4, 1)},
                      BetweenCase{11, B}, BetweenCase{12, smoke(0)}, BetweenCase{17, smoke(5)},
                      BetweenCase{80, B}));

// With Speed 3 and TickCount 1, WaitCount staying 0 shows no shake happened. The grave is still
// redrawn in one of its five tomb frames.
TEST_F(RulesTest, shakingGraveIsRedrawnBetweenSpeedTicks)
{
    grave(3, 4);
    Enemy& e = s.Enemies[0];
    e.State = 1;
    e.Grave = 1;
    e.Speed = 3;
    s.TickCount = 1;
    enemyStepOne(s, canvas, host, 0);
    const QRgb drawn = at(16 * 3 + 15, 16 * 4 + 15);
    EXPECT_GE(drawn, colour::tomb(0));
    EXPECT_LE(drawn, colour::tomb(4));
    EXPECT_EQ(e.WaitCount, 0);
}

TEST_F(RulesTest, tickCountDecidesTheSpeedTicks)
{
    path(0, 0, 29, 22);
    Enemy& e = walker(0, 10, 10);
    e.Speed = 4;
    int steps = 0;
    for (int tick = 0; tick < 120; ++tick) {
        // TickCount wraps at 60. Over 120 ticks, Speed 4 steps only when the tick divides by 4:
        // 120 / 4 = 30 steps.
        s.TickCount = int16_t(tick % 60);
        const Enemy before = e;
        enemyStepOne(s, canvas, host, 0);
        const bool moved = before.X != e.X || before.Y != e.Y;
        EXPECT_EQ(moved, tick % 4 == 0) << tick;
        steps += moved;
    }
    EXPECT_EQ(steps, 30);
}

struct ContactCase {
    int ex, ey;
    int16_t state;
    bool god;
    bool touches;
};

class Contact : public RulesTest, public ::testing::WithParamInterface<ContactCase> {};

// Walker 0 sits far away and is checked first. A touch by walker 1 must therefore be found after a
// slot that does not touch.
TEST_P(Contact, walkingEnemyOnOrOneRowAboveTheHeroKills)
{
    const ContactCase& c = GetParam();
    s.HeroX = 10;
    s.HeroY = 10;
    s.GodMode = c.god;
    walker(0, 20, 20); // far away, checked first
    walker(1, c.ex, c.ey).State = c.state;
    EXPECT_EQ(enemyTouchesHero(s), c.touches) << c.ex << "," << c.ey;
}

// With the hero at (10, 10), an enemy touches on the hero's row one column either side. It also
// touches one row up at the hero's column or one to the right. Only State 10 counts, since 9, 11
// and 22 do not, and GodMode turns every touch off.
INSTANTIATE_TEST_SUITE_P(
    Cases, Contact,
    ::testing::Values(ContactCase{10, 10, 10, false, true}, ContactCase{11, 10, 10, false, true},
                      ContactCase{9, 10, 10, false, true}, ContactCase{12, 10, 10, false, false},
                      ContactCase{8, 10, 10, false, false}, ContactCase{10, 9, 10, false, true},
                      ContactCase{11, 9, 10, false, true}, ContactCase{10, 11, 10, false, false},
                      ContactCase{10, 8, 10, false, false}, ContactCase{10, 10, 9, false, false},
                      ContactCase{10, 10, 11, false, false}, ContactCase{10, 10, 22, false, false},
                      ContactCase{10, 10, 10, true, false}, ContactCase{10, 9, 10, true, false}));

// Five walkers fill slots 0 to 4 at x = 2, 5, 8, 11, 14 on row 5. Slot 5 is set to walk but lies
// past LastEnemy 4. It must be neither drawn nor moved.
TEST_F(RulesTest, enemyStepTakesEverySlotInUseAndNoMore)
{
    path(0, 0, 29, 22);
    for (int i = 0; i < 5; ++i)
        walker(i, 2 + 3 * i, 5);
    s.Enemies[5].State = 10; // beyond LastEnemy
    s.Enemies[5].X = 20;
    s.Enemies[5].Y = 15;
    s.LastEnemy = 4;
    s.TickCount = 0;
    enemyStep(s, canvas, host);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(at(16 * s.Enemies[i].X + 15, 16 * s.Enemies[i].Y + 15), colour::Background) << i;
    EXPECT_EQ(large(20, 15), colour::Background);
    EXPECT_EQ(s.Enemies[5].X, 20);
}

} // namespace
