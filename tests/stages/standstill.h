// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a hero who never moves lives on a stage: the rules of play alone (no window, no clock), one
// tick after another from the stage's start with a seeded random generator, until a yokai touches him.

#include "stagefiles/stagefiles.h"

#include "game/playhost.h"
#include "game/playstate.h"
#include "platform/media/surface.h"

#include <memory>

#include <cstdint>
#include <vector>

namespace standstill {

// A stage set up as the play screen sets it up, with the random generator seeded, drawing on black
// sheets of the real sizes: the rules draw as they do in play, but nothing here looks at a picture.
struct RulesOnly {
    RulesOnly(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster, uint32_t seed);
    std::unique_ptr<game::PlayState> state;
    platform::Surface screen, background;
    game::Canvas canvas;
};

constexpr int TickMs = 70;

// Ticks the hero lives standing at the start, up to capTicks (returned when he is still alive then).
int ticksAlive(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster, uint32_t seed, int capTicks);

// The median of ticksAlive over seeds 1..seeds.
int medianTicksAlive(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster, int seeds, int capTicks);

// The fewest ticks that last at least this many seconds.
constexpr int ticksFor(int seconds) { return (seconds * 1000 + TickMs - 1) / TickMs; }

} // namespace standstill
