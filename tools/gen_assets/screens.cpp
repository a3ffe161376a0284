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

void stamp(Canvas& dst, const Canvas& src, int x, int y)
{
    dst.draw(src, x, y);
}

// The title's night graveyard. The middle is mostly covered by the logo and the menu, so the moon, trees
// and graves sit at the top and the sides.
QImage titleBackground()
{
    Canvas c(608, 392);
    skyBands(c, 0, 300, {pal::sky0, pal::sky1, pal::sky2, pal::sky3});
    Rng rng(501);
    stars(c, rng, 260, 230);
    moon(c, 520, 58, 34);
    ridge(c, 250, 60, 0xFF141A38, 502);
    ridge(c, 285, 40, 0xFF0E1428, 503);
    // a pagoda roof on the far hill
    for (int i = 0; i < 4; ++i) {
        const int w = 34 - i * 7, y = 212 - i * 12;
        c.polygon({{80.0 - w, double(y)}, {80.0 + w, double(y)}, {80.0 + w * 0.6, y - 6.0}, {80.0 - w * 0.6, y - 6.0}}, 0xFF0A0E22);
        c.rect(80 - w / 2, y, w, 6, 0xFF0A0E22);
    }
    c.rect(79, 150, 2, 16, 0xFF0A0E22);
    groundTiles(c, 304, 0, 608, false);
    ridge(c, 312, 10, pal::grass0, 504);
    groundTiles(c, 336, 0, 608, true);
    for (int i = 0; i < 38; ++i)
        stamp(c, grassTile(i % 14), i * 16, 376);
    bareTree(c, 30, 330, 190, 0xFF06080E, 505);
    bareTree(c, 584, 332, 160, 0xFF06080E, 506);
    stamp(c, graveTile(0), 60, 300);
    stamp(c, graveTile(0), 112, 318);
    stamp(c, tombstoneTile(0), 20, 330);
    stamp(c, tombstoneTile(2), 470, 306);
    stamp(c, graveTile(0), 520, 318);
    stamp(c, tombstoneTile(4), 560, 340);
    stamp(c, spiritFire(3, 10), 150, 290);
    stamp(c, spiritFire(7, 10), 455, 280);
    return opaqueImage(c);
}

// A dark banner with a golden edge and cloud scrolls at the ends, behind the red title word.
QImage logo(bool dawn)
{
    Canvas c(392, 80);
    const QRgb cloth = dawn ? 0xFF201028 : 0xFF10122C, clothL = dawn ? 0xFF341A3C : 0xFF1A1E44,
               edge = pal::gold2, edgeD = pal::gold0;
    c.rect(24, 8, 344, 64, cloth);
    for (int y = 10; y < 70; y += 4)
        c.rect(26, y, 340, 1, clothL);
    c.rect(24, 8, 344, 2, edge);
    c.rect(24, 70, 344, 2, edge);
    c.rect(24, 11, 344, 1, edgeD);
    c.rect(24, 68, 344, 1, edgeD);
    // scroll rods
    for (int side = 0; side < 2; ++side) {
        const int x = side ? 366 : 14;
        c.rect(x, 2, 12, 76, pal::wood1);
        c.rect(x + 2, 2, 3, 76, pal::wood2);
        c.rect(x - 2, 0, 16, 3, edge);
        c.rect(x - 2, 77, 16, 3, edge);
    }
    // swirling clouds in gold thread at both ends
    for (int side = 0; side < 2; ++side) {
        const int cx = side ? 340 : 52;
        for (int k = 0; k < 3; ++k) {
            const double r = 7 + k * 5;
            for (int a = 0; a < 40; ++a) {
                const double ang = a * 0.157 * (side ? -1 : 1) + k;
                c.set(int(cx + std::cos(ang) * r), int(40 + std::sin(ang) * r * 0.8), k == 1 ? edge : edgeD);
            }
        }
    }
    // small spirit flames along the bottom edge
    for (int i = 0; i < 5; ++i)
        c.draw(spiritFire(i * 2, 10), 96 + i * 44, 58);
    if (dawn) { // rising sun behind the banner's middle
        c.ring(196, 40, 26, 28, pal::gold1);
        c.ring(196, 40, 30, 31, pal::gold0);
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
    // giant shadow of the king of hell in the clouds
    Canvas king = yokaiFigure(6, 2, 0);
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x)
            if (king.covered(x, y))
                c.rect(20 + x * 3, 2 + y * 3, 3, 3, 0xFF2A0C1C);
    ridge(c, 120, 24, 0xFF1C0C18, 602);
    for (int i = 0; i < 9; ++i)
        house(c, 10 + i * 42 + rng.below(10), 160 - rng.below(6), 26 + rng.below(10), 14 + rng.below(8), 0xFF2A1A20,
              0xFF140A12, true, rng);
    c.rect(0, 160, 385, 9, 0xFF0C060A);
    // yokai on the roofs
    for (int k = 0; k < 6; ++k) {
        const Canvas y = yokaiFigure(k, 2, k % 2);
        c.draw(y, 20 + k * 62, 104 + (k % 2) * 8);
    }
    return opaqueImage(c);
}

// Dawn over the graveyard; the sky brightens at the horizon and the ground below stays dark for the text.
QImage endingPicture()
{
    Canvas c(585, 273);
    skyBands(c, 0, 104, {0xFF14183C, 0xFF3A2C5C, 0xFF8A4C6C, 0xFFE08060, 0xFFFFC070});
    Rng rng(701);
    stars(c, rng, 30, 30);
    // sun rising at the horizon with long rays
    for (int i = 0; i < 14; ++i) {
        const double a = 3.1416 + (i + 0.5) * 3.1416 / 14;
        for (double d = 26; d < 110; d += 1)
            if ((int(d) / 3) % 2 == 0)
                c.set(int(300 + std::cos(a) * d), int(104 + std::sin(a) * d * 0.8), 0xFFFFD890);
    }
    c.disc(300, 104, 24, 0xFFFFE0A0);
    c.disc(300, 104, 20, 0xFFFFF4D0);
    for (int y = 104; y < 273; ++y)
        for (int x = 0; x < 585; ++x)
            c.clearPixel(x, y);
    ridge(c, 104, 10, 0xFF2A2038, 702);
    ridge(c, 112, 12, 0xFF1A1426, 703);
    c.rect(0, 120, 585, 153, 0xFF100C18);
    // grave silhouettes against the dawn, rim-lit
    for (int i = 0; i < 12; ++i) {
        const int x = 14 + i * 48 + rng.below(12), h = 14 + rng.below(12), w = 8 + rng.below(4);
        if (x > 260 && x < 340)
            continue;
        c.rect(x, 120 - h, w, h, 0xFF0C0A14);
        c.rect(x - 3, 118, w + 6, 4, 0xFF0C0A14);
        c.rect(x, 120 - h, w, 1, 0xFFE0A070);
        c.rect(x + w - 1, 120 - h, 1, h, 0xFF8A5050);
    }
    bareTree(c, 560, 140, 120, 0xFF0A0810, 704);
    bareTree(c, 30, 150, 100, 0xFF0A0810, 705);
    // the hero watching the sunrise, in silhouette at the bottom edge, below the text
    Canvas hero = heroFigure(0, 0, false);
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x)
            if (hero.covered(x, y))
                c.rect(262 + x * 2, 210 + y * 2, 2, 2, 0xFF05040A);
    // dew glittering on the dark grass
    for (int i = 0; i < 70; ++i)
        c.set(rng.below(585), 124 + rng.below(149), rng.below(3) ? 0xFF2A2238 : 0xFF4A3A50);
    return opaqueImage(c);
}

QImage sequelPicture()
{
    Canvas c(496, 140);
    skyBands(c, 0, 140, {0xFF06040A, 0xFF120610, 0xFF2A0812, 0xFF4A0C10});
    Rng rng(801);
    for (int i = 0; i < 90; ++i) { // embers rising from hell
        const int x = rng.below(496), y = 40 + rng.below(100);
        c.set(x, y, rng.below(3) ? 0xFFC04020 : 0xFFFFA040);
    }
    for (int x = 0; x < 496; ++x) {
        const int h = 8 + int(6 * std::sin(x * 0.09) + 4 * std::sin(x * 0.23 + 1));
        for (int y = 140 - h; y < 140; ++y)
            c.set(x, y, y < 140 - h + 2 ? 0xFFE06020 : 0xFF8A1810);
    }
    return opaqueImage(c);
}

QImage appIcon()
{
    Canvas c(64, 64);
    c.fill(pal::sky1);
    c.disc(44, 18, 12, pal::moon1);
    c.disc(42, 16, 10, pal::moon0);
    scaled(c, heroResting(), 1, 2, 2);
    c.draw(spiritFire(2, 10), 44, 40);
    return opaqueImage(c);
}

} // namespace

void addScreenPictures(Pictures& out)
{
    out.push_back({"title_bg.png", titleBackground});
    out.push_back({"title_logo.png", [] { return logo(false); }});
    out.push_back({"ending_logo.png", [] { return logo(true); }});
    out.push_back({"story.png", storyPicture});
    out.push_back({"ending.png", endingPicture});
    out.push_back({"sequel.png", sequelPicture});
    out.push_back({"icon.png", appIcon});
}

} // namespace art
