// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the game fits in the size a forced scale leaves room for, so that lowering the scale
// to fit that size keeps each window on the screen.
#include "startscale.h"

#include "tests/support/testenv.h"

#include "editor/editorwindow.h"
#include "frontend/endingwindow.h"
#include "frontend/titlewindow.h"
#include "frontend/settingswindow.h"
#include "game/playwindow.h"
#include "replay/browser.h"
#include "scores/halloffame.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

TEST(StartScale, everyWindowFitsTheLargestWindowAllowedFor)
{
    TestEnv env;
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
        {"title", [] { return std::make_unique<TitleWindow>(); }},
        {"play", [] { return std::make_unique<game::PlayWindow>(); }},
        {"hall of fame", [] { return std::make_unique<HallOfFame>(); }},
        {"ending", [] { return std::make_unique<EndingWindow>(); }},
        {"settings", [] { return std::make_unique<SettingsWindow>(nullptr); }},
        {"recorded games", [] { return std::make_unique<replay::ReplayBrowser>(); }},
        {"editor", [] { return std::make_unique<editor::EditorWindow>(); }},
    };
    for (const auto& [name, make] : windows) {
        const std::unique_ptr<QWidget> w = make();
        const QSize size = w->size().expandedTo(w->minimumSize());
        EXPECT_LE(size.width(), LargestWindow.width()) << name;
        EXPECT_LE(size.height(), LargestWindow.height()) << name;
    }
}
