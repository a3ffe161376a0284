// SPDX-License-Identifier: GPL-3.0-or-later
// Moving effects: the spirit fire, the soul ball, the smoke puff, the blast pieces, the title's fire.
#include "catalogue.h"
#include "effects.h"
#include "palette.h"
#include "sheet.h"

#include <cmath>

namespace art {
namespace {

constexpr double kTau = 6.283185307179586;

// A hitodama: a round head with a tail that licks upwards and sways with the phase.
void flame(Canvas& c, double cx, double cy, double r, double phase, const QRgb (&col)[5])
{
    const double len = 8.5 + 1.5 * std::sin(phase * 2);
    static const double sizes[4] = {1.0, 0.78, 0.56, 0.34};
    for (int layer = 0; layer < 4; ++layer) {
        const double k = sizes[layer];
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0;
            const double x = cx + std::sin(phase + t * 3.2) * 2.2 * t;
            const double y = cy - t * len * k;
            const double rr = r * k * (1.0 - 0.82 * t);
            c.disc(x, y + (1 - k) * r * 0.4, rr, col[layer + 1]);
        }
    }
    c.outline(col[0]);
}

Canvas fireFrame(int n, int frames)
{
    static const QRgb col[5] = {pal::fire0, pal::fire1, pal::fire2, pal::fire3, pal::fire4};
    Canvas c(20, 20);
    const double phase = n * kTau / frames;
    flame(c, 10 + 0.6 * std::sin(phase), 12.8, 5.2 + 0.5 * std::cos(phase * 2), phase, col);
    // sparks thrown off the tip
    const int sx = 10 + int(std::lround(4 * std::sin(phase * 3))), sy = 2 + (n % 3);
    c.set(sx, sy, (n % 2) ? pal::fire2 : pal::fire3);
    return c;
}

Canvas ballFrame(int n)
{
    Canvas c(20, 20);
    const double a = n * kTau / 10;
    // a trailing wisp circles the ball
    for (int i = 0; i < 8; ++i) {
        const double t = a - i * 0.28;
        c.disc(10 + std::cos(t) * 6.3, 10 + std::sin(t) * 6.3, 2.2 - i * 0.22, i < 3 ? pal::soul2 : pal::soul1);
    }
    c.disc(10, 10, 6.2, pal::soul0);
    c.disc(10, 10, 5.2, pal::soul1);
    c.disc(9.5, 9.5, 3.8, pal::soul2);
    c.disc(8.8, 8.8, 2.2, pal::soul3);
    c.set(8, 8, pal::soul4);
    c.set(8 + int(std::lround(std::cos(a) * 1.2)), 8, pal::soul4);
    return c;
}

Canvas smokeFrame(int n)
{
    // grows from a small puff to a billowing cloud, then thins out and rises; the last frame stays in
    // the top nineteen rows, all the sheet has room for
    Canvas c(20, 20);
    static const double grow[6] = {3.6, 5.4, 6.8, 7.8, 8.2, 8.0};
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double spread = n >= 4 ? 1 + (n - 3) * 0.3 : 1.0, shrink = n >= 4 ? 1 - (n - 3) * 0.22 : 1.0;
    const double r = grow[n];
    const double cy = 10.5 - (n >= 3 ? (n - 2) * 0.8 : 0);
    struct Blob { double dx, dy, s; };
    static const Blob blobs[7] = {{0, 0.1, 1.0},   {-0.6, 0.35, 0.62}, {0.6, 0.3, 0.66}, {-0.35, -0.45, 0.6},
                                  {0.4, -0.4, 0.58}, {0, -0.7, 0.5},    {0.05, 0.6, 0.55}};
    const double turn = n * 0.35;
    auto at = [&](const Blob& b, double k) {
        const double x = b.dx * std::cos(turn) - b.dy * std::sin(turn), y = b.dx * std::sin(turn) + b.dy * std::cos(turn);
        return std::pair<double, double>{10 + x * r * k * spread, cy + y * r * k * spread};
    };
    for (const auto& b : blobs) {
        const auto [x, y] = at(b, 1.0);
        c.disc(x, y, r * b.s * 0.78 * shrink, pal::smoke0);
    }
    for (const auto& b : blobs) {
        const auto [x, y] = at(b, 1.0);
        c.disc(x - 0.5, y - 0.5, r * b.s * 0.64 * shrink, pal::smoke1);
    }
    for (const auto& b : blobs) {
        const auto [x, y] = at(b, 0.95);
        c.disc(x - 1, y - 1, r * b.s * 0.42 * shrink, pal::smoke2);
    }
    c.disc(8.6, cy - r * 0.45, r * 0.22, pal::smoke3);
    const int thin = n == 5 ? 4 : 0; // of 16 pixels removed
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (bayer[y & 3][x & 3] < thin)
                c.clearPixel(x, y);
    for (int x = 0; x < 20; ++x)
        c.clearPixel(x, 19);
    return c;
}

QRgb blastColour(double v)
{
    if (v > 0.86) return pal::fire4;
    if (v > 0.68) return pal::fire3;
    if (v > 0.48) return pal::fire2;
    if (v > 0.28) return pal::fire1;
    if (v > 0.12) return pal::fire0;
    return 0xFF0A1030;
}

// Intensity of the beam across its width (u from -1 to 1) at position s along it; periodic in s over
// one cell so that pieces laid end to end join without a seam.
double beam(double u, double s)
{
    const double wave = 0.12 * std::sin(s * kTau / 16 * 2) + 0.08 * std::sin(s * kTau / 16 * 3 + 1);
    const double v = 1.0 - std::abs(u) * (1.05 + wave);
    return v;
}

QImage blastPieces()
{
    Sheet s(84, 33);
    Canvas side(16, 31), upright(31, 16), centre(32, 32);
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 16; ++x) {
            const double v = beam((y - 15) / 15.5, x) + (((x + y) & 1) ? 0.03 : -0.03);
            side.set(x, y, blastColour(v));
            upright.set(y, x, blastColour(beam((y - 15) / 15.5, x + 5) + (((x + y) & 1) ? 0.03 : -0.03)));
        }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double dx = (x - 15.5) / 16, dy = (y - 15.5) / 16;
            const double d = std::hypot(dx, dy);
            const double ang = std::atan2(dy, dx);
            const double star = 0.16 * std::cos(ang * 8) + 0.08 * std::cos(ang * 5 + 0.7);
            double v = 1.05 - d * (1.0 - star);
            // the arms leave the centre at full strength
            v = std::max(v, beam(dy * 1.0 / 0.98, x));
            v = std::max(v, beam(dx * 1.0 / 0.98, y));
            centre.set(x, y, blastColour(v + (((x + y) & 1) ? 0.03 : -0.03)));
        }
    s.opaque(side, 0, 0);
    s.opaque(upright, 17, 0);
    s.opaque(centre, 51, 0);
    return s.image();
}

QImage maskedStrip(int height, int frames, Canvas (*make)(int))
{
    Sheet s(41, height);
    for (int n = 0; n < frames; ++n) {
        const Canvas f = make(n);
        s.picture(f, 0, 21 * n);
        s.mask(f, 21, 21 * n);
    }
    return s.image();
}

} // namespace

Canvas spiritFire(int n, int frames) { return fireFrame(n, frames); }

void addEffectPictures(Pictures& out)
{
    out.push_back({"Pfire.png", [] { return maskedStrip(211, 10, [](int n) { return fireFrame(n, 10); }); }});
    out.push_back({"Pball.png", [] { return maskedStrip(211, 10, ballFrame); }});
    out.push_back({"PHito.png", [] { return maskedStrip(124, 6, smokeFrame); }});
    out.push_back({"PSmoke.png", blastPieces});
    out.push_back({"title_fire.png", [] {
                       Sheet s(20, 230);
                       for (int n = 0; n < 11; ++n)
                           s.opaque(fireFrame(n, 11), 0, 21 * n);
                       return s.image();
                   }});
}

} // namespace art
