// SPDX-License-Identifier: GPL-3.0-or-later
#include "transitions/crosshatch.h"

#include "platform/core/timer.h"

#include <gtest/gtest.h>

using transitions::CrossHatch;
using transitions::ScreenBuild;

namespace {

bool tileWhite(const uint8_t* block, int x, int y)
{
    // Reads the pixel through the same brush the fades paint with, rather than decoding the
    // block's bits here.
    return platform::PatternBrush::fromBitmapBlock(block).white(x, y);
}

int shownPixels(const uint8_t* block)
{
    int n = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            n += tileWhite(block, x, y);
    return n;
}

// Four 24 x 16 pages and a 100 ms timer whose handler counts ticks and runs one fade-in or
// fade-out step. The picture's blue value 0x10 + 7x + 3y stays between 16 and 222, so every pixel
// differs and none is black. The screen starts grey.
struct Wipe {
    platform::VirtualClock clock;
    platform::Surface screen{24, 16}, picture{24, 16}, layer{24, 16}, work{24, 16};
    platform::Timer timer{100, false};
    CrossHatch hatch;
    int ticks = 0;
    bool fadingIn = true;

    Wipe()
    {
        hatch.sourcePage = &screen;
        hatch.patternPage = &picture;
        hatch.maskPage = &layer;
        hatch.blendPage = &work;
        hatch.timer = &timer;
        hatch.BuildScrns(1);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                picture.setPixel(x, y, 0xff000000u | uint32_t(0x10 + x * 7 + y * 3));
        screen.fillRect(0, 0, 24, 16, 0xff808080);
        timer.setHandler([this] {
            ++ticks;
            fadingIn ? hatch.intick() : hatch.outtick();
        });
    }
    bool screenIs(const platform::Surface& s) const { return screen.image() == s.image(); }
    bool screenBlack() const
    {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                if (screen.pixel(x, y) != 0xff000000u)
                    return false;
        return true;
    }
};

} // namespace

TEST(ScreenBuild, packsRowStringsIntoFirstByteOfEachRow)
{
    ScreenBuild b;
    // Character k of the string sets bit k - 1 of the row's first byte. "11101111" has its only 0
    // at character 4, so bit 3 is clear: 0xF7.
    b.BitArraySet(QStringLiteral("11101111"), 1);
    b.BitArraySet(QStringLiteral("1"), 2);              // padded with spaces: only bit 0
    b.BitArraySet(QStringLiteral("0000000111111"), 3);  // cut to 8 characters
    b.BitArraySet(QStringLiteral("1 1x1"), 4);          // anything but "1" gives a clear bit
    // The block holds 8 rows of 4 bytes, and only the first byte of each row is written.
    uint8_t block[32] = {};
    b.BitBuild(block);
    EXPECT_EQ(block[0], 0xF7);
    EXPECT_EQ(block[4], 0x01);
    EXPECT_EQ(block[8], 0x80);
    EXPECT_EQ(block[12], 0x15);
    // Steps of 1, 1, 2 visit bytes 1..3 of each row and skip the first bytes at 4, 8, ….
    for (int i = 1; i < 32; i += (i % 4 == 3) ? 2 : 1)
        EXPECT_EQ(block[i], 0) << i; // the other bytes of each row stay zero
}

TEST(CrossHatch, ditherSetShrinksMonotonically)
{
    CrossHatch h;
    h.BuildScrns(1);
    // White counts fall from all 64 at pattern 1 to none at pattern 10. The inner loop checks that
    // each white pixel was already white one pattern earlier.
    const int expected[11] = {0, 64, 60, 54, 47, 39, 33, 25, 17, 8, 0};
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(shownPixels(h.pattern(p)), expected[p]) << p;
        for (int y = 0; p > 1 && y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_TRUE(!tileWhite(h.pattern(p), x, y) || tileWhite(h.pattern(p - 1), x, y))
                    << p << " " << x << "," << y;
    }
    // Pixel (x, y) is white exactly when character 8 - x of row string 8 - y is "1": the string grid
    // turned by 180 degrees. Pattern 2, row string 1 "11101111": its character 4 is the only 0, so
    // the bottom row's pixel x = 4 is black.
    EXPECT_FALSE(tileWhite(h.pattern(2), 4, 7));
    EXPECT_TRUE(tileWhite(h.pattern(2), 3, 7));
}

TEST(CrossHatch, stripeSetForEveryIndexButOne)
{
    // Index 1 gives the dither set; 2, 0 and a negative index all give the stripes.
    for (int16_t index : {int16_t(2), int16_t(0), int16_t(-5)}) {
        CrossHatch h;
        h.BuildScrns(index);
        for (int p = 2; p <= 8; ++p) {
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(tileWhite(h.pattern(p), x, 3), x >= p - 1) << p << " " << x;
        }
        EXPECT_EQ(shownPixels(h.pattern(9)), 0);
        EXPECT_EQ(shownPixels(h.pattern(10)), 0);
    }
}

TEST(CrossHatch, fadeInStartsBlackAndEndsOnThePicture)
{
    Wipe w;
    w.hatch.fadein();
    w.clock.advance(100);
    // The first tick draws pattern 10, which shows nothing of the picture.
    EXPECT_TRUE(w.screenBlack()); // pattern 10 first
    EXPECT_EQ(w.hatch.FadeStep, 10);
    while (w.timer.enabled())
        platform::yieldEvents();
    EXPECT_EQ(w.ticks, 11); // ten drawing ticks and one that stops
    // Eleven ticks 100 ms apart end at 1100 ms on the virtual clock.
    EXPECT_EQ(w.clock.now(), 1100);
    EXPECT_TRUE(w.screenIs(w.picture));
}

TEST(CrossHatch, fadeOutEndsBlackAndNeverRelightsAPixel)
{
    Wipe w;
    w.fadingIn = false;
    w.hatch.fadeout();
    w.clock.advance(100);
    EXPECT_TRUE(w.screenIs(w.picture)); // pattern 1 shows all
    std::vector<bool> dark(24 * 16, false);
    // Each pixel, once dark, must stay dark on every later step.
    while (w.timer.enabled()) {
        platform::yieldEvents();
        for (int i = 0; i < 24 * 16; ++i) {
            const bool isDark = w.screen.pixel(i % 24, i / 24) == 0xff000000u;
            EXPECT_FALSE(dark[i] && !isDark);
            dark[i] = isDark;
        }
    }
    EXPECT_TRUE(w.screenBlack());
    EXPECT_EQ(w.hatch.FadeStep, 11);
}

TEST(CrossHatch, stripeFadeOutIsBlackForItsLastTwoSteps)
{
    Wipe w;
    w.fadingIn = false;
    w.hatch.BuildScrns(2);
    w.hatch.fadeout();
    for (int step = 1; step <= 10; ++step) {
        w.clock.advance(100);
        // Steps 9 and 10 use stripe patterns 9 and 10, which have no white pixel.
        EXPECT_EQ(w.screenBlack(), step >= 9) << step;
    }
}

TEST(CrossHatch, tickWithoutMatchingStartStopsTheTimerAndDrawsNothing)
{
    Wipe w;
    // FadeStep 0 belongs to neither fade, so the tick stops the timer before drawing.
    w.hatch.FadeStep = 0; // as after a finished fade-in
    w.timer.setEnabled(true);
    w.clock.advance(100);
    EXPECT_FALSE(w.timer.enabled());
    EXPECT_EQ(w.screen.pixel(0, 0), 0xff808080u);
}

TEST(CrossHatch, magnifierShowsThePatternOnlyWhenSwitchedOn)
{
    Wipe w;
    platform::Surface glass(32, 32);
    glass.fillRect(0, 0, 32, 32, 0xff0000ff);
    w.hatch.zoomedPage = &glass;
    w.hatch.fadein();
    // Two ticks draw patterns 10 and 9 while the magnifier is off, so the glass keeps its blue.
    w.clock.advance(200); // pattern 9
    EXPECT_EQ(glass.pixel(5, 5), 0xff0000ffu);
    w.hatch.setBlowup(1);
    w.clock.advance(100); // pattern 8: blown up 4 times
    const uint8_t* p8 = w.hatch.pattern(8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(glass.pixel(4 * x + 1, 4 * y + 2), tileWhite(p8, x, y) ? 0xffffffffu : 0xff000000u);
}

TEST(CrossHatch, setupSizesTheWorkSurfaces)
{
    platform::Surface a(40, 30), b, c(3, 3), d;
    CrossHatch h;
    h.sourcePage = &a;
    h.patternPage = &b;
    h.maskPage = &c;
    h.blendPage = &d;
    // setup gives the pattern, mask and blend pages the source page's 40 x 30 size, whether they
    // were empty or 3 x 3 before.
    h.setup();
    EXPECT_EQ(b.width(), 40);
    EXPECT_EQ(c.height(), 30);
    EXPECT_EQ(d.width(), 40);
}
