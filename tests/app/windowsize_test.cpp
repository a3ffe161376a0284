// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the game fits in the size a forced scale leaves room for, so that lowering the scale
// to fit that size keeps each window on the screen.
#include "startscale.h"

#include "tests/support/testenv.h"

#include "editor/frmedmain.h"
#include "frontend/frmending.h"
#include "frontend/frmop.h"
#include "frontend/frmsettings.h"
#include "game/frmmain.h"
#include "replay/browser.h"
#include "scores/frmscore.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

TEST(StartScale, everyWindowFitsTheLargestWindowAllowedFor)
{
    TestEnv env;
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
        {"title", [] { return std::make_unique<FrmOP>(); }},
        {"play", [] { return std::make_unique<game::FrmMain>(); }},
        {"hall of fame", [] { return std::make_unique<FrmScore>(); }},
        {"ending", [] { return std::make_unique<FrmEnding>(); }},
        {"settings", [] { return std::make_unique<FrmSettings>(nullptr); }},
        {"recorded games", [] { return std::make_unique<replay::ReplayBrowser>(); }},
        {"editor", [] { return std::make_unique<editor::FrmEDMain>(); }},
    };
    for (const auto& [name, make] : windows) {
        const std::unique_ptr<QWidget> w = make();
        const QSize size = w->size().expandedTo(w->minimumSize());
        EXPECT_LE(size.width(), LargestWindow.width()) << name;
        EXPECT_LE(size.height(), LargestWindow.height()) << name;
    }
}
