// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall of fame's highlight: a level that climbs and falls by 20 between 100 and 260.

#include <cstdint>

namespace scores {

struct Pulse {
    int16_t level = 0;
    int16_t step = 0;

    // One highlight tick; answers the green and blue of the row, capped at 255.
    int next()
    {
        if (step == 0)
            step = 20;
        level = int16_t(level + step);
        if (level >= 260)
            step = -20;
        if (level < 100) {
            step = 20;
            level = 100;
        }
        return level > 255 ? 255 : level;
    }
};

} // namespace scores
