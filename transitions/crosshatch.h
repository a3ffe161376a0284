// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern wipe: brings a picture onto a visible surface, or takes it off, through ten 8 x 8
// two-colour patterns shown one per tick of its owner's timer. Pattern 1 shows everything, pattern 10
// nothing; a fade-in runs 10 down to 1, a fade-out 1 up to 10.

#include "screenbuild.h"

#include "platform/media/surface.h"
#include "platform/core/timer.h"

#include <array>
#include <cstdint>

namespace transitions {

class CrossHatch {
public:
    void setBlowup(int16_t on) { blowup = on; }
    // The dither set when Index is 1, the stripe set for any other value.
    void BuildScrns(int16_t Index);
    void fadein();
    void fadeout();
    void intick();
    void outtick();
    // Gives patternPage, maskPage and blendPage the size of sourcePage and makes them keep their images.
    void setup();

    const uint8_t* pattern(int p) const { return PatternTable[p].data(); } // p = 1..10

    ScreenBuild builder;
    std::array<std::array<uint8_t, PatternBlockSize>, 11> PatternTable{}; // 1..10
    int16_t FadeStep = 0;
    platform::Surface* sourcePage = nullptr;
    platform::Surface* patternPage = nullptr;
    platform::Surface* maskPage = nullptr;
    platform::Surface* blendPage = nullptr;
    platform::Surface* zoomedPage = nullptr;
    platform::Timer* timer = nullptr;
    int16_t blowup = 0;

private:
    void drawStep(int p);
    void stop();
};

} // namespace transitions
