#include "surfacewidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

SurfaceWidget::SurfaceWidget(Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface), surfaceAlive_(surface.lifeToken())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(surface.width(), surface.height());
    surface_.setRefreshListener([this] { repaint(); });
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

static MouseInput toInput(QMouseEvent* e)
{
    return {e->position().x(), e->position().y(), e->button(), e->buttons()};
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
