// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/ui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <algorithm>

#include "platform/media/glyphfallback.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {

// Text the painter's font can draw goes to the base style unchanged; only text that needs other
// glyphs is drawn here, from the fallback font.
class GlyphFallbackStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        if (text.isEmpty() || !needsGlyphFallback(painter->font(), text)) {
            QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
            return;
        }
        // The pen is changed below, so the painter's state is saved and restored and the caller
        // sees it as it was.
        painter->save();
        // With no colour role the caller's own pen is kept; otherwise the role's brush is used at
        // the current pen's width.
        if (textRole != QPalette::NoRole)
            painter->setPen(QPen(pal.brush(textRole), painter->pen().widthF()));
        drawTextWithFallback(*painter, rect, flags, text);
        painter->restore();
    }
};

} // namespace

// The style is set only under a full QApplication and only when it is not already a
// GlyphFallbackStyle, so a second call does not wrap it twice; it is built on the current style's
// name to keep the same look.
void installWindowFonts()
{
    installFontSubstitutions();
    // The brush font has blank glyphs (閻, ！, ＋) that Qt would not fill.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && !dynamic_cast<GlyphFallbackStyle*>(QApplication::style()))
        QApplication::setStyle(new GlyphFallbackStyle(QApplication::style()->name()));
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& rect, const QFont& font,
                  const QColor& fore, const QColor& back, Qt::Alignment align, bool wrap)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(rect);
    l->setFont(font);
    // Wrapped text starts at the top of the rectangle; a single line is centred vertically.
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
        // With no valid background colour, nothing is filled and the parent shows through.
        l->setAttribute(Qt::WA_TranslucentBackground);
    }
    l->setPalette(pal);
    return l;
}

void setTextFitting(QLabel* label, const QString& text, const QFont& base, int smallestPixels)
{
    QFont f = base;
    const int room = label->contentsRect().width();
    // Each pass measures at the current size and shrinks by one pixel. Example: base 14, smallest
    // 10, text fitting at 12 gives 14 too wide, then 13 too wide, then 12 fits. The size never
    // goes below smallestPixels, even if the text still overflows.
    for (int px = base.pixelSize(); px > smallestPixels && QFontMetrics(f).horizontalAdvance(text) > room; --px)
        f.setPixelSize(px - 1);
    label->setFont(f);
    label->setText(text);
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
    // Integer division truncates. Example: 4800 by 3600 twips gives 320 by 240 pixels, so the
    // client area is 314 by 215, or 314 by 218 for a tool window.
    return {twipsToPixels(widthTwips) - FrameWidth,
            twipsToPixels(heightTwips) - (toolWindow ? ToolFrameHeight : FrameHeight)};
}

void setFixedOuterTwips(QWidget* w, int widthTwips, int heightTwips, bool toolWindow)
{
    w->setFixedSize(clientSizeFromTwips(widthTwips, heightTwips, toolWindow));
}

namespace {

// The frame a window has, or will most likely have once the window system draws one.
QSize frameSizeOf(const QWidget* w)
{
    // Only a shown or frameless window has a real frame geometry; any other window gets the
    // assumed classic frame added.
    if (w->isVisible() || w->windowFlags().testFlag(Qt::FramelessWindowHint))
        return w->frameGeometry().size();
    return w->size() + QSize(FrameWidth, FrameHeight);
}

const QScreen* screenShowing(const QWidget* w)
{
    if (w->graphicsProxyWidget())
        return w->screen(); // shown inside the full-screen host: its place is the host's
    // This is the screen under the frame's centre, else the widget's own screen.
    if (const QScreen* s = QGuiApplication::screenAt(w->frameGeometry().center()))
        return s;
    return w->screen();
}

} // namespace

void centreOver(QWidget* w, const QWidget* over)
{
    if (!over)
        return;
    const QRect o = over->frameGeometry();
    const QSize own = w->frameGeometry().size();
    // Example: over at (100,100), 400 by 300, and own frame 200 by 100 gives (200,200) before it
    // is kept on screen.
    w->move(o.left() + o.width() / 2 - own.width() / 2, o.top() + o.height() / 2 - own.height() / 2);
    keepOnScreen(w, over);
}

QPoint insideArea(QPoint topLeft, QSize frame, const QRect& available)
{
    // min keeps the right and bottom edges inside; max then wins for a frame larger than the area.
    // Example: area 1920 wide, frame 300 wide at x 1800 gives x 1620.
    const int x = std::max(available.left(), std::min(topLeft.x(), available.left() + available.width() - frame.width()));
    const int y = std::max(available.top(), std::min(topLeft.y(), available.top() + available.height() - frame.height()));
    return {x, y};
}

void keepOnScreen(QWidget* w, const QWidget* near)
{
    if (w->graphicsProxyWidget())
        return; // the full-screen host places what it shows
    const QScreen* s = screenShowing(near ? near : w);
    if (!s)
        return;
    // move() places the frame's top-left corner.
    const QPoint at = insideArea(w->frameGeometry().topLeft(), frameSizeOf(w), s->availableGeometry());
    // The window is moved only when the corner changes, so a window already inside is left alone.
    if (at != w->frameGeometry().topLeft())
        w->move(at);
}

} // namespace platform
