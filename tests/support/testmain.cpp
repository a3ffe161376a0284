// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test program: an offscreen application with the game's fonts and pointer.
#include "platform/desktop/ui.h"
#include "platform/desktop/wholepixels.h"

#include "platform/desktop/qtdialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::useQtDialogs();
    platform::installWindowFonts();
    platform::installWholePixelPointer();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
