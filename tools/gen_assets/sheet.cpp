// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

namespace art {

// The sheet starts all opaque black, so anything no picture or mask reaches stays black.
Sheet::Sheet(int w, int h) : img_(w, h, QImage::Format_RGB32)
{
    img_.fill(kBlack);
}

void Sheet::picture(const Canvas& c, int x, int y)
{
    for (int j = 0; j < c.height(); ++j)
        for (int i = 0; i < c.width(); ++i) {
            const int px = x + i, py = y + j;
            // Pixels outside the sheet are skipped, so a canvas may hang over any edge and is
            // clipped there.
            if (px < 0 || py < 0 || px >= img_.width() || py >= img_.height())
                continue;
            // The colour's alpha is forced to full; uncovered canvas pixels become black.
            img_.setPixel(px, py, c.covered(i, j) ? (c.get(i, j) | 0xFF000000u) : kBlack);
        }
}

void Sheet::mask(const Canvas& c, int x, int y)
{
    for (int j = 0; j < c.height(); ++j)
        for (int i = 0; i < c.width(); ++i) {
            const int px = x + i, py = y + j;
            if (px < 0 || py < 0 || px >= img_.width() || py >= img_.height())
                continue;
            // Uncovered pixels inside the canvas's area turn white.
            img_.setPixel(px, py, c.covered(i, j) ? kBlack : kWhite);
        }
}

} // namespace art
