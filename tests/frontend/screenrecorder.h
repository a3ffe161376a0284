// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wires the screen hand-overs to a list of what was asked, so a test can see where a window led. Made after
// the test's TestEnv, which unwires them when the test ends.

#include "common/screens.h"

#include <QStringList>
#include <QWidget>
#include <functional>

struct ScreenRecorder {
    QStringList calls;
    int32_t rankedScore = -1;
    int16_t hallOfFameRank = -1; // the row the last opened hall of fame was told to pulse
    // What titleForPlacing answers; the test may point it at a real title.
    std::function<QWidget*()> placing;
    std::function<void()> onShowTitle;

    ScreenRecorder()
    {
        auto& h = screens::handlers();
        h.showTitle = [this] {
            calls << QStringLiteral("showTitle");
            if (onShowTitle)
                onShowTitle();
        };
        h.titleForPlacing = [this]() -> QWidget* {
            calls << QStringLiteral("titleForPlacing");
            return placing ? placing() : nullptr;
        };
        h.showPlay = [this] { calls << QStringLiteral("showPlay"); };
        h.showHallOfFame = [this](int16_t newRank) {
            calls << QStringLiteral("showHallOfFame");
            hallOfFameRank = newRank;
        };
        h.showEditor = [this] { calls << QStringLiteral("showEditor"); };
        h.showEnding = [this] { calls << QStringLiteral("showEnding"); };
        h.rankingEntry = [this](int32_t s) {
            calls << QStringLiteral("rankingEntry");
            rankedScore = s;
        };
        h.quit = [this] { calls << QStringLiteral("quit"); };
        h.showReplays = [this] { calls << QStringLiteral("showReplays"); };
        h.showOnline = [this] { calls << QStringLiteral("showOnline"); };
    }
};
