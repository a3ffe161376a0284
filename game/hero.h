// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hero: the key rules that steer him and the spirit fire, and his step inside the tick.

#include "playhost.h"
#include "playstate.h"

namespace game {

// What a key press asks of the play screen beyond the directions it sets here.
enum class KeyAction { None, LaunchOrBurst, ToggleGod, ToggleDebugInfo };

// Key down with a classic key code and shift state (1 Shift, 2 Ctrl, 4 Alt). The caller ignores keys
// while the centre message shows.
KeyAction heroKeyDown(PlayState& s, int code, int shift);
// Key up: releases a held direction and resumes the first one still held, in the order down, left,
// right, up; with none held the hero stops and the spirit fire keeps its direction.
void heroKeyUp(PlayState& s, int code, int shift);

// The window lost the keyboard: no key counts as held any more, so the hero stops; the spirit fire keeps
// its direction.
void releaseHeldKeys(PlayState& s);

// One step: move if the cells allow it, face the keys, animate, warp, draw.
void heroStep(PlayState& s, Canvas& c, PlayHost& host);

} // namespace game
