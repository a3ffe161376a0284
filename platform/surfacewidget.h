#pragma once
// Shows a Surface in a window. The widget is the surface's size in logical pixels; on a scaled screen the
// picture is enlarged by nearest-neighbour sampling so the pixel art stays crisp. A refresh of the
// surface repaints the widget at once.

#include "surface.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

struct MouseInput {
    double x = 0, y = 0;    // position on the surface in pixels
    Qt::MouseButton button = Qt::NoButton; // the button that went down or up
    Qt::MouseButtons buttons;              // the buttons held
};

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    SurfaceWidget(Surface& surface, QWidget* parent = nullptr);
    ~SurfaceWidget() override;
    Surface& surface() { return surface_; }

    std::function<void(const MouseInput&)> onMouseDown, onMouseMove, onMouseUp;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Surface& surface_;
    std::weak_ptr<const bool> surfaceAlive_;
};

} // namespace platform
