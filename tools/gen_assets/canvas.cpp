// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

// Each entry goes through set(), so it gets full alpha; if a character appears twice, the later
// entry wins.
Palette::Palette(std::initializer_list<std::pair<char, QRgb>> entries)
{
    colours_.fill(0);
    for (const auto& [c, colour] : entries)
        set(c, colour);
}

Palette& Palette::set(char c, QRgb colour)
{
    // Forcing the alpha byte to 0xFF keeps every stored entry non-zero, so has() reports it even
    // for black. Indexing through unsigned char maps negative chars into 128–255 rather than a
    // negative index.
    colours_[static_cast<unsigned char>(c)] = colour | 0xFF000000u;
    return *this;
}

Canvas::Canvas(int w, int h) : img_(w, h, QImage::Format_ARGB32)
{
    // Zero is fully transparent, so covered() is false everywhere until something is drawn.
    img_.fill(0u);
}

void Canvas::set(int x, int y, QRgb c)
{
    // Writes outside the image are dropped, so shapes may run past the edges and are clipped
    // there.
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    // The pixel is replaced with alpha forced opaque, with no blending with what was there before.
    reinterpret_cast<QRgb*>(img_.scanLine(y))[x] = c | 0xFF000000u;
}

QRgb Canvas::get(int x, int y) const
{
    // Positions outside the image read as 0, which covered() treats as transparent.
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    return reinterpret_cast<const QRgb*>(img_.constScanLine(y))[x];
}

bool Canvas::covered(int x, int y) const
{
    return qAlpha(get(x, y)) != 0;
}

void Canvas::clearPixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    reinterpret_cast<QRgb*>(img_.scanLine(y))[x] = 0;
}

// A zero or negative w or h draws nothing.
void Canvas::rect(int x, int y, int w, int h, QRgb c)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j, c);
}

// Corners are drawn twice, which does no harm. With w or h equal to 1 the frame becomes a single
// line.
void Canvas::frame(int x, int y, int w, int h, QRgb c)
{
    rect(x, y, w, 1, c);
    rect(x, y + h - 1, w, 1, c);
    rect(x, y, 1, h, c);
    rect(x + w - 1, y, 1, h, c);
}

// Integer error-term line that includes both endpoints. For example, (0,0) to (3,1) starts with
// err=2 and sets (0,0), (1,0), (2,1), (3,1).
void Canvas::line(int x0, int y0, int x1, int y1, QRgb c)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, QRgb c)
{
    // Zero or negative radii draw nothing.
    if (rx <= 0 || ry <= 0)
        return;
    const int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
    const int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Pixel centres are tested against the unit ellipse. For disc(10,10,1) the nearby
            // centres sit at ±0.5 from the centre, so u²+v²=0.5 and a 2×2 block, pixels 9–10, is
            // filled.
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0)
                set(x, y, c);
        }
}

void Canvas::ring(double cx, double cy, double r0, double r1, QRgb c)
{
    const int x0 = int(std::floor(cx - r1)), x1 = int(std::ceil(cx + r1));
    const int y0 = int(std::floor(cy - r1)), y1 = int(std::ceil(cy + r1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Both bounds are inclusive on the distance from the pixel centre. If r0 is greater
            // than r1, nothing is drawn.
            if (d >= r0 && d <= r1)
                set(x, y, c);
        }
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& pts, QRgb c)
{
    // Fewer than three points encloses no area.
    if (pts.size() < 3)
        return;
    double top = pts[0].second, bottom = top;
    for (const auto& p : pts) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    // Each row is sampled at its centre, y+0.5, from the floor of the top to the ceiling of the
    // bottom.
    for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); ++y) {
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            // The half-open test counts a vertex lying exactly on the scanline once. It also skips
            // horizontal edges, which keeps the division below away from a zero denominator.
            if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
                xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second));
        }
        // Sorted crossings pair up into inside spans, following the even-odd rule.
        std::sort(xs.begin(), xs.end());
        // Pixels whose centres lie within the span are filled. For a span from 2.0 to 5.0, filling
        // starts at ceil(1.5)=2 and ends at 4.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x)
                set(x, y, c);
    }
}

void Canvas::map(int x, int y, const PixelMap& rows, const Palette& pal, bool mirror)
{
    for (size_t j = 0; j < rows.size(); ++j) {
        const std::string& row = rows[j];
        const int n = int(row.size());
        for (int i = 0; i < n; ++i) {
            const char ch = row[size_t(i)];
            // Characters missing from the palette are skipped like '.', leaving the pixel
            // underneath unchanged.
            if (ch == '.' || ch == ' ' || !pal.has(ch))
                continue;
            set(x + (mirror ? n - 1 - i : i), y + int(j), pal[ch]);
        }
    }
}

void Canvas::dither(int x, int y, int w, int h, QRgb a, QRgb b)
{
    // Parity comes from absolute canvas coordinates, so neighbouring dithered rectangles keep one
    // continuous checkerboard.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j, ((i + j) & 1) ? b : a);
}

void Canvas::outline(QRgb c)
{
    // The snapshot stops outline pixels set during this pass from counting as figure, so the
    // outline grows by exactly one pixel.
    const QImage before = img_;
    auto coveredBefore = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width() || y >= height())
            return false;
        return qAlpha(reinterpret_cast<const QRgb*>(before.constScanLine(y))[x]) != 0;
    };
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (!coveredBefore(x, y)
                && (coveredBefore(x - 1, y) || coveredBefore(x + 1, y) || coveredBefore(x, y - 1) || coveredBefore(x, y + 1)))
                set(x, y, c);
}

void Canvas::recolour(const std::vector<std::pair<QRgb, QRgb>>& swaps)
{
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            // Only covered pixels are considered.
            if (!covered(x, y))
                continue;
            const QRgb p = get(x, y);
            // Only the RGB bits are compared and the first matching pair wins. A pixel that
            // becomes another pair's "from" colour is not swapped again: with red2→red3 and
            // red1→red2, a red1 pixel ends as red2.
            for (const auto& [from, to] : swaps)
                if ((p & 0xFFFFFFu) == (from & 0xFFFFFFu)) {
                    set(x, y, to);
                    break;
                }
        }
}

void Canvas::draw(const Canvas& src, int dx, int dy)
{
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (src.covered(x, y))
                set(dx + x, dy + y, src.get(x, y));
}

Canvas Canvas::mirrored() const
{
    Canvas out(width(), height());
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (covered(x, y))
                out.set(width() - 1 - x, y, get(x, y));
    return out;
}

// Pixels moved past an edge are lost, and the vacated area stays transparent.
Canvas Canvas::shifted(int dx, int dy) const
{
    Canvas out(width(), height());
    out.draw(*this, dx, dy);
    return out;
}

QRgb shade(QRgb c, double f)
{
    // Each channel is scaled, rounded and clamped to 0–255, and the result is opaque. For example,
    // 0x804020 with f=0.5 gives 0x402010.
    auto ch = [f](int v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
    return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}

QRgb mix(QRgb a, QRgb b, double t)
{
    // Linear interpolation per channel: t=0 gives a and t=1 gives b. With channels 200 and 100 at
    // t=0.25 the result is 175. Values of t outside 0–1 extrapolate and are then clamped.
    auto ch = [t](int x, int y) { return std::clamp(int(std::lround(x + (y - x) * t)), 0, 255); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

} // namespace art
