#include "windows.h"

#include "common/screens.h"
#include "editor/frmedmain.h"
#include "game/frmmain.h"

#include <QApplication>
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

} // namespace

void wireScreens()
{
    auto& h = screens::handlers();
    h.showPlay = [] { open<game::FrmMain>(); };
    h.showTitle = [] { open<game::FrmMain>(); };
    h.showEditor = [] { open<editor::FrmEDMain>(); };
    h.quit = [] { QApplication::exit(0); };
}
