// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowkit.h"

#include "platform/desktop/displayscale.h"
#include "platform/core/paths.h"
#include "platform/media/pictures.h"
#include "platform/desktop/ui.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace frontend {

void makeToolWindow(QWidget* w)
{
    // Qt::CustomizeWindowHint turns off the default decorations, so only the title and the close
    // button named after it appear. Changing the flags of a visible window hides it, so this
    // belongs before the first show.
    w->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // These windows come and go while the title stays; closing one never ends the program.
    w->setAttribute(Qt::WA_QuitOnClose, false);
}

void setOuterTwipsAtLeast(QWidget* w, int widthTwips, int heightTwips, bool toolWindow, int minClientHeight)
{
    QSize s = platform::clientSizeFromTwips(widthTwips, heightTwips, toolWindow);
    // Only the height is raised to the floor; the width stays as the twips give it.
    s.setHeight(std::max(s.height(), minClientHeight));
    w->setFixedSize(s);
}

void setBlackBackground(QWidget* w)
{
    // Without auto-fill the palette's Window colour is not painted behind the widget.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
}


QPixmap picture(const QString& name, int width, int height)
{
    return platform::pixmapForScreen(platform::loadPicture(name, width, height).image());
}

namespace {
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            loop_.quit();
        // Returning false lets the Hide event still reach the widget.
        return false;
    }

private:
    QEventLoop& loop_;
};
} // namespace

void waitUntilHidden(QWidget* w)
{
    // A widget that is already hidden would never send the Hide event, so the wait would never
    // end.
    if (!w || w->isHidden())
        return;
    QEventLoop loop;
    HideWatcher watcher(loop);
    // The QPointer turns null if the widget is destroyed while the loop runs, so the filter is
    // then not removed from a dead object.
    QPointer<QWidget> guard(w);
    w->installEventFilter(&watcher);
    loop.exec();
    if (guard)
        guard->removeEventFilter(&watcher);
}

} // namespace frontend
