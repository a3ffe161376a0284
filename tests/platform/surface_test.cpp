// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/surface.h"
#include "platform/desktop/surfacewidget.h"
#include "platform/desktop/ui.h"

#include <memory>

#include <gtest/gtest.h>

using platform::Rop;
using platform::Surface;

namespace {

constexpr QRgb Black = 0xff000000, White = 0xffffffff;

Surface filled(int w, int h, QRgb c)
{
    Surface s(w, h);
    s.fillRect(0, 0, w, h, c);
    return s;
}

} // namespace

TEST(Surface, rasterOperationsCombineBitByBit)
{
    struct Case { Rop rop; QRgb dst, src, expected; };
    const Case cases[] = {
        {Rop::Copy, 0xff123456, 0xff00ff00, 0xff00ff00},
        {Rop::And, 0xff123456, 0xff00ff0f, 0xff003406},
        {Rop::And, 0xff123456, Black, Black},      // a black mask cuts a hole
        {Rop::And, 0xff123456, White, 0xff123456}, // white keeps
        {Rop::Or, Black, 0xff804020, 0xff804020},  // a picture on black fills the hole
        {Rop::Or, 0xff0f0f0f, 0xfff00000, 0xffff0f0f},
    };
    for (const Case& c : cases) {
        Surface dst = filled(4, 4, c.dst), src = filled(4, 4, c.src);
        dst.copyFrom(src, 0, 0, 4, 4, 0, 0, c.rop);
        EXPECT_EQ(dst.pixel(2, 2), c.expected) << int(c.rop);
    }
}

TEST(Surface, copyClipsToSourceAndDestination)
{
    Surface src = filled(10, 10, 0xffff0000);
    Surface dst = filled(20, 20, Black);
    // Source rectangle reaching past the source's right and bottom edges: only the inside draws.
    dst.copyFrom(src, 6, 6, 8, 8, 0, 0);
    EXPECT_EQ(dst.pixel(3, 3), 0xffff0000u);
    EXPECT_EQ(dst.pixel(4, 4), Black);
    EXPECT_EQ(dst.pixel(4, 0), Black);
    // Negative source corner: the part left of and above the source draws nothing.
    Surface dst2 = filled(20, 20, Black);
    dst2.copyFrom(src, -3, -2, 5, 5, 10, 10);
    EXPECT_EQ(dst2.pixel(10, 10), Black);
    EXPECT_EQ(dst2.pixel(12, 11), Black);
    EXPECT_EQ(dst2.pixel(13, 12), 0xffff0000u);
    EXPECT_EQ(dst2.pixel(14, 14), 0xffff0000u);
    EXPECT_EQ(dst2.pixel(15, 15), Black);
    // Destination past every edge: nothing is written outside, nothing crashes.
    dst.copyFrom(src, 0, 0, 10, 10, 15, -5);
    EXPECT_EQ(dst.pixel(19, 4), 0xffff0000u);
    EXPECT_EQ(dst.pixel(14, 4), Black);
    dst.copyFrom(src, 0, 0, 10, 10, 100, 100);
    dst.copyFrom(src, 0, 0, -5, 10, 0, 0);
}

TEST(Surface, overlappingCopyWithinOneSurface)
{
    Surface s(4, 4);
    for (int y = 0; y < 4; ++y)
        s.setPixel(0, y, 0xff000000u | uint32_t(y + 1));
    s.copyFrom(s, 0, 0, 1, 3, 0, 1); // downwards by one row
    EXPECT_EQ(s.pixel(0, 1), 0xff000001u);
    EXPECT_EQ(s.pixel(0, 2), 0xff000002u);
    EXPECT_EQ(s.pixel(0, 3), 0xff000003u);
}

TEST(Surface, patternBrushRepeatsFromTopLeft)
{
    // Bottom row first: stored row 7 is the top row. Top row 0b10000000: only its leftmost pixel white.
    uint8_t block[32] = {};
    block[28] = 0x80;
    block[0] = 0x01; // bottom row: rightmost pixel white
    const auto brush = platform::PatternBrush::fromBitmapBlock(block);
    Surface s(17, 17);
    s.fillPattern(brush, 0, 0, 17, 17);
    EXPECT_EQ(s.pixel(0, 0), White);
    EXPECT_EQ(s.pixel(8, 8), White);
    EXPECT_EQ(s.pixel(16, 16), White);
    EXPECT_EQ(s.pixel(1, 0), Black);
    EXPECT_EQ(s.pixel(7, 7), White);
    EXPECT_EQ(s.pixel(15, 15), White);
    EXPECT_EQ(s.pixel(7, 6), Black);
}

TEST(Surface, stretchSpreadsEightByEightOverTheSurface)
{
    Surface small(8, 8);
    small.setPixel(0, 0, White);
    small.setPixel(7, 7, 0xff00ff00);
    Surface big(80, 40);
    big.stretchFrom(small, 0, 0, 8, 8);
    EXPECT_EQ(big.pixel(0, 0), White);
    EXPECT_EQ(big.pixel(9, 4), White);
    EXPECT_EQ(big.pixel(10, 0), Black);
    EXPECT_EQ(big.pixel(79, 39), 0xff00ff00u);
    EXPECT_EQ(big.pixel(70, 35), 0xff00ff00u);
    EXPECT_EQ(big.pixel(69, 35), Black);
}

TEST(Surface, boxesIncludeBothCorners)
{
    Surface s(10, 10);
    s.box(2, 2, 4, 5, White, true);
    EXPECT_EQ(s.pixel(2, 2), White);
    EXPECT_EQ(s.pixel(4, 5), White);
    EXPECT_EQ(s.pixel(5, 5), Black);
    EXPECT_EQ(s.pixel(4, 6), Black);
    Surface o(10, 10);
    o.box(1, 1, 3, 3, White, false);
    EXPECT_EQ(o.pixel(1, 1), White);
    EXPECT_EQ(o.pixel(3, 3), White);
    EXPECT_EQ(o.pixel(2, 2), Black);
}

TEST(Surface, printLeavesBackgroundAndUsesForeColour)
{
    Surface s = filled(60, 20, 0xff0000ff);
    s.setForeColor(White);
    s.setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 8));
    s.print(2, 2, QStringLiteral(" 100 "));
    int white = 0, blue = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            const QRgb p = s.pixel(x, y);
            white += p == White;
            blue += p == 0xff0000ffu;
        }
    EXPECT_GT(white, 0);
    EXPECT_GT(blue, 600); // most of the surface keeps its colour
}

// A text printed again is stamped from the pixels it made the first time: every print, the first and the
// later ones, at the edges and past them, in any colour, leaves the pixels the painter leaves.
TEST(Surface, printedTextMatchesThePainterFirstTimeAndAfter)
{
    using platform::font::Brush;
    using platform::font::PGothic;
    const struct {
        QString family;
        double size;
        bool bold;
        QString text;
        QRgb colour;
    } cases[] = {
        {PGothic, 8.25, false, QStringLiteral(" 100 "), White},
        {PGothic, 8.25, false, QStringLiteral(" 98700 "), 0xff20c040},
        {PGothic, 8.25, false, QStringLiteral(" -1 "), 0x40ff8000}, // the pen ignores the alpha
        {Brush, 20.25, false, QStringLiteral("ＨＩ ｸﾛﾈﾑ"), 0xffff0000},
        {Brush, 20.25, false, QStringLiteral("閻！"), White},       // blank glyphs: the fallback font draws
        {PGothic, 26.25, true, QStringLiteral("Wjy 25"), 0xff00ffff},
        {PGothic, 9, true, QStringLiteral("two\nlines"), White},
    };
    const QPoint places[] = {{2, 2}, {-7, -5}, {50, 24}, {70, 1}, {0, 36}};
    for (const auto& c : cases) {
        const QFont font = platform::makeFont(c.family, c.size, c.bold);
        for (int pass = 0; pass < 2; ++pass) {
            for (const QPoint at : places) {
                Surface s = filled(80, 40, 0xff0000ff);
                s.setFont(font);
                s.setForeColor(c.colour);
                s.print(at.x(), at.y(), c.text);
                QImage painted = filled(80, 40, 0xff0000ff).image();
                platform::paintText(painted, font, c.colour, at.x(), at.y(), c.text);
                if (at == QPoint(2, 2)) {
                    ASSERT_NE(painted, filled(80, 40, 0xff0000ff).image()) << c.text.toStdString() << ": no ink";
                }
                ASSERT_EQ(s.image(), painted) << c.text.toStdString() << " at " << at.x() << "," << at.y() << " pass " << pass;
            }
        }
    }
}

TEST(Surface, lastingPictureAndClear)
{
    Surface screen = filled(4, 4, 0xff112233);
    Surface back(4, 4);
    back.takePicture(screen);
    EXPECT_EQ(back.pixel(1, 1), 0xff112233u);
    back.fillRect(0, 0, 4, 4, White);
    back.clear(); // back to the lasting picture
    EXPECT_EQ(back.pixel(1, 1), 0xff112233u);
    back.clearPicture();
    EXPECT_EQ(back.pixel(1, 1), Black);
    back.fillRect(0, 0, 4, 4, White);
    back.clear();
    EXPECT_EQ(back.pixel(1, 1), Black);
}

TEST(Surface, refreshNotifiesAndCounts)
{
    Surface s(2, 2);
    int seen = 0;
    s.setRefreshListener([&] { ++seen; });
    s.refresh();
    s.refresh();
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(s.refreshCount(), 2);
}

TEST(SurfaceWidget, surfaceAndWidgetMayGoInEitherOrder)
{
    // A window's surfaces are often members destroyed before its child widgets.
    auto surface = std::make_unique<Surface>(8, 8);
    auto widget = std::make_unique<platform::SurfaceWidget>(*surface);
    surface.reset();
    widget.reset();

    Surface kept(8, 8);
    auto shown = std::make_unique<platform::SurfaceWidget>(kept);
    shown.reset();
    kept.refresh(); // the widget is gone: nothing to repaint
    EXPECT_EQ(kept.refreshCount(), 1);
}

TEST(Surface, copyTakesThePictureButNotTheWidget)
{
    Surface shown(4, 4);
    int repaints = 0;
    shown.setRefreshListener([&] { ++repaints; });
    Surface copy = shown;
    copy.refresh();
    EXPECT_EQ(repaints, 0);
    shown = filled(4, 4, White); // a new picture for a surface on screen keeps its widget
    EXPECT_EQ(shown.pixel(0, 0), White);
    shown.refresh();
    EXPECT_EQ(repaints, 1);
}
