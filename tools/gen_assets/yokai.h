// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "canvas.h"

namespace art {

// One walking picture of an enemy of kind 0..6; dir is the sheet column: 0 up, 1 right, 2 down, 3 left.
Canvas yokaiFigure(int kind, int dir, int frame);
// Dying frame 0..8 of an enemy, fading from a hit flash to a few drifting specks.
Canvas yokaiDying(int kind, int frame);

} // namespace art
