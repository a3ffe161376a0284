// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sprite sheet: an opaque picture, black at first, into which figures are placed as pictures
// (figure over black) and masks (black where the figure is, white elsewhere).
#include "canvas.h"

#include <QImage>

namespace art {

inline constexpr QRgb kBlack = 0xFF000000u;
inline constexpr QRgb kWhite = 0xFFFFFFFFu;

class Sheet {
public:
    Sheet(int w, int h);
    QImage& image() { return img_; }
    const QImage& image() const { return img_; }

    // The figure over black, the canvas's full size.
    void picture(const Canvas& c, int x, int y);
    // Mask of the same canvas: black on every covered pixel, white on the rest of the canvas's area.
    void mask(const Canvas& c, int x, int y);
    // A picture drawn opaque: its uncovered pixels are black too, so this is the same as picture().
    void opaque(const Canvas& c, int x, int y) { picture(c, x, y); }

private:
    QImage img_;
};

} // namespace art
