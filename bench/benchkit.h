// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the play-screen benchmarks share: a busy stage and the surfaces, sheets and state the rules run on.

#include "game/playhost.h"
#include "game/playstate.h"
#include "game/sheets.h"
#include "platform/media/surface.h"
#include "stagefiles/stagefiles.h"

namespace benchkit {

// Paths on every other pair of rows and columns, graves, tombstones and two warp zones; the start at (0, 4).
inline stagefiles::MapRecord busyMap()
{
    stagefiles::MapRecord m;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 30; ++x)
            m.setCode(x, y, (y % 4 < 2 || x % 6 < 2) ? 0 : 1);
    auto tile2 = [&](int x, int y, int code) {
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                m.setCode(x + i, y + j, code == 5 ? 0 : 1);
        m.setCode(x, y, code);
    };
    tile2(2, 2, 9);
    tile2(8, 6, 9);
    tile2(14, 10, 2);
    tile2(20, 14, 3);
    tile2(0, 0, 5);
    tile2(28, 20, 5);
    m.Values[0] = 0;
    m.Values[1] = 4;
    return m;
}

struct Play {
    game::PlayState s;
    platform::Surface screen{481, 369}, background{481, 369};
    game::Sheets sheets = game::Sheets::load();
    game::Canvas c{screen, background, sheets};
    game::QuietHost host;
};

} // namespace benchkit
