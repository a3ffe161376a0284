// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's save rules as one function: what each rule refuses, and which fault is reported when
// several rules fail at once.
#include "stagefiles/saverules.h"

#include <gtest/gtest.h>

namespace {

using namespace stagefiles;
using namespace stagetext;

// Fixture for one stage: a map of code 0 in every cell, the hero's start at 14,10, and a roster of
// two yokai of kind 0. Unchanged, it fails only with NoGrave, as the "no grave" case below shows.
struct Field {
    BorderedGrid g = BorderedGrid::fromMap(open());
    int sx = 14, sy = 10;
    std::array<int16_t, KindCount> counts{2, 0, 0, 0, 0, 0, 0};

    static MapRecord open()
    {
        MapRecord m;
        for (int y = 0; y < MapRows; ++y)
            for (int x = 0; x < MapColumns; ++x)
                m.setCode(x, y, 0);
        return m;
    }
    // Writes code at the anchor (x, y) and fills the rest of its 2 x 2 block with code 1, or with
    // 0 when the code is 5.
    void tile(int x, int y, int code)
    {
        const int filler = code == 5 ? 0 : 1;
        g.set(x, y, int16_t(code));
        g.set(x + 1, y, int16_t(filler));
        g.set(x, y + 1, int16_t(filler));
        g.set(x + 1, y + 1, int16_t(filler));
    }
    // Unlike tile, gives all four cells of the block the same code, e.g. a 2 x 2 patch of beast
    // path.
    void block(int x, int y, int code)
    {
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy)
                g.set(x + dx, y + dy, int16_t(code));
    }
    // Checks the grid, start and counts as the test has left them.
    SaveCheck check() const { return checkSaveRules(g, sx, sy, counts); }
};

TEST(SaveRules, PassAStageWithAGraveAndAnEnemy)
{
    Field f;
    f.tile(3, 3, 9);
    const SaveCheck c = f.check();
    EXPECT_EQ(c.fault, SaveFault::None);
    EXPECT_EQ(c.graves, 1);
    EXPECT_EQ(c.warps, 0);
}

TEST(SaveRules, RefuseEachBrokenRule)
{
    // spoil makes a single change to a fresh Field, so the expected fault comes from that change
    // alone.
    struct Case {
        const char* what;
        void (*spoil)(Field&);
        SaveFault fault;
    };
    // Most cases place a grave at 3,3 first, so that NoGrave does not stand in the way of the rule
    // under test. The start cases touch cells of the start's block: 15,11 is its lower right cell.
    const Case cases[] = {
        {"start on grass", [](Field& f) { f.g.set(15, 11, 1); }, SaveFault::StartCell},
        {"start on a hidden passage", [](Field& f) { f.g.set(14, 10, 4); }, SaveFault::StartCell},
        {"start half off the field", [](Field& f) { f.sx = 29; }, SaveFault::StartCell},
        {"start far off the field", [](Field& f) { f.sx = -40; }, SaveFault::StartCell},
        {"grave in the corner walled in", [](Field& f) { f.tile(0, 0, 9); f.tile(2, 0, 2); f.tile(0, 2, 2); }, SaveFault::GraveShut},
        {"grave opening onto beast path and hidden passage only",
         [](Field& f) { f.tile(0, 0, 9); f.block(2, 0, 6); f.block(0, 2, 4); }, SaveFault::GraveShut},
        {"grave anchored in the last column", [](Field& f) { f.g.set(29, 5, 9); }, SaveFault::GraveShut},
        {"grave anchored in the last row", [](Field& f) { f.g.set(5, 22, 9); }, SaveFault::GraveShut},
        {"one warp zone", [](Field& f) { f.tile(3, 3, 9); f.tile(8, 8, 5); }, SaveFault::OneWarp},
        {"three warp zones", [](Field& f) { f.tile(3, 3, 9); f.tile(8, 8, 5); f.tile(8, 14, 5); f.tile(20, 3, 5); }, SaveFault::ManyWarps},
        {"no grave", [](Field&) {}, SaveFault::NoGrave},
        {"no enemy", [](Field& f) { f.tile(3, 3, 9); f.counts = {}; }, SaveFault::NoEnemy},
        {"a count over 100", [](Field& f) { f.tile(3, 3, 9); f.counts[4] = 101; }, SaveFault::CountRange},
    };
    for (const Case& c : cases) {
        Field f;
        c.spoil(f);
        EXPECT_EQ(f.check().fault, c.fault) << c.what;
    }
}

TEST(SaveRules, ReportOnlyTheFirstRuleThatFails)
{
    // Taken together, these checks show StartCell ranks before OneWarp, which ranks before
    // NoGrave.
    Field f; // one warp zone and no grave: the warp zone is reported
    f.tile(8, 8, 5);
    EXPECT_EQ(f.check().fault, SaveFault::OneWarp);
    f.g.set(14, 10, 1); // and now a bad start comes first
    EXPECT_EQ(f.check().fault, SaveFault::StartCell);
}

TEST(SaveRules, FrameTheTopmostThenLeftmostShutGrave)
{
    Field f;
    // Blocks of code 1 close this grave on its left, right and lower sides; the grave at 0,0 is
    // closed by tiles of code 2.
    f.tile(20, 0, 9); // shut in the top row
    f.block(18, 0, 1);
    f.block(22, 0, 1);
    f.block(20, 2, 1);
    f.tile(0, 0, 9); // shut further left in the same row
    f.tile(2, 0, 2);
    f.tile(0, 2, 2);
    const SaveCheck c = f.check();
    EXPECT_EQ(c.fault, SaveFault::GraveShut);
    // Both graves lie in row 0, so the one further left is the one whose position is reported.
    EXPECT_EQ(c.faultX, 0);
    EXPECT_EQ(c.faultY, 0);
}

TEST(SaveRules, AllowNinetyNineGravesButNotAHundred)
{
    // Columns of graves stacked two by two, each beside a lane of path two cells wide.
    const int graveColumns[] = {0, 4, 6, 10, 12, 16, 18, 22, 24, 28};
    // The same layout runs twice, so the limit lies between 99 and 100.
    for (int wanted : {99, 100}) {
        Field f;
        f.sx = 2;
        f.sy = 21;
        int placed = 0;
        // Each column takes graves at every even y that keeps the block off the last row. The
        // start at 2,21 stands in the open lane at columns 2-3.
        for (int x : graveColumns)
            for (int y = 0; y + 1 < MapRows - 1 && placed < wanted; y += 2, ++placed)
                f.tile(x, y, 9);
        ASSERT_EQ(placed, wanted);
        const SaveCheck c = f.check();
        EXPECT_EQ(c.fault, wanted == 99 ? SaveFault::None : SaveFault::TooManyGraves) << wanted;
    }
}

} // namespace
