// SPDX-License-Identifier: GPL-3.0-or-later
// The spirit fire: launch, flight with bounces, frames and the strike on walking enemies.
#include "rulesfixture.h"

using namespace game;

namespace {

TEST_F(RulesTest, launchPutsTheFireOnTheHeroWithItsSound)
{
    // The fire's start cell is the hero's cell, and its direction is the FireDx set before launch.
    s.HeroX = 7;
    s.HeroY = 9;
    s.FireDx = 1;
    launchOrBurst(s, canvas, host);
    EXPECT_TRUE(s.FireOn);
    EXPECT_EQ(s.FireX, 7);
    EXPECT_EQ(s.FireY, 9);
    EXPECT_EQ(s.FireDx, 1);
    EXPECT_EQ(host.sounds, QStringList{"show.wav"});
}

struct FlightCase {
    const char* name;
    int x, y, dx, dy;
    // -9 means no wall. The flight then runs over open path alone.
    int wallX, wallY; // a grass cell, or -9 for none
    int toX, toY, dxAfter, dyAfter;
};

class FireFlight : public RulesTest, public ::testing::WithParamInterface<FlightCase> {};

// The whole field is made path and the optional grass is added after. FireFrame starts at 9 so the
// step's wrap to 0 can be checked.
TEST_P(FireFlight, movesOneCellOrBouncesOrReversesInPlace)
{
    const FlightCase& c = GetParam();
    path(0, 0, 29, 22);
    if (c.wallX != -9)
        s.field.set(c.wallX, c.wallY, tile::Grass);
    s.FireOn = true;
    s.FireX = s.FireOldX = int16_t(c.x);
    s.FireY = s.FireOldY = int16_t(c.y);
    s.FireDx = int16_t(c.dx);
    s.FireDy = int16_t(c.dy);
    s.FireFrame = 9;
    fireStep(s, canvas);
    EXPECT_EQ(s.FireX, c.toX);
    EXPECT_EQ(s.FireY, c.toY);
    // After the step, the old position equals the new one. This holds even when the fire only
    // turned round.
    EXPECT_EQ(s.FireOldX, c.toX);
    EXPECT_EQ(s.FireOldY, c.toY);
    EXPECT_EQ(s.FireDx, c.dxAfter);
    EXPECT_EQ(s.FireDy, c.dyAfter);
    EXPECT_EQ(s.FireFrame, 0);
    EXPECT_EQ(at(16 * c.toX + 15, 16 * c.toY + 15), colour::fire(0));
    EXPECT_EQ(at(16 * c.toX + 4, 16 * c.toY + 4), colour::Background); // small sprite: 20 x 20 at +5
}

// A blocked step does not move; only the blocked components of the direction flip. At the top
// edge, moving (1, -1) flips dy but still advances x to 6. Grass at (11, 9) blocks a move straight
// up from (10, 10), and grass at (12, 12) blocks the diagonal. So a wall beside the target cell
// also stops the fire. With no direction, the fire stays put.
INSTANTIATE_TEST_SUITE_P(
    Cases, FireFlight,
    ::testing::Values(FlightCase{"open_right", 10, 10, 1, 0, -9, 0, 11, 10, 1, 0},
                      FlightCase{"open_diagonal", 10, 10, -1, 1, -9, 0, 9, 11, -1, 1},
                      FlightCase{"border_grass_reverses_in_place", 28, 10, 1, 0, -9, 0, 28, 10, -1, 0},
                      FlightCase{"wall_diagonal_reverses_both", 10, 10, 1, 1, 12, 12, 10, 10, -1, -1},
                      FlightCase{"wall_ahead_reverses_in_place", 10, 10, 0, -1, 11, 9, 10, 10, 0, 1},
                      FlightCase{"left_edge_bounces", 0, 5, -1, 0, -9, 0, 0, 5, 1, 0},
                      FlightCase{"top_edge_bounces", 5, 0, 1, -1, -9, 0, 6, 0, 1, 1},
                      FlightCase{"no_direction_yet_stands", 4, 4, 0, 0, -9, 0, 4, 4, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesTest, fireReversedInPlaceFliesBackOnTheNextTick)
{
    path(0, 0, 29, 22);
    s.FireOn = true;
    s.FireX = 27;
    s.FireY = 3;
    s.FireDx = 1;
    // From 27 moving right, the fire reaches 28, reverses there without moving, then flies back
    // through 27 and 26.
    const int expectedX[] = {28, 28, 27, 26};
    for (int x : expectedX) {
        fireStep(s, canvas);
        EXPECT_EQ(s.FireX, x);
    }
}

TEST_F(RulesTest, fireFramesRunZeroToNine)
{
    path(0, 0, 29, 22);
    s.FireFrame = 0;
    // Each step advances the frame by one modulo 10. After 25 steps it is 5.
    for (int t = 1; t <= 25; ++t) {
        fireStep(s, canvas);
        EXPECT_EQ(s.FireFrame, t % 10);
    }
}

struct StrikeCase {
    const char* name;
    int dx, dy;          // the direction flown into (10, 10)+(dx, dy) from (10, 10)
    int ex, ey;          // enemy anchor
    int16_t state;       // the enemy's state
    bool struck;
};

class FireStrike : public RulesTest, public ::testing::WithParamInterface<StrikeCase> {};

// The fire starts at (10, 10) and makes one step. A struck enemy goes to State 11 and OnField
// drops from 1 to 0. Killed and Score stay 0, so a strike is not counted as a kill.
TEST_P(FireStrike, strikesWalkingEnemiesOnItsCellOrTheOneItLeft)
{
    const StrikeCase& c = GetParam();
    path(0, 0, 29, 22);
    s.FireOn = true;
    s.FireX = s.FireY = 10;
    s.FireDx = int16_t(c.dx);
    s.FireDy = int16_t(c.dy);
    walker(0, c.ex, c.ey).State = c.state;
    fireStep(s, canvas);
    EXPECT_EQ(s.Enemies[0].State, c.struck ? 11 : c.state);
    EXPECT_EQ(s.OnField, c.struck ? 0 : 1);
    EXPECT_EQ(s.Killed, 0);
    EXPECT_EQ(s.Score, 0);
}

// Flying straight strikes on the new cell or the cell just left, on the flight's row or column. A
// diagonal to (11, 11) strikes at (10, 11) but not at (11, 10). A standing fire strikes only its
// own cell. Rising (9) and dying (22) enemies are passed over.
INSTANTIATE_TEST_SUITE_P(
    Cases, FireStrike,
    ::testing::Values(StrikeCase{"right_on_new_cell", 1, 0, 11, 10, 10, true},
                      StrikeCase{"right_on_cell_left", 1, 0, 10, 10, 10, true},
                      StrikeCase{"right_ahead", 1, 0, 12, 10, 10, false},
                      StrikeCase{"right_other_row", 1, 0, 11, 11, 10, false},
                      StrikeCase{"left_on_new_cell", -1, 0, 9, 10, 10, true},
                      StrikeCase{"left_on_cell_left", -1, 0, 10, 10, 10, true},
                      StrikeCase{"left_behind", -1, 0, 11, 10, 10, false},
                      StrikeCase{"down_on_new_cell", 0, 1, 10, 11, 10, true},
                      StrikeCase{"down_on_cell_left", 0, 1, 10, 10, 10, true},
                      StrikeCase{"down_other_column", 0, 1, 11, 11, 10, false},
                      StrikeCase{"up_on_new_cell", 0, -1, 10, 9, 10, true},
                      StrikeCase{"diagonal_uses_the_row", 1, 1, 10, 11, 10, true},
                      StrikeCase{"diagonal_not_the_column", 1, 1, 11, 10, 10, false},
                      StrikeCase{"standing_exact_cell", 0, 0, 10, 10, 10, true},
                      StrikeCase{"standing_next_cell", 0, 0, 11, 10, 10, false},
                      StrikeCase{"rising_not_struck", 1, 0, 11, 10, 9, false},
                      StrikeCase{"dying_not_struck", 1, 0, 11, 10, 22, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesTest, oneStepStrikesEveryEnemyItTouches)
{
    path(0, 0, 29, 22);
    s.FireOn = true;
    s.FireX = s.FireY = 10;
    s.FireDx = 1;
    walker(0, 11, 10);
    walker(1, 10, 10);
    // The third walker is of kind 6. It is struck like the others, and each strike takes one off
    // OnField, leaving 0.
    walker(2, 11, 10, 6);
    fireStep(s, canvas);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.Enemies[i].State, 11) << i;
    EXPECT_EQ(s.OnField, 0);
}

} // namespace
