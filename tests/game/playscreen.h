// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A play screen opened offscreen on the virtual clock, with its screen hand-overs recorded.

#include "game/playwindow.h"

#include "playtestkit.h"
#include "tests/support/testenv.h"

#include "common/programvalues.h"
#include "common/screens.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class PlayScreenTest : public ::testing::Test {
protected:
    TestEnv env;
    std::unique_ptr<game::PlayWindow> w;
    int titles = 0, endings = 0;
    std::vector<int32_t> rankings;

    void SetUp() override
    {
        screens::handlers().showTitle = [this] { ++titles; };
        screens::handlers().showEnding = [this] { ++endings; };
        screens::handlers().rankingEntry = [this](int32_t score) { rankings.push_back(score); };
        screens::handlers().gameOverOnStage = [](int16_t stage) { raiseContinueLimit(stage); };
    }
    void TearDown() override { w.reset(); }

    // Saves a playable stage under each number given (the corridor, or the map given).
    void saveStages(std::initializer_list<int> stages, const playtest::MapBuilder& map = playtest::corridorStage(),
                    const stagefiles::RosterRecord& roster = playtest::roster({2, 0, 0, 0, 0, 0, 1}))
    {
        for (int stage : stages)
            playtest::saveStage(stage, map.map(), roster);
    }

    // Opens the play screen at the stage, as the title does.
    void open(int stage, bool reverse = false)
    {
        programValues().StartStage = int16_t(stage);
        programValues().ReverseMode = reverse;
        if (!w) {
            w = std::make_unique<game::PlayWindow>();
            w->sheets() = playtest::testSheets();
        }
        w->load();
        w->show();
    }

    // Runs the clock until the stage is in play (the fade-in has ended).
    void runUntilPlaying(qint64 limitMs = 10000)
    {
        ASSERT_TRUE(env.clock.runUntil([this] { return w->playing(); }, limitMs));
    }

    QString center() const { return w->centerMessage->isHidden() ? QString() : w->centerMessage->text(); }
    game::PlayState& s() { return w->state(); }
};
