// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A simple player for measuring how hard a stage is by play: the rules alone, no window, one tick
// (70 ms) after another with a seeded random generator. Each tick it keeps away from the walking yokai,
// walks to a place from where a spirit fire sent straight ahead would meet one, sends it, and bursts it
// when the blast would catch a yokai that counts and not the hero. One life: the first touch ends the run.

#include "stagefiles/stagefiles.h"

#include <cstdint>

namespace playbot {

struct Outcome {
    bool cleared = false;
    int ticks = 0; // until the clear, the death or the cap
};

Outcome play(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster, uint32_t seed, int capTicks);

} // namespace playbot
