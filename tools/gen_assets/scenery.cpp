// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery.h"

#include "palette.h"
#include "tiles.h"

#include <cmath>

namespace art {

// Spreads the colours evenly from y0 to y1. max(1, …) keeps the division finite when the range is
// empty.
void skyBands(Canvas& c, int y0, int y1, const std::vector<QRgb>& colours)
{
    const int n = int(colours.size());
    for (int y = y0; y < y1; ++y) {
        const double t = double(y - y0) / std::max(1, y1 - y0) * (n - 1);
        // The clamp keeps band a valid index. frac is how far y lies towards the next colour.
        const int band = std::min(n - 1, int(t));
        const double frac = t - band;
        for (int x = 0; x < c.width(); ++x) {
            QRgb col = colours[size_t(band)];
            if (band + 1 < n) {
                // ordered dither into the next band over the last third
                static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
                // The switch starts at frac 0.55, where edge is 0 and no threshold is passed, and
                // is complete at frac 1, where edge is 16. For example, frac 0.775 gives edge 8,
                // so the 8 thresholds 0 to 7 switch: half of every 4 x 4 block.
                const double edge = (frac - 0.55) / 0.45 * 16;
                // x & 3 and y & 3 tile the 4 x 4 threshold matrix across the band.
                if (edge > bayer[y & 3][x & 3])
                    col = colours[size_t(band + 1)];
            }
            c.set(x, y, col);
        }
    }
}

void stars(Canvas& c, Rng& rng, int count, int yMax)
{
    for (int i = 0; i < count; ++i) {
        const int x = rng.below(c.width()), y = rng.below(yMax);
        // One star in ten is a white cross with dimmer arms. Kinds 1 to 3 are the brightest single
        // pixels, 4 to 6 middle and 7 to 9 dim.
        const int kind = rng.below(10);
        if (kind == 0) {
            c.set(x, y, pal::white);
            c.set(x - 1, y, pal::stone3);
            c.set(x + 1, y, pal::stone3);
            c.set(x, y - 1, pal::stone3);
            c.set(x, y + 1, pal::stone3);
        } else {
            c.set(x, y, kind < 4 ? pal::stone4 : kind < 7 ? pal::stone3 : pal::stone2);
        }
    }
}

void moon(Canvas& c, int cx, int cy, int r)
{
    // Painted from the outside in, each disc over the last: halo, rim ring, body, the brighter
    // face shifted up-left, then four darker spots.
    c.disc(cx, cy, r + 3, pal::sky3);
    c.ring(cx, cy, r + 1, r + 3, mix(pal::sky3, pal::moon2, 0.25));
    c.disc(cx, cy, r, pal::moon1);
    c.disc(cx - r * 0.15, cy - r * 0.15, r * 0.85, pal::moon0);
    c.disc(cx + r * 0.35, cy + r * 0.2, r * 0.22, pal::moon1);
    c.disc(cx - r * 0.3, cy + r * 0.4, r * 0.14, pal::moon1);
    c.disc(cx + r * 0.1, cy - r * 0.45, r * 0.12, pal::moon1);
    c.disc(cx + r * 0.5, cy - r * 0.1, r * 0.1, pal::moon2);
}

void ridge(Canvas& c, int base, int amplitude, QRgb colour, uint64_t seed, int x0, int x1)
{
    // A negative x1 means the ridge runs to the canvas's right edge.
    if (x1 < 0)
        x1 = c.width();
    Rng rng(seed);
    // Seeded phases give each seed its own fixed skyline.
    const double p1 = rng.unit() * 6, p2 = rng.unit() * 6, p3 = rng.unit() * 6;
    for (int x = x0; x < x1; ++x) {
        // The weights add up to 1, so n stays in [-1, 1].
        const double n = 0.5 * std::sin(x * 0.011 + p1) + 0.3 * std::sin(x * 0.029 + p2) + 0.2 * std::sin(x * 0.07 + p3);
        // n = 1 lifts the top to base − amplitude and n = −1 drops it to base. Everything below
        // the top, down to the canvas bottom, is filled.
        const int top = base - int(std::lround(amplitude * (n + 1) / 2));
        for (int y = top; y < c.height(); ++y)
            c.set(x, y, colour);
    }
}

namespace {

// Each call draws one segment and, while depth lasts, recurses into 2 or 3 children, 3 with a
// one-in-three chance. Children turn by up to ±0.7 radians and are 55 to 75 % as long. Segments of
// depth 3 or more are drawn two pixels wide.
void branch(Canvas& c, double x, double y, double ang, double len, int depth, QRgb colour, Rng& rng)
{
    const double x2 = x + std::cos(ang) * len, y2 = y + std::sin(ang) * len;
    c.line(int(x), int(y), int(x2), int(y2), colour);
    if (depth >= 3)
        c.line(int(x) + 1, int(y), int(x2) + 1, int(y2), colour);
    if (depth == 0)
        return;
    const int kids = 2 + (rng.below(3) == 0);
    for (int i = 0; i < kids; ++i) {
        const double spread = (rng.unit() - 0.5) * 1.4;
        branch(c, x2, y2, ang + spread, len * (0.55 + rng.unit() * 0.2), depth - 1, colour, rng);
    }
}

} // namespace

void bareTree(Canvas& c, int x, int baseY, int height, QRgb colour, uint64_t seed)
{
    Rng rng(seed);
    // The trunk is 5 pixels wide and a third of the height tall, on a 7 x 2 foot.
    c.rect(x - 2, baseY - height / 3, 5, height / 3, colour);
    c.rect(x - 3, baseY - 2, 7, 2, colour);
    // −1.57 radians points straight up, since y grows downward, tilted by at most ±0.15. The
    // random draws come in a fixed order, so one seed always gives one tree.
    branch(c, x, baseY - height / 3, -1.57 + (rng.unit() - 0.5) * 0.3, height * 0.35, 5, colour, rng);
}

void house(Canvas& c, int x, int baseY, int w, int h, QRgb wall, QRgb roof, bool lit, Rng& rng)
{
    c.rect(x, baseY - h, w, h, wall);
    const int roofH = h * 2 / 3 + 2;
    // A trapezoid roof that overhangs the wall by 4 pixels on each side and narrows to 6 pixels at
    // the top. For h = 20, roofH is 15.
    c.polygon({{x - 4.0, double(baseY - h)}, {x + w + 4.0, double(baseY - h)}, {x + w / 2.0 + 3, double(baseY - h - roofH)},
               {x + w / 2.0 - 3, double(baseY - h - roofH)}},
              roof);
    c.rect(x - 4, baseY - h, w + 8, 1, shade(roof, 1.4));
    // There are at most w / 8 windows, 4 x 4 each and 8 pixels apart from x + 3. The loop stops at
    // the first window that would cross the right wall.
    for (int i = 0; i < w / 8; ++i) {
        const int wx = x + 3 + i * 8;
        if (wx + 4 > x + w)
            break;
        // Each window lights with a two-in-three chance. The && skips the draw for unlit houses,
        // so they leave rng untouched.
        const bool on = lit && rng.below(3) != 0;
        c.rect(wx, baseY - h + 4, 4, 4, on ? 0xFFE8B050 : shade(wall, 0.6));
        if (on)
            c.set(wx, baseY - h + 4, 0xFFFFE090);
    }
}

void groundTiles(Canvas& c, int y0, int x0, int x1, bool path)
{
    // Fixed seeds give the same ground every time, with separate streams for path and grass.
    Rng rng(path ? 77 : 78);
    for (int y = y0; y < c.height(); y += 16)
        for (int x = x0; x < x1; x += 16) {
            const Canvas t = path ? pathTile(rng.below(4)) : grassTile(rng.below(14));
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i)
                    if (x + i < x1)
                        c.set(x + i, y + j, t.get(i, j));
        }
}

// Each covered source pixel becomes a factor x factor block. Uncovered pixels leave the
// destination as it was.
void scaled(Canvas& dst, const Canvas& src, int dx, int dy, int factor)
{
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (src.covered(x, y))
                dst.rect(dx + x * factor, dy + y * factor, factor, factor, src.get(x, y));
}

} // namespace art
