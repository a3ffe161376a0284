// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui.h"

#include "glyphfallback.h"

#include <QWidget>
#include <cmath>

namespace platform {

void installFontSubstitutions()
{
    QFont::insertSubstitutions(font::Brush, {QStringLiteral("AoyagiKouzanFontT"), QStringLiteral("青柳衡山フォントT")});
    QFont::insertSubstitutions(font::PGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    QFont::insertSubstitutions(font::Gothic, {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    QFont::insertSubstitutions(font::PMincho, {QStringLiteral("IPAPMincho"), QStringLiteral("IPA P明朝")});
    installGlyphFallback(); // the brush font has blank glyphs (閻, ！, ＋) that Qt would not fill

}

QFont makeFont(const QString& family, double points, bool bold, bool italic)
{
    QFont f(family);
    // Points become pixels at 96 per inch, rounded to nearest: 9 points give 12 pixels and 10.5
    // give 14. Anything that rounds below 1 becomes 1.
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
    // Only the low four bits choose the entry, so 17 gives entry 1 and -1 gives entry 15.
    return QColor::fromRgb(table[index & 15]);
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& rect, const QFont& font,
                  const QColor& fore, const QColor& back, Qt::Alignment align, bool wrap)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(rect);
    l->setFont(font);
    // Wrapped text starts at the top so that extra lines run downwards. A single line is centred
    // vertically in the rectangle.
    l->setAlignment(align | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    l->setWordWrap(wrap);
    l->setFocusPolicy(Qt::NoFocus);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, fore);
    if (back.isValid()) {
        l->setAutoFillBackground(true);
        pal.setColor(QPalette::Window, back);
    } else {
        l->setAutoFillBackground(false);
        l->setAttribute(Qt::WA_TranslucentBackground);
    }
    l->setPalette(pal);
    return l;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    if (pal.color(QPalette::WindowText) == colour)
        return;
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

QSize clientSizeFromTwips(int widthTwips, int heightTwips, bool toolWindow)
{
    // Twips are cut to whole pixels first, then the frame is removed. For example, 4800 by 3600
    // twips give 320 by 240 outer pixels: a client of 314 by 215, or 314 by 218 for a tool window.
    return {twipsToPixels(widthTwips) - FrameWidth,
            twipsToPixels(heightTwips) - (toolWindow ? ToolFrameHeight : FrameHeight)};
}

void setFixedOuterTwips(QWidget* w, int widthTwips, int heightTwips, bool toolWindow)
{
    w->setFixedSize(clientSizeFromTwips(widthTwips, heightTwips, toolWindow));
}

void centreOver(QWidget* w, const QWidget* over)
{
    // A null window leaves w where it is.
    if (!over)
        return;
    const QRect o = over->frameGeometry();
    const QSize own = w->frameGeometry().size();
    // Frame geometry is used on both sides, so the outer frames' centres line up. Nothing here
    // keeps w on the screen.
    w->move(o.left() + o.width() / 2 - own.width() / 2, o.top() + o.height() / 2 - own.height() / 2);
}

} // namespace platform
