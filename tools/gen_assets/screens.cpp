// SPDX-License-Identifier: GPL-3.0-or-later
// The large pictures of the title, story, ending and sequel pages, the logos and the window icon.
#include "catalogue.h"
#include "effects.h"
#include "hero.h"
#include "palette.h"
#include "scenery.h"
#include "tiles.h"
#include "yokai.h"

#include <cmath>

namespace art {
namespace {

QImage opaqueImage(const Canvas& c)
{
    QImage out(c.width(), c.height(), QImage::Format_RGB32);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            out.setPixel(x, y, c.covered(x, y) ? c.get(x, y) : pal::black);
    return out;
}

// Thin clouds drifting over the sky: horizontal streaks in a lighter night blue.
void clouds(Canvas& c, Rng& rng, int count, int yMin, int yMax, QRgb colour, QRgb lit)
{
    for (int i = 0; i < count; ++i) {
        const int x = rng.below(c.width()), y = yMin + rng.below(yMax - yMin), w = 40 + rng.below(90);
        for (int k = 0; k < 3; ++k) {
            const int ww = w - k * 18, xx = x + k * 7 + rng.below(8);
            c.rect(xx, y + k, ww, 1, k == 0 ? lit : colour);
        }
        c.rect(x + 10, y + 3, w / 2, 1, colour);
    }
}

// Ground at night: dark grass with a dithered fog band where it meets the hills.
void nightGround(Canvas& c, int top, Rng& rng)
{
    for (int y = top; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const int r = rng.below(100);
            QRgb g = r < 30 ? pal::grass0 : r < 85 ? pal::grass1 : pal::grass2;
            if (y < top + 10 && ((x + y) % 2 == 0) && rng.below(10) < 10 - (y - top))
                g = 0xFF2A3A58; // fog
            c.set(x, y, g);
        }
}

void torii(Canvas& c, int x, int base, int w, int h, QRgb colour)
{
    c.rect(x + w / 6, base - h, 3, h, colour);
    c.rect(x + w - w / 6 - 3, base - h, 3, h, colour);
    c.rect(x - 2, base - h, w + 4, 3, colour);
    c.rect(x - 4, base - h - 2, w + 8, 2, colour);
    c.rect(x + 2, base - h + 7, w - 4, 2, colour);
}

// The title's night graveyard. The middle is mostly covered by the logo and the menu, so the moon, trees
// and graves sit at the top and the sides.
QImage titleBackground()
{
    Canvas c(608, 392);
    skyBands(c, 0, 290, {pal::sky0, pal::sky1, pal::sky2, pal::sky3, 0xFF3A3C78});
    Rng rng(501);
    stars(c, rng, 300, 240);
    // moon with a wide, banded glow
    c.disc(526, 56, 60, mix(pal::sky1, pal::sky2, 0.5));
    c.disc(526, 56, 50, pal::sky2);
    c.disc(526, 56, 42, pal::sky3);
    moon(c, 526, 56, 32);
    clouds(c, rng, 9, 30, 200, 0xFF1E2458, 0xFF4A4E8C);
    ridge(c, 236, 70, 0xFF181E44, 502);
    // a pagoda on the far hill
    for (int i = 0; i < 5; ++i) {
        const int w = 30 - i * 5, y = 226 - i * 13;
        c.polygon({{66.0 - w, double(y)}, {66.0 + w, double(y)}, {66.0 + w * 0.55, y - 5.0}, {66.0 - w * 0.55, y - 5.0}}, 0xFF0C1026);
        c.rect(66 - w / 2 + 2, y, w - 4, 8, 0xFF0C1026);
        c.set(66 - w - 1, y - 1, 0xFF0C1026);
        c.set(66 + w + 1, y - 1, 0xFF0C1026);
    }
    c.rect(65, 150, 2, 14, 0xFF0C1026);
    for (int i = 0; i < 3; ++i)
        c.set(63 + 2 * i, 156 + 3 * i, pal::moon2); // a lit window high up
    ridge(c, 270, 40, 0xFF10162E, 503);
    // far graves on the hill line, black against the fog
    for (int i = 0; i < 40; ++i) {
        const int x = rng.below(608), h = 4 + rng.below(6);
        c.rect(x, 282 - h, 3, h, 0xFF0A0E20);
        c.rect(x - 1, 281, 5, 1, 0xFF0A0E20);
    }
    nightGround(c, 282, rng);
    torii(c, 470, 300, 58, 46, 0xFF3A0E14);
    torii(c, 471, 299, 58, 46, 0xFF7A1C20);
    bareTree(c, 28, 360, 260, 0xFF05060C, 505);
    bareTree(c, 590, 370, 200, 0xFF05060C, 506);
    // graves: a middle row at one pixel per pixel, then big ones near the corners
    const int mid[][2] = {{96, 262}, {136, 270}, {424, 266}, {548, 262}};
    for (const auto& m : mid)
        c.draw(graveFigure(), m[0], m[1]);
    c.draw(tombstoneTile(1, false), 180, 262);
    c.draw(tombstoneTile(3, false), 440, 300);
    scaled(c, graveFigure(), 40, 300, 3);
    scaled(c, graveFigure(), 500, 304, 3);
    scaled(c, tombstoneTile(0, false), -10, 330, 2);
    scaled(c, tombstoneTile(4, false), 130, 336, 2);
    scaled(c, tombstoneTile(2, false), 440, 340, 2);
    // spirit fires drifting among the stones
    c.draw(spiritFire(3, 10), 150, 282);
    c.draw(spiritFire(7, 10), 446, 258);
    scaled(c, spiritFire(5, 10), 106, 250, 2);
    scaled(c, spiritFire(1, 10), 566, 236, 2);
    return opaqueImage(c);
}

// A hanging scroll of indigo cloth with a wave-scale pattern, gold borders and wooden rods, drawn over
// columns x0 to x1 - 1 of the canvas; its foot has no gold bar over columns gapFrom to gapTo - 1.
void scroll(Canvas& c, int x0, int x1, QRgb cloth, QRgb waves, int gapFrom = 0, int gapTo = 0)
{
    const int w = x1 - x0;
    const QRgb edge = pal::gold2, edgeD = pal::gold0, edgeL = pal::gold3;
    c.rect(x0, 0, w, 80, cloth);
    for (int j = -1; j < 12; ++j)
        for (int i = -1; i < w / 16 + 2; ++i) {
            const double cx = x0 + 16 * i + (j % 2 ? 8 : 0), cy = 7 * j;
            c.disc(cx, cy, 8, cloth);
            c.ring(cx, cy, 7, 7.9, waves);
            c.ring(cx, cy, 4.5, 5.4, waves);
            c.ring(cx, cy, 2, 2.9, waves);
        }
    for (int x = 0; x < c.width(); ++x) // the scales stay on the cloth
        if (x < x0 || x >= x1)
            for (int y = 0; y < 80; ++y)
                c.clearPixel(x, y);
    c.rect(x0, 0, w, 3, edgeD);
    c.rect(x0, 1, w, 1, edge);
    c.rect(x0, 6, w, 1, edge);
    const int footEnds[2][2] = {{x0, gapTo > gapFrom ? gapFrom : x1}, {gapTo > gapFrom ? gapTo : x1, x1}};
    for (const auto& f : footEnds) {
        c.rect(f[0], 77, f[1] - f[0], 3, edgeD);
        c.rect(f[0], 78, f[1] - f[0], 1, edge);
        c.rect(f[0], 73, f[1] - f[0], 1, edge);
    }
    if (gapTo > gapFrom)
        for (int x : {gapFrom - 2, gapTo}) { // the bar ends in small gold studs
            c.rect(x, 72, 2, 8, edgeD);
            c.rect(x, 73, 2, 1, edgeL);
            c.rect(x, 78, 2, 1, edge);
        }
    for (int x : {x0, x1 - 12}) { // rods with gold caps
        c.rect(x, 0, 12, 80, pal::wood1);
        c.rect(x + 2, 0, 3, 80, pal::wood2);
        c.rect(x + 10, 0, 2, 80, pal::wood0);
        for (int y : {0, 74}) {
            c.rect(x, y, 12, 6, edge);
            c.rect(x, y, 12, 1, edgeL);
            c.rect(x, y + 5, 12, 1, edgeD);
        }
    }
}

// A swirling cloud in gold thread, mirrored on the right-hand side.
void goldSwirl(Canvas& c, double cx, bool right)
{
    for (int a = 0; a < 150; ++a) {
        const double t = a / 150.0 * 2.6 * 3.14159;
        const double r = 3 + t * 2.2;
        const int x = int(cx + std::cos(t) * r * (right ? -1 : 1)), y = int(40 + std::sin(t) * r * 0.9);
        c.set(x, y, pal::gold2);
        c.set(x, y + 1, pal::gold0);
    }
    c.rect(int(cx) - 22, 58, 44, 1, pal::gold0);
    c.rect(int(cx) - 18, 60, 36, 1, pal::gold2);
}

// The title's scroll behind the red title word. The word's strokes cover columns 102-277 from row 25
// down past the scroll's foot: there the scroll keeps no spirit fire and no gold bar, so nothing of the
// scroll runs through the brush strokes.
QImage titleLogo()
{
    Canvas c(392, 80);
    scroll(c, 0, 392, 0xFF0E1230, 0xFF1A2250, 94, 286);
    goldSwirl(c, 42, false);
    goldSwirl(c, 350, true);
    c.draw(spiritFire(0, 10), 70, 48);
    c.draw(spiritFire(6, 10), 300, 48);
    return opaqueImage(c);
}

// The ending's two small scrolls hang on either side of the red word, which stands between them on the
// black: the window shows the logo from column 0 and the word over its columns 105-280, so the scrolls
// take columns 0-95 and 290-385, each ten pixels clear of the word. The left one holds the rising sun,
// the right one the last of the night: a crescent moon and the spirit fires going home.
QImage endingLogo()
{
    Canvas c(392, 80);
    constexpr int leftX0 = 0, leftX1 = 96, rightX0 = 290, rightX1 = 386;
    scroll(c, leftX0, leftX1, 0xFF22102C, 0xFF361C44);
    Canvas right(392, 80);
    scroll(right, rightX0, rightX1, 0xFF0E1230, 0xFF1A2250);
    c.draw(right, 0, 0);
    // the sun rising over the foot of the left scroll
    const int sunX = (leftX0 + leftX1) / 2;
    for (int i = 0; i < 7; ++i) { // rays
        const double a = 3.1416 + (i + 0.5) * 3.1416 / 7;
        for (double d = 22; d < 34; d += 1)
            if ((int(d) / 3) % 2 == 0)
                c.set(int(sunX + std::cos(a) * d), int(72 + std::sin(a) * d * 0.95), pal::gold1);
    }
    c.ring(sunX, 72, 17, 18.5, pal::gold2);
    c.disc(sunX, 72, 13, pal::gold1);
    c.disc(sunX, 72, 10, pal::gold3);
    // the moon sinking on the right one, the spirit fires beside it
    const int moonX = (rightX0 + rightX1) / 2 + 8;
    c.disc(moonX, 30, 12, pal::moon1);
    c.disc(moonX + 2, 29, 11, pal::moon0);
    c.disc(moonX + 7, 25, 11, 0xFF0E1230);
    c.draw(spiritFire(2, 10), rightX0 + 14, 44);
    c.draw(spiritFire(6, 10), rightX0 + 40, 52);
    for (int x0 : {leftX0, rightX0}) { // a gold bar at each foot, the rods in front of it
        const int x1 = x0 == leftX0 ? leftX1 : rightX1;
        c.rect(x0, 74, x1 - x0, 6, pal::gold0);
        c.rect(x0, 78, x1 - x0, 1, pal::gold2);
        for (int x : {x0, x1 - 12}) {
            c.rect(x, 74, 12, 6, pal::gold2);
            c.rect(x, 74, 12, 1, pal::gold3);
            c.rect(x, 79, 12, 1, pal::gold0);
        }
    }
    return opaqueImage(c);
}

// A village at night, red moon, and the yokai gathering over it.
QImage storyPicture()
{
    Canvas c(385, 169);
    skyBands(c, 0, 169, {0xFF100818, 0xFF281028, 0xFF461828, 0xFF5A2020});
    Rng rng(601);
    stars(c, rng, 60, 80);
    c.disc(300, 46, 30, 0xFF5A1818);
    c.disc(300, 46, 27, 0xFFC04830);
    c.disc(296, 42, 23, 0xFFE07048);
    c.disc(308, 52, 5, 0xFFC04830);
    // giant shadow of the king of hell in the clouds: his silhouette, three times his size, traced at
    // the picture's own pixel size (sampled smoothly, not blown up into 3 x 3 blocks)
    const Canvas king = yokaiFigure(6, 2, 0);
    auto coverage = [&king](double x, double y) {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        auto at = [&king](int px, int py) {
            return px >= 0 && py >= 0 && px < 31 && py < 31 && king.covered(px, py) ? 1.0 : 0.0;
        };
        return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) + (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
    };
    for (int y = 0; y < 93; ++y)
        for (int x = 0; x < 93; ++x)
            if (coverage((x - 1) / 3.0, (y - 1) / 3.0) >= 0.5)
                c.set(20 + x, 2 + y, 0xFF2A0C1C);
    for (int e = 0; e < 2; ++e) { // only his eyes burn through the clouds
        c.rect(50 + e * 24, 23, 9, 4, 0xFFFF6030);
        c.rect(52 + e * 24, 24, 4, 2, 0xFFFFE080);
    }
    ridge(c, 112, 24, 0xFF1C0C18, 602);
    // thatched farmhouses with lamplit windows
    for (int i = 0; i < 7; ++i) {
        const int x = 6 + i * 56 + rng.below(8), base = 150 - (i % 2) * 6, w = 34 + rng.below(8), h = 12 + rng.below(4);
        house(c, x, base, w, h, 0xFF2A1A20, 0xFF3A2A1C, true, rng);
        c.rect(x + w / 2 - 3, base - h - (h * 2 / 3 + 2), 6, 2, 0xFF241810); // ridge of the thatch
    }
    // the village street
    c.rect(0, 150, 385, 19, 0xFF1A1014);
    for (int i = 0; i < 140; ++i)
        c.set(rng.below(385), 151 + rng.below(18), rng.below(2) ? 0xFF241820 : 0xFF100A0C);
    // yokai walking into the village, and two flying over it, all at the one pixel size of the picture
    const int walkers[][3] = {{0, 40, 132}, {1, 120, 136}, {2, 238, 132}, {5, 318, 134}};
    for (const auto& w : walkers)
        c.draw(yokaiFigure(w[0], w[0] == 2 ? 3 : 2, w[0] % 2), w[1], w[2]);
    c.draw(yokaiFigure(4, 3, 0), 214, 52);
    c.draw(yokaiFigure(3, 1, 1), 150, 74);
    return opaqueImage(c);
}

// Dawn over the graveyard. The window shows the picture's rows 0-252 from column 8 on; its text box
// covers columns 32-576 from row 104 down, and the red title word's foot reaches into columns 211-386
// of rows 0-19. Those stay plain and dark; the dawn, the graves and the hero, seen whole from behind as
// she watches the sun rise, all lie on the horizon between them.
QImage endingPicture()
{
    Canvas c(585, 273);
    constexpr int horizon = 96, sunX = 300;
    skyBands(c, 0, horizon, {0xFF0E1030, 0xFF14183C, 0xFF3A2C5C, 0xFF8A4C6C, 0xFFE08060, 0xFFFFC070});
    Rng rng(701);
    for (int i = 0; i < 24; ++i) { // the last stars, away from the title word
        const int x = 10 + rng.below(570), y = rng.below(18);
        if (x < 205 || x > 392)
            c.set(x, y, rng.below(3) ? pal::stone3 : pal::stone4);
    }
    // the sun rising at the horizon with short rays
    for (int i = 0; i < 14; ++i) {
        const double a = 3.1416 + (i + 0.5) * 3.1416 / 14;
        for (double d = 26; d < 66; d += 1)
            if ((int(d) / 3) % 2 == 0)
                c.set(int(sunX + std::cos(a) * d), int(horizon + std::sin(a) * d * 0.8), 0xFFFFD890);
    }
    c.disc(sunX, horizon, 22, 0xFFFFE0A0);
    c.disc(sunX, horizon, 18, 0xFFFFF4D0);
    for (int y = horizon; y < 273; ++y)
        for (int x = 0; x < 585; ++x)
            c.clearPixel(x, y);
    ridge(c, horizon - 1, 6, 0xFF3A2A48, 702);
    ridge(c, horizon + 3, 5, 0xFF241C34, 703);
    // the ground below: plain and dark under the text, with a faint dither
    for (int y = 101; y < 273; ++y)
        for (int x = 0; x < 585; ++x) {
            const int r = rng.below(100);
            c.set(x, y, r < 70 ? 0xFF0E0A14 : r < 95 ? 0xFF130E1C : 0xFF18121F);
        }
    // the graveyard on the horizon, black against the glow
    const QRgb night = 0xFF0A0810;
    for (int i = 0; i < 26; ++i) {
        const int x = 12 + i * 22 + rng.below(10), h = 5 + rng.below(6);
        if (x > sunX - 34 && x < sunX + 30)
            continue; // the sun stays whole
        if (x > 420 && x < 520)
            continue; // room for the hero's hill
        if (rng.below(3) == 0) { // wooden tablets
            for (int k = 0; k < 3; ++k)
                c.line(x + 2 * k, 101, x + 2 * k + (k % 2), 101 - h - 2 + k, night);
        } else {
            c.rect(x, 101 - h, 4, h, night);
            c.rect(x + 1, 100 - h, 2, 1, night);
            c.rect(x - 1, 100, 6, 1, night);
        }
    }
    bareTree(c, 560, 102, 90, night, 704);
    bareTree(c, 26, 102, 80, night, 705);
    // a low hill on the right, and the hero on it, seen from behind, her rim lit by the dawn
    c.ellipse(470, 104, 46, 7, night);
    const Canvas hero = heroFigure(0, 0, false);
    constexpr int heroX = 440, heroY = 38; // feet on row 96, two pixels per pixel
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x) {
            if (!hero.covered(x, y))
                continue;
            const bool edge = !hero.covered(x, y - 1) || !hero.covered(x - 1, y);
            c.rect(heroX + x * 2, heroY + y * 2, 2, 2, edge ? 0xFFD08060 : 0xFF06050C);
        }
    return opaqueImage(c);
}

// The sequel's notice, at the notice window's own size (493 x 166) so that it is shown one pixel per
// pixel: hell's glow under a black sky, a new shadow of a horned lord rising behind the mountains. Its
// red lines of text lie in rows 24-56, 64-98 and 128-160; those rows stay dark, and the glow, the embers
// and the lord's eyes keep to the rows between.
QImage sequelPicture()
{
    constexpr int w = 493, h = 166;
    Canvas c(w, h);
    skyBands(c, 0, h, {0xFF06040A, 0xFF0A050C, 0xFF10060E, 0xFF160810});
    Rng rng(801);
    auto darkRow = [](int y) { return (y >= 22 && y <= 58) || (y >= 62 && y <= 100) || (y >= 126 && y <= 162); };
    for (int i = 0; i < 70; ++i) {
        const int x = rng.below(w), y = rng.below(h);
        if (!darkRow(y) && !darkRow(y - 1) && !darkRow(y + 1))
            c.set(x, y, rng.below(3) ? pal::stone2 : pal::stone4);
    }
    // a thin red crescent high on the right
    c.disc(452, 11, 10, 0xFFA02020);
    c.disc(456, 8, 9, 0xFF06040A);
    // the horned shadow, faint against the sky
    const QRgb shadow = 0xFF1A0812;
    c.ellipse(246, 124, 70, 48, shadow);
    c.polygon({{196, 96}, {168, 34}, {208, 86}}, shadow);
    c.polygon({{296, 96}, {324, 34}, {284, 86}}, shadow);
    c.rect(220, 104, 14, 4, 0xFF5A1010);
    c.rect(258, 104, 14, 4, 0xFF5A1010);
    c.rect(224, 105, 5, 2, 0xFFC03020);
    c.rect(262, 105, 5, 2, 0xFFC03020);
    // mountains with glowing crests between the second and the third line, black below them
    for (int x = 0; x < w; ++x) {
        const int top = 116 + int(5 * std::sin(x * 0.05) + 3 * std::sin(x * 0.17 + 1));
        for (int y = top; y < h; ++y)
            c.set(x, y, y == top ? 0xFFE06020 : y == top + 1 ? 0xFFB02814 : y < top + 4 ? 0xFF4A0C08 : 0xFF0C0406);
    }
    for (int i = 0; i < 60; ++i) { // embers rising from hell
        const int x = rng.below(w), y = 102 + rng.below(14);
        c.set(x, y, rng.below(3) ? 0xFFC04020 : 0xFFFFA040);
    }
    // lava glowing in the cracks at the foot, under the last line
    for (int x = 0; x < w; ++x) {
        const int top = 163 + int(std::lround(1.5 * std::sin(x * 0.21) + std::sin(x * 0.07 + 2)));
        for (int y = std::max(top, 163); y < h; ++y)
            c.set(x, y, y == std::max(top, 163) ? 0xFFB02814 : 0xFF6A1008);
    }
    return opaqueImage(c);
}

QImage appIcon()
{
    // her face under the cat-eared hood, three times enlarged, before the full moon
    Canvas c(64, 64);
    c.fill(pal::sky1);
    c.disc(46, 18, 17, pal::sky3);
    c.disc(46, 18, 14, pal::moon1);
    c.disc(44, 16, 12, pal::moon0);
    const Canvas hero = heroResting();
    Canvas head(31, 19);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 31; ++x)
            if (hero.covered(x, y))
                head.set(x, y, hero.get(x, y));
    scaled(c, head, -13, 6, 3);
    return opaqueImage(c);
}

} // namespace

void addScreenPictures(Pictures& out)
{
    out.push_back({"title_bg.png", titleBackground});
    out.push_back({"title_logo.png", titleLogo});
    out.push_back({"ending_logo.png", endingLogo});
    out.push_back({"story.png", storyPicture});
    out.push_back({"ending.png", endingPicture});
    out.push_back({"sequel.png", sequelPicture});
    out.push_back({"icon.png", appIcon});
}

} // namespace art
