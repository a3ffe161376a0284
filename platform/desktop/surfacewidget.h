// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a Surface in a window. The widget is the surface's size in logical pixels; on a scaled screen the
// picture is enlarged by nearest-neighbour sampling so the pixel art stays crisp. A refresh of the
// surface repaints the widget at once.

#include "platform/media/surface.h"

#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

// The parts of after that differ from before, in whole tiles; all of after when the sizes or formats differ.
QRegion changedArea(const QImage& before, const QImage& after);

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
    void showRefresh();

    Surface& surface_;
    std::weak_ptr<const bool> surfaceAlive_;
    // What the last refresh showed: a refresh repaints only what changed since, which on a scaled screen
    // is most of the cost of a frame. A paint the widget did not ask for (an expose) shows newer pixels,
    // so the next refresh then repaints everything.
    QImage shown_;
    bool wholeNext_ = true;
    bool ownPaint_ = false;
};

} // namespace platform
