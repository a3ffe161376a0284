// SPDX-License-Identifier: GPL-3.0-or-later
// Stages drawn at random through the editor's painting rules: every one that the editor would save, the
// play screen accepts and plays, with the play state sound while the bot walks it for a while.
#include "gamefixture.h"

#include "editor/edittools.h"
#include "editor/savecheck.h"
#include "editor/stageedit.h"
#include "stagefiles/stagecheck.h"
#include "tests/game/playtestkit.h"

#include <QLabel>
#include <random>

using namespace e2e;

namespace {

// A field painted as a quick user might: open ground, walls of grass and stone, beast paths, hidden
// passages, fake graves, a few graves, sometimes two warp zones, and the hero set down somewhere. The
// user keeps 2 x 2 tiles whole (a save refuses a cut one): single cells first, then each 2 x 2 tile
// where it meets no other, and the hero where he cuts none.
editor::StageEdit paintedStage(std::mt19937& g)
{
    auto pick = [&g](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(g)); };
    editor::StageEdit e;
    e.reset();
    const auto paintWhole = [&](int row, editor::Cell c) {
        if (!editor::TileCover(e.map).meets(c))
            e.paint(row, c);
    };
    const int strokes = 60 + pick(200);
    const int rows[] = {1, 1, 1, 2, 3, 4, 6, 0};
    std::vector<std::pair<int, editor::Cell>> tiles;
    for (int i = 0; i < strokes; ++i) {
        const int row = rows[pick(8)];
        const editor::Cell c{int16_t(pick(30)), int16_t(pick(23))};
        if (row == 2 || row == 3)
            tiles.push_back({row, c});
        else
            e.paint(row, c);
    }
    for (const auto& [row, c] : tiles)
        paintWhole(row, c);
    for (int i = 0, n = 1 + pick(8); i < n; ++i)
        paintWhole(9, {int16_t(pick(30)), int16_t(pick(23))});
    if (pick(2))
        for (int i = 0; i < 2; ++i)
            paintWhole(5, {int16_t(pick(30)), int16_t(pick(23))});
    for (int tries = 0; tries < 50; ++tries) {
        const editor::Cell start{int16_t(pick(29)), int16_t(pick(22))};
        if (!editor::TileCover(e.map).meets(start)) {
            e.setStart(start);
            break;
        }
    }
    for (int k = 0; k < editor::KindCount; ++k)
        e.counts[k] = pick(3) == 0 ? pick(12) : 0;
    return e;
}

TEST_F(GameTest, everyStageTheEditorWouldSaveIsPlayed)
{
    std::mt19937 g(2026);
    int saved = 0, played = 0;
    for (int round = 0; round < 400 && played < 12; ++round) {
        const editor::StageEdit e = paintedStage(g);
        if (!editor::checkForSave(e, 25).passed())
            continue;
        ++saved;
        const auto verdict = stagefiles::checkStage(e.mapRecord(), e.rosterRecord());
        EXPECT_TRUE(verdict.playable) << "round " << round << ": " << verdict.reason.toStdString();
        if (!verdict.playable || saved % 3 != 0)
            continue;
        // Every third one is played for half a minute by the bot, in God mode.
        SCOPED_TRACE(round);
        ++played;
        playtest::saveStage(26, e.mapRecord(), e.rosterRecord());
        open(26);
        ASSERT_TRUE(runUntilPlaying());
        godModeOn();
        watchState();
        {
            Bot bot(*w);
            env.clock.advance(30000);
        }
        EXPECT_EQ(brokenRules, 0) << firstBrokenRule;
        EXPECT_EQ(titles + endings + int(rankings.size()), 0);
        w->close();
    }
    EXPECT_GE(played, 10) << "saved " << saved;
    RecordProperty("saved", saved);
    RecordProperty("played", played);
}

} // namespace
