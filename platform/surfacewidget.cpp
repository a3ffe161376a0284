#include "surfacewidget.h"

#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform {

SurfaceWidget::SurfaceWidget(Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface), surfaceAlive_(surface.lifeToken())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(surface.width(), surface.height());
    surface_.setRefreshListener([this] {
        // A window shown through the full-screen host has no screen of its own to paint on at once; the
        // host draws it on the next pass of the event loop.
        if (window()->graphicsProxyWidget())
            update();
        else
            repaint();
    });
}

SurfaceWidget::~SurfaceWidget()
{
    // A window's surfaces may be members destroyed before its child widgets.
    if (!surfaceAlive_.expired())
        surface_.setRefreshListener({});
}

void SurfaceWidget::paintEvent(QPaintEvent*)
{
    if (surfaceAlive_.expired())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(0, 0, surface_.width(), surface_.height()), surface_.image());
}

// On a scaled screen the pointer lies between surface pixels; it means the pixel it is over, so cells
// keep their meaning at every scale.
static MouseInput toInput(QMouseEvent* e)
{
    return {std::floor(e->position().x()), std::floor(e->position().y()), e->button(), e->buttons()};
}

void SurfaceWidget::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown)
        onMouseDown(toInput(e));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove)
        onMouseMove(toInput(e));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (onMouseUp)
        onMouseUp(toInput(e));
}

} // namespace platform
