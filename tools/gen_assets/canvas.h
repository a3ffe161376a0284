// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel-art drawing on a transparent canvas: every shape sets whole pixels, never blends, so edges stay
// crisp and a figure's coverage (alpha) is exactly the pixels that were drawn.
#include <QImage>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace art {

// Character-to-colour table for hand-placed pixel maps; '.' and ' ' are left untouched.
class Palette {
public:
    Palette() { colours_.fill(0); }
    Palette(std::initializer_list<std::pair<char, QRgb>> entries);
    Palette& set(char c, QRgb colour);
    QRgb operator[](char c) const { return colours_[static_cast<unsigned char>(c)]; }
    bool has(char c) const { return colours_[static_cast<unsigned char>(c)] != 0; }

private:
    std::array<QRgb, 256> colours_;
};

using PixelMap = std::vector<std::string>;

class Canvas {
public:
    Canvas(int w, int h);
    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    const QImage& image() const { return img_; }

    void set(int x, int y, QRgb c);
    QRgb get(int x, int y) const;
    bool covered(int x, int y) const;
    void clearPixel(int x, int y);

    void fill(QRgb c) { rect(0, 0, width(), height(), c); }
    void rect(int x, int y, int w, int h, QRgb c);
    void frame(int x, int y, int w, int h, QRgb c);
    void line(int x0, int y0, int x1, int y1, QRgb c);
    void ellipse(double cx, double cy, double rx, double ry, QRgb c);
    void disc(double cx, double cy, double r, QRgb c) { ellipse(cx, cy, r, r, c); }
    void ring(double cx, double cy, double r0, double r1, QRgb c);
    void polygon(const std::vector<std::pair<double, double>>& pts, QRgb c);
    void map(int x, int y, const PixelMap& rows, const Palette& pal, bool mirror = false);
    // Two colours in a checkerboard: the classic way to get a third tone without blending.
    void dither(int x, int y, int w, int h, QRgb a, QRgb b);

    // One-pixel outline in the transparent pixels next to the figure (4-neighbourhood).
    void outline(QRgb c);
    // Replaces colours (exact matches) inside the figure.
    void recolour(const std::vector<std::pair<QRgb, QRgb>>& swaps);
    void draw(const Canvas& src, int dx, int dy);
    Canvas mirrored() const;
    Canvas shifted(int dx, int dy) const;

private:
    QImage img_;
};

QRgb shade(QRgb c, double f); // f < 1 darker, > 1 lighter, exact integer result
QRgb mix(QRgb a, QRgb b, double t);

} // namespace art
