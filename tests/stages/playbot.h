// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player for measuring how hard a stage is by play: the rules alone, no window, one tick (70 ms) after
// another with a seeded random generator, one life. Each tick it works out, for every cell, the first tick
// a yokai could touch a hero standing there (walking or rising yokai, by their speeds, on their own
// ground), and keeps to moves that leave it room to run. When safe it walks to a place from where a
// spirit fire sent straight ahead would meet a yokai beyond the blast's reach, sends it, stands while it
// flies (walking would steer it), turns it towards yokai, and bursts it when the blast would catch a
// yokai that counts and not the hero. It sees what a player sees, never the random draws to come.

#include "stagefiles/stagefiles.h"

#include <cstdint>

namespace playbot {

struct Outcome {
    bool cleared = false;
    int ticks = 0; // until the clear, the death or the cap
};

Outcome play(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster, uint32_t seed, int capTicks);

} // namespace playbot
