// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play screen's sprite sheets, loaded once from the asset folder. A missing or wrongly sized picture
// gives a black sheet of the right size, so the game still runs.

#include "platform/media/surface.h"

#include <array>

namespace game {

struct Sheets {
    platform::Surface grassSheet;     // 250 x 16: grass cells 0..13 on a 17 pitch
    platform::Surface pathSheet;    // 250 x 16: path cells 0..3
    platform::Surface bigTileSheet;  // 200 x 100: 32 x 32 on a 33 pitch; grave, tombstones, fake grave, warp
    platform::Surface heroSheet;    // 131 x 197: hero, column = HeroDir; rows 0-1 frames, 2-3 God mode, 4-5 masks
    platform::Surface heroAtRest;    // 32 x 65: (0, 0) hero at rest, (0, 33) dead hero
    std::array<platform::Surface, 7> yokaiSheets;    // 131 x 131 each
    std::array<platform::Surface, 7> yokaiDeathSheets; // 296 x 65 each
    platform::Surface fireSheet;     // 41 x 211
    platform::Surface ballSheet;     // 41 x 211
    platform::Surface flyingHeadSheet;     // 41 x 124
    platform::Surface smokeSheet;    // 84 x 33
    platform::Surface tombstoneSheet;     // 206 x 32
    platform::Surface itemPictures;     // 395 x 32

    static Sheets load();
};

} // namespace game
