// SPDX-License-Identifier: GPL-3.0-or-later
#include "fullscreenswitch.h"

#include "common/screens.h"
#include "platform/desktop/fullscreenhost.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace {

// Filters every event of the application. A bare F11 toggles full screen on the active window that
// mayGoFullScreen allows. While wanted_ is true, each allowed top-level window that shows is moved
// into the host window, so the choice lasts across screens.
class FullScreenSwitch : public QObject {
public:
    FullScreenSwitch(std::function<bool(const QWidget*)> may, bool on) : may_(std::move(may)), wanted_(on)
    {
        host_ = std::make_unique<platform::FullScreenHost>();
        // After a hand-over the next screen may already be showing: take it in before the host hides.
        host_->onHostedHidden = [this](QWidget*) {
            if (!wanted_)
                return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != host_.get() && w->isVisible() && may_(w)) {
                    host_->enter(w);
                    return;
                }
        };
    }

    // The host is a window: it goes before the application object does.
    void release() { host_.reset(); }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // After release() every event passes through untouched.
        if (!host_)
            return false;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_F11 && k->modifiers() == Qt::NoModifier)
                return toggle(k->isAutoRepeat());
        } else if (e->type() == QEvent::Show && wanted_ && watched->isWidgetType()) {
            QPointer<QWidget> w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w != host_.get() && w != host_->hosted() && may_(w))
                QTimer::singleShot(0, this, [this, w] {
                    if (w && wanted_ && w->isVisible() && w != host_->hosted())
                        host_->enter(w);
                });
        }
        return false;
    }

    // On only while the host is visible and holds a window.
    bool isOn() const { return host_ && host_->isVisible() && host_->hosted(); }

    // From the settings window: on takes in the title or play screen that is showing.
    void set(bool on)
    {
        if (!host_ || on == isOn())
            return;
        wanted_ = on;
        if (!on) {
            host_->leave();
            return;
        }
        // When no allowed window is showing, wanted_ stays true and the next one to show is taken
        // in by eventFilter.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != host_.get() && w->isVisible() && may_(w)) {
                host_->enter(w);
                return;
            }
    }

private:
    // A held key's repeats are swallowed without switching, so holding F11 does not flicker
    // between the two states.
    bool toggle(bool repeated)
    {
        if (host_->isVisible() && host_->hosted()) {
            if (!repeated) {
                wanted_ = false;
                host_->leave();
            }
            return true;
        }
        QWidget* active = QApplication::activeWindow();
        if (!active || !may_(active))
            return false; // F11 means nothing to the other windows
        if (!repeated) {
            wanted_ = true;
            host_->enter(active);
        }
        return true;
    }

    std::function<bool(const QWidget*)> may_;
    bool wanted_;
    std::unique_ptr<platform::FullScreenHost> host_;
};

// The QPointer turns null when the switch, a child of qApp, is destroyed, so
// releaseFullScreenSwitch then does nothing.
QPointer<FullScreenSwitch>& installed()
{
    static QPointer<FullScreenSwitch> s;
    return s;
}

} // namespace

void installFullScreenSwitch(std::function<bool(const QWidget*)> mayGoFullScreen, bool startFullScreen)
{
    auto* s = new FullScreenSwitch(std::move(mayGoFullScreen), startFullScreen);
    installed() = s;
    s->setParent(qApp);
    qApp->installEventFilter(s);
    // The host window is released on aboutToQuit, before the application object is destroyed.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, s, [s] { s->release(); });
    screens::handlers().isFullScreen = [s] { return s->isOn(); };
    screens::handlers().setFullScreen = [s](bool on) { s->set(on); };
}

void releaseFullScreenSwitch()
{
    if (installed())
        installed()->release();
}
