#include "spritedraw.h"

#include <algorithm>

namespace game {

static bool inside(const platform::Surface& s, int x, int y, int w, int h)
{
    return x >= 0 && y >= 0 && x + w <= s.width() && y + h <= s.height();
}

void drawMaskedFast(Canvas& c, const platform::Surface& sheet, int px, int py, int mx, int my, int w, int h,
                    int dx, int dy)
{
    if (!inside(sheet, px, py, w, h) || !inside(sheet, mx, my, w, h) || &sheet == &c.Pm) {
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
    QImage& dst = c.Pm.image();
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
        auto* __restrict d = reinterpret_cast<uint32_t*>(dbase + (dy + row) * dstride) + dx;
        const auto* __restrict m = reinterpret_cast<const uint32_t*>(sbase + (my + row) * sstride) + mx;
        const auto* __restrict p = reinterpret_cast<const uint32_t*>(sbase + (py + row) * sstride) + px;
        for (int i = 0; i < w; ++i)
            d[i] = (d[i] & m[i]) | p[i];
    }
}

} // namespace game
