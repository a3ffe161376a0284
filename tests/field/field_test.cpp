// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field.h"

#include <gtest/gtest.h>

using namespace game;
using stagefiles::MapRecord;

namespace {

// Every cell of the 30 x 23 playable area gets code 0, which the case table shows open to the
// hero, the blast and an enemy, so each test writes only the cells it is about.
MapRecord pathMap()
{
    MapRecord m;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 30; ++x)
            m.setCode(x, y, 0);
    return m;
}

// Writes the anchor code at (x, y) and fills the other three cells of its 2 x 2 block. A warp gets
// 0 there, so its fillers stay walkable. Anything else gets 1, which the case table shows stops
// every mover.
void put2x2(MapRecord& m, int x, int y, int code)
{
    const int filler = code == tile::Warp ? 0 : 1;
    m.setCode(x, y, code);
    m.setCode(x + 1, y, filler);
    m.setCode(x, y + 1, filler);
    m.setCode(x + 1, y + 1, filler);
}

} // namespace

TEST(Field, borderIsGrassAndBlocksTheHeroAtTheEdge)
{
    Field f;
    f.load(pathMap(), false);
    EXPECT_EQ(f.at(-2, -2), tile::Grass);
    EXPECT_EQ(f.at(31, 24), tile::Grass);
    EXPECT_EQ(f.at(30, 5), tile::Grass);
    // The hero covers the 2 x 2 block from its cell, so (28, 21) reaches exactly column 29 and row
    // 22, while (5, 22) puts its lower half on row 23.
    EXPECT_TRUE(f.heroFits(28, 21));
    EXPECT_FALSE(f.heroFits(29, 5)); // right half on border grass
    EXPECT_FALSE(f.heroFits(5, 22));
    EXPECT_FALSE(f.heroFits(-1, 5));
}

TEST(Field, eachTileAnswersEachMover)
{
    // code, hero (and the fire in flight), blast, enemy
    struct Case { int16_t code; bool hero; bool blast; bool enemy; };
    const Case cases[] = {
        {0, true, true, true}, {1, false, false, false}, {2, false, false, false}, {3, false, false, false},
        {4, true, false, false}, {5, true, true, false}, {6, false, false, true}, {7, false, false, false},
        {8, false, false, false}, {9, false, false, false}, {-1, false, false, false}, {10, false, false, false},
    };
    for (const Case& c : cases) {
        Field f;
        f.load(pathMap(), false);
        f.set(10, 10, c.code);
        // Cell (10, 10) is the lower right of a hero at (9, 9), so this checks a covered cell that
        // is not the hero's own.
        EXPECT_EQ(f.heroFits(9, 9), c.hero) << c.code;
        EXPECT_EQ(f.blastFits(10, 10, Field::Piece::Across), c.blast) << c.code;
        EXPECT_EQ(f.blastFits(9, 10, Field::Piece::Across), c.blast) << c.code; // the piece's second cell
        EXPECT_EQ(f.blastFits(10, 9, Field::Piece::Down), c.blast) << c.code;
        // yokaiPass takes two codes and is checked with the tile in each place, so the tile blocks
        // or passes whichever side it is on.
        EXPECT_EQ(Field::yokaiPass(c.code, 0), c.enemy) << c.code;
        EXPECT_EQ(Field::yokaiPass(0, c.code), c.enemy) << c.code;
        // Only code 0 leaves a block open, whatever the movers may cross.
        EXPECT_EQ(f.blockOpen(10, 10), c.code == 0) << c.code;
    }
}

TEST(Field, blastArmStaysInsideThePlayableArea)
{
    Field f;
    f.load(pathMap(), false);
    EXPECT_FALSE(f.blastFits(29, 22, Field::Piece::Down)); // the cell below row 22 is border
    EXPECT_TRUE(f.blastFits(29, 21, Field::Piece::Down));
    EXPECT_FALSE(f.blastFits(30, 5, Field::Piece::Across));
    EXPECT_FALSE(f.blastFits(-1, 5, Field::Piece::Down));
    EXPECT_FALSE(f.blastFits(5, 23, Field::Piece::Across));
    EXPECT_FALSE(f.blastFits(5, -1, Field::Piece::Across));
}

TEST(Field, gravesAndWarpsInColumnScanOrder)
{
    MapRecord m = pathMap();
    put2x2(m, 3, 10, tile::Warp);
    put2x2(m, 3, 2, tile::Warp);
    put2x2(m, 8, 4, tile::Grave);
    put2x2(m, 6, 14, tile::Grave);
    put2x2(m, 6, 1, tile::Grave);
    put2x2(m, 12, 12, tile::FakeGrave); // never a grave
    Field f;
    f.load(m, false);
    f.scanLists();
    // Graves are counted from index 1 and warps from index 0. Anchors are listed column by column,
    // top to bottom within a column, giving (6, 1), (6, 14), (8, 4) here, and the FakeGrave anchor
    // is left out.
    ASSERT_EQ(f.GraveCount, 3);
    EXPECT_EQ(f.Graves[1].x, 6);
    EXPECT_EQ(f.Graves[1].y, 1);
    EXPECT_EQ(f.Graves[2].y, 14);
    EXPECT_EQ(f.Graves[3].x, 8);
    EXPECT_TRUE(f.WarpOn);
    EXPECT_EQ(f.Warps[0].y, 2);
    EXPECT_EQ(f.Warps[1].y, 10);
    // An enemy may walk onto a warp zone's path fillers but not its anchor.
    EXPECT_FALSE(Field::yokaiPass(f.at(3, 10), 0));
    EXPECT_TRUE(Field::yokaiPass(f.at(4, 10), f.at(3, 11)));
}

TEST(Field, reverseModeTurnsTheFieldAndShiftsAnchors)
{
    MapRecord m = pathMap();
    put2x2(m, 0, 0, tile::Grave);
    m.setCode(29, 22, 4);
    m.Values[0] = 2;
    m.Values[1] = 0;
    Field f;
    // Reverse mode turns (x, y) to (29 - x, 22 - y), which puts the grave anchor at (29, 22), the
    // lower right of its block. The shift moves it to the block's upper left, (28, 21), and grass
    // is expected in the cells it left. The start (2, 0) turns to (28 - 2, 21 - 0) = (26, 21),
    // since the hero covers 2 x 2 cells.
    f.load(m, true);
    f.scanLists();
    EXPECT_EQ(f.at(28, 21), tile::Grave);
    EXPECT_EQ(f.at(29, 22), tile::Grass);
    EXPECT_EQ(f.at(29, 21), tile::Grass);
    EXPECT_EQ(f.at(0, 0), tile::HiddenPassage);
    ASSERT_EQ(f.GraveCount, 1);
    EXPECT_EQ(f.Graves[1].x, 28);
    EXPECT_EQ(f.Graves[1].y, 21);
    EXPECT_EQ(f.StartX, 26);
    EXPECT_EQ(f.StartY, 21);
    for (int y = -2; y <= 24; ++y) // the border stays grass after the shift
        EXPECT_EQ(f.at(-2, y), tile::Grass);
}

TEST(Field, aStartCellOfZeroTurnsToTheOtherCorner)
{
    MapRecord m = pathMap();
    m.setCode(0, 0, tile::Path);
    Field f;
    f.load(m, true);
    // The start (0, 0) turns to (28 - 0, 21 - 0), where the hero's block just fits.
    EXPECT_EQ(f.StartX, 28);
    EXPECT_EQ(f.StartY, 21);
}

TEST(Field, moreThanNinetyNineGravesNeverOverrunTheList)
{
    MapRecord m = pathMap();
    for (int y = 0; y < 22; y += 2)
        for (int x = 0; x < 29; x += 2)
            m.setCode(x, y, tile::Grave); // 165 anchors: a hand-made file
    Field f;
    f.load(m, false);
    f.scanLists();
    // 11 rows by 15 columns of anchors; the count stops at MaxGraves instead of writing past the
    // list.
    EXPECT_EQ(f.GraveCount, MaxGraves);
}
