// SPDX-License-Identifier: GPL-3.0-or-later
// The seven yokai: each has its own colour family and outline shape so that the player tells them apart
// at a glance, even at one pixel per pixel.
#include "yokai.h"

#include "catalogue.h"
#include "moonlight.h"
#include "palette.h"
#include "sheet.h"
#include "tiles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {
namespace {

enum class View { Back, Side, Front };

using Pts = std::vector<std::pair<double, double>>;

// ﾉｯﾍﾟﾗ: a long-haired woman in a ghost's pale kimono whose face is a blank, smooth egg.
void noppera(Canvas& c, View v, int frame)
{
    // the pale burial kimono of a ghost keeps her apart from the hero's dark cape at a glance
    const QRgb hair = 0xFF2C2E4A, face = 0xFFF8F0E8, faceShade = 0xFFD8C8C4, kimono = 0xFFB4BACE,
               kimonoDark = 0xFF7A829E, obi = 0xFF4A3468, collar = 0xFF5A6080;
    const int step = frame == 0 ? 1 : -1;
    if (v == View::Front) {
        c.polygon({{10, 16}, {21, 16}, {25, 28}, {6, 28}}, kimono);
        c.polygon({{18, 16}, {21, 16}, {25, 28}, {20, 28}}, kimonoDark);
        c.line(12, 16, 15, 20, collar);
        c.line(19, 16, 16, 20, collar);
        c.rect(8, 21, 15, 2, obi);
        c.ellipse(15.5, 9, 7.5, 8, hair);
        c.rect(8, 9, 3, 10, hair);
        c.rect(21, 9, 3, 10, hair);
        c.ellipse(15.5, 10.5, 5, 6.2, face);
        c.ellipse(17.5, 12, 2.5, 4, faceShade);
        c.ellipse(15.5, 10.5, 4, 5.6, face);
        c.set(13, 7, pal::white);
        c.ellipse(9, 19 + step * 0.5, 2, 1.6, face);
        c.ellipse(22, 19 - step * 0.5, 2, 1.6, face);
        c.rect(11, 28, 3, 1 + frame, face);
        c.rect(18, 28, 3, 2 - frame, face);
    } else if (v == View::Back) {
        c.polygon({{10, 16}, {21, 16}, {25, 28}, {6, 28}}, kimono);
        c.polygon({{18, 16}, {21, 16}, {25, 28}, {20, 28}}, kimonoDark);
        c.ellipse(15.5, 9, 7.5, 8.5, hair);
        c.rect(9, 9, 13, 11, hair);
        for (int i = 0; i < 4; ++i) // moonlight on the long hair
            c.line(11 + 3 * i, 3 + (i % 2), 11 + 3 * i - 1 + (i / 2), 17, 0xFF5A6290);
        c.rect(10, 21, 11, 3, obi);
        c.rect(13, 20, 5, 5, 0xFF6A4C8C);
        c.rect(11, 28, 3, 1 + frame, face);
        c.rect(18, 28, 3, 2 - frame, face);
    } else {
        c.polygon({{11, 16}, {19, 16}, {22, 28}, {8, 28}}, kimono);
        c.polygon({{11, 16}, {14, 16}, {13, 28}, {8, 28}}, kimonoDark);
        c.ellipse(13.5, 9, 6.5, 8, hair);
        c.rect(8, 9, 5, 11, hair);
        c.ellipse(17.5, 10.5, 4, 6, face);
        c.ellipse(19, 12, 2, 4, faceShade);
        c.ellipse(17.5, 10.5, 3, 5.5, face);
        c.rect(11, 21, 10, 2, obi);
        c.ellipse(21.5, 19, 2, 1.6, face);
        c.rect(frame ? 10 : 13, 28, 3, 2, face);
        c.rect(frame ? 17 : 15, 28, 3, 1, face);
    }
}

// ｶｯﾊﾟ: green, a beak, a shell, and the water dish on its head.
void kappa(Canvas& c, View v, int frame)
{
    // a yellow-green apart from the field's blue-green grass, which it crosses on beast paths
    const QRgb g = 0xFF6CBC40, gd = 0xFF428430, gl = 0xFFA8E070, belly = 0xFFB4D07A, beak = pal::gold2,
               shell = 0xFF6E5430, shellL = 0xFF957446, dish = 0xFFD8ECF0, dishD = 0xFF90B4C0, hair = 0xFF16382C;
    const int a = frame == 0 ? 1 : -1;
    auto legs = [&](int cx) {
        c.rect(cx - 5, 25, 3, 3 + (a > 0), g);
        c.rect(cx + 2, 25, 3, 3 + (a < 0), g);
        c.rect(cx - 6, 27 + (a > 0), 4, 1, gd);
        c.rect(cx + 2, 27 + (a < 0), 4, 1, gd);
    };
    if (v == View::Front) {
        legs(16);
        c.ellipse(15.5, 19.5, 8, 7.5, g);
        c.ellipse(15.5, 21, 5, 5, belly);
        c.ellipse(6.5, 18 + a, 2, 3, g);
        c.ellipse(24.5, 18 - a, 2, 3, g);
        c.ellipse(15.5, 10, 7, 6.5, g);
        c.ellipse(13, 8, 2, 2, gl);
        c.ellipse(15.5, 5, 6.5, 2.6, hair);
        c.ellipse(15.5, 4.5, 4.8, 1.9, dish);
        c.rect(13, 4, 5, 1, dishD);
        c.rect(11, 9, 3, 3, pal::white);
        c.rect(18, 9, 3, 3, pal::white);
        c.rect(12, 10, 2, 2, pal::black);
        c.rect(18, 10, 2, 2, pal::black);
        c.polygon({{12.5, 13}, {18.5, 13}, {15.5, 17}}, beak);
        c.rect(13, 13, 5, 1, pal::gold3);
    } else if (v == View::Back) {
        legs(16);
        c.ellipse(15.5, 19.5, 8, 7.5, g);
        c.ellipse(6.5, 18 + a, 2, 3, g);
        c.ellipse(24.5, 18 - a, 2, 3, g);
        c.ellipse(15.5, 10, 7, 6.5, g);
        c.ellipse(15.5, 19.5, 8, 7, shell);
        c.ellipse(15.5, 19.5, 6, 5, shellL);
        c.line(15, 14, 15, 25, shell);
        c.line(16, 14, 16, 25, shell);
        c.line(10, 19, 21, 19, shell);
        c.ellipse(15.5, 5, 6.5, 2.6, hair);
        c.ellipse(15.5, 4.5, 4.8, 1.9, dish);
    } else {
        c.rect(frame ? 11 : 14, 25, 3, 4, g);
        c.rect(frame ? 17 : 15, 25, 3, 3, gd);
        c.rect(frame ? 11 : 14, 28, 5, 1, gd);
        c.ellipse(14.5, 19.5, 7, 7.5, g);
        c.ellipse(17, 21, 3.5, 5, belly);
        c.ellipse(9.5, 19, 5, 7.5, shell);
        c.ellipse(9.5, 19, 3.5, 6, shellL);
        c.ellipse(16 + a, 18, 2, 3, gd);
        c.ellipse(16, 10, 6.5, 6, g);
        c.polygon({{20, 10}, {26, 12}, {20, 14}}, beak);
        c.rect(17, 8, 3, 3, pal::white);
        c.rect(18, 9, 2, 2, pal::black);
        c.ellipse(15, 5, 6, 2.6, hair);
        c.ellipse(15, 4.5, 4.5, 1.8, dish);
    }
}

// ｶﾗｶｻ: a one-eyed paper umbrella hopping on its single leg, tongue out.
void karakasa(Canvas& c, View v, int frame)
{
    const QRgb paper = 0xFFB0407C, paperL = 0xFFD870A4, paperD = 0xFF6C1E50, rib = 0xFF3C0C2C, leg = pal::skin1,
               geta = pal::wood2, tongue = pal::red3;
    const int up = frame == 0 ? -2 : 0; // the hop
    const int legTop = 20 + up, legLen = frame == 0 ? 7 : 5;
    auto footAndLeg = [&](int cx) {
        c.rect(cx, legTop, 2, legLen, leg);
        if (frame == 1) { // knee bent as it lands
            c.set(cx + 2, legTop + 2, leg);
            c.set(cx - 1, legTop + 3, leg);
        }
        c.rect(cx - 3, legTop + legLen, 8, 2, geta);
        c.rect(cx - 2, legTop + legLen + 2, 1, 1, pal::wood1);
        c.rect(cx + 3, legTop + legLen + 2, 1, 1, pal::wood1);
    };
    // the folded canopy: bulging sides, a scalloped hem, a wrapped tip and a coloured band near the top
    auto canopy = [&](double apex, double left, double right) {
        const double y0 = 1.0 + up, y1 = 21.0 + up;
        Pts pts{{apex, y0}};
        for (int i = 1; i <= 5; ++i) {
            const double t = i / 5.0;
            const double bulge = std::sin(t * 3.1416) * 0.9;
            pts.push_back({apex + (right - apex) * t + bulge, y0 + (y1 - y0) * t});
        }
        for (int i = 5; i >= 1; --i) {
            const double t = i / 5.0;
            const double bulge = std::sin(t * 3.1416) * 0.9;
            pts.push_back({apex + (left - apex) * t - bulge, y0 + (y1 - y0) * t});
        }
        c.polygon(pts, paper);
        for (double x = left + 1; x < right; x += 4)
            c.disc(x, y1, 1.6, paper);
        return pts;
    };
    if (v == View::Side) {
        footAndLeg(14);
        canopy(18, 5, 26);
        c.polygon({{18, 1.0 + up}, {11, 21.0 + up}, {5, 21.0 + up}}, paperD);
        c.line(18, 2 + up, 15, 20 + up, rib);
        c.line(18, 2 + up, 8, 20 + up, rib);
        c.rect(16, 6 + up, 5, 1, 0xFFF0C040);
        c.rect(17, 0 + up, 3, 2, rib);
        c.ellipse(19.5, 11 + up, 3.5, 3.5, pal::white);
        c.rect(20, 10 + up, 3, 3, pal::black);
        c.set(21, 10 + up, pal::red2);
        c.polygon({{20, 16.0 + up}, {25, 16.5 + up}, {26, 22.0 + up}, {24, 23.0 + up}, {23, 18.5 + up}, {20, 18.0 + up}}, tongue);
        c.line(24, 18 + up, 25, 21 + up, pal::red1);
        return;
    }
    footAndLeg(15);
    canopy(15.5, 4, 27);
    c.polygon({{15.5, 1.0 + up}, {9, 21.0 + up}, {4, 21.0 + up}, {2.6, 13.0 + up}}, paperL);
    c.polygon({{15.5, 1.0 + up}, {28.4, 13.0 + up}, {27, 21.0 + up}, {22, 21.0 + up}}, paperD);
    for (int x : {8, 15, 16, 23})
        c.line(15 + (x > 15), 2 + up, x, 20 + up, rib);
    c.rect(13, 6 + up, 6, 1, 0xFFF0C040); // the band round the canopy
    c.rect(14, 0 + up, 3, 2, rib);
    if (v == View::Front) {
        c.ellipse(15.5, 12 + up, 4, 3.5, pal::white);
        c.rect(15, 11 + up, 3, 3, pal::black);
        c.set(16, 11 + up, pal::red2);
        c.polygon({{14, 16.0 + up}, {18, 16.0 + up}, {19, 24.0 + up}, {16, 25.0 + up}}, tongue);
        c.line(16, 17 + up, 17, 23 + up, pal::red1);
    }
}

// ﾅﾏｸﾋﾞ: a floating severed head with wild hair and a dripping neck.
void namakubi(Canvas& c, View v, int frame)
{
    // grey, wild hair: even from behind the head stands out from the dark path
    const QRgb hair = 0xFF585C7A, hairL = 0xFF9098C0, face = 0xFFD8C0A4, faceD = 0xFFA88C78, blood = pal::red1,
               bloodL = pal::red2;
    const int b = frame == 0 ? -1 : 1;
    auto spikes = [&](double cx, double cy) {
        for (int i = 0; i < 9; ++i) {
            const double ang = -2.7 + i * 0.67;
            const double x = cx + std::cos(ang) * 10, y = cy + std::sin(ang) * 9;
            c.line(int(cx + std::cos(ang) * 6), int(cy + std::sin(ang) * 6), int(x), int(y), i % 2 ? hair : hairL);
        }
    };
    if (v == View::Front) {
        spikes(15.5, 13 + b);
        c.ellipse(15.5, 11 + b, 8.5, 7.5, hair);
        c.ellipse(15.5, 15 + b, 6.5, 7.5, face);
        c.ellipse(18.5, 17 + b, 3, 4.5, faceD);
        c.ellipse(15.5, 15 + b, 5.5, 7, face);
        c.rect(9, 8 + b, 13, 3, hair); // fringe
        c.line(10, 5 + b, 14, 3 + b, hairL);
        c.line(17, 3 + b, 20, 5 + b, hairL);
        c.line(10, 11 + b, 14, 12 + b, pal::black);
        c.line(21, 11 + b, 17, 12 + b, pal::black);
        c.rect(11, 13 + b, 3, 2, pal::white);
        c.rect(18, 13 + b, 3, 2, pal::white);
        c.set(13, 13 + b, pal::red2);
        c.set(18, 13 + b, pal::red2);
        c.rect(13, 18 + b, 6, 2, pal::red0);
        c.rect(13, 18 + b, 6, 1, pal::white);
        c.ellipse(15.5, 22.5 + b, 4.5, 1.5, blood);
        c.rect(13, 23 + b, 1, 2 + frame, bloodL);
        c.rect(18, 23 + b, 1, 3 - frame, bloodL);
    } else if (v == View::Back) {
        spikes(15.5, 13 + b);
        c.ellipse(15.5, 13 + b, 8.5, 10, hair);
        for (int i = 0; i < 4; ++i) // strands catching the moonlight
            c.line(10 + 4 * i, 5 + b + (i % 2) * 2, 9 + 4 * i + i / 2, 19 + b - (i % 2) * 3, 0xFF8088AC);
        c.ellipse(15.5, 22.5 + b, 4.5, 1.5, blood);
        c.rect(14, 23 + b, 1, 2 + frame, bloodL);
    } else {
        for (int i = 0; i < 5; ++i) // hair streams back as it flies
            c.line(12, 8 + 3 * i + b, 2 + (i % 2), 6 + 4 * i + b - frame, i % 2 ? hair : hairL);
        c.ellipse(14, 12 + b, 8, 8, hair);
        c.ellipse(18, 15 + b, 5.5, 7, face);
        c.ellipse(19.5, 17 + b, 2.5, 4, faceD);
        c.rect(14, 7 + b, 9, 4, hair);
        c.rect(20, 13 + b, 2, 2, pal::white);
        c.set(21, 13 + b, pal::red2);
        c.line(18, 11 + b, 22, 12 + b, pal::black);
        c.rect(20, 18 + b, 4, 1, pal::red0);
        c.ellipse(16, 22.5 + b, 4, 1.4, blood);
        c.rect(15, 23 + b, 1, 2 + frame, bloodL);
    }
}

// ｸﾋﾞｸﾞﾙﾏ: an old ox-cart wheel wreathed in cold ghost-fire, a furious pale face at its hub. The fire
// is cyan, not orange: orange belongs to the hero alone.
void kubiguruma(Canvas& c, View v, int frame)
{
    const QRgb rim = 0xFF3A3C44, wood = 0xFF6A6A70, woodL = 0xFF9494A0, f0 = 0xFF0C7C90, f1 = 0xFF24C0D4,
               f2 = 0xFF80ECF4, f3 = 0xFFE0FFFF, face = 0xFFDCD4E0, faceD = 0xFFA49CB4;
    const double cx = 15.5, cy = 16;
    // flames trail away from the way it rolls
    double tx = 0, ty = -1;
    if (v == View::Side)
        tx = -1, ty = -0.3;
    else if (v == View::Back)
        tx = 0, ty = 1;
    for (int i = 0; i < 12; ++i) {
        const double ang = i * 0.5236 + frame * 0.26;
        const double ox = std::cos(ang), oy = std::sin(ang);
        const double along = ox * tx + oy * ty;
        const double len = 2.5 + std::max(0.0, along) * 4 + ((i + frame) % 2) * 1.2;
        const double r = 11.5 + len * 0.5;
        c.ellipse(cx + ox * r, cy + oy * r, 1.6 + len * 0.25, 1.6 + len * 0.25, (i + frame) % 3 ? f1 : f0);
    }
    c.disc(cx, cy, 12.5, f2);
    c.disc(cx, cy, 11.5, rim);
    c.ring(cx, cy, 8.5, 10.5, wood);
    c.ring(cx, cy, 9.5, 10.2, woodL);
    for (int i = 0; i < 8; ++i) {
        const double ang = i * 0.7854 + frame * 0.3927;
        c.line(int(cx + std::cos(ang) * 6), int(cy + std::sin(ang) * 6), int(cx + std::cos(ang) * 9.5),
               int(cy + std::sin(ang) * 9.5), wood);
    }
    for (int i = 0; i < 6; ++i) {
        const double ang = i * 1.047 + frame * 0.5;
        c.set(int(cx + std::cos(ang) * 12), int(cy + std::sin(ang) * 12), f3);
    }
    if (v == View::Back) {
        c.disc(cx, cy, 6.5, 0xFF1A1014);
        c.disc(cx, cy, 3, rim);
        c.set(15, 15, woodL);
        return;
    }
    c.disc(cx, cy, 6.5, face);
    c.ellipse(cx + 2, cy + 2, 3.5, 3.5, faceD);
    c.disc(cx, cy, 5.5, face);
    const int dx = v == View::Side ? 2 : 0;
    c.line(12 + dx, 13, 14 + dx, 14, pal::black);
    c.line(19 + dx, 13, 17 + dx, 14, pal::black);
    c.rect(12 + dx, 15, 2, 1, pal::gold3);
    c.rect(18 + dx, 15, 2, 1, pal::gold3);
    if (v == View::Side) {
        c.rect(16 + dx, 15, 1, 1, pal::black);
        c.rect(17 + dx - 2, 18, 4, 1, pal::red0);
    } else {
        c.rect(14, 18, 4, 2, pal::red0);
        c.rect(14, 18, 4, 1, pal::white);
    }
}

// ｶｸﾚﾐﾉ: an empty straw rain cloak under a wide hat; only two eyes glow in the dark beneath.
void kakuremino(Canvas& c, View v, int frame)
{
    // old straw bleached grey by the moon; only the eyes glow, a ghostly green
    const QRgb straw = 0xFFA8A088, strawL = 0xFFD0C8B0, strawD = 0xFF6C6450, hat = 0xFF888068, hatL = 0xFFC0B898,
               dark = 0xFF08060C, eye = 0xFF90FF40;
    const int sway = frame == 0 ? 1 : -1;
    const bool side = v == View::Side;
    const double w = side ? 0.8 : 1.0;
    auto tier = [&](double top, double bottom, double halfTop, double halfBottom, int seed) {
        c.polygon({{15.5 - halfTop * w, top}, {15.5 + halfTop * w, top}, {15.5 + halfBottom * w + sway, bottom},
                   {15.5 - halfBottom * w + sway, bottom}},
                  straw);
        for (int x = int(15.5 - halfBottom * w) + 1; x < int(15.5 + halfBottom * w) + 1; x += 2)
            c.line(x, int(top) + 2, x + sway, int(bottom), (x + seed) % 4 == 0 ? strawD : strawL);
        for (int x = int(15.5 - halfBottom * w) + sway; x <= int(15.5 + halfBottom * w) + sway; ++x)
            if ((x + frame) % 2)
                c.set(x, int(bottom), strawD);
    };
    tier(16, 29, 8, 12, 1);
    tier(9, 21, 6, 10, 2);
    c.ellipse(15.5, 10, 6 * w, 3.5, dark);
    if (v == View::Front) {
        c.rect(11, 10, 3, 2, eye);
        c.rect(18, 10, 3, 2, eye);
        c.set(12, 10, pal::white);
        c.set(19, 10, pal::white);
    } else if (side) {
        c.rect(17, 10, 2, 2, eye);
        c.rect(20, 10, 2, 2, eye);
        c.set(20, 10, pal::white);
    }
    // loose straws hanging from the hem, swinging with each step
    for (int x = 5; x < 27; x += 2) {
        const int len = 1 + (x * 7 + frame * 3) % 3;
        if (c.covered(x, 27))
            c.line(x, 28, x + sway * (len > 1), 28 + len, (x / 2) % 2 ? strawD : straw);
    }
    const double hx = side ? 16.5 : 15.5;
    c.polygon({{hx, 0}, {hx + 12, 8}, {hx - 12, 8}}, hat);
    c.polygon({{hx, 0}, {hx - 12, 8}, {hx - 5, 8}}, hatL);
    c.rect(int(hx) - 12, 8, 24, 1, strawD);
    for (int i = -9; i <= 9; i += 3)
        c.line(int(hx), 1, int(hx) + i, 7, strawD);
}

// ｴﾝﾏ: the red king of hell in his judge's cap and robe, beard bristling; he fills his cell.
void enma(Canvas& c, View v, int frame)
{
    // a crimson robe with silver trim and a lacquered cap with a moonlit crown: hell's red leans to
    // crimson, away from the hero's orange
    const QRgb skin = 0xFFD04070, skinD = 0xFFA02850, robe = 0xFFC82870, robeD = 0xFF901850, trim = 0xFFD8D0E8,
               cap = 0xFF4A4264, capL = 0xFF9088B8, beard = 0xFF3A1A30, tablet = 0xFFE8D8A8;
    const int s = frame == 0 ? 1 : -1;
    if (v == View::Side) {
        c.polygon({{9, 15}, {22, 15}, {26.0 + s, 30}, {4.0 - s, 30}}, robe);
        c.polygon({{9, 15}, {13, 15}, {11, 30}, {4.0 - s, 30}}, robeD);
        c.line(20, 16, 24 + s, 29, trim);
        c.rect(21, 15, 3, 9, tablet);
        c.ellipse(12, 9, 4, 5, beard); // hair behind the ear
        c.ellipse(17, 9, 5.5, 5.5, skin);
        c.ellipse(14.5, 10, 2, 3, skinD);
        c.rect(22, 8, 2, 2, skin); // nose
        c.rect(19, 6, 3, 2, pal::white);
        c.rect(21, 6, 1, 2, pal::black);
        c.line(18, 4, 23, 5, beard);
        c.polygon({{14, 11}, {24, 11}, {23, 17}, {18, 20}, {13, 15}}, beard);
        c.rect(21, 12, 3, 1, pal::red0);
        c.rect(11, 0, 11, 4, cap);
        c.rect(5, 1, 7, 2, cap);
        c.rect(11, 0, 11, 1, capL);
        c.rect(5, 1, 6, 1, capL);
        c.rect(19, 0, 2, 3, trim);
        return;
    }
    c.polygon({{8, 15}, {23, 15}, {29.0 + s, 30}, {2.0 + s, 30}}, robe);
    c.polygon({{19, 15}, {23, 15}, {29.0 + s, 30}, {22.0 + s, 30}}, robeD);
    c.ellipse(4.5 + s * 0.5, 20, 3, 4, robe);
    c.ellipse(26.5 + s * 0.5, 20, 3, 4, robeD);
    if (v == View::Front) {
        c.polygon({{12, 15}, {19, 15}, {17, 30}, {14, 30}}, trim);
        c.rect(15, 16, 1, 14, robeD);
        c.ellipse(15.5, 9, 7.5, 6, skin);
        c.ellipse(18.5, 10, 3, 4, skinD);
        c.polygon({{8, 10}, {23, 10}, {21, 18}, {15.5, 21}, {10, 18}}, beard);
        c.rect(12, 13, 7, 3, pal::red0);
        c.rect(12, 13, 7, 1, pal::white);
        c.rect(10, 7, 4, 2, pal::white);
        c.rect(18, 7, 4, 2, pal::white);
        c.rect(11, 7, 2, 2, pal::black);
        c.rect(19, 7, 2, 2, pal::black);
        c.line(9, 5, 14, 6, beard);
        c.line(22, 5, 17, 6, beard);
        c.rect(13, 17, 5, 8, tablet);
        c.rect(13, 17, 5, 1, pal::white);
        c.rect(9, 0, 13, 5, cap);
        c.rect(2, 2, 7, 2, cap);
        c.rect(22, 2, 7, 2, cap);
        c.rect(9, 0, 13, 1, capL);
        c.rect(2, 2, 7, 1, capL);
        c.rect(22, 2, 7, 1, capL);
        // the plaque on the cap: 王
        c.rect(13, 0, 5, 4, trim);
        c.rect(14, 0, 3, 1, pal::red1);
        c.rect(14, 2, 3, 1, pal::red1);
        c.rect(15, 0, 1, 4, pal::red1);
    } else {
        c.ellipse(15.5, 9, 7.5, 6, beard);
        c.rect(13, 17, 5, 10, trim);
        c.rect(14, 19, 3, 5, robeD);
        c.rect(9, 0, 13, 5, cap);
        c.rect(2, 2, 7, 2, cap);
        c.rect(22, 2, 7, 2, cap);
        c.rect(9, 0, 13, 1, capL);
        c.rect(2, 2, 7, 1, capL);
        c.rect(22, 2, 7, 1, capL);
        c.rect(14, 1, 3, 3, trim);
    }
}

void drawKind(Canvas& c, int kind, View v, int frame)
{
    switch (kind) {
    case 0: noppera(c, v, frame); break;
    case 1: kappa(c, v, frame); break;
    case 2: karakasa(c, v, frame); break;
    case 3: namakubi(c, v, frame); break;
    case 4: kubiguruma(c, v, frame); break;
    case 5: kakuremino(c, v, frame); break;
    default: enma(c, v, frame); break;
    }
}

// Ordered dither thresholds: the fade removes pixels in an even, crisp pattern.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

Canvas unlitFigure(int kind, int dir, int frame)
{
    Canvas c(31, 31);
    const View v = dir == 0 ? View::Back : dir == 2 ? View::Front : View::Side;
    drawKind(c, kind, v, frame);
    // shrink-wrap: keep the outline inside the cell
    Canvas inner(31, 31);
    for (int y = 1; y < 30; ++y)
        for (int x = 1; x < 30; ++x)
            if (c.covered(x, y))
                inner.set(x, y, c.get(x, y));
    inner.outline(pal::outline);
    return dir == 3 ? inner.mirrored() : inner;
}

// Each kind is lit by the moon just enough that every facing of it stands out, by its mean colour,
// from the dark path by kPathContrast : 1 and from the brightest grass by kGrassContrast : 1 (the yokai
// cross the grass on beast paths): dark kinds get brighter, a light kind stays as drawn. One gain per
// kind, so its facings keep one colour.
constexpr double kPathContrast = 3.2, kGrassContrast = 2.6;

double kindGain(int kind)
{
    static std::array<double, 7> gains{};
    double& gain = gains[size_t(std::clamp(kind, 0, 6))];
    if (gain == 0)
        gain = moonlightGain([kind](int i) { return unlitFigure(kind, i / 2, i % 2); }, 6, kPathContrast, kGrassContrast);
    return gain;
}

} // namespace

Canvas yokaiFigure(int kind, int dir, int frame)
{
    return moonlit(unlitFigure(kind, dir, frame), kindGain(kind));
}

Canvas yokaiDying(int kind, int frame)
{
    const Canvas base = yokaiFigure(kind, 2, 0);
    Canvas c(31, 31);
    const QRgb ghost = 0xFFB8C8F0;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x) {
            if (!base.covered(x, y))
                continue;
            const QRgb p = base.get(x, y);
            if (frame == 0) { // the hit: a white flash
                c.set(x, y, qGray(p) < 24 ? pal::red2 : pal::white);
                continue;
            }
            if (frame == 1) {
                c.set(x, y, mix(p, pal::red3, 0.45));
                continue;
            }
            // fading: fewer pixels each frame, paler, drifting upwards like smoke
            const int keep = 16 - (frame - 1) * 2; // 14 .. 2 of 16
            if (kBayer[y & 3][x & 3] >= keep)
                continue;
            const int drift = (frame - 1) * (frame - 1) / 6 + ((x + frame) % 3 == 0 ? 1 : 0);
            const double t = std::min(1.0, 0.25 + frame * 0.09);
            c.set(x, y - drift, mix(p, ghost, t));
        }
    if (frame >= 3) { // its soul leaves as a small cold flame, rising and fading
        const double sy = 17 - (frame - 3) * 2.6, r = frame < 7 ? 2.4 : 1.6;
        c.disc(15.5, sy, r, pal::fire1);
        c.disc(15.2, sy - 0.3, r - 0.9, frame < 7 ? pal::fire3 : pal::fire2);
        c.set(16, int(sy - r - 1), pal::fire1);
    }
    return c;
}

void addYokaiPictures(Pictures& out)
{
    for (int kind = 0; kind < 7; ++kind) {
        out.push_back({QStringLiteral("PTeki%1.png").arg(kind), [kind] {
                           Sheet s(131, 131);
                           for (int dir = 0; dir < 4; ++dir)
                               for (int frame = 0; frame < 2; ++frame) {
                                   const Canvas f = yokaiFigure(kind, dir, frame);
                                   s.picture(f, 33 * dir, 33 * frame);
                                   s.mask(f, 33 * dir, 33 * (2 + frame));
                               }
                           return s.image();
                       }});
        out.push_back({QStringLiteral("PTekiDie%1.png").arg(kind), [kind] {
                           Sheet s(296, 65);
                           for (int f = 0; f < 9; ++f) {
                               const Canvas d = yokaiDying(kind, f);
                               s.picture(d, 33 * f, 0);
                               s.mask(d, 33 * f, 33);
                           }
                           return s.image();
                       }});
    }
}

} // namespace art
