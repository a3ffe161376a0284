#include "windows.h"

#include "common/screens.h"
#include "editor/frmedmain.h"
#include "game/frmmain.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QIcon>
#include <memory>

namespace {

template <typename W>
W& window()
{
    static std::unique_ptr<W> w;
    if (!w)
        w = std::make_unique<W>();
    return *w;
}

template <typename W>
void open()
{
    W& w = window<W>();
    w.load();
    w.show();
    w.raise();
    w.activateWindow();
}

// Screens hand over by closing their own window and showing the next, sometimes in that order: the
// program ends only when, once the hand-over is done, no window is left showing.
class EndWhenNoWindowShows : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            QTimer::singleShot(0, qApp, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        return;
                QApplication::quit();
            });
        return false;
    }
};

} // namespace

void wireScreens()
{
    QApplication::setQuitOnLastWindowClosed(false);
    static EndWhenNoWindowShows ender;
    qApp->installEventFilter(&ender);

    auto& h = screens::handlers();
    h.showPlay = [] { open<game::FrmMain>(); };
    h.showTitle = [] { open<game::FrmMain>(); };
    h.showEditor = [] { open<editor::FrmEDMain>(); };
    h.quit = [] { QApplication::exit(0); };
}
