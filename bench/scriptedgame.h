// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded game for the benchmarks: from main stage 1 on the shipped stages, a player who turns now and
// then and often launches and bursts the spirit fire, until the game ends or ms of play have passed. With
// God mode the game lasts the whole time; without, it is a short game. The same seed gives the same game.

#include "tests/support/testenv.h"
#include "game/playsession.h"
#include "platform/core/timer.h"
#include "platform/media/keys.h"
#include "replay/recorder.h"
#include "replay/replayfile.h"

#include <optional>
#include <random>

inline replay::Replay recordScriptedGame(qint64 ms, bool god, unsigned seed)
{
    TestEnv env;
    std::optional<replay::Replay> done;
    {
        game::BlindPlay h;
        replay::Recorder rec(h.session);
        rec.onFinished = [&](const replay::Replay& r) { done = r; };
        h.session.state().GodMode = god;
        const game::GameStart start{1, false};
        rec.begin(start);
        h.session.load(start);
        std::mt19937 pick(seed);
        const int arrows[] = {platform::key::Left, platform::key::Up, platform::key::Right, platform::key::Down};
        int held = 0;
        platform::Timer player(70, true); // untagged: the player's hands, not part of the game
        player.setHandler([&] {
            if (pick() % 8 == 0) {
                if (held)
                    h.session.keyUp(held, 0);
                held = arrows[pick() % 4];
                h.session.keyDown(held, 0);
            }
            if (pick() % 6 == 0) {
                h.session.keyDown(platform::key::Space, 0);
                h.session.keyUp(platform::key::Space, 0);
            }
        });
        env.clock.runUntil([&] { return done.has_value(); }, ms);
        if (!done)
            h.session.requestClose();
    }
    return done.value_or(replay::Replay{});
}
