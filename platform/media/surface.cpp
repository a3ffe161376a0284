// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/surface.h"

#include "platform/media/glyphfallback.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// The pixels one text sets, relative to where it is printed: runs along rows.
struct TextStamp {
    struct Run {
        int16_t dx, dy, length;
    };
    std::vector<Run> runs;
    bool usable = false; // false: the painter must draw it (shaded edges, or more than the stamp could hold)
};

struct FontStamps {
    QFont font;
    QHash<QString, TextStamp> texts;
};

// Few fonts and a few hundred texts are ever printed; past this the painter draws what is new.
constexpr int MaxStamps = 4096;

struct StampCache {
    std::mutex lock;
    std::vector<FontStamps> fonts;
    int count = 0;
};

StampCache& stampCache()
{
    static StampCache c;
    return c;
}

QFont crisp(const QFont& font)
{
    QFont f = font;
    f.setStyleStrategy(QFont::NoAntialias); // crisp pixels in the fore colour, as on the old screens
    return f;
}

// Prints white on black with room around, then keeps the white pixels. Any other shade, or ink at the
// edge of the room, leaves the stamp unusable.
TextStamp makeStamp(const QFont& font, const QString& text)
{
    TextStamp stamp;
    if (text.contains(QLatin1Char('\n')) || needsGlyphFallback(crisp(font), text))
        return stamp;
    const QFontMetrics fm(font);
    const int pad = fm.height() + 8;
    QImage img(fm.horizontalAdvance(text) + 2 * pad, fm.height() + 2 + 2 * pad, QImage::Format_RGB32);
    if (img.isNull())
        return stamp;
    img.fill(0xff000000u);
    paintText(img, font, 0xffffffffu, pad, pad, text);
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width();) {
            if (row[x] == 0xff000000u) {
                ++x;
                continue;
            }
            if (row[x] != 0xffffffffu || y == 0 || y == img.height() - 1 || x == 0)
                return stamp;
            const int start = x;
            while (x < img.width() && row[x] == 0xffffffffu)
                ++x;
            if (x == img.width())
                return stamp;
            stamp.runs.push_back({int16_t(start - pad), int16_t(y - pad), int16_t(x - start)});
        }
    }
    stamp.runs.shrink_to_fit();
    stamp.usable = true;
    return stamp;
}

} // namespace

void paintText(QImage& image, const QFont& font, QRgb colour, int x, int y, const QString& text)
{
    QPainter p(&image);
    const QFont f = crisp(font);
    p.setFont(f);
    p.setPen(QColor::fromRgb(colour));
    const QRect box(x, y, image.width() - x + 1000, QFontMetrics(font).height() + 2);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    if (needsGlyphFallback(f, text))
        drawTextWithFallback(p, box, flags, text);
    else
        p.drawText(box, flags, text);
}

PatternBrush PatternBrush::fromBitmapBlock(const uint8_t* block)
{
    PatternBrush b;
    for (int stored = 0; stored < 8; ++stored)
        b.rows_[7 - stored] = block[stored * 4]; // bottom row first in the block
    return b;
}

Surface::Surface(int width, int height)
{
    resize(width, height);
}

Surface::Surface(QImage image)
    : image_(image.convertToFormat(QImage::Format_RGB32))
{
}

Surface::Surface(const Surface& other)
    : image_(other.image_), picture_(other.picture_), back_(other.back_), fore_(other.fore_),
      font_(other.font_), keep_(other.keep_)
{
}

Surface& Surface::operator=(const Surface& other)
{
    if (this != &other) {
        image_ = other.image_;
        picture_ = other.picture_;
        back_ = other.back_;
        fore_ = other.fore_;
        font_ = other.font_;
        keep_ = other.keep_;
    }
    return *this;
}

Surface::~Surface() = default;

void Surface::resize(int width, int height)
{
    image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image_.fill(back_);
}

QRgb Surface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
}

// Built for wide vectors too where the processor has them; the loader picks the version at start.
__attribute__((target_clones("avx2", "default")))
void rasterRow(uint32_t* dst, const uint32_t* src, int n, Rop rop)
{
    // AND and OR never see overlapping rows (copyFrom works from a copy then), so the loops may vectorise.
    uint32_t* __restrict d = dst;
    const uint32_t* __restrict s = src;
    switch (rop) {
    case Rop::Copy:
        std::memmove(dst, src, size_t(n) * 4);
        break;
    case Rop::And:
        for (int i = 0; i < n; ++i)
            d[i] &= s[i];
        break;
    case Rop::Or:
        for (int i = 0; i < n; ++i)
            d[i] |= s[i];
        break;
    }
}

void Surface::copyFrom(const Surface& src, int sx, int sy, int w, int h, int dx, int dy, Rop rop)
{
    // Clip to the source first, then to the destination, moving both corners together.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    w = std::min(w, src.width() - sx);
    h = std::min(h, src.height() - sy);
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min(w, width() - dx);
    h = std::min(h, height() - dy);
    if (w <= 0 || h <= 0)
        return;

    if (&src == this && rop != Rop::Copy) {
        // AND and OR of a surface with itself: work from a copy of the source rectangle.
        Surface part(w, h);
        part.copyFrom(src, sx, sy, w, h, 0, 0);
        copyFrom(part, 0, 0, w, h, dx, dy, rop);
        return;
    }
    const bool upwards = &src == this && dy > sy;
    for (int i = 0; i < h; ++i) {
        const int row = upwards ? h - 1 - i : i;
        const auto* s = reinterpret_cast<const uint32_t*>(src.image_.constScanLine(sy + row)) + sx;
        auto* d = reinterpret_cast<uint32_t*>(image_.scanLine(dy + row)) + dx;
        rasterRow(d, s, w, rop);
    }
}

void Surface::stretchFrom(const Surface& src, int sx, int sy, int sw, int sh)
{
    if (sw <= 0 || sh <= 0 || isNull())
        return;
    for (int y = 0; y < height(); ++y) {
        const int srcY = sy + y * sh / height();
        auto* d = reinterpret_cast<uint32_t*>(image_.scanLine(y));
        for (int x = 0; x < width(); ++x)
            d[x] = src.pixel(sx + x * sw / width(), srcY);
    }
}

void Surface::fillPattern(const PatternBrush& brush, int x, int y, int w, int h)
{
    const int x2 = std::min(x + w, width()), y2 = std::min(y + h, height());
    x = std::max(x, 0);
    y = std::max(y, 0);
    for (int row = y; row < y2; ++row) {
        // One 8-pixel period of this row, then repeat it across.
        uint32_t period[8];
        for (int k = 0; k < 8; ++k)
            period[k] = brush.white(k, row) ? 0xffffffffu : 0xff000000u;
        auto* d = reinterpret_cast<uint32_t*>(image_.scanLine(row));
        for (int col = x; col < x2; ++col)
            d[col] = period[col & 7];
    }
}

void Surface::setPixel(int x, int y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = colour | 0xff000000u;
}

void Surface::fillRect(int x, int y, int w, int h, QRgb colour)
{
    const int x2 = std::min(x + w, width()), y2 = std::min(y + h, height());
    x = std::max(x, 0);
    y = std::max(y, 0);
    for (int row = y; row < y2; ++row) {
        auto* d = reinterpret_cast<QRgb*>(image_.scanLine(row));
        std::fill(d + x, d + std::max(x, x2), colour | 0xff000000u);
    }
}

void Surface::box(int x1, int y1, int x2, int y2, QRgb colour, bool filled)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (filled) {
        fillRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1, colour);
        return;
    }
    fillRect(x1, y1, x2 - x1 + 1, 1, colour);
    fillRect(x1, y2, x2 - x1 + 1, 1, colour);
    fillRect(x1, y1, 1, y2 - y1 + 1, colour);
    fillRect(x2, y1, 1, y2 - y1 + 1, colour);
}

void Surface::print(int x, int y, const QString& text)
{
    // Fonts need a GUI application; a recording checked without one draws no text (nothing of the game
    // depends on the pixels).
    static const bool canDrawText = QCoreApplication::instance() && QCoreApplication::instance()->inherits("QGuiApplication");
    if (isNull() || !canDrawText)
        return;
    if (image_.format() != QImage::Format_RGB32) {
        paintText(image_, font_, fore_, x, y, text);
        return;
    }
    StampCache& cache = stampCache();
    std::unique_lock hold(cache.lock);
    auto font = std::find_if(cache.fonts.begin(), cache.fonts.end(), [&](const FontStamps& s) { return s.font == font_; });
    const TextStamp* stamp = nullptr;
    if (font != cache.fonts.end()) {
        const auto found = font->texts.constFind(text);
        if (found != font->texts.constEnd())
            stamp = &found.value();
    }
    if (!stamp && cache.count < MaxStamps) {
        if (font == cache.fonts.end()) {
            cache.fonts.push_back({font_, {}});
            font = cache.fonts.end() - 1;
        }
        stamp = &font->texts.insert(text, makeStamp(font_, text)).value();
        ++cache.count;
    }
    if (!stamp || !stamp->usable) {
        hold.unlock();
        paintText(image_, font_, fore_, x, y, text);
        return;
    }
    const QRgb c = fore_ | 0xff000000u; // the pen ignores the alpha of the fore colour
    const int w = width(), h = height();
    for (const TextStamp::Run& r : stamp->runs) {
        const int row = y + r.dy;
        if (row < 0 || row >= h)
            continue;
        const int from = std::max(x + r.dx, 0), to = std::min(x + r.dx + r.length, w);
        if (from < to) {
            auto* d = reinterpret_cast<QRgb*>(image_.scanLine(row));
            std::fill(d + from, d + to, c);
        }
    }
}

void Surface::clear()
{
    if (!picture_.isNull() && picture_.size() == image_.size())
        image_ = picture_.copy();
    else
        image_.fill(back_);
}

void Surface::takePicture(const Surface& other)
{
    picture_ = other.image_.copy();
    image_ = picture_.copy();
}

void Surface::clearPicture()
{
    picture_ = QImage();
    image_.fill(back_);
}

void Surface::refresh()
{
    ++refreshes_;
    if (listener_)
        listener_();
}

} // namespace platform
