// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture surface: a 32-bit image with the rectangle operations the windows draw with.
// Every operation clips to both surfaces; the part of a source rectangle outside its source draws nothing.

#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

enum class Rop { Copy, And, Or };

// An 8 x 8 two-colour brush. A set bit is white, a clear bit black.
class PatternBrush {
public:
    PatternBrush() = default;
    // From a 32-byte one-bit bitmap block: eight rows of four bytes, bottom row first, the first byte of a
    // row holding its eight pixels, leftmost in the most significant bit.
    static PatternBrush fromBitmapBlock(const uint8_t* block);
    bool white(int x, int y) const { return (rows_[y & 7] >> (7 - (x & 7))) & 1; }
    uint8_t row(int y) const { return rows_[y & 7]; } // top row first, leftmost pixel in bit 7

private:
    std::array<uint8_t, 8> rows_{};
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height);
    explicit Surface(QImage image);
    // A copy takes the picture, not the widget showing the original; an assignment keeps the widget
    // that shows the target.
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    ~Surface();

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool isNull() const { return image_.isNull(); }
    void resize(int width, int height); // the new image is the background colour

    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    QRgb pixel(int x, int y) const;

    void copyFrom(const Surface& src, int sx, int sy, int w, int h, int dx, int dy, Rop rop = Rop::Copy);
    // Spreads the source rectangle over the whole surface, nearest neighbour.
    void stretchFrom(const Surface& src, int sx, int sy, int sw, int sh);
    void fillPattern(const PatternBrush& brush, int x, int y, int w, int h);
    void setPixel(int x, int y, QRgb colour);
    // Box from corner to corner, both included.
    void box(int x1, int y1, int x2, int y2, QRgb colour, bool filled);
    void fillRect(int x, int y, int w, int h, QRgb colour);

    void setBackColor(QRgb c) { back_ = c; }
    QRgb backColor() const { return back_; }
    void setForeColor(QRgb c) { fore_ = c; }
    void setFont(const QFont& f) { font_ = f; }
    const QFont& font() const { return font_; }
    // Text in the surface's font and fore colour, top-left at (x, y); the background stays as it was.
    // A text printed before in the same font is stamped from the pixels it made then, with no painter
    // and no allocation: the points of a big blast print hundreds of times a tick.
    void print(int x, int y, const QString& text);

    // Clears to the lasting picture when there is one, else to the background colour.
    void clear();
    // The lasting picture: what clear() returns to.
    void takePicture(const Surface& other);
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull(); }
    void setKeepImage(bool keep) { keep_ = keep; }
    bool keepImage() const { return keep_; }

    // Shows the image at once on every widget that displays this surface.
    void refresh();
    int refreshCount() const { return refreshes_; }
    void setRefreshListener(std::function<void()> listener) { listener_ = std::move(listener); }
    // Lets a widget that shows this surface know whether it still exists, whichever goes first.
    std::weak_ptr<const bool> lifeToken() const { return alive_; }

private:
    QImage image_;
    QImage picture_;
    QRgb back_ = 0xff000000;
    QRgb fore_ = 0xff000000;
    QFont font_;
    bool keep_ = true;
    int refreshes_ = 0;
    std::function<void()> listener_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// What print() draws, by the painter every time: the stamps are made by it and must match it.
void paintText(QImage& image, const QFont& font, QRgb colour, int x, int y, const QString& text);

// Raster copy of whole rows, exposed for the benchmark.
void rasterRow(uint32_t* dst, const uint32_t* src, int n, Rop rop);

} // namespace platform
