// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/surfacewidget.h"

#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

SurfaceWidget::SurfaceWidget(Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface), surfaceAlive_(surface.lifeToken())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(surface.width(), surface.height());
    surface_.setRefreshListener([this] { showRefresh(); });
}

SurfaceWidget::~SurfaceWidget()
{
    // A window's surfaces may be members destroyed before its child widgets.
    if (!surfaceAlive_.expired())
        surface_.setRefreshListener({});
}

QRegion changedArea(const QImage& before, const QImage& after)
{
    if (before.size() != after.size() || before.format() != after.format() || after.depth() != 32)
        return QRegion(after.rect());
    constexpr int Tile = 16;
    QRegion changed;
    for (int ty = 0; ty < after.height(); ty += Tile) {
        const int rows = std::min(Tile, after.height() - ty);
        for (int tx = 0; tx < after.width(); tx += Tile) {
            const int cols = std::min(Tile, after.width() - tx);
            for (int y = ty; y < ty + rows; ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y)) + tx;
                const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y)) + tx;
                if (std::memcmp(a, b, sizeof(QRgb) * cols) != 0) {
                    changed += QRect(tx, ty, cols, rows);
                    break;
                }
            }
        }
    }
    return changed;
}

void SurfaceWidget::showRefresh()
{
    if (!isVisible()) {
        wholeNext_ = true; // shown later by an expose, when the surface may have changed again
        return;
    }
    const QImage& now = surface_.image();
    const QRegion changed = wholeNext_ ? QRegion(rect()) : changedArea(shown_, now);
    shown_ = now; // shared until the surface draws again
    wholeNext_ = false;
    if (changed.isEmpty())
        return;
    ownPaint_ = true;
    // A window shown through the full-screen host has no screen of its own to paint on at once; the
    // host draws it on the next pass of the event loop.
    if (window()->graphicsProxyWidget()) {
        update(changed);
        return;
    }
    repaint(changed);
    ownPaint_ = false;
}

void SurfaceWidget::paintEvent(QPaintEvent* e)
{
    if (surfaceAlive_.expired())
        return;
    if (!ownPaint_)
        wholeNext_ = true;
    ownPaint_ = false;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& r : e->region())
        p.drawImage(r, surface_.image(), r);
}

// On a scaled screen the pointer lies between surface pixels, at a fraction of one: it means the pixel it
// is over, so cells keep their meaning at every scale. Unscaled, positions go on as they come.
// A widget inside a window is given its position rounded to a whole logical pixel, which at 2x puts the
// last device pixel of a surface pixel on the next one; the window's own position of the event keeps
// the fraction. An event sent straight to the widget carries its local position there instead, and
// the two then differ by the widget's offset, so that one is taken as it is.
static MouseInput toInput(const QWidget* w, QMouseEvent* e)
{
    QPointF at = e->position();
    const QPointF fromWindow = e->scenePosition() - QPointF(w->mapTo(w->window(), QPoint(0, 0)));
    if (std::abs(fromWindow.x() - at.x()) <= 0.5 && std::abs(fromWindow.y() - at.y()) <= 0.5)
        at = fromWindow;
    if (w->devicePixelRatio() > 1)
        return {std::floor(at.x()), std::floor(at.y()), e->button(), e->buttons()};
    return {at.x(), at.y(), e->button(), e->buttons()};
}

void SurfaceWidget::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown)
        onMouseDown(toInput(this, e));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove)
        onMouseMove(toInput(this, e));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (onMouseUp)
        onMouseUp(toInput(this, e));
}

} // namespace platform
