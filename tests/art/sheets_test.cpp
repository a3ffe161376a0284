// SPDX-License-Identifier: GPL-3.0-or-later
// The generated pictures: every file has the size the game copies from, and every mask fits its figure.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>

#include <vector>
#include "platform/core/paths.h"

namespace {

// Converting to RGB32 lets pixel() be masked with 0xFFFFFF so that only the colour is compared; a
// missing file yields a null image, which each test rejects with ASSERT_FALSE(isNull()).
QImage load(const char* name)
{
    return QImage(QDir(platform::builtAssetDir()).filePath(QString::fromLatin1(name))).convertToFormat(QImage::Format_RGB32);
}

// Pictures drawn with a mask: picture cell (c, r) of the grid has its mask in cell
// (c + maskColumnShift, maskRowBase + r % maskRowCycle).
struct MaskedGrid {
    // pitch is the step between cell origins on both axes, and cellW by cellH is the part of each
    // cell that gets checked.
    int cols, rows, pitch, cellW, cellH;
    // A picture in row r finds its mask in row maskRowBase + r % maskRowCycle. For kWalkers, rows
    // 0 and 1 map to mask rows 2 and 3. For kSmallSprites10, a cycle of 1000 leaves r unchanged,
    // so each mask sits in the same row, one column to the right.
    int maskColumnShift, maskRowBase, maskRowCycle;
};

// Cells drawn opaque: each listed cell (column, row) on the given pitch must hold a picture.
struct OpaqueCells {
    // One pitch serves both axes, so cell (c, r) starts at (c * pitch, r * pitch).
    int pitch, cellW, cellH;
    std::vector<std::pair<int, int>> cells;
};

struct SheetCase {
    const char* file;
    int width, height;
    std::vector<MaskedGrid> masked;
    // An empty default means sheets with only masked grids, or with no grids at all, have no
    // opaque cells to check.
    OpaqueCells opaque{};
};

// Yields the cells (from..to, r) minus the column skip. For example, row(1, 11, 0, 6) gives
// columns 1 to 5 and 7 to 11 on row 0.
std::vector<std::pair<int, int>> row(int from, int to, int r = 0, int skip = -1)
{
    std::vector<std::pair<int, int>> out;
    for (int c = from; c <= to; ++c)
        if (c != skip)
            out.emplace_back(c, r);
    return out;
}

// kWalkers has four facings by two frames with masks two rows below. kDying has nine frames in row
// 0, all masked by row 1, because base 1 with cycle 1 always gives row 1.
const MaskedGrid kWalkers{4, 2, 33, 31, 31, 0, 2, 2};
const MaskedGrid kDying{9, 1, 33, 31, 31, 0, 1, 1};
const MaskedGrid kSmallSprites10{1, 10, 21, 20, 20, 1, 0, 1000};

std::vector<SheetCase> sheetCases()
{
    std::vector<SheetCase> cases{
        {"Ptile.png", 250, 16, {}, {17, 16, 16, row(0, 13)}},
        {"PtileB.png", 250, 16, {}, {17, 16, 16, row(0, 3)}},
        {"PtileBig.png", 200, 100, {}, {33, 32, 32, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {0, 2}}}},
        // the God-mode rows 2 and 3 share the masks of the normal frames in rows 4 and 5
        {"PChara.png", 131, 197, {{4, 4, 33, 31, 31, 0, 4, 2}}},
        {"PmyORG.png", 32, 65, {}, {33, 31, 31, {{0, 0}, {0, 1}}}},
        {"Pfire.png", 41, 211, {kSmallSprites10}},
        {"Pball.png", 41, 211, {kSmallSprites10}},
        {"PHito.png", 41, 124, {{1, 6, 21, 20, 20, 1, 0, 1000}}},
        {"PSmoke.png", 84, 33, {}, {17, 16, 16, {{0, 0}, {0, 1}, {1, 0}, {3, 0}, {4, 1}}}},
        {"PTomb.png", 206, 32, {}, {33, 28, 28, row(0, 4)}},
        {"Pitem.png", 395, 32, {}, {33, 31, 31, row(1, 11, 0, 6)}},
        {"ed_Ptile.png", 271, 16, {}, {17, 16, 16, row(0, 15)}},
        {"ed_PtileB.png", 250, 16, {}, {17, 16, 16, row(0, 3)}},
        {"ed_PtileBig.png", 200, 100, {}, {33, 32, 32, {{0, 0}, {5, 1}, {0, 2}}}},
        {"ed_PmyORG.png", 32, 65, {}, {33, 32, 32, {{0, 0}}}},
        {"title_logo.png", 392, 80, {}},
        {"ending_logo.png", 392, 80, {}},
        {"title_fire.png", 20, 230, {}, {21, 20, 20, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {0, 10}}}},
        {"mouse_crossed.png", 96, 64, {}},
        {"space_key.png", 96, 28, {}},
        {"story.png", 385, 169, {}},
        {"ending.png", 585, 273, {}},
        {"icon.png", 64, 64, {}},
    };
    static const char* const teki[] = {"PTeki0.png", "PTeki1.png", "PTeki2.png", "PTeki3.png", "PTeki4.png", "PTeki5.png", "PTeki6.png"};
    static const char* const die[] = {"PTekiDie0.png", "PTekiDie1.png", "PTekiDie2.png", "PTekiDie3.png",
                                      "PTekiDie4.png", "PTekiDie5.png", "PTekiDie6.png"};
    // Each yokai kind gets a walking sheet and a dying sheet.
    for (int k = 0; k < 7; ++k) {
        cases.push_back({teki[k], 131, 131, {kWalkers}});
        cases.push_back({die[k], 296, 65, {kDying}});
    }
    static const char* const keys[] = {"key_lit_8.png", "key_lit_6.png", "key_lit_2.png", "key_lit_4.png",
                                       "key_unlit_8.png", "key_unlit_6.png", "key_unlit_2.png", "key_unlit_4.png"};
    // The key pictures are checked for size only.
    for (const char* k : keys)
        cases.push_back({k, 22, 22, {}});
    return cases;
}

TEST(GeneratedSheets, haveTheirSizesAndMasksFitTheirFigures)
{
    for (const SheetCase& sc : sheetCases()) {
        SCOPED_TRACE(sc.file);
        const QImage img = load(sc.file);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), sc.width);
        EXPECT_EQ(img.height(), sc.height);
        // A cell passes when more than a quarter of its pixels are not black. A 16 x 16 cell
        // therefore needs at least 65 lit pixels, since 256 / 4 is 64.
        for (const auto& [c, r] : sc.opaque.cells) {
            const QImage cell = img.copy(c * sc.opaque.pitch, r * sc.opaque.pitch, sc.opaque.cellW, sc.opaque.cellH);
            int lit = 0;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x)
                    lit += (cell.pixel(x, y) & 0xFFFFFFu) != 0;
            EXPECT_GT(lit, cell.width() * cell.height() / 4) << "cell " << c << "," << r << " is nearly black";
        }
        // Every mask pixel must be pure black or pure white, and the picture must be black
        // wherever the mask is white. Each cell must also hold at least one non-black picture
        // pixel.
        for (const MaskedGrid& g : sc.masked)
            for (int r = 0; r < g.rows; ++r)
                for (int c = 0; c < g.cols; ++c) {
                    const int px = c * g.pitch, py = r * g.pitch;
                    const int mx = (c + g.maskColumnShift) * g.pitch, my = (g.maskRowBase + r % g.maskRowCycle) * g.pitch;
                    int figurePixels = 0, failures = 0;
                    for (int y = 0; y < g.cellH; ++y)
                        for (int x = 0; x < g.cellW; ++x) {
                            // Only rows past the bottom are skipped; the columns are expected to
                            // stay inside the sheet.
                            if (py + y >= img.height() || my + y >= img.height())
                                continue; // a cell cut by the sheet's edge
                            const QRgb pic = img.pixel(px + x, py + y) & 0xFFFFFFu;
                            const QRgb mask = img.pixel(mx + x, my + y) & 0xFFFFFFu;
                            const bool maskOk = mask == 0 || mask == 0xFFFFFFu;
                            const bool fits = mask == 0 || pic == 0;
                            figurePixels += pic != 0;
                            // At most three bad pixels are reported per cell so that one broken
                            // cell does not flood the log, but every bad pixel still fails the
                            // test.
                            if ((!maskOk || !fits) && failures++ < 3)
                                ADD_FAILURE() << "cell " << c << "," << r << " pixel " << x << "," << y << " picture "
                                              << std::hex << pic << " mask " << mask;
                        }
                    EXPECT_GT(figurePixels, 0) << "empty cell " << c << "," << r;
                }
    }
}

// Frame 0 of the shaking grave must equal the grave tile's inner 28 x 28 at offset (2, 2), while
// frames 1 to 4, each 33 pixels further along, must differ from it.
TEST(GeneratedSheets, shakingGraveAtRestMatchesTheGraveTile)
{
    // The tick copies the 28 x 28 middle of a shaking frame onto the grave tile; frame 0 must not jump.
    const QImage tomb = load("PTomb.png"), big = load("PtileBig.png");
    ASSERT_FALSE(tomb.isNull());
    ASSERT_FALSE(big.isNull());
    EXPECT_EQ(tomb.copy(2, 2, 28, 28), big.copy(2, 2, 28, 28));
    for (int r = 1; r < 5; ++r)
        EXPECT_NE(tomb.copy(33 * r + 2, 2, 28, 28), big.copy(2, 2, 28, 28)) << "frame " << r << " does not shake";
}

// The editor's first 14 grass tiles must match the game's exactly. Markers 14 and 15 must differ
// from every grass tile, and the editor's fake-grave cell must differ from the game's.
TEST(GeneratedSheets, editorMarkersDifferFromPlainGrass)
{
    const QImage ed = load("ed_Ptile.png"), play = load("Ptile.png");
    ASSERT_FALSE(ed.isNull());
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(ed.copy(17 * k, 0, 16, 16), play.copy(17 * k, 0, 16, 16)) << "grass " << k;
    for (int marker : {14, 15})
        for (int k = 0; k < 14; ++k)
            EXPECT_NE(ed.copy(17 * marker, 0, 16, 16), ed.copy(17 * k, 0, 16, 16));
    const QImage edBig = load("ed_PtileBig.png"), bigPlay = load("PtileBig.png");
    EXPECT_NE(edBig.copy(165, 33, 32, 32), bigPlay.copy(165, 33, 32, 32)) << "the editor marks its fake grave";
}

} // namespace
