// SPDX-License-Identifier: GPL-3.0-or-later
// The generated pictures read at a glance: figures stand out from the path they walk on, the maze's
// path and grass differ in brightness and not only in hue, the purple-prone effects keep their own
// hues, and the large pictures leave the window's text rows plain and dark.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include "platform/core/paths.h"

namespace {

QImage load(const char* name)
{
    return QImage(QDir(platform::builtAssetDir()).filePath(QString::fromLatin1(name)))
        .convertToFormat(QImage::Format_RGB32);
}

using Rgb = std::array<double, 3>; // sRGB, 0..255

double linear(double c)
{
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const Rgb& c) { return 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]); }

double contrast(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

double contrast(const Rgb& a, const Rgb& b) { return contrast(luminance(a), luminance(b)); }

// The mean colour of a rectangle's pixels, or of the pixels a mask (black on the figure) selects.
Rgb meanColour(const QImage& img, const QRect& r, const QImage* mask = nullptr, QPoint maskAt = {})
{
    Rgb sum{0, 0, 0};
    int n = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            if (mask && (mask->pixel(maskAt.x() + x, maskAt.y() + y) & 0xFFFFFFu) != 0)
                continue;
            const QRgb p = img.pixel(r.x() + x, r.y() + y);
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
            ++n;
        }
    if (n == 0)
        return sum;
    return {sum[0] / n, sum[1] / n, sum[2] / n};
}

Rgb meanOfCells(const char* file, int count, int pitch, int size)
{
    const QImage img = load(file);
    Rgb sum{0, 0, 0};
    for (int k = 0; k < count; ++k) {
        const Rgb m = meanColour(img, QRect(pitch * k, 0, size, size));
        for (int i = 0; i < 3; ++i)
            sum[i] += m[i] / count;
    }
    return sum;
}

Rgb pathColour() { return meanOfCells("PtileB.png", 4, 17, 16); }
Rgb grassColour() { return meanOfCells("Ptile.png", 14, 17, 16); }

// A walking sheet's figure in cell (dir, frame): its picture at row pictureRow + frame, its mask at row
// maskRow + frame.
Rgb figureColour(const QImage& sheet, int dir, int frame, int pictureRow, int maskRow)
{
    return meanColour(sheet, QRect(33 * dir, 33 * (pictureRow + frame), 31, 31), &sheet,
                      QPoint(33 * dir, 33 * (maskRow + frame)));
}

double hueOf(const QImage& img, const QRect& r);
double hueDistance(double a, double b);

const char* const kFacing[4] = {"up", "right", "down", "left"};

// Every tile the hero can stand beside, each picture on its own: the grass and path variants, the grave,
// the five tombstones, the fake grave and the warp ring (hidden passages and beast paths look like grass).
struct Tile {
    std::string name;
    Rgb colour;
};

std::vector<Tile> fieldTiles()
{
    std::vector<Tile> out;
    const QImage grass = load("Ptile.png"), path = load("PtileB.png"), big = load("PtileBig.png");
    for (int k = 0; k < 14; ++k)
        out.push_back({"grass " + std::to_string(k), meanColour(grass, QRect(17 * k, 0, 16, 16))});
    for (int k = 0; k < 4; ++k)
        out.push_back({"path " + std::to_string(k), meanColour(path, QRect(17 * k, 0, 16, 16))});
    out.push_back({"grave", meanColour(big, QRect(0, 0, 32, 32))});
    for (int k = 0; k < 5; ++k)
        out.push_back({"tombstone " + std::to_string(k), meanColour(big, QRect(33 * k, 33, 32, 32))});
    out.push_back({"fake grave", meanColour(big, QRect(165, 33, 32, 32))});
    out.push_back({"warp ring", meanColour(big, QRect(0, 66, 32, 32))});
    return out;
}

TEST(Readability, heroStandsOutFromEveryTileAndTheKeyGuidesBlack)
{
    const QImage sheet = load("PChara.png");
    ASSERT_FALSE(sheet.isNull());
    const std::vector<Tile> tiles = fieldTiles();
    const Rgb black{0, 0, 0};
    double lowest = 1e9, lowestOnBlack = 1e9;
    for (int god = 0; god < 2; ++god)
        for (int dir = 0; dir < 4; ++dir)
            for (int frame = 0; frame < 2; ++frame) {
                SCOPED_TRACE(testing::Message() << kFacing[dir] << " frame " << frame << (god ? " God mode" : ""));
                const Rgb hero = figureColour(sheet, dir, frame, 2 * god, 4);
                for (const Tile& t : tiles) {
                    EXPECT_GE(contrast(hero, t.colour), 2.5) << t.name;
                    lowest = std::min(lowest, contrast(hero, t.colour));
                }
                EXPECT_GE(contrast(hero, black), 2.5);
                lowestOnBlack = std::min(lowestOnBlack, contrast(hero, black));
            }
    std::printf("hero against the field's tiles: lowest %.2f : 1; against black %.2f : 1\n", lowest, lowestOnBlack);
}

TEST(Readability, heroWearsAHueNoTileUses)
{
    // The cape's hue, taken from its clearly coloured pixels, lies far from every tile's.
    const QImage sheet = load("PChara.png");
    const double hero = hueOf(sheet, QRect(33 * 2, 0, 31, 31));
    const QImage grass = load("Ptile.png"), path = load("PtileB.png"), big = load("PtileBig.png");
    const struct {
        const char* name;
        const QImage& img;
        QRect r;
    } tiles[] = {{"grass", grass, QRect(0, 0, 237, 16)},  {"path", path, QRect(0, 0, 67, 16)},
                 {"grave", big, QRect(0, 0, 32, 32)},     {"tombstones", big, QRect(0, 33, 164, 32)},
                 {"fake grave", big, QRect(165, 33, 32, 32)}, {"warp ring", big, QRect(0, 66, 32, 32)}};
    ASSERT_GE(hero, 0);
    for (const auto& t : tiles) {
        const double tile = hueOf(t.img, t.r);
        if (tile >= 0) { // a tile with no clear colour cannot be mistaken for him by hue
            EXPECT_GE(hueDistance(hero, tile), 40.0) << t.name << " at " << tile << ", the hero at " << hero;
        }
    }
}

const char* const kYokaiSheets[] = {"PTeki0.png", "PTeki1.png", "PTeki2.png", "PTeki3.png",
                                     "PTeki4.png", "PTeki5.png", "PTeki6.png"};

TEST(Readability, everyYokaiFacingStandsOutFromThePathAndTheGrass)
{
    // The yokai walk the path and, on beast paths, the grass: both grounds matter.
    const Rgb path = pathColour();
    const std::vector<Tile> tiles = fieldTiles();
    double lowestPath = 1e9, lowestGrass = 1e9;
    for (const char* file : kYokaiSheets) {
        const QImage sheet = load(file);
        ASSERT_FALSE(sheet.isNull()) << file;
        for (int dir = 0; dir < 4; ++dir)
            for (int frame = 0; frame < 2; ++frame) {
                SCOPED_TRACE(testing::Message() << file << " facing " << kFacing[dir] << " frame " << frame);
                const Rgb figure = figureColour(sheet, dir, frame, 0, 2);
                EXPECT_GE(contrast(figure, path), 3.0);
                lowestPath = std::min(lowestPath, contrast(figure, path));
                for (const Tile& t : tiles)
                    if (t.name.rfind("grass", 0) == 0) {
                        EXPECT_GE(contrast(figure, t.colour), 2.5) << t.name;
                        lowestGrass = std::min(lowestGrass, contrast(figure, t.colour));
                    }
            }
    }
    std::printf("yokai against the path: lowest %.2f : 1; against the grass: lowest %.2f : 1\n", lowestPath,
                lowestGrass);
}

// Viénot, Brettel and Mollon's deuteranope projection, on linear RGB.
Rgb asDeuteranope(const Rgb& c)
{
    const double r = linear(c[0]), g = linear(c[1]), b = linear(c[2]);
    const double lr = 0.29275 * r + 0.70725 * g, lg = lr, lb = -0.02234 * r + 0.02234 * g + b;
    auto toSrgb = [](double v) {
        v = std::clamp(v, 0.0, 1.0);
        return 255.0 * (v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
    };
    return {toSrgb(lr), toSrgb(lg), toSrgb(lb)};
}

TEST(Readability, pathAndGrassDifferInBrightnessAlsoForDeuteranopes)
{
    const Rgb path = pathColour(), grass = grassColour();
    EXPECT_GE(contrast(path, grass), 2.5);
    EXPECT_GE(contrast(asDeuteranope(path), asDeuteranope(grass)), 2.5);
    std::printf("path against grass %.2f : 1, seen by a deuteranope %.2f : 1\n", contrast(path, grass),
                contrast(asDeuteranope(path), asDeuteranope(grass)));
    // and the figures on the path too: the hero's mean colour seen without green-red
    const QImage hero = load("PChara.png");
    for (int dir = 0; dir < 4; ++dir)
        EXPECT_GE(contrast(asDeuteranope(figureColour(hero, dir, 0, 0, 4)), asDeuteranope(path)), 2.5) << kFacing[dir];
}

// The mean hue of a picture's clearly coloured pixels, in degrees: a circular mean weighted by saturation;
// -1 when no pixel is clearly coloured.
double hueOf(const QImage& img, const QRect& r)
{
    double sx = 0, sy = 0;
    int coloured = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = QColor::fromRgb(img.pixel(x, y));
            if (c.hsvSaturationF() < 0.35 || c.valueF() < 0.25 || c.hsvHueF() < 0)
                continue;
            ++coloured;
            const double a = c.hsvHueF() * 2 * M_PI;
            sx += std::cos(a) * c.hsvSaturationF();
            sy += std::sin(a) * c.hsvSaturationF();
        }
    if (coloured == 0)
        return -1;
    const double deg = std::atan2(sy, sx) * 180 / M_PI;
    return deg < 0 ? deg + 360 : deg;
}

double hueDistance(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

TEST(Readability, cursedItemsSoulBallsAndTheWarpRingHaveTheirOwnHues)
{
    const QImage items = load("Pitem.png"), ball = load("Pball.png"), big = load("PtileBig.png");
    struct Part {
        const char* name;
        double hue;
    };
    std::vector<Part> parts;
    for (int k = 7; k <= 11; ++k)
        parts.push_back({"cursed item", hueOf(items, QRect(33 * k, 0, 31, 31))});
    parts.push_back({"soul ball", hueOf(ball, QRect(0, 0, 20, 211))});
    parts.push_back({"warp ring", hueOf(big, QRect(0, 66, 32, 32))});
    parts.push_back({"spirit fire", hueOf(load("Pfire.png"), QRect(0, 0, 20, 211))});
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            if (std::string(parts[i].name) != parts[j].name) {
                EXPECT_GE(hueDistance(parts[i].hue, parts[j].hue), 40.0)
                    << parts[i].name << " at " << parts[i].hue << " and " << parts[j].name << " at " << parts[j].hue;
            }
    // a cursed charm never looks like a blessed one
    for (int k = 1; k <= 5; ++k)
        EXPECT_GE(hueDistance(hueOf(items, QRect(33 * k, 0, 31, 31)), hueOf(items, QRect(33 * (k + 6), 0, 31, 31))), 40.0)
            << "tier " << k;
}

// The brightest luminance inside a rectangle.
double brightest(const QImage& img, const QRect& r)
{
    double m = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            m = std::max(m, luminance({double(qRed(p)), double(qGreen(p)), double(qBlue(p))}));
        }
    return m;
}

// The red text colour of the pages; text rows must stay far darker than it.
constexpr double kTextRowLuminanceMax = 0.03;

// The first and last columns of a picture's rows [top, bottom) that hold anything brighter than black.
std::pair<int, int> litColumns(const QImage& img, int top, int bottom)
{
    int first = img.width(), last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFFu) != 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST(Readability, endingKeepsItsTextRowsDarkAndBalancesItsLogoAroundTheWord)
{
    // The ending window is 579 pixels wide: the picture lies at x = -8, y = 112 and shows its rows 0-252;
    // the text box covers window (24, 216) to (568, 344); the logo lies at x = 98 and the red word's
    // strokes, as the brush font draws them, cover window x 203-378, y 57-131.
    constexpr int windowW = 579, logoX = 98, wordLeft = 203, wordRight = 378;
    const QImage pic = load("ending.png"), logo = load("ending_logo.png");
    ASSERT_EQ(pic.size(), QSize(585, 273));
    EXPECT_LE(brightest(pic, QRect(32, 104, 545, 129)), kTextRowLuminanceMax) << "text box";
    EXPECT_LE(brightest(pic, QRect(wordLeft + 8, 0, wordRight - wordLeft + 1, 20)), kTextRowLuminanceMax)
        << "under the word's foot";
    ASSERT_EQ(logo.size(), QSize(392, 80));
    EXPECT_EQ(brightest(logo, QRect(wordLeft - logoX, 0, wordRight - wordLeft + 1, 80)), 0.0) << "behind the word";
    // the logo's pictures leave even margins to the window's edges, and even gaps to the word
    const auto [first, last] = litColumns(logo, 0, 80);
    const int leftMargin = logoX + first, rightMargin = windowW - 1 - (logoX + last);
    EXPECT_GE(leftMargin, 16);
    EXPECT_NEAR(leftMargin, rightMargin, 8);
    const auto [beforeWordFirst, beforeWordLast] = litColumns(logo.copy(0, 0, wordLeft - logoX, 80), 0, 80);
    const auto [afterWordFirst, afterWordLast] = litColumns(logo.copy(wordRight - logoX + 1, 0, 392 - (wordRight - logoX + 1), 80), 0, 80);
    ASSERT_GE(beforeWordLast, 0) << "a picture left of the word";
    ASSERT_LT(afterWordFirst, 392) << "a picture right of the word";
    EXPECT_NEAR(wordLeft - (logoX + beforeWordLast), afterWordFirst + 1, 4) << "gaps to the word";
    EXPECT_NEAR(beforeWordLast - first, afterWordLast - afterWordFirst, 4) << "pictures of one width";
}

TEST(Readability, sequelIsDrawnAtTheWindowsSizeWithDarkTextRows)
{
    // The notice's client area is 493 x 166; its red lines lie in rows 24-56, 64-98 and 128-160.
    const QImage pic = load("sequel.png");
    ASSERT_EQ(pic.size(), QSize(493, 166));
    for (const QRect& rows : {QRect(0, 24, 493, 33), QRect(0, 64, 493, 35), QRect(0, 128, 493, 33)})
        EXPECT_LE(brightest(pic, rows), kTextRowLuminanceMax) << "rows from " << rows.top();
}

TEST(Readability, titleWordCrossesNeitherFlamesNorGoldBar)
{
    // The title's logo lies at (112, 72); the red word's strokes cover window x 214-389, y 97-171, that is
    // the logo's columns 102-277 from row 25 down past its foot.
    const QImage logo = load("title_logo.png");
    ASSERT_EQ(logo.size(), QSize(392, 80));
    int flame = 0, gold = 0;
    for (int y = 25; y < 80; ++y)
        for (int x = 98; x <= 281; ++x) {
            const QColor c = QColor::fromRgb(logo.pixel(x, y));
            const double h = c.hsvHueF() * 360;
            if (c.hsvSaturationF() > 0.35 && c.valueF() > 0.5 && h > 180 && h < 240)
                ++flame;
            if (c.hsvSaturationF() > 0.5 && c.valueF() > 0.6 && h > 30 && h < 60)
                ++gold;
        }
    EXPECT_EQ(flame, 0) << "spirit-fire pixels under the word";
    EXPECT_EQ(gold, 0) << "gold pixels under the word";
}

// CIELAB (D65) of an sRGB colour.
Rgb lab(const Rgb& c)
{
    const double r = linear(c[0]), g = linear(c[1]), b = linear(c[2]);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
                 z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The CIEDE2000 colour difference: about 1 where the eye just tells two colours apart.
double deltaE2000(const Rgb& c1, const Rgb& c2)
{
    const Rgb a = lab(c1), b = lab(c2);
    const double deg = M_PI / 180;
    const double cBar = (std::hypot(a[1], a[2]) + std::hypot(b[1], b[2])) / 2;
    const double g = 0.5 * (1 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25.0, 7))));
    const double a1 = a[1] * (1 + g), a2 = b[1] * (1 + g);
    const double C1 = std::hypot(a1, a[2]), C2 = std::hypot(a2, b[2]);
    auto hue = [](double y, double x) {
        const double h = std::atan2(y, x) * 180 / M_PI;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(a[2], a1), h2 = hue(b[2], a2);
    const double dL = b[0] - a[0], dC = C2 - C1;
    double dh = h2 - h1;
    if (C1 * C2 == 0)
        dh = 0;
    else if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dH = 2 * std::sqrt(C1 * C2) * std::sin(dh / 2 * deg);
    const double lBar = (a[0] + b[0]) / 2, cBar2 = (C1 + C2) / 2;
    double hBar = h1 + h2;
    if (C1 * C2 != 0)
        hBar = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2);
    const double t = 1 - 0.17 * std::cos((hBar - 30) * deg) + 0.24 * std::cos(2 * hBar * deg)
                     + 0.32 * std::cos((3 * hBar + 6) * deg) - 0.20 * std::cos((4 * hBar - 63) * deg);
    const double sl = 1 + 0.015 * (lBar - 50) * (lBar - 50) / std::sqrt(20 + (lBar - 50) * (lBar - 50));
    const double sc = 1 + 0.045 * cBar2, sh = 1 + 0.015 * cBar2 * t;
    const double rt = -2 * std::sqrt(std::pow(cBar2, 7) / (std::pow(cBar2, 7) + std::pow(25.0, 7)))
                      * std::sin(60 * std::exp(-std::pow((hBar - 275) / 25, 2)) * deg);
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

TEST(Readability, theGreenYokaiIsNotGreenOnGreen)
{
    // ｶｯﾊﾟ is green by nature; it still must not melt into the grass it crosses on beast paths.
    const QImage sheet = load("PTeki1.png");
    const Rgb grass = grassColour();
    double lowest = 1e9;
    for (int dir = 0; dir < 4; ++dir)
        for (int frame = 0; frame < 2; ++frame) {
            const double d = deltaE2000(figureColour(sheet, dir, frame, 0, 2), grass);
            EXPECT_GE(d, 30.0) << kFacing[dir] << " frame " << frame;
            lowest = std::min(lowest, d);
        }
    std::printf("the green yokai against the grass: colour difference at least %.1f\n", lowest);
}

TEST(Readability, orangeMeansTheHeroAlone)
{
    // Every yokai kind's clearly coloured pixels lie, on the whole, far in hue from the hero's cape.
    const double hero = hueOf(load("PChara.png"), QRect(33 * 2, 0, 31, 31));
    ASSERT_GE(hero, 0);
    double nearest = 360;
    for (const char* file : kYokaiSheets) {
        const double kind = hueOf(load(file), QRect(0, 0, 4 * 33 - 1, 2 * 33 - 1));
        if (kind < 0) // a kind with no clear colour cannot be mistaken for him by hue
            continue;
        EXPECT_GE(hueDistance(kind, hero), 40.0) << file << " at " << kind << ", the hero at " << hero;
        nearest = std::min(nearest, hueDistance(kind, hero));
    }
    std::printf("yokai hues: the nearest lies %.1f degrees from the hero's %.1f\n", nearest, hero);
}

// The luminance of every pixel of the fourteen grass pictures.
std::vector<double> grassLuminances()
{
    const QImage grass = load("Ptile.png");
    std::vector<double> out;
    for (int k = 0; k < 14; ++k)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb p = grass.pixel(17 * k + x, y);
                out.push_back(luminance({double(qRed(p)), double(qGreen(p)), double(qBlue(p))}));
            }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Readability, grassIsCalmerThanTheEdgeOfThePath)
{
    // The grass's own texture must not shout louder than the maze's walls: its brightest against its
    // darkest pixels (the rarest 1% each side aside: a flower, a glint) stays under 1.4 : 1, while the path
    // stands 2.5 : 1 from it; and its pixels cluster into tufts instead of speckling.
    const std::vector<double> lum = grassLuminances();
    ASSERT_FALSE(lum.empty());
    const double own = contrast(lum[lum.size() * 99 / 100], lum[lum.size() / 100]);
    EXPECT_LE(own, 1.4);
    EXPECT_GE(contrast(pathColour(), grassColour()), 2.5);
    const QImage grass = load("Ptile.png");
    int pairs = 0, differing = 0;
    for (int k = 0; k < 14; ++k)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb p = grass.pixel(17 * k + x, y);
                if (x + 1 < 16) {
                    ++pairs;
                    differing += p != grass.pixel(17 * k + x + 1, y);
                }
                if (y + 1 < 16) {
                    ++pairs;
                    differing += p != grass.pixel(17 * k + x, y + 1);
                }
            }
    const double share = double(differing) / pairs;
    EXPECT_LE(share, 0.35) << "neighbouring pixels that differ";
    std::printf("grass: own contrast %.2f : 1, %.0f %% of neighbouring pixels differ\n", own, 100 * share);
}

} // namespace
