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
#include "platform/paths.h"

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

TEST(Readability, everyYokaiFacingStandsOutFromThePath)
{
    static const char* const teki[] = {"PTeki0.png", "PTeki1.png", "PTeki2.png", "PTeki3.png",
                                       "PTeki4.png", "PTeki5.png", "PTeki6.png"};
    const Rgb path = pathColour();
    double lowest = 1e9;
    for (const char* file : teki) {
        const QImage sheet = load(file);
        ASSERT_FALSE(sheet.isNull()) << file;
        for (int dir = 0; dir < 4; ++dir)
            for (int frame = 0; frame < 2; ++frame) {
                const double c = contrast(figureColour(sheet, dir, frame, 0, 2), path);
                EXPECT_GE(c, 3.0) << file << " facing " << kFacing[dir] << " frame " << frame;
                lowest = std::min(lowest, c);
            }
    }
    std::printf("yokai against the path: lowest %.2f : 1\n", lowest);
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
    EXPECT_GE(contrast(path, grass), 1.6);
    EXPECT_GE(contrast(asDeuteranope(path), asDeuteranope(grass)), 1.6);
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

} // namespace
