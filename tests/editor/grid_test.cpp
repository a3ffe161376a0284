// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's grid logic without a window: pointer to cell, painting, the start cell, records.
#include "editor/palette.h"
#include "editor/stageedit.h"

#include <gtest/gtest.h>

using namespace editor;

// Checks the editor's grid rules without a window: turning a pointer offset into a cell, clamping
// to the 30 by 23 field, the palette rows, painting 1 x 1 and 2 x 2 tiles, placing the hero's 2 x
// 2 start, and converting to and from the stored map and roster records. Each test builds a fresh
// StageEdit, changes it through paint, setStart, reset or load, and reads the field back through
// map.at, so the tests also pin how those calls interact, such as a later tile overwriting an
// earlier one's cells.
TEST(PixelToCell, roundsToAWholePixelThenTruncatesTowardZero)
{
    // Cells are 16 pixels. The value is first rounded to a whole pixel and then divided with
    // truncation toward zero, so 15.6 becomes 16 and cell 1, while -31 gives -31 / 16 = -1.9,
    // which truncates to -1 rather than -2.
    const struct { double pixels; int cell; } cases[] = {
        {0, 0}, {15, 0}, {15.4, 0}, {15.6, 1}, {16, 1}, {31.9, 2}, {-15, 0}, {-15.4, 0},
        {-15.6, -1}, {-16, -1}, {-31, -1}, {-32, -2}, {478.9, 29}, {480, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pixelToCell(c.pixels), c.cell) << c.pixels;
}

TEST(PixelToCell, clampsToTheFieldBeforePainting)
{
    // Each coordinate is clamped on its own into columns 0 to 29 and rows 0 to 22, so a column
    // already inside the field is kept while only the row is pulled in, as in (12, 40) to (12,
    // 22).
    EXPECT_EQ(clampToField({-3, -1}), (Cell{0, 0}));
    EXPECT_EQ(clampToField({30, 23}), (Cell{29, 22}));
    EXPECT_EQ(clampToField({12, 40}), (Cell{12, 22}));
}

TEST(Palette, rowsNameTheirTilesAndSeparatorsCannotBePainted)
{
    // Size is the tile's width and height in cells; 0 marks the separator rows 7 and 8, which
    // carry only a caption.
    const struct { int row; int code; int filler; int size; const char16_t* caption; } rows[] = {
        {0, 0, 0, 1, u"路(空白)"}, {1, 1, 0, 1, u"草"},      {2, 2, 1, 2, u"墓標など"}, {3, 3, 1, 2, u"ウソの墓"},
        {4, 4, 0, 1, u"隠し通路"}, {5, 5, 0, 2, u"ﾜｰﾌﾟｿﾞｰﾝ"}, {6, 6, 0, 1, u"けもの道"}, {7, 0, 0, 0, u"---"},
        {8, 0, 0, 0, u"---"},      {9, 9, 1, 2, u"墓"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(paletteCaption(r.row), QString::fromUtf16(r.caption));
        EXPECT_EQ(paletteTile(r.row).size, r.size) << r.row;
        // Code and filler have no meaning for a separator, so they are checked only for paintable
        // rows.
        if (r.size == 0)
            continue;
        EXPECT_EQ(paletteTile(r.row).code, r.code);
        EXPECT_EQ(paletteTile(r.row).filler, r.filler);
    }
}

TEST(StageEdit, opensAsAnAllPathFieldInAGrassBorder)
{
    // Grass, an enemy count and a moved start are set first, so reset has to undo each of them.
    StageEdit e;
    e.paint(1, {3, 3});
    e.counts[2] = 7;
    e.setStart({5, 5});
    e.reset();
    // Reading two cells past each side shows that the field is all path (0) and the ring around it
    // reads as grass (1), so map.at takes coordinates outside the field.
    for (int y = -2; y <= 24; ++y)
        for (int x = -2; x <= 31; ++x)
            EXPECT_EQ(e.map.at(x, y), e.map.inField(x, y) ? 0 : 1) << x << "," << y;
    EXPECT_EQ(e.StartX, 0);
    EXPECT_EQ(e.StartY, 0);
    EXPECT_EQ(e.total(), 0);
}

TEST(StageEdit, bigTilesWriteTheirFillersAndRefuseTheLastColumnAndRow)
{
    const struct { int row; int code; int filler; } big[] = {{2, 2, 1}, {3, 3, 1}, {5, 5, 0}, {9, 9, 1}};
    for (const auto& b : big) {
        StageEdit e;
        // A hidden passage placed where a filler will land shows that painting overwrites what is
        // there rather than refusing.
        e.map.set(11, 6, 4); // a filler of the new tile lands on something else
        ASSERT_TRUE(e.paint(b.row, {10, 5}));
        EXPECT_EQ(e.map.at(10, 5), b.code);
        EXPECT_EQ(e.map.at(11, 5), b.filler);
        EXPECT_EQ(e.map.at(10, 6), b.filler);
        EXPECT_EQ(e.map.at(11, 6), b.filler);
        EXPECT_EQ(e.map.at(12, 5), 0);

        // This copy lets each refused paint be shown to leave the field exactly as it was.
        const StageEdit before = e;
        for (Cell edge : {Cell{29, 0}, Cell{0, 22}, Cell{29, 22}}) {
            EXPECT_FALSE(e.paint(b.row, edge));
            EXPECT_TRUE(e.map.sameField(before.map));
        }
        // Anchor (28, 21) puts the fillers on column 29 and row 22, the last column and row inside
        // the field.
        EXPECT_TRUE(e.paint(b.row, {28, 21})) << "the last place a 2 x 2 tile fits";
    }
}

TEST(StageEdit, smallTilesPaintEveryFieldCellIncludingTheEdges)
{
    for (int row : {0, 1, 4, 6}) {
        StageEdit e;
        for (Cell c : {Cell{0, 0}, Cell{29, 0}, Cell{0, 22}, Cell{29, 22}}) {
            // Each corner is first given a grave code, so the check sees the paint overwrite it.
            e.map.set(c.x, c.y, 9);
            ASSERT_TRUE(e.paint(row, c));
            EXPECT_EQ(e.map.at(c.x, c.y), paletteTile(row).code);
        }
        EXPECT_EQ(e.map.at(30, 22), 1) << "the border never changes";
    }
    StageEdit e;
    // The separator rows refuse to paint.
    EXPECT_FALSE(e.paint(7, {3, 3}));
    EXPECT_FALSE(e.paint(8, {3, 3}));
}

TEST(StageEdit, aSecondBigTileOneCellRightKeepsTheFirstAnchor)
{
    StageEdit e;
    // The second tile's anchor lands on the first tile's right filler.
    e.paint(2, {4, 4});
    e.paint(2, {5, 4});
    // The first anchor is not cleared, the new anchor replaces the filler at (5, 4), and the new
    // tile's lower right filler appears at (6, 5).
    EXPECT_EQ(e.map.at(4, 4), 2);
    EXPECT_EQ(e.map.at(5, 4), 2);
    EXPECT_EQ(e.map.at(6, 5), 1);
}

TEST(StageEdit, startCellMakesFourPathCellsAndRefusesTheLastColumnAndRow)
{
    StageEdit e;
    // The grave covers (6, 6) to (7, 7) and the start takes (7, 7) to (8, 8), so only the grave
    // cell (7, 7) becomes path, while its anchor and the other two fillers stay.
    e.paint(9, {6, 6}); // a grave whose lower right cells the hero will take
    ASSERT_TRUE(e.setStart({7, 7}));
    EXPECT_EQ(e.StartX, 7);
    EXPECT_EQ(e.StartY, 7);
    EXPECT_EQ(e.map.at(6, 6), 9);
    EXPECT_EQ(e.map.at(7, 6), 1);
    EXPECT_EQ(e.map.at(6, 7), 1);
    for (Cell c : {Cell{7, 7}, Cell{8, 7}, Cell{7, 8}, Cell{8, 8}})
        EXPECT_EQ(e.map.at(c.x, c.y), 0);
    EXPECT_TRUE(e.startPlaceFits());

    // Column 29 and row 22 leave no room for the start's second column or row, and a refused start
    // keeps the previous StartX and StartY.
    for (Cell c : {Cell{29, 3}, Cell{3, 22}}) {
        EXPECT_FALSE(e.setStart(c));
        EXPECT_EQ(e.StartX, 7);
        EXPECT_EQ(e.StartY, 7);
    }
}

TEST(StageEdit, startPlaceNeedsFourPathCells)
{
    // By default the hero stands on (0, 0) to (1, 1). Each case puts one code on one cell, and
    // only a path code inside those four cells, or a code outside them such as the warp at (2, 2),
    // lets the place fit.
    const struct { int code; Cell at; bool ok; } cases[] = {
        {0, {0, 0}, true}, {1, {1, 1}, false}, {4, {0, 1}, false}, {6, {1, 0}, false}, {5, {2, 2}, true},
    };
    for (const auto& c : cases) {
        StageEdit e;
        e.map.set(c.at.x, c.at.y, int16_t(c.code));
        EXPECT_EQ(e.startPlaceFits(), c.ok) << c.code;
    }
    StageEdit off;
    off.StartX = 29; // half the hero on the border
    EXPECT_FALSE(off.startPlaceFits());
    off.StartX = -32000; // a damaged file
    EXPECT_FALSE(off.startPlaceFits());
}

TEST(StageEdit, recordsCarryEveryCellTheStartAndTheCounts)
{
    StageEdit e;
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, 9};
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            e.map.set(x, y, int16_t(codes[(x * 5 + y * 3) % 8]));
    e.StartX = 12;
    e.StartY = 21;
    e.counts = {0, 1, 2, 50, 99, 100, 7};

    const stagefiles::MapRecord m = e.mapRecord();
    // Rows are indexed by row first and then by column, and each cell is stored as its digit
    // character.
    EXPECT_EQ(m.Rows[0][0], '0');
    EXPECT_EQ(m.Rows[1][2], char('0' + codes[13 % 8]));
    // Values 0 and 1 carry StartX and StartY, and the other eighteen are written as zero.
    EXPECT_EQ(m.Values[0], 12);
    EXPECT_EQ(m.Values[1], 21);
    for (int i = 2; i < 20; ++i)
        EXPECT_EQ(m.Values[size_t(i)], 0);
    const stagefiles::RosterRecord r = e.rosterRecord();
    // The roster holds eleven counts while the editor keeps seven, so slots 7 to 10 are written as
    // zero.
    for (int k = 7; k < 11; ++k)
        EXPECT_EQ(r.Count[size_t(k)], 0);

    StageEdit back;
    // load returns the counts it had to adjust, and an empty list means the round trip needed
    // none.
    EXPECT_TRUE(back.load(m, r).empty());
    EXPECT_TRUE(back.map.sameField(e.map));
    EXPECT_EQ(back.StartX, 12);
    EXPECT_EQ(back.StartY, 21);
    EXPECT_EQ(back.counts, e.counts);
}

TEST(StageEdit, loadTakesNonDigitsAsPathAndBringsCountsIntoTheGaugeRange)
{
    stagefiles::MapRecord m;
    // 'x' and '\0' are not digits and read as path; '7' is a digit and is kept even though no
    // palette row paints it.
    m.Rows[0][0] = 'x';
    m.Rows[0][1] = '7';
    m.Rows[5][9] = '\0';
    m.Rows[22][29] = '9';
    stagefiles::RosterRecord r;
    r.Count = {5, 101, -1, 100, 0, 32767, -32768, 9, 9, 9, 9};

    StageEdit e;
    // Grass painted at (9, 5) checks that load replaces the whole field rather than merging into
    // it.
    e.paint(1, {9, 5});
    const auto adjusted = e.load(m, r);
    EXPECT_EQ(e.map.at(0, 0), 0);
    EXPECT_EQ(e.map.at(1, 0), 7) << "codes the editor never writes stay as read";
    EXPECT_EQ(e.map.at(9, 5), 0);
    EXPECT_EQ(e.map.at(29, 22), 9);
    EXPECT_EQ(e.map.at(30, 22), 1);
    // Counts are clamped to 0..100: 101 and 32767 become 100, -1 and -32768 become 0, and the 100
    // and 0 already in range pass unchanged. The four trailing 9s lie beyond the seven kinds and
    // are ignored.
    EXPECT_EQ(e.counts, (std::array<int, 7>{5, 100, 0, 100, 0, 100, 0}));
    ASSERT_EQ(adjusted.size(), 4u);
    // Each adjustment gives the kind's index with its stored and shown value, in index order, and
    // only clamped kinds appear in the list.
    const struct { int kind, stored, shown; } expected[] = {{1, 101, 100}, {2, -1, 0}, {5, 32767, 100}, {6, -32768, 0}};
    for (size_t i = 0; i < adjusted.size(); ++i) {
        EXPECT_EQ(adjusted[i].kind, expected[i].kind);
        EXPECT_EQ(adjusted[i].stored, expected[i].stored);
        EXPECT_EQ(adjusted[i].shown, expected[i].shown);
    }
}
