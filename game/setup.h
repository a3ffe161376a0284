// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting a stage up: the enemy table from the roster, the field and its background picture from the map,
// the reset after a death, and the background redraw that takes sprites out of the background surface.

#include "playhost.h"
#include "playstate.h"

#include "stagefiles/stagefiles.h"

#include <functional>

namespace game {

// Fills the enemy table from the roster and resets the per-stage state. A roster without enemies beeps
// and leaves slot 0 in play with the kind it holds.
void InitData(PlayState& s, const stagefiles::RosterRecord& roster);
// The reset after a death: the field and background stay, dead enemies stay dead and still count.
void resetForRestart(PlayState& s);

// Loads the map into the field (turned in reverse mode) and draws the field's background on c.background with
// random tile pictures and dotted grass edges. onColumn(x) runs before the edge dots of each column, for
// the loading gauge and its sound.
void MapInit(PlayState& s, Canvas& c, const stagefiles::MapRecord& map,
             const std::function<void(int column)>& onColumn = {});

// The loading gauge's percentage as column x (0..29) begins: x * 100 / 29 rounded to the nearest whole, as
// the gauge took the fraction.
int gaugePercent(int column);

// Redraws the path, hidden-passage and warp pictures of the 2 x 2 block at (X1, Y1) on c.background.
void redrawFieldCells(Canvas& c, const Field& field, int X1, int Y1);
// Takes the hero, the spirit fire and every enemy out of c.background at their last drawn cells.
void redrawUnderFigures(const PlayState& s, Canvas& c);
// The hero at rest, drawn into c.background at the start cell so the fade-in brings him in with the field.
void drawHeroAtStart(const PlayState& s, Canvas& c);
// Hero, his last drawn cell, the spirit fire and its last drawn cell all on the start cell.
void placeAtStart(PlayState& s);

} // namespace game
