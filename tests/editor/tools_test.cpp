// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing tools as gestures on a stage, without a window: what each gesture paints, how a 2 x 2 tile
// is kept whole at the edges of a selection, a line or a box, and blocks turned and read back as text.
#include "editor/edittexts.h"
#include "editor/edittools.h"
#include "stagefiles/stageblock.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace editor;
using stagetext::Block;

namespace {

// Tile codes. They also serve as the chooser row a gesture paints with.
constexpr int Path = 0, Grass = 1, Tombstone = 2, Warp = 5, Beast = 6, Grave = 9;

// One gesture. setup shapes the stage, the tool is pressed at from and released at to, and expect
// turns a copy of the set-up field into the wanted field. note and refused default to no note and
// not refused.
struct GestureCase {
    const char* what;
    std::function<void(StageEdit&)> setup;
    ToolKind tool;
    int row;
    Cell from, to;
    std::function<void(EdMap&)> expect; // applied to the field as set up
    QString note = {};
    bool refused = false;
};

void wholeField(EdMap& m, int code)
{
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            m.set(x, y, int16_t(code));
}

// Writes the filler into all four cells and then the code at the top-left, so the anchor ends up
// holding the code. A grave comes out as 9 over three 1s, a warp zone as 5 over three 0s.
void tile(EdMap& m, Cell a, int code)
{
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            m.set(a.x + i, a.y + j, stagetext::bigTileFiller(code));
    m.set(a.x, a.y, int16_t(code));
}

// Both bounds are inclusive. The cases give a rectangle as x0, y0, x1, y1, so {10, 0, 10, 22} is
// all of column 10.
void paintRect(EdMap& m, CellRect r, int code)
{
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            m.set(x, y, int16_t(code));
}

TEST(ShapeTools, eachGesturePaintsItsShapeAndKeepsTwoByTwoTilesWhole)
{
    // Setup for the cases that start from an empty stage.
    const auto nothing = [](StageEdit&) {};
    const GestureCase cases[] = {
        {"fill of an open field", nothing, ToolKind::Fill, Grass, {5, 5}, {5, 5},
         [](EdMap& m) { wholeField(m, Grass); }},
        {"fill stops at a wall",
         [](StageEdit& s) { paintRect(s.map, {10, 0, 10, 22}, Grass); }, ToolKind::Fill, Beast, {3, 3}, {3, 3},
         [](EdMap& m) { paintRect(m, {0, 0, 9, 22}, Beast); }},
        {"fill takes in a warp zone lying inside its region, path fillers and all",
         [](StageEdit& s) { tile(s.map, {4, 4}, Warp); }, ToolKind::Fill, Grass, {0, 0}, {0, 0},
         [](EdMap& m) { wholeField(m, Grass); }},
        {"fill pressed on a 2 x 2 tile", [](StageEdit& s) { tile(s.map, {4, 4}, Grave); }, ToolKind::Fill, Grass,
         {5, 5}, {5, 5}, [](EdMap&) {}, texts::FillOnTile, true},
        {"fill with tombstones tiles a pocket from the pressed cell",
         [](StageEdit& s) {
             // Grass everywhere except a path pocket x 2 to 6 by y 2 to 3. Tombstones fit at x 2
             // and x 4; column 6 is left out, and the note says so.
             wholeField(s.map, Grass);
             paintRect(s.map, {2, 2, 6, 3}, Path);
         },
         ToolKind::Fill, Tombstone, {2, 2}, {2, 2},
         [](EdMap& m) {
             tile(m, {2, 2}, Tombstone);
             tile(m, {4, 2}, Tombstone);
         },
         texts::NoRoomLeftOut},
        {"fill with a grave where none fits",
         [](StageEdit& s) {
             // The pocket is one row high, x 2 to 8, so no 2 x 2 grave fits. The gesture is
             // refused and the field stays unchanged.
             wholeField(s.map, Grass);
             paintRect(s.map, {2, 2, 8, 2}, Path);
         },
         ToolKind::Fill, Grave, {2, 2}, {2, 2}, [](EdMap&) {}, texts::NoRoomForTile, true},
        {"line across a grave leaves the grave whole",
         [](StageEdit& s) { tile(s.map, {10, 4}, Grave); }, ToolKind::Line, Grass, {0, 5}, {29, 5},
         [](EdMap& m) {
             // The grave at (10,4) covers columns 10 and 11 of row 5, so the line skips them and
             // paints columns 0 to 9 and 12 to 29.
             paintRect(m, {0, 5, 9, 5}, Grass);
             paintRect(m, {12, 5, 29, 5}, Grass);
         },
         texts::TilesKeptWhole},
        {"diagonal line", nothing, ToolKind::Line, Beast, {3, 0}, {0, 3},
         [](EdMap& m) {
             // From (3,0) to (0,3) the line takes one cell per row: (3,0), (2,1), (1,2), (0,3).
             for (int i = 0; i <= 3; ++i)
                 m.set(3 - i, i, Beast);
         }},
        {"line of graves two cells apart", nothing, ToolKind::Line, Grave, {0, 0}, {7, 1},
         [](EdMap& m) {
             // From (0,0) to (7,1) the graves step two columns at a time, with anchors at 0, 2, 4
             // and 6, each grave covering rows 0 and 1.
             for (int x = 0; x <= 6; x += 2)
                 tile(m, {x, 0}, Grave);
         }},
        {"line of graves to the last column stops where a grave still fits", nothing, ToolKind::Line, Grave,
         {25, 10}, {29, 10},
         [](EdMap& m) {
             // Anchors 25 and 27 fit. One at 29 would need column 30, past the last column, so it
             // is left out with the edge note.
             tile(m, {25, 10}, Grave);
             tile(m, {27, 10}, Grave);
         },
         texts::EdgeLeftOut},
        {"filled box", nothing, ToolKind::Box, Grass, {4, 3}, {2, 2}, [](EdMap& m) { paintRect(m, {2, 2, 4, 3}, Grass); }},
        {"hollow box", nothing, ToolKind::HollowBox, Grass, {2, 2}, {5, 5},
         [](EdMap& m) {
             // A one-cell border of grass; the 2 x 2 inside stays path.
             paintRect(m, {2, 2, 5, 5}, Grass);
             paintRect(m, {3, 3, 4, 4}, Path);
         }},
        {"box of warp zones", nothing, ToolKind::Box, Warp, {0, 0}, {3, 3},
         [](EdMap& m) {
             for (Cell a : {Cell{0, 0}, {2, 0}, {0, 2}, {2, 2}})
                 tile(m, a, Warp);
         }},
        {"hollow box of graves", nothing, ToolKind::HollowBox, Grave, {0, 0}, {6, 6},
         [](EdMap& m) {
             // The border anchors of a 0 to 6 box sit at the even cells 0, 2, 4 and 6 on each
             // side. Those at 6 reach column or row 7, and a corner listed twice is painted the
             // same way twice.
             for (int i = 0; i <= 6; i += 2)
                 for (Cell a : {Cell{i, 0}, {i, 6}, {0, i}, {6, i}})
                     tile(m, a, Grave);
         }},
        {"box of graves drawn up and left from the corner", nothing, ToolKind::Box, Grave, {28, 21}, {25, 18},
         [](EdMap& m) {
             // Pressed at (28,21) and dragged up and left, the anchors count back from the pressed
             // cell: 28 and 26 across, 21 and 19 down. The corner grave reaches the last column 29
             // and the last row 22.
             for (Cell a : {Cell{28, 21}, {26, 21}, {28, 19}, {26, 19}})
                 tile(m, a, Grave);
         }},
        {"box replaces a grave lying wholly inside it", [](StageEdit& s) { tile(s.map, {4, 4}, Grave); },
         ToolKind::Box, Beast, {3, 3}, {6, 6}, [](EdMap& m) { paintRect(m, {3, 3, 6, 6}, Beast); }},
        {"box replaces a grave filling it exactly", [](StageEdit& s) { tile(s.map, {4, 4}, Grave); },
         ToolKind::Box, Grass, {4, 4}, {5, 5}, [](EdMap& m) { paintRect(m, {4, 4, 5, 5}, Grass); }},
        {"box over half a grave keeps the grave and says so", [](StageEdit& s) { tile(s.map, {4, 4}, Grave); },
         ToolKind::Box, Beast, {0, 0}, {4, 7},
         [](EdMap& m) {
             // The grave at (4,4) covers columns 4 to 5 and rows 4 to 5. The box's column 4 is
             // painted on every row except 4 and 5, where the grave stays whole.
             paintRect(m, {0, 0, 4, 3}, Beast);
             paintRect(m, {0, 4, 3, 5}, Beast);
             paintRect(m, {0, 6, 4, 7}, Beast);
         },
         texts::TilesKeptWhole},
        {"hollow box replaces a grave on its two-cell edge only when wholly painted",
         [](StageEdit& s) {
             // The box is two cells wide, so all of it is edge. The grave at (2,2) lies wholly on
             // that edge and is replaced; the tombstone at (6,5) lies outside and stays as set up.
             tile(s.map, {2, 2}, Grave);
             tile(s.map, {6, 5}, Tombstone);
         },
         ToolKind::HollowBox, Grass, {2, 2}, {3, 8},
         [](EdMap& m) { paintRect(m, {2, 2, 3, 8}, Grass); }},
        {"box of graves replaces a tombstone lying across two of its squares",
         [](StageEdit& s) { tile(s.map, {1, 1}, Tombstone); }, ToolKind::Box, Grave, {0, 0}, {3, 3},
         [](EdMap& m) {
             // The tombstone at (1,1) spans columns 1 to 2 and rows 1 to 2, across all four grave
             // squares of the box, and is painted over.
             for (Cell a : {Cell{0, 0}, {2, 0}, {0, 2}, {2, 2}})
                 tile(m, a, Grave);
         }},
        {"box of graves from the last column says the square would leave the field", nothing, ToolKind::Box,
         Grave, {29, 0}, {29, 0}, [](EdMap&) {}, texts::EdgeLeftOut},
        {"fill replaces graves lying wholly inside the region, touching ones too",
         [](StageEdit& s) {
             // Two touching graves at (4,4) and (6,4), a grass wall at column 20, and a tombstone
             // at (19,10) whose right half stands in the wall.
             tile(s.map, {4, 4}, Grave);
             tile(s.map, {6, 4}, Grave);
             paintRect(s.map, {20, 0, 20, 22}, Grass);
             tile(s.map, {19, 10}, Tombstone); // half in the wall: not inside the region
         },
         ToolKind::Fill, Beast, {0, 0}, {0, 0},
         [](EdMap& m) {
             // The fill paints columns 0 to 19 on every row. The tombstone is then written back,
             // because it is not wholly inside the region and so it stays.
             paintRect(m, {0, 0, 19, 22}, Beast);
             tile(m, {19, 10}, Tombstone);
         }},
        {"fill with graves says what is left on an odd last row",
         [](StageEdit& s) {
             // Grass everywhere except a path pocket two wide and three high, rows 20 to 22. One
             // grave fits at (2,20), and row 22 is left over.
             wholeField(s.map, Grass);
             paintRect(s.map, {2, 20, 3, 22}, Path);
         },
         ToolKind::Fill, Grave, {2, 20}, {2, 20}, [](EdMap& m) { tile(m, {2, 20}, Grave); }, texts::NoRoomLeftOut},
        {"box of graves beside a tombstone leaves out the two that would meet it",
         [](StageEdit& s) { tile(s.map, {3, 1}, Tombstone); }, ToolKind::Box, Grave, {0, 0}, {5, 0},
         [](EdMap& m) { tile(m, {0, 0}, Grave); }, texts::TilesKeptWhole},
    };
    // Each case starts from a fresh stage, and the tool gets its row and the two cells. Cells two
    // beyond every edge are compared too, so the result must match the expected map even there.
    // The start and the enemy counts must come through untouched.
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.what);
        StageEdit before;
        c.setup(before);
        EdMap expected = before.map;
        c.expect(expected);
        const ToolOutcome o = makeShapeTool(c.tool)->apply(before, {c.row, c.from, c.to});
        EXPECT_EQ(o.refused, c.refused);
        EXPECT_EQ(o.note, c.note);
        for (int y = -2; y <= Rows + 1; ++y)
            for (int x = -2; x <= Columns + 1; ++x)
                ASSERT_EQ(o.stage.map.at(x, y), expected.at(x, y)) << x << "," << y;
        EXPECT_EQ(o.stage.StartX, before.StartX);
        EXPECT_EQ(o.stage.counts, before.counts);
    }
}

// wholeTiles grows the asked rectangle until it cuts no 2 x 2 tile. splits tells whether any
// growing was needed.
TEST(TileCover, aSelectionGrowsUntilNoTileIsCut)
{
    const struct {
        const char* what;
        std::vector<std::pair<Cell, int>> tiles;
        CellRect asked, grown;
    } cases[] = {
        {"a grave at the bottom-right corner", {{{8, 8}, Grave}}, {5, 5, 8, 8}, {5, 5, 9, 9}},
        {"a grave at the top-left corner", {{{4, 4}, Grave}}, {5, 5, 8, 8}, {4, 4, 8, 8}},
        {"a warp zone across the left edge", {{{4, 6}, Warp}}, {5, 5, 8, 8}, {4, 5, 8, 8}},
        {"tiles wholly inside and wholly outside", {{{5, 5}, Grave}, {{10, 10}, Tombstone}}, {5, 5, 8, 8}, {5, 5, 8, 8}},
        {"overlapping graves pull the selection on", {{{8, 8}, Grave}, {{9, 9}, Grave}}, {5, 5, 8, 8}, {5, 5, 10, 10}},
        {"the whole field", {{{28, 21}, Grave}}, CellRect::wholeField(), CellRect::wholeField()},
    };
    // With graves at (8,8) and (9,9), growing 5..8 to 9 cuts the second grave, which reaches 10,
    // so the rectangle grows again to 5..10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EdMap m;
        for (const auto& [a, code] : c.tiles)
            tile(m, a, code);
        const TileCover cover(m);
        EXPECT_EQ(cover.wholeTiles(c.asked), c.grown);
        // splits must be true exactly when the grown rectangle differs from the asked one.
        EXPECT_EQ(cover.splits(c.asked), !(c.asked == c.grown));
        EXPECT_FALSE(cover.splits(c.grown));
    }
}

// Width comes from the first row and height from the number of rows. Each character minus '0' is a
// tile code, so every row needs at least the first row's length.
Block blockOf(const std::vector<const char*>& rows)
{
    Block b(int(strlen(rows[0])), int(rows.size()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.set(x, y, int16_t(rows[size_t(y)][x] - '0'));
    return b;
}

TEST(Blocks, turnsKeepTwoByTwoTilesWholeWithTheirAnchorTopLeft)
{
    // A 4 x 3 block with a grave at (0,0) and its grass fillers, a 6 at (3,0) and a 4 at (2,1).
    const Block b = blockOf({"9106", "1140", "0000"});
    const struct {
        Turn turn;
        Block expected;
    } cases[] = {
        {Turn::MirrorH, blockOf({"6091", "0411", "0000"})},
        {Turn::MirrorV, blockOf({"0000", "9140", "1106"})},
        {Turn::Rotate, blockOf({"091", "011", "040", "006"})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(turnBlock(b, c.turn), c.expected) << int(c.turn);
        // Mirroring twice, or rotating four times, must give back the block unchanged.
        const int back = c.turn == Turn::Rotate ? 4 : 2;
        Block again = b;
        for (int i = 0; i < back; ++i)
            again = turnBlock(again, c.turn);
        EXPECT_EQ(again, b) << "turned back to where it began: " << int(c.turn);
    }
}

TEST(Blocks, pasteLandsTheBlockOrRefusesToCutATile)
{
    StageEdit before;
    // The grave covers columns 10 to 11 and rows 10 to 11.
    tile(before.map, {10, 10}, Grave);
    const Block b = blockOf({"50", "00", "11"}); // a warp zone over a row of grass
    // The 2 x 3 block at (9,10) would cover column 10 of the grave, and at (11,8) it would cover
    // cell (11,10), so both are refused. At (8,9) and (12,10) it only touches the grave's sides.
    const struct {
        Cell at;
        bool refused;
    } cases[] = {{{0, 0}, false}, {{8, 9}, false}, {{9, 10}, true}, {{11, 8}, true}, {{12, 10}, false}};
    for (const auto& c : cases) {
        const ToolOutcome o = pasteBlock(before, b, c.at);
        EXPECT_EQ(o.refused, c.refused) << c.at.x << "," << c.at.y;
        EXPECT_EQ(o.note, c.refused ? texts::PasteSplits : QString());
        if (c.refused)
            continue;
        // The pasted area, inclusive: two columns and three rows starting at the paste cell.
        const CellRect r{c.at.x, c.at.y, c.at.x + 1, c.at.y + 2};
        EXPECT_EQ(copyBlock(o.stage.map, r), b);
    }
    // placeInField pulls a block back inside the field. A 2 x 3 block at (29,22) moves to (30 - 2,
    // 23 - 3) = (28,20), and a full-field block goes to (0,0).
    EXPECT_EQ(placeInField({29, 22}, 2, 3), (Cell{28, 20}));
    EXPECT_EQ(placeInField({-4, 5}, 30, 23), (Cell{0, 0}));
}

TEST(Blocks, clearingASelectionTakesWholeTiles)
{
    StageEdit before;
    tile(before.map, {4, 4}, Grave);
    before.map.set(7, 7, Grass);
    // The rectangle 5..7 cuts the grave at (4,4), so it grows to 4..7. It then takes the grave and
    // the grass at (7,7), leaving an empty field.
    const ToolOutcome o = clearRect(before, {5, 5, 7, 7});
    EXPECT_EQ(o.note, texts::SelectionGrown);
    EXPECT_TRUE(o.stage.map.sameField(EdMap()));
    // A default rectangle is refused.
    EXPECT_TRUE(clearRect(before, {}).refused);
}

TEST(BlockText, writesAndReadsBackTheSameBlock)
{
    // Three blocks each make the round trip through writeBlock and parseBlock: a single cell, the
    // mixed block, and a full 30 x 23 block built with the value 1.
    for (const Block& b : {blockOf({"0"}), blockOf({"9106", "1140", "0000"}), Block(30, 23, 1)}) {
        const stagetext::BlockResult r = stagetext::parseBlock(stagetext::writeBlock(b));
        ASSERT_TRUE(r.ok()) << r.fault.english.toStdString();
        EXPECT_EQ(r.block, b);
    }
    // Written by hand: a byte-order mark, CR LF, comments and blank lines.
    const stagetext::BlockResult hand = stagetext::parseBlock("\xEF\xBB\xBF# two cells\r\n\r\nblock 2 1 # header\r\n06\r\n");
    ASSERT_TRUE(hand.ok());
    EXPECT_EQ(hand.block, blockOf({"06"}));
}

TEST(BlockText, aStageTextReadsAsTheBlockOfItsWholeMap)
{
    StageEdit s;
    tile(s.map, {3, 4}, Grave);
    s.map.set(29, 22, Beast);
    s.counts[1] = 2;
    const QByteArray text = stagetext::writeStage({40, s.mapRecord(), s.rosterRecord()});
    // parseBlock also accepts a stage text and gives its whole field as the block. The counts set
    // above play no part in it.
    const stagetext::BlockResult r = stagetext::parseBlock(text);
    ASSERT_TRUE(r.ok()) << r.fault.english.toStdString();
    EXPECT_EQ(r.block, copyBlock(s.map, CellRect::wholeField()));
}

TEST(BlockText, refusesWhatIsNoBlockWithTheLine)
{
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"", 0},
        {"hello\n", 1},
        {"block 0 3\n", 1},
        {"block 31 1\n", 1},
        {"block 2\n", 1},
        {"block 2 2\n00\n", 0},      // a row missing
        {"block 2 1\n00\n00\n", 3},  // a row too many
        {"block 3 1\n00\n", 2},      // a row too short
        {"block 2 1\n07\n", 2},      // no tile 7
        {"block 2 2\n00\n# c\n09\n", 4}, // half a grave on the last row
        {"block 3 2\n009\n011\n", 2},    // half a grave in the last column
        {"block 2 2\n90\n11\n", 2},      // a grave missing a filler
        {"block 2 2\n91\n10\n", 3},      // the same, in its lower row
        {"block 2 2\n51\n00\n", 2},      // a warp zone's filler is path, not grass
        {"block 3 2\n991\n111\n", 2},    // two graves in one square
    };
    for (const auto& c : cases) {
        const stagetext::BlockResult r = stagetext::parseBlock(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.fault.line, c.line) << c.text;
        EXPECT_FALSE(r.fault.japanese.isEmpty()) << c.text;
    }
}

} // namespace
