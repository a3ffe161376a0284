// SPDX-License-Identifier: GPL-3.0-or-later
#include "contact.h"

#include <QPainter>

#include <algorithm>

namespace art {

QImage waveformPicture(const std::vector<int16_t>& samples)
{
    // One column covers 22 samples, about 1 ms at 22050 Hz. A trailing partial chunk is dropped,
    // and empty input still gives a blank image one pixel wide.
    const int width = std::max<int>(1, int(samples.size() / 22)), height = 40;
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(10, 12, 30));
    for (int x = 0; x < width; ++x) {
        // Starting both bounds at 0 makes each column's bar always reach the centre line.
        int lo = 0, hi = 0;
        for (size_t i = size_t(x) * 22; i < std::min(samples.size(), size_t(x + 1) * 22); ++i) {
            lo = std::min<int>(lo, samples[i]);
            hi = std::max<int>(hi, samples[i]);
        }
        // Amplitude maps to rows around row 20. 32767 gives row 1, while -32768 gives 40, which
        // the bounds check clips.
        for (int y = height / 2 - hi * (height / 2) / 32768; y <= height / 2 - lo * (height / 2) / 32768; ++y)
            if (y >= 0 && y < height)
                img.setPixel(x, y, qRgb(120, 200, 255));
    }
    return img;
}

QImage contactSheet(const std::vector<std::pair<QString, QImage>>& pictures)
{
    constexpr int kWidth = 1800, kGap = 12, kLabel = 18;
    struct Placed { int x, y, scale; };
    std::vector<Placed> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const auto& [name, img] : pictures) {
        // Images wider than 592 pixels would not fit at three times their size within the margins,
        // so they are drawn at scale 1.
        const int scale = img.width() * 3 > kWidth - 2 * kGap ? 1 : 3;
        const int labelWidth = 8 * (name.size() + 10);
        const int w = std::max(img.width() * scale, labelWidth), h = img.height() * scale + kLabel;
        // A cell that would cross the right margin starts a new row below the tallest cell of the
        // current one.
        if (x + w > kWidth - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y, scale});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    QImage sheet(kWidth, y + rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 70));
    QPainter p(&sheet);
    // Without smoothing, the enlarged pictures keep hard square pixels.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QFont f = p.font();
    f.setPixelSize(13);
    p.setFont(f);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [name, img] = pictures[i];
        const Placed& pl = places[i];
        p.setPen(QColor(230, 230, 230));
        // The baseline at y+13 fits the 13-pixel font inside the 18-pixel label band above the
        // picture.
        p.drawText(pl.x, pl.y + 13, QStringLiteral("%1  %2x%3").arg(name).arg(img.width()).arg(img.height()));
        p.drawImage(QRect(pl.x, pl.y + kLabel, img.width() * pl.scale, img.height() * pl.scale), img);
    }
    return sheet;
}

} // namespace art
