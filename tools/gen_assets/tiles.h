// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Single tile pictures, shared by the sheets and the larger screen pictures.
#include "canvas.h"

namespace art {

Canvas grassTile(int variant);  // 16 x 16, variants 0..13
Canvas pathTile(int variant);   // 16 x 16, variants 0..3
Canvas graveTile(int shake);    // 32 x 32, shake 0 = at rest, 1..4 the trembling frames
Canvas tombstoneTile(int variant, bool ground = true); // 32 x 32, variants 0..4; ground: on grass
Canvas graveFigure();           // the grave stone and mound alone, on transparent ground
Canvas warpTile();              // 32 x 32

} // namespace art
