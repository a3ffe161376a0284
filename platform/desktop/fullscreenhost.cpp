// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/fullscreenhost.h"

#include "platform/desktop/displayscale.h"
#include "platform/desktop/ui.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <QCoreApplication>

namespace platform {

FullScreenHost::FullScreenHost()
{
    setScene(&scene_);
    setWindowTitle(QCoreApplication::translate("Game", "ruzoクロネム"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    scene_.setBackgroundBrush(Qt::black);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Nearest-neighbour pictures: no smooth sampling, whatever the factor.
    setRenderHints(QPainter::TextAntialiasing);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(1500);
    connect(&settleTimer_, &QTimer::timeout, this, [this] {
        settling_ = false;
        tellActivation();
    });
}

void FullScreenHost::tellActivation()
{
    // The window judges for itself (isActiveWindow follows the host's scene).
    if (hosted_) {
        QEvent change(QEvent::ActivationChange);
        QCoreApplication::sendEvent(hosted_, &change);
    }
}

void FullScreenHost::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            settling_ = false;
            settleTimer_.stop();
        } else if (!settling_) {
            tellActivation(); // another window took the keyboard: the hosted game pauses as a window would
        }
    }
    QGraphicsView::changeEvent(e);
}

FullScreenHost::~FullScreenHost()
{
    release();
}

void FullScreenHost::enter(QWidget* window)
{
    if (!window || window == hosted_)
        return;
    release();
    hosted_ = window;
    windowPos_ = window->pos();
    settling_ = true;
    settleTimer_.start();
    qApp->installEventFilter(this); // the window's own events and those of the windows it opens
    proxy_ = scene_.addWidget(window);
    // A plain item: the scene would otherwise draw a title bar of its own around a window.
    proxy_->setWindowFlags(Qt::Widget);
    proxy_->setPos(0, 0); // the proxy takes the window's place on the desktop; the scene's origin is ours
    if (QScreen* s = window->screen())
        setGeometry(s->geometry());
    showFullScreen();
    fit();
    raise();
    activateWindow();
    setFocus();
    scene_.setFocusItem(proxy_);
}

void FullScreenHost::leave()
{
    QWidget* w = hosted_;
    // Boxes open in the picture stay open, as they are: a choice half made, a question not yet answered.
    QList<QPointer<QWidget>> open;
    for (const QPointer<QWidget>& box : adopted_)
        if (box && box->isVisible() && box->graphicsProxyWidget())
            open << box;
    release();
    hide();
    if (w && !w->isHidden()) {
        // The window was showing inside the host; show it again on the desktop where it was.
        w->hide();
        w->move(windowPos_);
        w->show();
        w->raise();
        w->activateWindow();
    }
    // Out of the picture such a box is still open as far as Qt knows, but nothing shows it: its own window
    // does, over the window it belongs to. No hide and show again, which would tell its owner it was closed.
    // A moment later, so that a box that ended full screen and closes (the settings) never flashes up.
    if (!open.isEmpty())
        QTimer::singleShot(0, this, [open] {
            for (const QPointer<QWidget>& box : open) {
                if (!box || !box->isVisible() || box->graphicsProxyWidget())
                    continue;
                if (const QWidget* owner = box->parentWidget())
                    centreOver(box, owner->window());
                box->winId(); // its own window, made now if it had none
                if (QWindow* own = box->windowHandle())
                    own->setVisible(true);
                box->raise();
                box->activateWindow();
            }
        });
}

void FullScreenHost::release()
{
    qApp->removeEventFilter(this);
    adopted_.clear();
    settling_ = false;
    settleTimer_.stop();
    if (proxy_) {
        proxy_->setWidget(nullptr);
        scene_.removeItem(proxy_);
        delete proxy_.data();
    }
    proxy_ = nullptr;
    hosted_ = nullptr;
}

void FullScreenHost::fit()
{
    if (!proxy_ || !hosted_)
        return;
    const int n = displayScale();
    const QSize content = hosted_->size();
    // The picture fits in the host's own device pixels, and is centred on the whole screen's: they differ
    // by the part of a window pixel Qt cannot give a window (2560 at 3x is 853 window pixels, 2559 device).
    const QSize screenDevice = screen() && size() == screen()->geometry().size() ? screenDeviceSize(screen()) : size() * n;
    // Mostly more than the windows' own scale; less when a scale the player forced would not fit.
    factor_ = fittingScale(content, size() * n);
    const double s = double(factor_) / n;
    setTransform(QTransform::fromScale(s, s));
    // Whole device pixels around the content, so every window pixel covers exactly factor² of them.
    const int left = (screenDevice.width() - content.width() * factor_) / 2;
    const int top = (screenDevice.height() - content.height() * factor_) / 2;
    // The view scrolls by whole window pixels, n device pixels each: the scene's corner takes the part of
    // the margin that is a whole number of them, the window the rest, so the centre is exact to the pixel.
    const int leftRest = left % n, topRest = top % n;
    proxy_->setPos(double(leftRest) / factor_, double(topRest) / factor_);
    setSceneRect(QRectF(-double(left - leftRest) / factor_, -double(top - topRest) / factor_, double(width()) / s,
                        double(height()) / s));
    for (const QPointer<QWidget>& box : adopted_)
        if (box && box->isVisible())
            place(box);
}

void FullScreenHost::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    fit();
}

void FullScreenHost::closeEvent(QCloseEvent* e)
{
    // Closing the full screen closes the window it shows, as the window's own close would.
    e->ignore();
    if (hosted_)
        hosted_->close();
    else
        hide();
}

bool FullScreenHost::isOpenedByHosted(const QWidget* w) const
{
    const QGraphicsProxyWidget* p = w->graphicsProxyWidget();
    if (!p || p == proxy_ || p->scene() != &scene_)
        return false;
    for (const QGraphicsItem* i = p->parentItem(); i; i = i->parentItem())
        if (i == proxy_)
            return true;
    return false;
}

void FullScreenHost::place(QWidget* w)
{
    QGraphicsProxyWidget* p = w->graphicsProxyWidget();
    if (!p || !proxy_ || !hosted_)
        return;
    // At the picture's factor, or at the largest whole factor below it at which the box fits on the screen
    // (a box larger than a small window, on a large screen).
    const QSizeF own = w->size(); // the proxy learns of a new size only after the box
    const int boxFactor = std::min(factor_, fittingScale(own.toSize(), size() * displayScale()));
    const double parentScale = p->parentItem() ? p->parentItem()->sceneTransform().m11() : 1.0;
    p->setScale(double(boxFactor) / factor_ / parentScale);
    const QSizeF shown = own * boxFactor / factor_; // in the hosted window's pixels
    // Centred over the hosted window, on whole window pixels, wherever the box's own code put it; and
    // wholly on the screen, whose edges are whole device pixels.
    QPointF centre(std::floor((hosted_->width() - shown.width()) / 2), std::floor((hosted_->height() - shown.height()) / 2));
    const QRectF seen = proxy_->mapRectFromScene(mapToScene(QRect(QPoint(0, 0), viewport()->size())).boundingRect());
    centre.setX(std::max(seen.left(), std::min(centre.x(), seen.right() - shown.width())));
    centre.setY(std::max(seen.top(), std::min(centre.y(), seen.bottom() - shown.height())));
    p->setPos(p->parentItem() ? p->parentItem()->mapFromItem(proxy_, centre) : centre);
}

void FullScreenHost::adopt(QWidget* w)
{
    QGraphicsProxyWidget* p = w->graphicsProxyWidget();
    if (!adopted_.contains(w))
        adopted_ << w;
    // The scene would draw a title bar of its own around a window: the box stands on the picture as it is.
    p->setWindowFlags(p->windowFlags() | Qt::FramelessWindowHint);
    place(w);
    p->setZValue(1);
    scene_.setActivePanel(p);
    p->setFocus(Qt::ActiveWindowFocusReason);
    if (QWidget* inner = w->focusWidget() ? w->focusWidget() : w)
        inner->setFocus(Qt::ActiveWindowFocusReason);
}

void FullScreenHost::giveKeyboardBack()
{
    // The newest box still open has it; with none, the shown window.
    for (auto it = adopted_.rbegin(); it != adopted_.rend(); ++it)
        if (*it && (*it)->isVisible() && (*it)->graphicsProxyWidget()) {
            adopt(*it);
            return;
        }
    adopted_.clear();
    if (!proxy_ || !hosted_)
        return;
    scene_.setActivePanel(nullptr);
    scene_.setFocusItem(proxy_, Qt::ActiveWindowFocusReason);
    if (QWidget* inner = hosted_->focusWidget() ? hosted_->focusWidget() : hosted_.data())
        inner->setFocus(Qt::ActiveWindowFocusReason);
    setFocus(Qt::ActiveWindowFocusReason);
    activateWindow();
}

bool FullScreenHost::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != hosted_ && watched->isWidgetType() && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) {
        auto* w = static_cast<QWidget*>(watched);
        const bool popup = w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip; // placed by Qt
        if (w->isWindow() && !popup && e->type() == QEvent::Show && isOpenedByHosted(w))
            adopt(w);
        else if (e->type() == QEvent::Hide && adopted_.contains(w))
            QTimer::singleShot(0, this, [this] { giveKeyboardBack(); });
        return false;
    }
    if (e->type() == QEvent::Resize && watched != hosted_ && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow() && adopted_.contains(static_cast<QWidget*>(watched))) {
        place(static_cast<QWidget*>(watched)); // a box that sizes itself once shown (a message box) stays centred
        return false;
    }
    if (watched == hosted_ && e->type() == QEvent::ActivationChange && settling_)
        return true;

    if (watched == hosted_ && e->type() == QEvent::Hide) {
        // A hand-over: the window closed itself. Give it back once its hide is done.
        QPointer<QWidget> w = hosted_.data();
        QTimer::singleShot(0, this, [this, w] {
            if (!w || w != hosted_ || !w->isHidden())
                return;
            release();
            w->move(windowPos_);
            if (onHostedHidden)
                onHostedHidden(w);
            if (!hosted_)
                hide();
        });
    }
    return QGraphicsView::eventFilter(watched, e);
}

} // namespace platform
