// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One tick of the play: erase the sprites, item, hero, spirit fire, the enemies' touch, the enemies, then
// one refresh of the screen.

#include "playhost.h"
#include "playstate.h"

namespace game {

// Restores from the background every block drawn in the last tick: hero, spirit fire, risen enemies.
void eraseFigures(const PlayState& s, Canvas& c);

enum class TickEnd { Complete, HeroKilled };

// Runs one tick. When an enemy touches the hero it calls host.killHero() and ends early: the enemies do
// not move, and the screen is refreshed by killHero rather than here.
TickEnd gameTick(PlayState& s, Canvas& c, PlayHost& host);

} // namespace game
