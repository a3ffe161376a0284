// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzsupport.h"

#include "platform/paths.h"
#include "platform/silent.h"
#include "platform/ui.h"

#include <QApplication>
#include <QTemporaryDir>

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
    static QApplication app(argc, argv);
    platform::installFontSubstitutions();
    static platform::Silent silent;
    platform::setDialogs(&silent);
    platform::setSound(&silent);
    static QTemporaryDir data;
    platform::setDataDir(data.path());
    platform::setAssetDir(data.path()); // no pictures: every sheet is a black one of its size
}

} // namespace fuzz
