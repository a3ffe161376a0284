// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzsupport.h"

#include "platform/core/paths.h"
#include "platform/media/silent.h"
#include "platform/desktop/ui.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <cstdlib>

namespace fuzz {

void setUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // The application goes before the library's own statics do: its font cache lives in a per-thread
    // store that the library destroys at exit, and only the application's end frees what that store holds.
    // So the cache is made now and the application is deleted by a handler registered after it, which
    // exit() runs first.
    static QApplication* app = new QApplication(argc, argv);
    platform::installFontSubstitutions();
    (void)QFontMetrics(QApplication::font()).height();
    std::atexit([] { delete app; });
    static platform::Silent silent;
    platform::setDialogs(&silent);
    platform::setSound(&silent);
    static QTemporaryDir data;
    platform::setDataDir(data.path());
    platform::setAssetDir(data.path()); // no pictures: every sheet is a black one of its size
}

} // namespace fuzz
