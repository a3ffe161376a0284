// SPDX-License-Identifier: GPL-3.0-or-later
// Field tiles: grass, path, graves, tombstones, the warp ring, the shaking grave, and the editor's
// variants with their marker pictures.
#include "catalogue.h"
#include "palette.h"
#include "rng.h"
#include "sheet.h"
#include "tiles.h"

namespace art {
namespace {

constexpr int kTile = 16;
constexpr int kBig = 32;

// The field's grass: one calm moonlit green with tufts in three near shades, so that its own texture
// (at most 1.4 : 1 from its darkest to its brightest shade) never outshouts the edge of the path (2.5 : 1).
constexpr QRgb kGrassHollow = 0xFF2B5A45, kGrassBase = 0xFF2E6048, kGrassBlade = 0xFF316650, kGrassLit = 0xFF346C52;

void grassTexture(Canvas& c, int x0, int y0, int w, int h, Rng& rng)
{
    c.rect(x0, y0, w, h, kGrassBase);
    // a few soft hollows, each a small clump of pixels rather than single specks
    for (int i = 0; i < w * h / 96; ++i) {
        const int x = x0 + rng.below(w - 2), y = y0 + rng.below(h - 1);
        c.rect(x, y, 2 + rng.below(2), 1, kGrassHollow);
        c.set(x + 1, y + 1, kGrassHollow);
    }
}

// A tuft of three to five blades rising from a shadowed foot, lit by the moon on the upper left; (x, y)
// is the top of its middle blade.
void tuft(Canvas& c, int x, int y, Rng& rng)
{
    const int blades = 3 + rng.below(3);
    const int left = x - blades / 2;
    for (int b = 0; b < blades; ++b) {
        const int bx = left + b, tall = 2 + ((b + x) % 2) + (b == blades / 2);
        const int lean = b < blades / 2 ? -1 : b > blades / 2 ? 1 : 0;
        for (int k = 0; k < tall; ++k)
            c.set(bx + (k == tall - 1 ? lean : 0), y + 3 - k, k == tall - 1 && b <= blades / 2 ? kGrassLit : kGrassBlade);
    }
    c.rect(left, y + 4, blades, 1, kGrassHollow);
}

void pathTexture(Canvas& c, int x0, int y0, int w, int h, Rng& rng)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const int r = rng.below(100);
            c.set(x, y, r < 12 ? pal::earth0 : r < 84 ? pal::earth1 : r < 99 ? pal::earth2 : pal::earth3);
        }
}

void pebble(Canvas& c, int x, int y, bool big)
{
    c.set(x, y, pal::earth4);
    c.set(x + 1, y, pal::earth3);
    c.set(x, y + 1, pal::earth0);
    c.set(x + 1, y + 1, pal::earth0);
    if (big) {
        c.set(x - 1, y, pal::earth3);
        c.set(x, y - 1, pal::stone2);
        c.set(x - 1, y + 1, pal::earth0);
    }
}

} // namespace

Canvas grassTile(int variant)
{
    Rng rng(1000 + uint64_t(variant));
    Canvas c(kTile, kTile);
    grassTexture(c, 0, 0, kTile, kTile, rng);
    const int tufts = 2 + variant % 2;
    for (int i = 0; i < tufts; ++i)
        tuft(c, 3 + rng.below(10), rng.below(11), rng);
    if (variant == 5 || variant == 11) { // a few pale night flowers
        const int fx = 3 + rng.below(10), fy = 3 + rng.below(10);
        c.set(fx, fy, 0xFFC8D0F0);
        c.set(fx + 1, fy, 0xFF8890C0);
        c.set(fx, fy + 1, kGrassHollow);
    }
    if (variant == 8) {
        const int fx = 4 + rng.below(8), fy = 4 + rng.below(8);
        c.set(fx, fy, 0xFFE0E0A0);
        c.set(fx + 3, fy + 2, 0xFFB0B8E0);
    }
    return c;
}

Canvas pathTile(int variant)
{
    Rng rng(2000 + uint64_t(variant));
    Canvas c(kTile, kTile);
    pathTexture(c, 0, 0, kTile, kTile, rng);
    const int stones = variant == 0 ? 0 : variant == 3 ? 2 : 1;
    for (int i = 0; i < stones; ++i)
        pebble(c, 2 + rng.below(12), 2 + rng.below(12), variant == 3 && i == 0);
    if (variant == 2) { // a faint crack in the dry earth
        int x = 3 + rng.below(4), y = 4;
        for (int i = 0; i < 7; ++i) {
            c.set(x, y, pal::earth0);
            x += rng.below(2);
            ++y;
        }
    }
    return c;
}

namespace {

void grassBase(Canvas& c, uint64_t seed)
{
    Rng rng(seed);
    grassTexture(c, 0, 0, c.width(), c.height(), rng);
    for (int i = 0; i < 6; ++i)
        tuft(c, 3 + rng.below(26), rng.below(27), rng);
}

// The grave stone standing on its mound; dx, dy shake the stone alone, so the shaking frames keep the
// ground still around it.
void graveStone(Canvas& c, int dx, int dy)
{
    // mound of fresh dark earth
    c.ellipse(16, 25, 14, 6, pal::earth1);
    c.ellipse(15, 24, 12, 4.5, pal::earth2);
    c.ellipse(13, 23, 6, 2, pal::earth3);
    for (int x = 4; x < 28; x += 3)
        c.set(x, 28 + (x % 2), pal::earth0);

    const int sx = 10 + dx, sy = 3 + dy;
    // pedestal
    c.rect(sx - 3, sy + 19, 18, 4, pal::stone1);
    c.rect(sx - 3, sy + 19, 18, 1, pal::stone3);
    c.rect(sx - 3, sy + 22, 18, 1, pal::stone0);
    c.rect(sx - 1, sy + 16, 14, 3, pal::stone2);
    c.rect(sx - 1, sy + 16, 14, 1, pal::stone3);
    // pillar with a peaked top
    c.rect(sx, sy + 2, 12, 14, pal::stone2);
    c.rect(sx + 1, sy + 1, 10, 1, pal::stone2);
    c.rect(sx + 3, sy, 6, 1, pal::stone3);
    c.rect(sx, sy + 2, 2, 14, pal::stone3);
    c.rect(sx + 1, sy + 1, 2, 1, pal::stone4);
    c.rect(sx + 10, sy + 2, 2, 14, pal::stone1);
    // carved name: a column of strokes
    for (int i = 0; i < 4; ++i) {
        c.rect(sx + 5, sy + 4 + 3 * i, 3, 1, pal::stone0);
        c.set(sx + 6, sy + 5 + 3 * i, pal::stone0);
    }
    // outline
    for (int y = sy + 2; y < sy + 16; ++y) {
        c.set(sx - 1, y, pal::outline);
        c.set(sx + 12, y, pal::outline);
    }
    c.set(sx, sy + 1, pal::outline);
    c.set(sx + 11, sy + 1, pal::outline);
    c.rect(sx + 1, sy, 2, 1, pal::outline);
    c.rect(sx + 9, sy, 2, 1, pal::outline);
    c.rect(sx + 3, sy - 1, 6, 1, pal::outline);
    c.rect(sx - 4, sy + 19, 1, 4, pal::outline);
    c.rect(sx + 15, sy + 19, 1, 4, pal::outline);
    c.rect(sx - 3, sy + 23, 18, 1, pal::outline);
    // offerings: a wooden tablet leaning on the right
    c.line(sx + 16, sy + 4, sx + 17, sy + 19, pal::wood1);
    c.line(sx + 17, sy + 4, sx + 18, sy + 19, pal::wood2);
    c.set(sx + 16, sy + 3, pal::wood2);
}

} // namespace

Canvas graveFigure()
{
    Canvas c(kBig, kBig);
    graveStone(c, 0, 0);
    return c;
}

Canvas graveTile(int shake)
{
    // Frames 1-2 are a light tremble with a faint violet light in the cracking mound; frames 3-4 a hard
    // jolt of two pixels, earth and dust thrown up and the soul's light bright, as the grave is about to open.
    static const int offsets[5][2] = {{0, 0}, {-1, 0}, {1, -1}, {-2, -1}, {2, -2}};
    Canvas c(kBig, kBig);
    grassBase(c, 3000);
    const int level = shake == 0 ? 0 : shake <= 2 ? 1 : 2;
    if (level > 0) {
        // the light of the soul within, seen through the mound's cracks
        c.ellipse(16, 25, 14.5, 6.5, level == 1 ? pal::soul1 : pal::soul2);
    }
    graveStone(c, offsets[shake][0], offsets[shake][1]);
    if (level > 0) {
        Rng rng(3100 + uint64_t(shake));
        const QRgb crack = level == 1 ? pal::soul3 : pal::soul4;
        for (int i = 0; i < 3 + 2 * level; ++i) { // glowing cracks running out from the pedestal
            const int x = 5 + rng.below(22), y = 24 + rng.below(5);
            c.set(x, y, crack);
            c.set(x + 1 - 2 * rng.below(2), y + 1, level == 1 ? pal::soul2 : pal::soul3);
        }
        // the stone's edge takes the light: violet from the first tremble, a bright rim when it jolts
        c.recolour({{pal::outline, level == 1 ? pal::soul2 : pal::soul3}});
        const int clods = level == 1 ? 4 : 10;
        for (int i = 0; i < clods; ++i) // loose earth jumps off the trembling mound
            c.set(3 + rng.below(26), 15 + rng.below(10) - 5 * (level - 1), pal::earth4);
        if (level == 2) {
            for (int i = 0; i < 8; ++i) // dust puffs at the stone's feet
                c.set(2 + rng.below(28), 19 + rng.below(5), i % 2 ? pal::smoke1 : pal::smoke2);
            for (int i = 0; i < 3; ++i) // sparks of the soul rising
                c.set(6 + rng.below(20), 3 + rng.below(10), pal::soul3);
        }
    }
    return c;
}

Canvas tombstoneTile(int variant, bool ground)
{
    // Every variant is plainly stone: grey, outlined, lit from the moon on the upper left, with a dark
    // shadow on the grass, so a square with one reads as "stone" at a glance and never as a clump of grass.
    Canvas c(kBig, kBig);
    if (ground)
        grassBase(c, 3200 + uint64_t(variant));
    Rng rng(3300 + uint64_t(variant));
    auto shadow = [&](double cx, double cy, double rx) {
        if (ground)
            c.ellipse(cx + 1, cy, rx, 2.2, pal::grass0);
    };
    auto boulder = [&](double cx, double cy, double rx, double ry) {
        c.ellipse(cx + 1, cy + 1, rx + 0.5, ry + 0.5, pal::outline);
        c.ellipse(cx, cy, rx, ry, pal::stone1);
        c.ellipse(cx - 1, cy - 1, rx - 1, ry - 1, pal::stone2);
        c.ellipse(cx - rx / 3, cy - ry / 2, rx / 3, ry / 4, pal::stone3);
        c.set(int(cx - rx / 2), int(cy - ry / 2), pal::stone4);
    };
    // An upright slab with a rounded top: lit left edge, shaded right edge, outlined.
    auto slab = [&](int x, int top, int w, int bottom) {
        c.rect(x - 1, top + 1, w + 2, bottom - top, pal::outline);
        c.rect(x + 1, top - 1, w - 2, 1, pal::outline);
        c.set(x, top, pal::outline);
        c.set(x + w - 1, top, pal::outline);
        c.rect(x + 1, top, w - 2, 1, pal::stone3);
        c.rect(x, top + 1, w, bottom - top - 1, pal::stone2);
        c.rect(x, top + 1, 2, bottom - top - 1, pal::stone3);
        c.set(x + 1, top + 1, pal::stone4);
        c.rect(x + w - 2, top + 2, 2, bottom - top - 3, pal::stone1);
        c.rect(x, bottom - 1, w, 1, pal::stone1);
    };
    auto moss = [&](int x0, int y0, int w, int h, int n) {
        for (int i = 0; i < n; ++i)
            c.set(x0 + rng.below(w), y0 + rng.below(h), 0xFF3E6A48);
    };
    switch (variant) {
    case 0: // a tall standing stone, cracked
        shadow(16, 28, 10);
        slab(10, 4, 12, 28);
        c.line(15, 8, 17, 14, pal::stone0);
        c.line(17, 14, 16, 18, pal::stone0);
        moss(11, 20, 9, 6, 5);
        break;
    case 1: // two old markers side by side, one taller
        shadow(9, 28, 7);
        shadow(23, 29, 7);
        slab(4, 10, 9, 28);
        slab(18, 6, 10, 29);
        for (int i = 0; i < 3; ++i) // a carved name on the taller one
            c.rect(22, 10 + 4 * i, 3, 1, pal::stone0);
        moss(5, 22, 7, 5, 3);
        break;
    case 2: // a big rounded stone
        shadow(16, 28, 12);
        boulder(16, 19, 11, 9);
        for (int i = 0; i < 6; ++i)
        {
            const int mx = 8 + rng.below(14), my = 12 + rng.below(12);
            if ((mx - 16) * (mx - 16) * 81 + (my - 19) * (my - 19) * 121 < 81 * 121 * 3 / 4)
                c.set(mx, my, 0xFF3E6A48); // moss
        }
        break;
    case 3: // a pile of stones
        shadow(16, 28, 13);
        boulder(10, 22, 7, 5);
        boulder(22, 23, 6, 5);
        boulder(16, 13, 6, 5);
        break;
    default: // an old weathered stone, leaning, its name worn away
        shadow(16, 29, 12);
        boulder(16, 18, 10, 11);
        c.rect(13, 11, 4, 1, pal::stone0);
        c.rect(13, 15, 4, 1, pal::stone0);
        c.rect(14, 19, 3, 1, pal::stone0);
        c.line(20, 10, 22, 16, pal::stone1);
        moss(9, 22, 13, 5, 6);
        break;
    }
    return c;
}

Canvas warpTile()
{
    Canvas c(kBig, kBig);
    Rng rng(3400);
    pathTexture(c, 0, 0, kBig, kBig, rng);
    c.ring(16, 16, 10, 14.5, pal::warp0);
    c.ring(16, 16, 11, 13.5, pal::warp1);
    c.ring(16, 16, 12, 12.9, pal::warp2);
    c.disc(16, 16, 9, pal::sky0);
    c.disc(16, 16, 6, 0xFF06201C);
    // runes around the ring, glowing
    for (int i = 0; i < 8; ++i) {
        static const int p[8][2] = {{16, 3}, {25, 7}, {29, 16}, {25, 25}, {16, 29}, {7, 25}, {3, 16}, {7, 7}};
        c.set(p[i][0], p[i][1], pal::warp3);
        c.set(p[i][0] - 1 + (i % 2), p[i][1] - 1 + ((i / 2) % 2), pal::warp4);
    }
    c.set(16, 16, pal::warp2);
    c.set(15, 15, pal::warp1);
    return c;
}

namespace {

QImage tileStrip(int width, bool editor)
{
    Sheet s(width, kTile);
    for (int k = 0; k < 14; ++k)
        s.opaque(grassTile(k), 17 * k, 0);
    if (editor) {
        Canvas hidden = grassTile(3);
        hidden.disc(8, 8, 2.6, pal::red2);
        hidden.set(7, 7, pal::red4);
        s.opaque(hidden, 17 * 14, 0);
        Canvas beast = grassTile(6);
        for (int i = 3; i <= 12; ++i) {
            beast.set(i, i, pal::red3);
            beast.set(i + 1, i, pal::red2);
            beast.set(15 - i, i, pal::red3);
            beast.set(16 - i, i, pal::red2);
        }
        s.opaque(beast, 17 * 15, 0);
    } else {
        s.opaque(grassTile(0), 17 * 14, 0); // cut to twelve pixels by the sheet's edge, never drawn from
    }
    return s.image();
}

QImage pathStrip()
{
    Sheet s(250, kTile);
    for (int k = 0; k < 4; ++k)
        s.opaque(pathTile(k), 17 * k, 0);
    return s.image();
}

QImage bigTiles(bool editor)
{
    Sheet s(200, 100);
    s.opaque(graveTile(0), 0, 0);
    for (int k = 0; k < 5; ++k)
        s.opaque(tombstoneTile(k), 33 * k, 33);
    Canvas fake = graveTile(0);
    if (editor) { // yellow corner marks tell the editor's user that nothing rises here
        for (int i = 0; i < 5; ++i) {
            fake.set(1 + i, 1, pal::yellow);
            fake.set(1, 1 + i, pal::yellow);
            fake.set(30 - i, 1, pal::yellow);
            fake.set(30, 1 + i, pal::yellow);
            fake.set(1 + i, 30, pal::yellow);
            fake.set(1, 30 - i, pal::yellow);
            fake.set(30 - i, 30, pal::yellow);
            fake.set(30, 30 - i, pal::yellow);
        }
        fake.line(12, 7, 19, 14, pal::yellow);
        fake.line(19, 7, 12, 14, pal::yellow);
    }
    s.opaque(fake, 165, 33);
    s.opaque(warpTile(), 0, 66);
    return s.image();
}

QImage shakingGrave()
{
    Sheet s(206, 32);
    for (int r = 0; r < 5; ++r)
        s.opaque(graveTile(r), 33 * r, 0);
    return s.image();
}

} // namespace

void addTilePictures(Pictures& out)
{
    out.push_back({"Ptile.png", [] { return tileStrip(250, false); }});
    out.push_back({"PtileB.png", pathStrip});
    out.push_back({"PtileBig.png", [] { return bigTiles(false); }});
    out.push_back({"PTomb.png", shakingGrave});
    out.push_back({"ed_Ptile.png", [] { return tileStrip(271, true); }});
    out.push_back({"ed_PtileB.png", pathStrip});
    out.push_back({"ed_PtileBig.png", [] { return bigTiles(true); }});
}

} // namespace art
