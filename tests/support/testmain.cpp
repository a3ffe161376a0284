// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test program: an offscreen application with the game's fonts and pointer.
#include "platform/ui.h"
#include "platform/wholepixels.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::installWholePixelPointer();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
