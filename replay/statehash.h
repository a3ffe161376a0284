// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fingerprint of everything that decides how a game goes on: the play state and the random generator.
// Two games that agree on it behave alike from there on.

#include "game/playstate.h"

#include <cstdint>

namespace replay {

uint64_t stateHash(const game::PlayState& s, uint64_t randomState);

} // namespace replay
