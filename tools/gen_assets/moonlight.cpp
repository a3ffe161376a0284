// SPDX-License-Identifier: GPL-3.0-or-later
#include "moonlight.h"

#include "palette.h"
#include "tiles.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Standard sRGB decoding of one 8-bit channel to linear light. For example, 128 gives 0.502, which
// decodes to about 0.216.
double linearOf(double c8)
{
    const double c = c8 / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The inverse of linearOf. Out-of-range linear values are clamped first, so the result is always 0
// to 255.
int srgbOf(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return int(std::lround(255 * (v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055)));
}

double luminanceOf(double r, double g, double b)
{
    // The sRGB luminance weights, applied to linear channels: black gives 0 and white gives 1.
    return 0.2126 * linearOf(r) + 0.7152 * linearOf(g) + 0.0722 * linearOf(b);
}

// The luminance of the mean colour of a set of tiles.
double tilesLuminance(const std::vector<Canvas>& tiles)
{
    // Channels are averaged in 8-bit sRGB before converting. This gives the luminance of the mean
    // colour, not the mean of the pixels' luminances.
    double r = 0, g = 0, b = 0, n = 0;
    for (const Canvas& t : tiles)
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                r += qRed(t.get(x, y));
                g += qGreen(t.get(x, y));
                b += qBlue(t.get(x, y));
                ++n;
            }
    return luminanceOf(r / n, g / n, b / n);
}

} // namespace

// Uncovered pixels are skipped, and a canvas with none covered gives 0.
double meanLuminance(const Canvas& c)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.covered(x, y)) {
                const QRgb p = c.get(x, y);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
                ++n;
            }
    return n == 0 ? 0 : luminanceOf(r / n, g / n, b / n);
}

double pathLuminance()
{
    // Uses all four path variants, because the field picks among them at random.
    return tilesLuminance({pathTile(0), pathTile(1), pathTile(2), pathTile(3)});
}

double brightestGrassLuminance()
{
    double m = 0;
    // Each of the 14 grass tiles is measured alone, so the brightest variant sets the bar.
    for (int k = 0; k < 14; ++k)
        m = std::max(m, tilesLuminance({grassTile(k)}));
    return m;
}

namespace {

struct Lab {
    double l, a, b;
};

// The CIE L*a*b* companding function. It is a cube root above (6/29)^3 and a straight line below
// it; labInverse undoes it.
double labF(double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; }
double labInverse(double f) { return f * f * f > 216.0 / 24389 ? f * f * f : (116 * f - 16) * 27 / 24389; }

Lab toLab(QRgb p)
{
    const double r = linearOf(qRed(p)), g = linearOf(qGreen(p)), b = linearOf(qBlue(p));
    // RGB to XYZ for sRGB. X and Z are divided by the D65 white point so that white maps to f = 1
    // on all three axes.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
                 z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // L runs from 0 for black to 100 for white.
    return {116 * labF(y) - 16, 500 * (labF(x) - labF(y)), 200 * (labF(y) - labF(z))};
}

// Linear RGB of a CIELAB colour; false when it lies outside what the screen can show.
bool fromLab(const Lab& c, double rgb[3])
{
    // This reverses toLab: f values, then XYZ scaled back by the white point, then the XYZ to
    // linear sRGB matrix.
    const double fy = (c.l + 16) / 116, fx = fy + c.a / 500, fz = fy - c.b / 200;
    const double x = labInverse(fx) * 0.95047, y = labInverse(fy), z = labInverse(fz) * 1.08883;
    rgb[0] = 3.2406 * x - 1.5372 * y - 0.4986 * z;
    rgb[1] = -0.9689 * x + 1.8758 * y + 0.0415 * z;
    rgb[2] = 0.0557 * x - 0.2040 * y + 1.0570 * z;
    // The small tolerance accepts colours that drift just past 0 or 1 through rounding. srgbOf
    // clamps them later.
    const double eps = 1e-4;
    return std::all_of(rgb, rgb + 3, [eps](double v) { return v >= -eps && v <= 1 + eps; });
}

} // namespace

QRgb moonlit(QRgb p, double gain)
{
    // Lightness rises towards white, the gap to white shrinking `gain` times, so dark colours rise the
    // most; colours light already (lightness 60 to 85) rise less and less, so that they keep their
    // colour. Hue and colourfulness stay, giving up only as much colour as the screen needs to show it.
    if (p == pal::outline || (p & 0xFFFFFFu) == 0 || gain <= 1)
        return p;
    Lab c = toLab(p);
    // keep is 1 up to lightness 60, falls to 0 at 85, and is 0.5 at 72.5. For example, L 20 with
    // gain 2 gives keep 1, so L rises by 80 × 0.5 to 60.
    const double keep = std::clamp((85 - c.l) / 25, 0.0, 1.0);
    c.l += (100 - c.l) * (1 - 1 / gain) * keep;
    double rgb[3];
    // This bisects a chroma scale between 0 and 1. lo always stays in gamut, because scale 0 is a
    // grey, and 30 halvings pin the largest scale that fits.
    double lo = 0, hi = 1;
    if (!fromLab(c, rgb)) {
        for (int i = 0; i < 30; ++i) {
            const double mid = (lo + hi) / 2;
            (fromLab({c.l, c.a * mid, c.b * mid}, rgb) ? lo : hi) = mid;
        }
        // Recomputed at lo because rgb still holds the last midpoint tried, which may lie out of
        // gamut.
        fromLab({c.l, c.a * lo, c.b * lo}, rgb);
    }
    return qRgb(srgbOf(rgb[0]), srgbOf(rgb[1]), srgbOf(rgb[2]));
}

Canvas moonlit(const Canvas& figure, double gain)
{
    // Only covered pixels are written. The rest stay as the new canvas leaves them, so the figure
    // keeps its shape.
    Canvas out(figure.width(), figure.height());
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x)
            if (figure.covered(x, y))
                out.set(x, y, moonlit(figure.get(x, y), gain));
    return out;
}

double moonlightGain(const std::function<Canvas(int)>& figure, int count, double pathContrast, double grassContrast)
{
    // This uses the WCAG contrast ratio (L1 + 0.05) / (L2 + 0.05). A figure needs L ≥ ratio ×
    // (background + 0.05) − 0.05, and the larger of the two backgrounds sets the target. For
    // example, path 0.01 at ratio 3 gives 0.13.
    const double target = std::max(pathContrast * (pathLuminance() + 0.05), grassContrast * (brightestGrassLuminance() + 0.05)) - 0.05;
    std::vector<Canvas> figures;
    for (int i = 0; i < count; ++i)
        figures.push_back(figure(i));
    // The lowest mean luminance among the figures once lit with gain g. The darkest figure decides
    // the gain.
    auto darkest = [&figures](double g) {
        double m = 1;
        for (const Canvas& f : figures)
            m = std::min(m, meanLuminance(moonlit(f, g)));
        return m;
    };
    double lo = 1, hi = 1;
    // If the figures already meet the target, the gain stays 1. Otherwise 40 halvings of [1, 64]
    // follow, with hi kept on the side that meets the target. hi stays 64 if even that falls
    // short.
    if (darkest(1) < target) {
        hi = 64;
        for (int i = 0; i < 40; ++i) {
            const double mid = (lo + hi) / 2;
            (darkest(mid) < target ? lo : hi) = mid;
        }
    }
    return hi;
}

} // namespace art
