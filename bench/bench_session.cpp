// SPDX-License-Identifier: GPL-3.0-or-later
// The play session without a window: checking a ten-minute recording at full speed (the work of
// --verify-replay after start-up), and making a session (loading its sheets), which every check pays once.
//
//   bench_session --write-long-replay FILE   writes the recording measured here, for timing the whole
//                                            command: farm-bench -- build/kuronemu --verify-replay FILE
#include "scriptedgame.h"
#include "tests/support/testenv.h"

#include "game/playsession.h"
#include "platform/core/dialogs.h"
#include "platform/media/keys.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/media/silent.h"
#include "platform/media/sound.h"
#include "platform/core/timer.h"
#include "replay/player.h"
#include "replay/recorder.h"
#include "replay/replayfile.h"


#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <optional>
#include <random>

namespace {

// A drawing session with a view that shows nothing: what a watched recording runs on, less the window.
struct Drawn {
    game::BlindView view;
    game::PlaySession session{view};
    Drawn() { view.session = &session; }
};

// The recording is made once, in a test world of its own; what is measured then runs with no sound.
const replay::Replay& tenMinutes()
{
    static const replay::Replay r = recordScriptedGame(10 * 60'000, true, 7);
    static platform::Silent silent;
    platform::setSound(&silent);
    platform::setDialogs(&silent);
    return r;
}

// Checked as --verify-replay checks it (a session that draws nothing), and, for comparison, on a
// session that draws every picture.
template <class Session>
void BM_VerifyTenMinuteReplay(benchmark::State& state)
{
    const replay::Replay& r = tenMinutes();
    int ticks = 0;
    for (auto _ : state) {
        platform::VirtualClock clock;
        clock.setEventsBetweenSteps(false); // as --verify-replay runs it
        Session h;
        replay::Player p(h.session, clock, r, replay::Player::Pace::Full);
        const replay::Outcome o = p.run();
        if (!o.matches)
            state.SkipWithError(o.problem.toStdString().c_str());
        ticks = o.ticks;
    }
    state.counters["ticks"] = ticks;
}

template <class Session>
void BM_MakeSession(benchmark::State& state)
{
    tenMinutes(); // the same silence as the check
    platform::VirtualClock clock;
    for (auto _ : state) {
        auto h = std::make_unique<Session>();
        benchmark::DoNotOptimize(h.get());
    }
}

} // namespace

BENCHMARK(BM_VerifyTenMinuteReplay<game::BlindPlay>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyTenMinuteReplay<Drawn>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSession<game::BlindPlay>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSession<Drawn>)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::setAssetDir(platform::builtAssetDir());
    platform::rnd().seed(1);
    if (argc == 3 && std::strcmp(argv[1], "--write-long-replay") == 0) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::WriteOnly) || f.write(replay::writeReplay(tenMinutes())) < 0)
            return 1;
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::setSound(nullptr);
    platform::setDialogs(nullptr);
}
