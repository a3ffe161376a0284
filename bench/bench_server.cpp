// SPDX-License-Identifier: GPL-3.0-or-later
// The server's own work per run, in process: playing a ten-minute recording through as the verification
// worker does (reading it included), and the whole path of a submission on the SQLite store (stored,
// claimed, played, its verdict stored). One thread: the figures are per core.
//
//   bench_server --write-run FILE   writes a short game the server accepts, for bench/server-load.sh
#include "scriptedgame.h"
#include "tests/support/testenv.h"

#include "game/playsession.h"
#include "platform/media/keys.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/timer.h"
#include "replay/recorder.h"
#include "replay/replayfile.h"
#include "server/database.h"
#include "server/metrics.h"
#include "server/referee.h"
#include "server/store.h"


#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <optional>
#include <random>

namespace {

// Ten minutes unless KURONEMU_BENCH_GAME_MS asks for less (the quick run under ctest).
const QByteArray& theRun()
{
    static const QByteArray bytes = [] {
        const qint64 ms = qEnvironmentVariableIsSet("KURONEMU_BENCH_GAME_MS")
                              ? qEnvironmentVariable("KURONEMU_BENCH_GAME_MS").toLongLong()
                              : 10 * 60'000;
        return replay::writeReplay(recordScriptedGame(ms, true, 11));
    }();
    return bytes;
}

void BM_PlayRunThrough(benchmark::State& state)
{
    const QByteArray& run = theRun();
    int64_t ticks = 0;
    for (auto _ : state) {
        const server::Verdict v = server::Referee::play(run);
        if (!v.verified)
            state.SkipWithError(v.reason.toStdString().c_str());
        ticks = v.ticks;
    }
    state.counters["ticks"] = double(ticks);
    state.counters["runs_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SubmitAndVerifyOnSqlite(benchmark::State& state)
{
    const QByteArray& run = theRun();
    QTemporaryDir dir;
    const auto db = server::openSqlite(dir.path());
    server::Metrics metrics;
    server::Store store(*db, metrics);
    store.migrate();
    const int64_t player = *store.addPlayer(QStringLiteral("bench"), "00", QStringLiteral("2026-01-01T00:00:00Z"));
    int n = 0;
    for (auto _ : state) {
        // Another recording time each round: other bytes, the same game.
        QByteArray bytes = run;
        bytes.replace("recorded ", QByteArray("recorded ") + QByteArray::number(++n));
        store.addRun(player, bytes, server::sha256Hex(bytes), QStringLiteral("main"), QStringLiteral("now"));
        store.verifyNext([](const QByteArray& r) { return server::Referee::play(r); }, QStringLiteral("bench"),
                         QStringLiteral("now"));
    }
    state.counters["runs_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_PlayRunThrough)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubmitAndVerifyOnSqlite)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::setAssetDir(platform::builtAssetDir());
    platform::rnd().seed(1);
    if (argc == 3 && std::strcmp(argv[1], "--write-run") == 0) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        return f.open(QIODevice::WriteOnly) && f.write(replay::writeReplay(recordScriptedGame(10 * 60'000, false, 11))) >= 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
