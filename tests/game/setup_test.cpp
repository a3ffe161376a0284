// SPDX-License-Identifier: GPL-3.0-or-later
// Stage set-up: the enemy table from the roster, the restart, the field's background and its redraw.
#include "game/rules.h"
#include "game/setup.h"

#include "playtestkit.h"
#include "tests/support/testenv.h"

#include "platform/core/random.h"

#include <QSet>
#include <gtest/gtest.h>
#include <vector>

using namespace game;
using namespace playtest;

namespace {

struct RosterCase {
    std::vector<int> counts;
    std::vector<int> kinds; // kinds of slots 0.. in order
    int lastEnemy, killTarget, beeps;
};

class InitDataTest : public ::testing::TestWithParam<RosterCase> {};

TEST_P(InitDataTest, fillsSlotsKindByKindAndCountsTheTarget)
{
    TestEnv env;
    const RosterCase& c = GetParam();
    auto board = std::make_unique<Board>();
    PlayState& s = board->s;
    s.Enemies[0].Kind = 3; // left from an earlier stage
    s.Power = 12;
    s.HeroDead = 1;
    s.OnField = 4;
    s.item.Age = 7;
    s.Killed = 9;
    s.FireOn = true;
    for (Enemy& e : s.Enemies) {
        e.State = 80;
        e.WaitCount = 5;
        e.OldX = 3;
    }
    stagefiles::RosterRecord r;
    for (size_t k = 0; k < c.counts.size(); ++k)
        r.Count[k] = int16_t(c.counts[k]);

    InitData(s, r);

    EXPECT_EQ(s.LastEnemy, c.lastEnemy);
    EXPECT_EQ(s.KillTarget, c.killTarget);
    EXPECT_EQ(env.dialogs.beeps, c.beeps);
    for (size_t i = 0; i < c.kinds.size(); ++i)
        EXPECT_EQ(s.Enemies[i].Kind, c.kinds[i]) << "slot " << i;
    for (const Enemy& e : s.Enemies) {
        EXPECT_EQ(e.State, 0);
        EXPECT_EQ(e.WaitCount, 0);
        EXPECT_EQ(e.OldX, -1);
        EXPECT_EQ(e.OldY, -1);
        EXPECT_EQ(e.Speed, GetEnemySpd(e.Kind, false));
        EXPECT_EQ(e.MoveType, GetEnemyMoveType(e.Kind));
    }
    EXPECT_EQ(s.Power, 6);
    EXPECT_EQ(s.HeroDead, 0);
    EXPECT_EQ(s.OnField, 0);
    EXPECT_EQ(s.item.Age, 0);
    EXPECT_EQ(s.Killed, 0);
    EXPECT_FALSE(s.FireOn);
}

INSTANTIATE_TEST_SUITE_P(Rosters, InitDataTest,
                         ::testing::Values(RosterCase{{3, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 6, 6}, 4, 3, 0},
                                           RosterCase{{1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6}, 6, 6, 0},
                                           RosterCase{{0, 0, 0, 0, 0, 0, 3}, {6, 6, 6}, 2, 0, 0},
                                           // No enemy: a beep, and slot 0 plays with the kind it held.
                                           RosterCase{{0, 0, 0, 0, 0, 0, 0}, {3}, 0, 0, 1}));

TEST(InitData, reverseModeMakesEveryKindButTheFastestOneStepQuicker)
{
    TestEnv env;
    const int normal[7] = {5, 4, 3, 3, 2, 4, 1};
    const int reverse[7] = {4, 3, 2, 2, 1, 3, 1};
    for (bool rev : {false, true}) {
        auto board = std::make_unique<Board>();
        board->s.ReverseMode = rev;
        InitData(board->s, roster({1, 1, 1, 1, 1, 1, 1}));
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(board->s.Enemies[k].Speed, rev ? reverse[k] : normal[k]) << "kind " << k << " reverse " << rev;
    }
}

TEST(resetForRestart, keepsTheDeadAndTheirKillsAndResetsTheRest)
{
    TestEnv env;
    auto board = std::make_unique<Board>();
    PlayState& s = board->s;
    InitData(s, roster({4, 0, 0, 0, 0, 0, 1}));
    const int16_t states[5] = {80, 10, 25, 80, 5};
    for (int i = 0; i < 5; ++i) {
        s.Enemies[i].State = states[i];
        s.Enemies[i].Speed = 1; // a dying enemy is sped up
        s.Enemies[i].OldX = 7;
        s.Enemies[i].WaitCount = 3;
    }
    s.Killed = 0; // a reached clear sets it back to 0
    s.HeroDead = 1;
    s.Power = 18;

    resetForRestart(s);

    EXPECT_EQ(s.Killed, 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.Enemies[i].State, states[i] == 80 ? 80 : 0) << i;
        EXPECT_EQ(s.Enemies[i].Speed, GetEnemySpd(s.Enemies[i].Kind, false)) << i;
        EXPECT_EQ(s.Enemies[i].OldX, -1);
        EXPECT_EQ(s.Enemies[i].WaitCount, 0);
    }
    EXPECT_EQ(s.HeroDead, 0);
    EXPECT_EQ(s.Power, 6);
    EXPECT_EQ(s.LastEnemy, 4);
    EXPECT_EQ(s.KillTarget, 4);
}

// --- The field's background ---

QRgb at(const platform::Surface& p, int x, int y)
{
    return p.pixel(x, y) | 0xff000000u;
}

TEST(MapInit, turnsTheMapInReverseModeAndListsGravesInTheTurnedOrder)
{
    TestEnv env;
    struct Case {
        bool reverse;
        int graveX, graveY;    // first and only grave expected in the list...
        int start_x, start_y;
        int pathX, pathY;      // ...and where the path cell ends up
    };
    MapBuilder b;
    b.tile2(0, 0, 9).tile2(10, 5, 9).path(29, 22, 1, 1).path(0, 2, 2, 2).start(0, 2);
    // Turned by 180 degrees: (x, y) -> (29 - x, 22 - y), a 2 x 2 anchor -> (28 - x, 21 - y).
    for (bool rev : {false, true}) {
        auto board = std::make_unique<Board>();
        board->s.ReverseMode = rev;
        MapInit(board->s, board->c, b.map());
        const Field& f = board->s.field;
        ASSERT_EQ(f.GraveCount, 2);
        if (!rev) {
            EXPECT_EQ(f.at(0, 0), 9);
            EXPECT_EQ(f.Graves[1].x, 0);
            EXPECT_EQ(f.Graves[2].x, 10);
            EXPECT_EQ(f.StartX, 0);
            EXPECT_EQ(f.StartY, 2);
            EXPECT_EQ(f.at(29, 22), 0);
        } else {
            EXPECT_EQ(f.at(28, 21), 9);
            EXPECT_EQ(f.at(29, 22), 1);
            EXPECT_EQ(f.at(18, 16), 9);
            // Column by column from the left: the grave from (10, 5) comes first now.
            EXPECT_EQ(f.Graves[1].x, 18);
            EXPECT_EQ(f.Graves[1].y, 16);
            EXPECT_EQ(f.Graves[2].x, 28);
            EXPECT_EQ(f.Graves[2].y, 21);
            EXPECT_EQ(f.StartX, 28);
            EXPECT_EQ(f.StartY, 19);
            EXPECT_EQ(f.at(0, 0), 0);
        }
    }
}

TEST(MapInit, drawsEveryCellWithARandomPictureOfItsKind)
{
    TestEnv env;
    auto board = std::make_unique<Board>();
    MapBuilder b;
    b.path(0, 0, 30, 8).tile2(2, 12, 9).tile2(6, 12, 2).tile2(10, 12, 3).tile2(14, 12, 5).tile2(20, 12, 5)
        .cell(0, 20, 4).cell(1, 20, 6).cell(2, 20, 7);
    MapInit(board->s, board->c, b.map());
    const platform::Surface& p = board->background;

    QSet<QRgb> paths, grass;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 30; ++x)
            paths << at(p, 16 * x + 8, 16 * y + 8);
    for (int y = 15; y < 19; ++y)
        for (int x = 0; x < 30; ++x)
            grass << at(p, 16 * x + 8, 16 * y + 8);
    EXPECT_EQ(paths, (QSet<QRgb>{PathColour(0), PathColour(1), PathColour(2), PathColour(3)}));
    QSet<QRgb> allGrass;
    for (int k = 0; k < 14; ++k)
        allGrass << GrassColour(k);
    EXPECT_EQ(grass, allGrass); // cells 0..13, never the cut cell 14

    EXPECT_EQ(at(p, 32 + 31, 192 + 31), GraveColour);
    EXPECT_EQ(at(p, 96 + 5, 192 + 5), BigColour);  // a tombstone picture
    EXPECT_EQ(at(p, 160 + 5, 192 + 5), BigColour); // the fake grave
    EXPECT_EQ(at(p, 224 + 31, 192 + 31), WarpColour);
    EXPECT_EQ(at(p, 320 + 31, 192 + 31), WarpColour);
    EXPECT_TRUE(allGrass.contains(at(p, 8, 328)));  // hidden passage looks like grass
    EXPECT_TRUE(allGrass.contains(at(p, 24, 328))); // so does the beast path
    EXPECT_EQ(at(p, 40, 328), 0xff000000u);         // a code without a tile draws nothing
    EXPECT_EQ(board->s.field.GraveCount, 1);
    EXPECT_TRUE(board->s.field.WarpOn);
    EXPECT_EQ(board->s.field.Warps[0].x, 14);
    EXPECT_EQ(board->s.field.Warps[1].x, 20);
}

TEST(MapInit, reportsEveryColumnInOrderForTheGauge)
{
    TestEnv env;
    auto board = std::make_unique<Board>();
    std::vector<int> columns;
    MapInit(board->s, board->c, corridorStage().map(), [&](int x) { columns.push_back(x); });
    ASSERT_EQ(columns.size(), 30u);
    for (int x = 0; x < 30; ++x)
        EXPECT_EQ(columns[x], x);
}

TEST(MapInit, theGaugeShowsEachColumnsShareRounded)
{
    // x * 100 / 29: 3.45, 6.90, 51.72, 96.55 ...
    const struct { int column, percent; } cases[] = {
        {0, 0}, {1, 3}, {2, 7}, {3, 10}, {13, 45}, {15, 52}, {28, 97}, {29, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(gaugePercent(c.column), c.percent) << c.column;
}

TEST(MapInit, dotsGrassAlongPathEdgesOnlyWithHalfAndTwoFifthsChance)
{
    TestEnv env;
    // Path rows 10 and 11 across the field, and a path column 29 from row 0 to 9 along the right edge.
    MapBuilder b;
    b.path(0, 10, 30, 2).path(29, 0, 1, 10).cell(5, 5, 4).cell(6, 5, 0).cell(8, 5, 6).cell(9, 5, 0);
    const QRgb black = 0xff000000;
    long touching = 0, inner = 0, samplesTouching = 0, samplesInner = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        platform::rnd().seed(seed);
        auto board = std::make_unique<Board>();
        board->background.fillRect(0, 0, 481, 369, 0xffffffff); // so dots beyond the field show
        MapInit(board->s, board->c, b.map());
        const platform::Surface& p = board->background;
        long outside = 0;
        for (int y = 0; y < 192; ++y)
            outside += at(p, 480, y) == black;
        EXPECT_GT(outside, 192 / 4);
        for (int y = 0; y < 369; ++y) {
            for (int x = 0; x < 481; ++x) {
                if (at(p, x, y) != black)
                    continue;
                const bool rowEdge = x < 464 && (y == 159 || y == 158 || y == 192 || y == 193);
                const bool colEdge = y < 160 && (x == 463 || x == 462);
                const bool outerEdge = x == 480 && y < 192; // path column 29 beside the border
                const bool belowCorner = (y == 192 || y == 193) && x >= 464 && x < 480;
                const bool island = y >= 64 && y < 112 && x >= 80 && x < 176; // the two single path cells
                EXPECT_TRUE(rowEdge || colEdge || outerEdge || belowCorner || island) << x << "," << y;
            }
        }
        // Lines along the path rows, away from the column: depth 0 is row 159 above and 192 below.
        for (int x = 0; x < 448; ++x) {
            touching += (at(p, x, 159) == black) + (at(p, x, 192) == black);
            inner += (at(p, x, 158) == black) + (at(p, x, 193) == black);
        }
        samplesTouching += 2 * 448;
        samplesInner += 2 * 448;
        // A hidden passage and a beast path beside a path cell get no dots.
        for (int k = 0; k < 16; ++k) {
            EXPECT_NE(at(p, 95, 80 + k), black);
            EXPECT_NE(at(p, 143, 80 + k), black);
        }
    }
    EXPECT_NEAR(double(touching) / samplesTouching, 0.5, 0.03);
    EXPECT_NEAR(double(inner) / samplesInner, 0.4, 0.03);
}

TEST(redrawFieldCells, renewsPathsAndRestoresANeighbouringWarpRingButNothingElse)
{
    TestEnv env;
    auto board = std::make_unique<Board>();
    MapBuilder b;
    b.path(0, 0, 30, 23).tile2(10, 10, 5).tile2(12, 12, 9).cell(12, 11, 4).cell(13, 11, 1);
    MapInit(board->s, board->c, b.map());
    const QRgb white = 0xffffffff;
    board->background.fillRect(0, 0, 481, 369, white);

    redrawFieldCells(board->c, board->s.field, 11, 11);

    const platform::Surface& p = board->background;
    EXPECT_EQ(at(p, 160, 160), WarpColour);
    EXPECT_EQ(at(p, 190, 190), WarpColour);
    EXPECT_NE(at(p, 191, 191), white); // the ring is 31 x 31: its last column shows the path drawn below
    EXPECT_NE(at(p, 191, 191), WarpColour);
    EXPECT_NE(at(p, 16 * 12 + 3, 16 * 11 + 3), white); // hidden passage renewed
    EXPECT_EQ(at(p, 16 * 12 + 3, 16 * 12 + 3), white); // grave never redrawn
    EXPECT_EQ(at(p, 16 * 13 + 3, 16 * 11 + 3), white); // neither is grass
    EXPECT_EQ(at(p, 16 * 9 + 3, 16 * 9 + 3), white);   // outside the block

    // A slot never drawn sits at (-1, -1): only cell (0, 0) of the field is touched.
    board->background.fillRect(0, 0, 481, 369, white);
    redrawFieldCells(board->c, board->s.field, -1, -1);
    EXPECT_NE(at(p, 0, 0), white);
    EXPECT_EQ(at(p, 16, 0), white);
    EXPECT_EQ(at(p, 0, 16), white);
}

TEST(redrawUnderFigures, takesTheHeroDrawnAtTheStartOutOfTheBackground)
{
    TestEnv env;
    auto board = std::make_unique<Board>();
    PlayState& s = board->s;
    InitData(s, roster({2}));
    MapInit(s, board->c, corridorStage().map());
    drawHeroAtStart(s, board->c);
    placeAtStart(s);
    EXPECT_EQ(at(board->background, 160 + 15, 160 + 15), HeroColour);

    redrawUnderFigures(s, board->c);

    for (int y = 160; y < 191; ++y)
        for (int x = 160; x < 191; ++x)
            ASSERT_NE(at(board->background, x, y), HeroColour) << x << "," << y;
}

} // namespace
