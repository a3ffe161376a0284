// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/focusreturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

// A window of its own on the desktop: not a menu, a tip, or a window drawn inside the full-screen picture.
bool ownWindow(const QWidget* w)
{
    if (!w->isWindow() || w->graphicsProxyWidget())
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default: return true;
    }
}

void giveKeyboard(QWidget* w)
{
    w->raise();
    w->activateWindow();
    if (!w->focusWidget())
        w->setFocus(Qt::ActiveWindowFocusReason);
}

class FocusReturn final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::Show:
            if (ownWindow(w))
                shown(w);
            break;
        case QEvent::Hide:
            if (ownWindow(w))
                hidden(w);
            break;
        default: break;
        }
        return false;
    }

private:
    struct Opened {
        QPointer<QWidget> window, opener;
    };

    void forget(const QWidget* w)
    {
        std::erase_if(stack_, [w](const Opened& o) { return o.window.isNull() || o.window == w; });
    }

    void shown(QWidget* w)
    {
        QWidget* active = QApplication::activeWindow();
        QWidget* opener = active && active != w ? active : w->parentWidget() ? w->parentWidget()->window() : nullptr;
        forget(w);
        stack_.push_back({w, opener});
        if (!active || !active->isVisible())
            giveKeyboard(w);
    }

    void hidden(QWidget* w)
    {
        QPointer<QWidget> opener;
        for (const Opened& o : stack_)
            if (o.window == w)
                opener = o.opener;
        forget(w);
        handOn(w, opener);
        // A window closed before the desktop made it active (a box answered at once) may still take the
        // keyboard with it when that news arrives: looked at again once it has.
        QTimer::singleShot(0, this, [this, opener] { handOn(nullptr, opener); });
    }

    // Gives the keyboard to the opener, else to the latest window still showing, unless a window of ours
    // other than the closed one has it.
    void handOn(const QWidget* closed, const QPointer<QWidget>& opener)
    {
        QWidget* active = QApplication::activeWindow();
        if (active && active != closed && active->isVisible())
            return;
        QWidget* next = opener && opener->isVisible() && !opener->isMinimized() ? opener.data() : nullptr;
        for (auto o = stack_.rbegin(); !next && o != stack_.rend(); ++o)
            if (o->window && o->window->isVisible() && !o->window->isMinimized())
                next = o->window;
        if (next)
            giveKeyboard(next);
    }

    std::vector<Opened> stack_;
};

} // namespace

QObject* makeFocusReturn(QObject* parent)
{
    return new FocusReturn(parent);
}

void installFocusReturn()
{
    qApp->installEventFilter(makeFocusReturn(qApp));
}

} // namespace platform
