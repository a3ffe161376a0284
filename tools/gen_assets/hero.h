// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "canvas.h"

namespace art {

Canvas heroFigure(int dir, int frame, bool god); // 31 x 31, dir 0 up, 1 right, 2 down, 3 left
Canvas heroResting();                            // facing the player, feet together
Canvas heroFallen();

} // namespace art
