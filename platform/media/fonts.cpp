// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/fonts.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Each name the game uses gets two substitute families, which Qt tries when the requested family
// is not installed.
void installFontSubstitutions()
{
    QFont::insertSubstitutions(font::Brush, {QStringLiteral("AoyagiKouzanFontT"), QStringLiteral("青柳衡山フォントT")});
    QFont::insertSubstitutions(font::PGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    QFont::insertSubstitutions(font::Gothic, {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    QFont::insertSubstitutions(font::PMincho, {QStringLiteral("IPAPMincho"), QStringLiteral("IPA P明朝")});
}

QFont makeFont(const QString& family, double points, bool bold, bool italic)
{
    QFont f(family);
    // Points become pixels at 96 per 72 points. For example, 12 points gives lround(16.0) = 16
    // pixels. 0.3 points rounds to 0 and is raised to 1, so the pixel size is never below 1.
    f.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::NoSubpixelAntialias);
    return f;
}

QColor classicColour(int index)
{
    static const QRgb table[16] = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xc0c0c0,
        0x808080, 0x0000ff, 0x00ff00, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00, 0xffffff,
    };
    // Masking keeps any index inside the table: 17 reads entry 1 and -1 reads entry 15.
    return QColor::fromRgb(table[index & 15]);
}

} // namespace platform
