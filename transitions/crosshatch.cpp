// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosshatch.h"

namespace transitions {

namespace {

// Row strings 1..8 of the ten patterns of each set; row 1 is the bottom row of the tile.
const char* const DitherSet[10][8] = {
    {"11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111"},
    {"11101111", "10111111", "11111011", "11111111", "11111111", "11111111", "11111110", "11111111"},
    {"11101011", "10111111", "11111010", "11111011", "11011111", "11101111", "11111110", "11110111"},
    {"10101011", "10111101", "11101010", "10111011", "11011011", "11101101", "01111110", "11110111"},
    {"10101010", "10101101", "10101010", "10111010", "01011011", "10101101", "01111010", "11110101"},
    {"10101010", "10100101", "10101010", "00111010", "01001011", "10100101", "01011010", "10110101"},
    {"10001010", "00100101", "10100010", "00101010", "01001001", "00100101", "01001010", "10110100"},
    {"10001000", "00100001", "00100010", "00100010", "01001000", "00100100", "00001010", "10010100"},
    {"10000000", "00000001", "00100000", "00000010", "00001000", "00000100", "00000010", "10000000"},
    {"00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000"},
};

// Each stripe string serves as all eight rows of its pattern, so every row of a stripe tile is the
// same.
const char* const StripeSet[10] = {"11111111", "11111110", "11111100", "11111000", "11110000",
                                   "11100000", "11000000", "10000000", "00000000", "00000000"};

} // namespace

void CrossHatch::BuildScrns(int16_t Index)
{
    // PatternTable slot 0 is never filled; the patterns live in slots 1 to 10, matching the
    // FadeStep values that drawStep uses as indexes.
    for (int p = 1; p <= 10; ++p) {
        for (int row = 1; row <= 8; ++row)
            builder.BitArraySet(QString::fromLatin1(Index == 1 ? DitherSet[p - 1][row - 1] : StripeSet[p - 1]), row);
        // Cleared first because BitBuild writes only the first byte of each four-byte row; the
        // other three bytes would otherwise keep whatever was there before.
        PatternTable[p].fill(0);
        builder.BitBuild(PatternTable[p].data());
    }
}

void CrossHatch::fadein()
{
    // Starts one above the top pattern: the first intick moves to 10 and draws it, later ticks
    // draw 9 down to 1, and the tick after pattern 1 stops the timer.
    FadeStep = 11;
    if (timer)
        timer->setEnabled(true);
}

void CrossHatch::fadeout()
{
    // The first outtick moves to 1 and draws it, and the tick after pattern 10 stops the timer.
    FadeStep = 0;
    if (timer)
        timer->setEnabled(true);
}

void CrossHatch::stop()
{
    if (timer)
        timer->setEnabled(false);
}

void CrossHatch::intick()
{
    const int old = FadeStep;
    FadeStep = int16_t(old - 1);
    // Also stops when FadeStep was left outside 1..10, for example an intick after fadeout set it
    // to 0, which would step to -1.
    if (old == 1 || FadeStep < 1 || FadeStep > 10) {
        stop();
        return;
    }
    drawStep(FadeStep);
}

void CrossHatch::outtick()
{
    const int old = FadeStep;
    FadeStep = int16_t(old + 1);
    if (old == 10 || FadeStep < 1 || FadeStep > 10) {
        stop();
        return;
    }
    drawStep(FadeStep);
}

void CrossHatch::drawStep(int p)
{
    // With any of these pages missing nothing is drawn, but the tick has already moved FadeStep
    // on.
    if (!sourcePage || !patternPage || !maskPage || !blendPage)
        return;
    // The colour table says a 1 bit is white: exactly what the brush made from the block shows.
    const auto brush = platform::PatternBrush::fromBitmapBlock(PatternTable[p].data());
    blendPage->copyFrom(*patternPage, 0, 0, patternPage->width(), patternPage->height(), 0, 0);
    maskPage->fillPattern(brush, 0, 0, maskPage->width(), maskPage->height());
    // Only the top-left 8 x 8 of the mask, a single tile, is stretched onto the zoomed page.
    if (blowup == 1 && zoomedPage)
        zoomedPage->stretchFrom(*maskPage, 0, 0, 8, 8);
    // The And combines the tiled mask with the copied picture over the source page's size; the
    // result then replaces what the source page shows.
    blendPage->copyFrom(*maskPage, 0, 0, sourcePage->width(), sourcePage->height(), 0, 0, platform::Rop::And);
    sourcePage->copyFrom(*blendPage, 0, 0, sourcePage->width(), sourcePage->height(), 0, 0);
}

void CrossHatch::setup()
{
    if (!sourcePage)
        return;
    for (platform::Surface* s : {maskPage, patternPage, blendPage}) {
        if (!s)
            continue;
        s->setKeepImage(true);
        if (s->width() != sourcePage->width() || s->height() != sourcePage->height())
            s->resize(sourcePage->width(), sourcePage->height());
    }
}

} // namespace transitions
