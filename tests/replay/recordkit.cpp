// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordkit.h"

#include "tests/e2e/gamefixture.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "game/playwindow.h"
#include "game/playsession.h"
#include "replay/recorder.h"

#include <optional>

namespace replaykit {

// Built once on first call as a function-local static, so every caller gets the same vector in the
// same order, and record_golden writes the files in that order.
const std::vector<GoldenGame>& goldenGames()
{
    // Each entry gives the file name, start stage, reverse mode, god mode and a limit in
    // virtual-clock milliseconds; for example, 4 * 60 * 1000 allows four minutes of virtual play.
    static const std::vector<GoldenGame> games = {
        {QStringLiteral("s01-clear"), 1, false, true, 4 * 60 * 1000},
        {QStringLiteral("s05-deaths"), 5, false, false, 4 * 60 * 1000},
        {QStringLiteral("s10r-play"), 10, true, true, 4 * 60 * 1000},
        {QStringLiteral("s16-clear"), 16, false, true, 3 * 60 * 1000},
        {QStringLiteral("s16r-deaths"), 16, true, false, 3 * 60 * 1000},
        {QStringLiteral("s25-ending"), 25, false, true, 6 * 60 * 1000},
        {QStringLiteral("s25r-deaths"), 25, true, false, 3 * 60 * 1000},
    };
    return games;
}

replay::Replay playAndRecord(const GoldenGame& g)
{
    // front() always exists because playInARow pushes one recording per game, so one game in gives
    // one recording out.
    return playInARow({g}).front();
}

std::vector<replay::Replay> playInARow(const std::vector<GoldenGame>& games)
{
    const screens::Unwired unwired;
    std::vector<replay::Replay> recorded;
    game::PlayWindow w;
    // One recorder stays bound to the window's session for every game, and its onFinished copies
    // each finished recording into done, which the clock run polls.
    replay::Recorder rec(w.session());
    std::optional<replay::Replay> done;
    rec.onFinished = [&](const replay::Replay& r) { done = r; };
    for (const GoldenGame& g : games) {
        // Cleared per game so the previous game's recording is not taken as this game's end.
        done.reset();
        programValues().StartStage = int16_t(g.stage);
        programValues().ReverseMode = g.reverse;
        w.state().GodMode = g.god; // the debug switch, which outlives a game
        // The recorder is given the same stage and mode that were just written into programValues,
        // so the recording's start matches what the window loads.
        rec.begin(game::GameStart{int16_t(g.stage), g.reverse});
        w.load();
        w.show();
        {
            // The bot lives only in this block, so it has stopped before the window may be closed
            // below.
            e2e::Bot bot(w);
            platform::VirtualClock::current()->runUntil([&] { return done.has_value(); }, g.limitMs);
        }
        // When the limit passed without an ending, the window is closed; if still no recording
        // arrived, an empty Replay is pushed so the result keeps one entry per game.
        if (!done)
            w.close();
        recorded.push_back(done.value_or(replay::Replay{}));
    }
    return recorded;
}

replay::Outcome verify(const replay::Replay& r)
{
    // A session alone that draws nothing, as --verify-replay checks it: no window.
    game::BlindPlay play;
    replay::Player p(play.session, *platform::VirtualClock::current(), r, replay::Player::Pace::Full);
    return p.run();
}

} // namespace replaykit
