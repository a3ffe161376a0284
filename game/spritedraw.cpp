// SPDX-License-Identifier: GPL-3.0-or-later
#include "spritedraw.h"

#include <algorithm>
#include <cstring>

namespace game {

namespace {

// Four pixels at a time; unaligned loads and stores through memcpy, which compilers turn into plain moves.
typedef uint32_t Pixels4 __attribute__((vector_size(16)));

inline void maskRow(uint32_t* d, const uint32_t* m, const uint32_t* p, int w)
{
    int i = 0;
    for (; i + 4 <= w; i += 4) {
        Pixels4 dv, mv, pv;
        std::memcpy(&dv, d + i, sizeof dv);
        std::memcpy(&mv, m + i, sizeof mv);
        std::memcpy(&pv, p + i, sizeof pv);
        dv = (dv & mv) | pv;
        std::memcpy(d + i, &dv, sizeof dv);
    }
    for (; i < w; ++i)
        d[i] = (d[i] & m[i]) | p[i];
}

} // namespace

static bool inside(const platform::Surface& s, int x, int y, int w, int h)
{
    return x >= 0 && y >= 0 && x + w <= s.width() && y + h <= s.height();
}

void drawMaskedFast(Canvas& c, const platform::Surface& sheet, int px, int py, int mx, int my, int w, int h,
                    int dx, int dy)
{
    if (!inside(sheet, px, py, w, h) || !inside(sheet, mx, my, w, h) || &sheet == &c.screen) {
        // Cells partly off their sheet: the two plain copies clip each on its own.
        c.drawMasked(sheet, px, py, mx, my, w, h, dx, dy);
        return;
    }
    // Clip to the screen, moving the source corners along.
    if (dx < 0) {
        px -= dx;
        mx -= dx;
        w += dx;
        dx = 0;
    }
    if (dy < 0) {
        py -= dy;
        my -= dy;
        h += dy;
        dy = 0;
    }
    QImage& dst = c.screen.image();
    w = std::min(w, dst.width() - dx);
    h = std::min(h, dst.height() - dy);
    if (w <= 0 || h <= 0)
        return;
    const QImage& src = sheet.image();
    uchar* dbase = dst.bits();
    const qsizetype dstride = dst.bytesPerLine();
    const uchar* sbase = src.constBits();
    const qsizetype sstride = src.bytesPerLine();
    for (int row = 0; row < h; ++row) {
        maskRow(reinterpret_cast<uint32_t*>(dbase + (dy + row) * dstride) + dx,
                reinterpret_cast<const uint32_t*>(sbase + (my + row) * sstride) + mx,
                reinterpret_cast<const uint32_t*>(sbase + (py + row) * sstride) + px, w);
    }
}

} // namespace game
