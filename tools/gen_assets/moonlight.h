// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moonlight on the figures: every figure walks on the dark path and, on beast paths and beside the
// hedges, against the moonlit grass, so each must be brighter than both by a clear margin.
#include "canvas.h"

#include <functional>

namespace art {

// The relative luminance of a figure's mean colour, as the eye sums it at a glance.
double meanLuminance(const Canvas& figure);
// The luminance of the path's mean colour, and of the brightest grass picture's mean colour.
double pathLuminance();
double brightestGrassLuminance();

// `p` lit by the moon: its lightness nearer white, the gap shrunk `gain` times, its hue and as much of its
// colourfulness kept as the screen can show. The outline and pure black stay as drawn.
QRgb moonlit(QRgb p, double gain);
Canvas moonlit(const Canvas& figure, double gain);

// The smallest gain (at least 1) that lifts every one of `count` figures to `pathContrast` : 1 against
// the path and `grassContrast` : 1 against the brightest grass.
double moonlightGain(const std::function<Canvas(int)>& figure, int count, double pathContrast, double grassContrast);

} // namespace art
