// SPDX-License-Identifier: GPL-3.0-or-later
// The key guide's pictures: number-pad keys lit and unlit, the crossed-out mouse, the space bar.
#include "catalogue.h"
#include "palette.h"
#include "sheet.h"

#include <cmath>
#include <map>
#include <string>

namespace art {
namespace {

// A 5 x 7 pixel font for the few characters the key caps need.
const std::map<char, PixelMap>& glyphs()
{
    // Built once, on the first call, and shared by every later call. Each glyph is seven rows of
    // five characters, and only '#' marks a lit pixel.
    static const std::map<char, PixelMap> g{
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    };
    return g;
}

void text(Canvas& c, int x, int y, const char* s, QRgb colour)
{
    // The pen moves 6 pixels per character, 5 for the glyph and 1 for the gap, so "SPACE" drawn at
    // x = 34 ends at x = 62. A character missing from the map still moves the pen, which leaves a
    // blank cell.
    for (; *s; ++s, x += 6) {
        const auto it = glyphs().find(*s);
        if (it == glyphs().end())
            continue;
        // Only '#' is given a colour in the palette passed here.
        c.map(x, y, it->second, Palette{{'#', colour}});
    }
}

// A key cap seen from above: a rim, a face, light from the upper left.
void keyCap(Canvas& c, int x, int y, int w, int h, bool lit)
{
    // A lit key uses warm golds and an unlit one uses grey-blues. Both keep the same four roles:
    // rim, side, face and the face's lit edge.
    const QRgb rim = lit ? 0xFF6A4A10 : 0xFF30343E, side = lit ? 0xFFB08020 : 0xFF50566A,
               face = lit ? 0xFFFFD040 : 0xFF8A92A8, faceL = lit ? 0xFFFFF0A0 : 0xFFB0B8CC;
    c.rect(x, y, w, h, rim);
    c.rect(x + 1, y + 1, w - 2, h - 2, side);
    // The face starts one row down and stops 4 rows short of the bottom, so the side shows below
    // it as the cap's front edge. For a 20-high cap at y = 1, the face fills rows 2 to 16, the
    // side rows 17 to 19 and the rim row 20.
    c.rect(x + 2, y + 1, w - 4, h - 5, face);
    c.rect(x + 2, y + 1, w - 4, 1, faceL);
    c.rect(x + 2, y + 1, 1, h - 5, faceL);
    // Blacking the four rim corners rounds the cap.
    c.set(x, y, pal::black);
    c.set(x + w - 1, y, pal::black);
    c.set(x, y + h - 1, pal::black);
    c.set(x + w - 1, y + h - 1, pal::black);
}

QImage keyPicture(char digit, bool lit)
{
    Canvas c(22, 22);
    c.fill(pal::black);
    if (lit) { // a glow around the pressed key
        // The two overlapping rectangles leave only the four corner pixels black, which gives the
        // glow cut corners.
        c.rect(0, 1, 22, 20, 0xFF3A2A08);
        c.rect(1, 0, 20, 22, 0xFF3A2A08);
    }
    keyCap(c, 1, 1, 20, 20, lit);
    // The glyph covers x 8 to 12 and y 5 to 11, close to the centre of the 20 x 20 cap at (1, 1).
    text(c, 8, 5, std::string(1, digit).c_str(), lit ? 0xFF3A1A00 : 0xFF2A2E3A);
    Sheet s(22, 22);
    s.opaque(c, 0, 0);
    return s.image();
}

QImage crossedMouse()
{
    Canvas c(96, 64);
    c.fill(pal::black);
    // the mouse body with its cable
    c.ellipse(48, 36, 17, 22, 0xFF30343E);
    c.ellipse(48, 36, 16, 21, 0xFFB0B8CC);
    c.ellipse(45, 33, 12, 17, 0xFFD8DEEA);
    c.rect(47, 14, 2, 16, 0xFF50566A);
    c.rect(32, 27, 32, 2, 0xFF50566A);
    // The cable rises 12 pixels above the body, from y 13 up to y 2, wobbling up to 4 pixels
    // either side of x = 48.
    for (int i = 0; i < 12; ++i)
        c.set(48 + int(4 * std::sin(i * 0.8)), 13 - i, 0xFF8A92A8);
    // the no: a red ring and bar
    c.ring(48, 32, 27, 31, pal::red2);
    c.ring(48, 32, 28, 29.5, pal::red3);
    // This draws a 5-pixel-wide diagonal from (29, 13) to (67, 51). For odd t the middle pixel is
    // the lighter red, and negative odd t counts too, because t % 2 is then -1, which is true.
    for (int t = -19; t <= 19; ++t)
        for (int k = -2; k <= 2; ++k)
            c.set(48 + t + k, 32 + t, t % 2 && k == 0 ? pal::red3 : pal::red2);
    Sheet s(96, 64);
    s.opaque(c, 0, 0);
    return s.image();
}

QImage spaceKey()
{
    Canvas c(96, 28);
    c.fill(pal::black);
    // The 94 x 26 cap at (1, 1) leaves a one-pixel black border on the 96 x 28 canvas.
    keyCap(c, 1, 1, 94, 26, false);
    text(c, 34, 7, "SPACE", 0xFF2A2E3A);
    Sheet s(96, 28);
    s.opaque(c, 0, 0);
    return s.image();
}

} // namespace

void addKeyPictures(Pictures& out)
{
    // Each lambda captures d by value, so each deferred maker draws its own digit when it is
    // called later. Each digit gives one lit and one unlit entry.
    for (char d : {'8', '6', '2', '4'}) {
        out.push_back({QStringLiteral("key_lit_%1.png").arg(d), [d] { return keyPicture(d, true); }});
        out.push_back({QStringLiteral("key_unlit_%1.png").arg(d), [d] { return keyPicture(d, false); }});
    }
    out.push_back({"mouse_crossed.png", crossedMouse});
    out.push_back({"space_key.png", spaceKey});
}

} // namespace art
