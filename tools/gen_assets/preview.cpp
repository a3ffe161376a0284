// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview.h"

#include "rng.h"

namespace art {
namespace {

// Pixels past the right or bottom edge of either image are skipped. rop 0 copies the source, rop 1
// ANDs it into the destination with alpha forced opaque, and any other rop ORs it in.
void copy(QImage& dst, const QImage& src, int sx, int sy, int w, int h, int dx, int dy, int rop)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (sx + x >= src.width() || sy + y >= src.height() || dx + x >= dst.width() || dy + y >= dst.height())
                continue;
            const QRgb s = src.pixel(sx + x, sy + y);
            const QRgb d = dst.pixel(dx + x, dy + y);
            dst.setPixel(dx + x, dy + y, rop == 0 ? s : rop == 1 ? (s & d) | 0xFF000000u : (s | d));
        }
}

// The mask's AND must come first: the OR can only add bits, so it needs the figure's area already
// cleared to show the picture's true colours.
void sprite(QImage& dst, const QImage& sheet, int px, int py, int mx, int my, int w, int dx, int dy)
{
    copy(dst, sheet, mx, my, w, w, dx, dy, 1);
    copy(dst, sheet, px, py, w, w, dx, dy, 2);
}

// 30 x 23 cells; '.' path, '#' grass, 'G' grave, 'T' tombstone, 'W' warp (anchors; fillers are implied)
const char* const kMap[23] = {
    "##############################",
    "#............................#",
    "#.G...T...##....G.....T......#",
    "#..............##............#",
    "#....##...W..........##..T...#",
    "#....##..............##......#",
    "#.T.........G...T............#",
    "#.............##.......G.....#",
    "#..##...T.....##.............#",
    "#..##.............W.....##...#",
    "#.......G.....T.........##...#",
    "#............................#",
    "#...T....##.......G....T.....#",
    "#........##..................#",
    "#.G..........T......##....G..#",
    "#...................##.......#",
    "#......T....G.............T..#",
    "#.......................##...#",
    "#..##....T.......T......##...#",
    "#..##..........G.............#",
    "#.........##........T.....G..#",
    "#............................#",
    "##############################",
};

} // namespace

// at() throws when a named sheet is missing, so every sheet named below must be in the map.
QImage fieldPreview(const std::map<QString, QImage>& s)
{
    auto sheet = [&](const char* n) { return s.at(QString::fromLatin1(n)); };
    // One pixel wider and taller than 30 × 16 = 480 and 23 × 16 = 368.
    QImage f(481, 369, QImage::Format_RGB32);
    f.fill(0xFF000000u);
    // A fixed seed picks the same tile variants every run. The draws happen in row order, so
    // editing the map reshuffles every later choice.
    Rng rng(42);
    // Each row has 31 slots, room for 30 cells plus a terminator.
    char cell[23][31] = {};
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 30; ++x)
            cell[y][x] = kMap[y][x];
    const QImage tile = sheet("Ptile.png"), path = sheet("PtileB.png"), big = sheet("PtileBig.png");
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 30; ++x) {
            const char c = cell[y][x];
            // Sheet frames sit 17 pixels apart: a 16-pixel tile and a 1-pixel gap. Grass picks
            // among 14 variants and path among 4.
            if (c == '#')
                copy(f, tile, 17 * rng.below(14), 0, 16, 16, 16 * x, 16 * y, 0);
            else
                copy(f, path, 17 * rng.below(4), 0, 16, 16, 16 * x, 16 * y, 0);
        }
    // A second pass, so the 32 x 32 objects lie over the finished ground. Each covers its anchor
    // cell and the cells to its right and below.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 30; ++x) {
            const char c = cell[y][x];
            if (c == 'G')
                copy(f, big, 0, 0, 32, 32, 16 * x, 16 * y, 0);
            else if (c == 'T')
                copy(f, big, 33 * rng.below(5), 33, 32, 32, 16 * x, 16 * y, 0);
            else if (c == 'W')
                copy(f, big, 0, 66, 32, 32, 16 * x, 16 * y, 0);
        }
    const QImage hero = sheet("PChara.png");
    // The first hero takes its picture from column 2, row 0 and its mask from row 4, at cell (5,
    // 11). The second takes column 1, row 3, with its mask from row 5, at cell (20, 15).
    sprite(f, hero, 33 * 2, 0, 33 * 2, 33 * 4, 31, 16 * 5, 16 * 11);
    sprite(f, hero, 33 * 1, 33 * 3, 33 * 1, 33 * 5, 31, 16 * 20, 16 * 15);
    for (int k = 0; k < 7; ++k) {
        const QImage teki = sheet(qPrintable(QStringLiteral("PTeki%1.png").arg(k)));
        const int dir = k % 4;
        // Enemy k uses column k % 4 and row k % 2, with its mask two rows lower. Enemies stand at
        // x cells 3, 7, …, 27 and alternate between rows 13 and 3. Each enemy's dying frame is
        // column k + 1, masked from row 1, and all of them sit on row 17.
        sprite(f, teki, 33 * dir, 33 * (k % 2), 33 * dir, 33 * (2 + k % 2), 31, 16 * (3 + k * 4), 16 * (k % 2 ? 3 : 13));
        const QImage die = sheet(qPrintable(QStringLiteral("PTekiDie%1.png").arg(k)));
        sprite(f, die, 33 * (k + 1), 0, 33 * (k + 1), 33, 31, 16 * (3 + k * 4), 16 * 17);
    }
    const QImage fire = sheet("Pfire.png"), ball = sheet("Pball.png"), smoke = sheet("PHito.png");
    // Small sprites are 20 pixels on a 21-pixel grid, with the picture in column 0 and its mask in
    // column 1 of the same row. The +5 offset roughly centres them on the 32-pixel square anchored
    // there.
    sprite(f, fire, 0, 21 * 3, 21, 21 * 3, 20, 16 * 9 + 5, 16 * 11 + 5);
    sprite(f, ball, 0, 21 * 5, 21, 21 * 5, 20, 16 * 16 + 5, 16 * 1 + 5);
    sprite(f, smoke, 0, 21 * 3, 21, 21 * 3, 20, 16 * 11 + 5, 16 * 9 + 5);
    // Column 3 is the blessed coin and column 9 its cursed twin, as the item sheet places kind k
    // at 33 × k.
    copy(f, sheet("Pitem.png"), 33 * 3, 0, 31, 31, 16 * 26, 16 * 11, 0);
    copy(f, sheet("Pitem.png"), 33 * 9, 0, 31, 31, 16 * 22, 16 * 21, 0);
    // a blast: centre at (13, 19) with two pieces each way
    const QImage blast = sheet("PSmoke.png");
    // Upward and leftward arms get pieces at distances 1 to 3. Rightward and downward start at 2,
    // because distance 1 on those sides lies under the 32 x 32 centre drawn after the loop.
    for (int i = 1; i <= 3; ++i) {
        copy(f, blast, 17, 0, 31, 16, 16 * 13, 16 * (19 - i), 0);
        copy(f, blast, 0, 0, 16, 31, 16 * (13 - i), 16 * 19, 0);
        if (i > 1) {
            copy(f, blast, 0, 0, 16, 31, 16 * (13 + i), 16 * 19, 0);
            copy(f, blast, 17, 0, 31, 16, 16 * 13, 16 * (19 + i), 0);
        }
    }
    copy(f, blast, 51, 0, 32, 32, 16 * 13, 16 * 19, 0);
    // The tomb frame is cropped by 2 pixels on each side to 28 x 28 and placed 2 pixels into its
    // cell.
    copy(f, sheet("PTomb.png"), 33 * 2 + 2, 2, 28, 28, 16 * 8 + 2, 16 * 10 + 2, 0);
    copy(f, sheet("PmyORG.png"), 0, 33, 32, 32, 16 * 25, 16 * 3, 0);
    return f;
}

} // namespace art
