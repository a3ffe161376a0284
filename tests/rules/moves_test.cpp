// SPDX-License-Identifier: GPL-3.0-or-later
// Where enemies go: the three walking rules, the grave's exit and the rise.
#include "rulesfixture.h"

#include "platform/core/random.h"

#include <array>
#include <cmath>

using namespace game;

namespace {

// Direction codes as the rules use them. 0 is the answer when there is no way.
enum Side { Up = 1, Right = 2, Down = 3, Left = 4 };

// An enemy at (10, 10) in open path, with the named sides walled off by grass.
class WalkRules : public RulesTest {
protected:
    // Each side is closed by one cell next to the enemy's 2 x 2 body, each using a different
    // non-path tile. One cell on either half of an edge is enough to block that side.
    Enemy& placeWith(int16_t moveType, int16_t dir, int16_t turn, std::initializer_list<int> blockedSides)
    {
        path(0, 0, 29, 22);
        for (int side : blockedSides) {
            switch (side) {
            case Up: s.field.set(11, 9, tile::Grass); break;
            case Right: s.field.set(12, 11, tile::Tombstone); break;
            case Down: s.field.set(10, 12, tile::HiddenPassage); break;
            case Left: s.field.set(9, 10, tile::Warp); break;
            }
        }
        Enemy& e = walker(0, 10, 10);
        e.MoveType = moveType;
        e.Dir = dir;
        e.Turn = turn;
        return e;
    }
};

// turn is the enemy's Turn (+1 or -1), blocked lists the closed sides, and expected is the
// direction chosen, with 0 for none.
struct FollowCase {
    int16_t dir, turn;
    std::initializer_list<int> blocked;
    int16_t expected;
};

// The wall follower turns to its side first, then straight on, then the other side, then back.
TEST_F(WalkRules, wallFollowerTriesItsTurnSideFirst)
{
    // Turn +1 turns clockwise: Up goes to Right and Left goes to Up. Turn -1 turns the other way.
    // From Down with Turn -1 the first try is Right; that is closed here, so it goes straight on
    // Down.
    const FollowCase cases[] = {
        {Up, 1, {}, Right},
        {Up, -1, {}, Left},
        {Up, 1, {Right}, Up},
        {Up, 1, {Right, Up}, Left},
        {Up, 1, {Right, Up, Left}, Down},
        {Up, 1, {Right, Up, Left, Down}, 0},
        {Left, 1, {}, Up},
        {Left, 1, {Up, Left}, Down},
        {Down, -1, {Right}, Down},
        {Right, -1, {Up, Right}, Down},
    };
    for (const FollowCase& c : cases) {
        *state = PlayState{};
        placeWith(0, c.dir, c.turn, c.blocked);
        EXPECT_EQ(nextEnemyDirection(s, 0), c.expected) << "dir " << c.dir << " turn " << c.turn;
    }
}

// Cases whose answer does not hang on the runner's rare change of side.
TEST_F(WalkRules, straightRunnerKeepsItsWayThenTurnsThenGoesBack)
{
    // The runner goes straight while it can. If straight is closed it takes whichever side is
    // open, and it turns back only when both sides are closed: Left with Left, Up and Down closed
    // goes Right.
    const FollowCase cases[] = {
        {Up, 1, {}, Up},
        {Right, -1, {Up, Down}, Right},
        {Up, 1, {Up, Left}, Right},
        {Up, 1, {Up, Right}, Left},
        {Left, -1, {Left, Up, Down}, Right},
        {Down, 1, {Up, Right, Down, Left}, 0},
    };
    // Every case is repeated over 30 seeds, so none of them hang on the random draw.
    for (int seed = 1; seed <= 30; ++seed) {
        platform::rnd().seed(uint32_t(seed));
        for (const FollowCase& c : cases) {
            *state = PlayState{};
            placeWith(1, c.dir, c.turn, c.blocked);
            EXPECT_EQ(nextEnemyDirection(s, 0), c.expected) << "dir " << c.dir << " seed " << seed;
        }
    }
}

// Straight is closed, both sides are open and Turn is +1. Right is the usual answer and Left comes
// 5 % of the time. When it goes Left, Turn becomes -1 and stays so. The band is 4 * sqrt(0.05 *
// 0.95 / 20000), about 0.006.
TEST_F(WalkRules, straightRunnerChangesSidesForGoodOneTimeInTwenty)
{
    const int runs = 20000;
    int left = 0;
    for (int run = 0; run < runs; ++run) {
        *state = PlayState{};
        Enemy& e = placeWith(1, Up, 1, {Up});
        const int16_t d = nextEnemyDirection(s, 0);
        EXPECT_EQ(e.Turn, d == Left ? -1 : 1); // the change lasts
        left += d == Left;
    }
    EXPECT_NEAR(left / double(runs), 0.05, 4 * std::sqrt(0.05 * 0.95 / runs));
}

TEST_F(WalkRules, wandererStartsFromARandomSideThenSearchesAgainstItsTurn)
{
    // Right walled off, Turn +1: a first try of right falls back to up, so up comes half the time.
    const int runs = 20000;
    std::array<int, 5> count{};
    for (int run = 0; run < runs; ++run) {
        *state = PlayState{};
        placeWith(2, Down, 1, {Right});
        ++count[nextEnemyDirection(s, 0)];
    }
    // Indexed by direction. Up takes its own quarter plus Right's quarter, and Down and Left keep
    // a quarter each.
    const double expected[5] = {0, 0.5, 0, 0.25, 0.25};
    for (int d = 0; d <= 4; ++d) {
        const double p = expected[d];
        // The 1e-9 floor keeps the band above zero where p is 0. There the count must be exactly
        // 0.
        EXPECT_NEAR(count[d] / double(runs), p, 4 * std::sqrt(std::max(p * (1 - p), 1e-9) / runs) + 1e-9)
            << "dir " << d;
    }
}

TEST_F(WalkRules, everyRuleAnswersZeroWhenShutIn)
{
    for (int16_t type : {0, 1, 2}) {
        *state = PlayState{};
        placeWith(type, Up, 1, {Up, Right, Down, Left});
        EXPECT_EQ(nextEnemyDirection(s, 0), 0) << type;
    }
}

TEST_F(WalkRules, enemiesWalkOnPathAndBeastPathOnly)
{
    // Only Path and BeastPath at (12, 10) leave the right side open. Every other tile closes it.
    const std::pair<int16_t, bool> codes[] = {{tile::Path, true}, {tile::BeastPath, true}, {tile::Grass, false},
                                              {tile::Tombstone, false}, {tile::FakeGrave, false},
                                              {tile::HiddenPassage, false}, {tile::Warp, false},
                                              {tile::Grave, false}};
    for (const auto& [code, open] : codes) {
        *state = PlayState{};
        placeWith(1, Right, 1, {Up, Down, Left});
        s.field.set(12, 10, code);
        EXPECT_EQ(nextEnemyDirection(s, 0), open ? Right : 0) << code;
    }
}

TEST_F(RulesTest, walkingEnemyWithNoWayFacesDownAndStays)
{
    // The path covers only the enemy's 2 x 2 cells, so every side is closed.
    path(10, 10, 11, 11);
    Enemy& e = walker(0, 10, 10, 4);
    e.Dir = Right;
    speedTick(0);
    EXPECT_EQ(e.X, 10);
    EXPECT_EQ(e.Y, 10);
    EXPECT_EQ(e.Dir, Down);
    EXPECT_EQ(e.State, 10);
    // The enemy stays in State 10, turned Down, and is drawn with walk phase 1.
    EXPECT_EQ(large(10, 10), colour::walk(4, Down, 1));
}

TEST_F(RulesTest, walkingStepsOnSpeedTicksOnly)
{
    for (int16_t speed : {1, 2, 3, 4, 5}) {
        *state = PlayState{};
        path(0, 0, 29, 22);
        Enemy& e = walker(0, 10, 10);
        e.Speed = speed;
        int moves = 0;
        for (int t = 0; t < 60; ++t) {
            s.TickCount = int16_t(t);
            const int x = e.X, y = e.Y;
            enemyStepOne(s, canvas, host, 0);
            moves += x != e.X || y != e.Y;
            EXPECT_EQ(e.OldX, e.X);
            EXPECT_EQ(e.OldY, e.Y);
        }
        // Speeds 1 to 5 give 60, 30, 20, 15 and 12 steps in 60 ticks. OldX and OldY follow the
        // position after every step.
        EXPECT_EQ(moves, 60 / speed) << speed;
    }
}

struct ExitCase {
    int open; // the one side left open
    int x, y;
};

TEST_F(RulesTest, graveExitPutsTheEnemyBesideTheGrave)
{
    // The grave at (10, 10) covers two cells each way. Each exit cell lies two cells out from it:
    // (10, 8), (12, 10), (10, 12), (8, 10).
    const ExitCase cases[] = {{Up, 10, 8}, {Right, 12, 10}, {Down, 10, 12}, {Left, 8, 10}};
    for (const ExitCase& c : cases) {
        *state = PlayState{};
        grave(10, 10);
        // Only the one exit's 2 x 2 cells are made path, so the chosen side is forced.
        path(c.x, c.y, c.x + 1, c.y + 1);
        s.LastEnemy = 4;
        s.OnField = 2;
        Enemy& e = s.Enemies[3];
        ASSERT_TRUE(riseEnemy(s, 3));
        EXPECT_EQ(e.State, 1);
        EXPECT_EQ(e.Grave, 1);
        EXPECT_EQ(e.Dir, c.open);
        EXPECT_EQ(e.X, c.x);
        EXPECT_EQ(e.Y, c.y);
        EXPECT_EQ(e.OldX, c.x);
        EXPECT_EQ(e.OldY, c.y);
        EXPECT_TRUE(e.Turn == 1 || e.Turn == -1);
        // A rise adds one to OnField: 2 becomes 3.
        EXPECT_EQ(s.OnField, 3);
    }
}

TEST_F(RulesTest, anExitNeedsAllFourCellsOfPath)
{
    grave(10, 10);
    path(10, 8, 11, 9);
    s.field.set(11, 8, tile::BeastPath);
    // A single BeastPath cell in the 2 x 2 exit block closes that exit, though enemies may walk on
    // BeastPath.
    EXPECT_EQ(graveExitDirection(s, 1), 0);
}

TEST_F(RulesTest, riseIsCalledOffForAShutGraveOrAStageWithoutGraves)
{
    path(0, 0, 29, 22);
    s.LastEnemy = 0;
    s.OnField = 0;
    // No grave at all: dormant for ever, however many speed ticks pass.
    for (int t = 0; t < 2000; ++t)
        speedTick(0);
    EXPECT_EQ(s.Enemies[0].State, 0);
    EXPECT_FALSE(riseEnemy(s, 0));

    // Grass fills both 2 x 2 exit blocks on every side, leaving grave 1 no way out.
    grave(10, 10);
    for (int x : {10, 11})
        for (int y : {8, 9, 12, 13})
            s.field.set(x, y, tile::Grass);
    for (int y : {10, 11})
        for (int x : {8, 9, 12, 13})
            s.field.set(x, y, tile::Grass);
    EXPECT_EQ(graveExitDirection(s, 1), 0);
    for (int t = 0; t < 2000; ++t)
        speedTick(0);
    EXPECT_EQ(s.Enemies[0].State, 0);
    EXPECT_EQ(s.OnField, 0);
    // Graves are numbered from 1. Index 0 and an index past the last grave both give 0.
    EXPECT_EQ(graveExitDirection(s, 0), 0); // no grave 0
    EXPECT_EQ(graveExitDirection(s, 2), 0); // beyond the list
}

TEST_F(RulesTest, gravesOnTheFieldEdgeNeverOpenOffTheField)
{
    path(0, 0, 29, 22);
    grave(28, 21); // the last place a whole grave fits
    grave(29, 22); // a damaged map: a grave half off the field
    grave(0, 0);
    // The exit is chosen at random among those open, so it is sampled 200 times. The grave at (28,
    // 21) opens only Up or Left, the one at (0, 0) only Right or Down, and the half-off grave
    // never opens.
    for (int run = 0; run < 200; ++run) {
        const int16_t a = graveExitDirection(s, 1), b = graveExitDirection(s, 2), c = graveExitDirection(s, 3);
        EXPECT_TRUE(a == Up || a == Left) << a;
        EXPECT_EQ(b, 0);
        EXPECT_TRUE(c == Right || c == Down) << c;
    }
}

TEST_F(RulesTest, risingPicksGravesUniformly)
{
    path(0, 0, 29, 22);
    grave(2, 2);
    grave(10, 10);
    grave(20, 15);
    std::array<int, 4> count{};
    const int runs = 9000;
    for (int run = 0; run < runs; ++run) {
        s.Enemies[0].State = 0;
        ASSERT_TRUE(riseEnemy(s, 0));
        ASSERT_GE(s.Enemies[0].Grave, 1);
        ASSERT_LE(s.Enemies[0].Grave, 3);
        ++count[s.Enemies[0].Grave];
    }
    for (int g = 1; g <= 3; ++g)
        EXPECT_NEAR(count[g] / double(runs), 1.0 / 3, 4 * std::sqrt(2.0 / 9 / runs)) << g;
}

struct RiseCase {
    int16_t speed, onField, lastEnemy;
};

TEST_F(RulesTest, riseChanceFallsAsMoreEnemiesAreOut)
{
    const RiseCase cases[] = {{5, 0, 9}, {1, 0, 9}, {5, 5, 9}, {3, 10, 9}, {4, 1, 0}};
    for (const RiseCase& c : cases) {
        *state = PlayState{};
        path(0, 0, 29, 22);
        grave(10, 10);
        s.LastEnemy = c.lastEnemy;
        Enemy& e = s.Enemies[0];
        e.Speed = c.speed;
        s.OnField = c.onField;
        const double n = c.lastEnemy + 1;
        // For example, {5, 5, 9} gives (0.05 - 5 / 10 / 20) * 5 / 5 = 0.025. {3, 10, 9} and {4, 1,
        // 0} both give 0.
        const double p = (0.05 - c.onField / n / 20) * c.speed / 5;
        EXPECT_NEAR(riseChance(s, 0), p, 1e-6);

        const int runs = 40000;
        int rises = 0;
        for (int run = 0; run < runs; ++run) {
            // A rise adds to OnField, so it is reset for every run to keep the chance fixed.
            s.OnField = c.onField;
            e.State = 0;
            speedTick(0);
            rises += e.State == 1;
        }
        EXPECT_NEAR(rises / double(runs), p, 4 * std::sqrt(std::max(p * (1 - p), 1e-9) / runs) + 1e-9)
            << "speed " << c.speed << " out " << c.onField;
    }
}

// Slow enemies draw more often but get fewer speed ticks: per tick, every speed rises alike.
TEST_F(RulesTest, everySpeedRisesAtTheSameRatePerTick)
{
    path(0, 0, 29, 22);
    grave(10, 10);
    // A LastEnemy of 999 and OnField 0 leave the crowding term at 0.
    s.LastEnemy = 999;
    for (int16_t speed : {1, 5}) {
        int rises = 0;
        const int ticks = 60 * 1000;
        for (int t = 0; t < ticks; ++t) {
            s.TickCount = int16_t(t % 60);
            s.OnField = 0;
            Enemy& e = s.Enemies[0];
            e.State = 0;
            e.Speed = speed;
            enemyStepOne(s, canvas, host, 0);
            rises += e.State == 1;
        }
        // Speed 5 has a chance of 0.05 on one tick in five, and Speed 1 has 0.01 on every tick;
        // both come to 0.01 per tick. The band uses ticks / 5 draws, the fewer of the two.
        EXPECT_NEAR(rises / double(ticks), 0.01, 4 * std::sqrt(0.01 * 0.99 / (ticks / 5.0))) << speed;
    }
}

} // namespace
