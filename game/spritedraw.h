// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sprite drawing shared by the fire, the blast, the items and the enemies. The masked draw does the AND
// of the mask and the OR of the picture in one pass over each row: the same pixels as the two raster
// copies, at half the memory traffic, which matters with a thousand enemies on the field.

#include "playhost.h"

namespace game {

// Mask (mx, my) ANDed, picture (px, py) ORed, w x h at (dx, dy) of screen.
void drawMaskedFast(Canvas& c, const platform::Surface& sheet, int px, int py, int mx, int my, int w, int h,
                    int dx, int dy);

// A 20 x 20 sprite of a two-column sheet on a 21 pitch (fire, soul ball, smoke puff), frame n, inside the
// 2 x 2 cells of anchor (x, y).
inline void drawSmall(Canvas& c, const platform::Surface& sheet, int n, int x, int y)
{
    drawMaskedFast(c, sheet, 0, 21 * n, 21, 21 * n, 20, 20, 16 * x + 5, 16 * y + 5);
}

// Source copy of a sheet cell onto screen.
inline void drawOpaque(Canvas& c, const platform::Surface& sheet, int sx, int sy, int w, int h, int dx, int dy)
{
    c.screen.copyFrom(sheet, sx, sy, w, h, dx, dy);
}

// The 31 x 31 block of a mover at anchor (x, y), back to the background.
inline void eraseBlock(Canvas& c, int x, int y)
{
    c.erase(16 * x, 16 * y, 31, 31);
}

} // namespace game
