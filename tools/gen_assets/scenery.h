// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks of the large pictures: skies, moon, hills, trees, houses, and ground laid from tiles.
#include "canvas.h"
#include "rng.h"

#include <vector>

namespace art {

// Vertical gradient in flat bands, neighbouring bands meeting in a checkerboard row pair.
void skyBands(Canvas& c, int y0, int y1, const std::vector<QRgb>& colours);
void stars(Canvas& c, Rng& rng, int count, int yMax);
void moon(Canvas& c, int cx, int cy, int r);
// A ridge line: y(x) = base - amplitude * noise, filled down to the bottom of the canvas.
void ridge(Canvas& c, int base, int amplitude, QRgb colour, uint64_t seed, int x0 = 0, int x1 = -1);
void bareTree(Canvas& c, int x, int baseY, int height, QRgb colour, uint64_t seed);
void house(Canvas& c, int x, int baseY, int w, int h, QRgb wall, QRgb roof, bool lit, Rng& rng);
void groundTiles(Canvas& c, int y0, int x0, int x1, bool path);
void scaled(Canvas& dst, const Canvas& src, int dx, int dy, int factor);

} // namespace art
