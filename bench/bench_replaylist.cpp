// SPDX-License-Identifier: GPL-3.0-or-later
// The replay browser's list over a folder of thousands of recordings. Target: 2000 recordings of a few
// minutes' play each listed in well under a second, since only each file's opening and end are read.
#include "replay/replaylist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A game of about five minutes on three stages: some 4300 play ticks, keys now and then, a fingerprint
// every hundred ticks.
QByteArray sampleRecording(int i)
{
    replay::Replay r;
    r.program = QStringLiteral("1.0.0");
    r.recorded = QStringLiteral("2026-12-01T10:%1:%2").arg(i / 60 % 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
    r.startStage = 1;
    r.randomState = 0x9e3779b97f4a7c15ULL * uint64_t(i + 1);
    for (int16_t s = 1; s <= 3; ++s)
        r.stages[s] = {};
    for (int t = 0; t < 4300; t += 25) {
        r.events.push_back({replay::Event::Timer, 2, 25, {}, 0});
        r.events.push_back({replay::Event::Input, 0, 1, {game::PlayInput::KeyDown, 37 + t % 4, 0}, 0});
        r.events.push_back({replay::Event::Input, 0, 1, {game::PlayInput::KeyUp, 37 + t % 4, 0}, 0});
        if (t % 100 < 25)
            r.events.push_back({replay::Event::Check, 0, 1, {}, uint64_t(t)});
    }
    r.ending = replay::Ending{game::GameEnd::GameOver, 1000 * i, 3, 42};
    r.ticks = 4300;
    return replay::writeReplay(r);
}

const QString& folderOfRecordings(int count)
{
    static QTemporaryDir dir;
    static int written = 0;
    for (; written < count; ++written) {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("20261201-%1-s01.rep").arg(written, 6, 10, QLatin1Char('0'))));
        if (f.open(QIODevice::WriteOnly))
            f.write(sampleRecording(written));
    }
    static const QString path = dir.path();
    return path;
}

void BM_ListThousandsOfRecordings(benchmark::State& state)
{
    const QString& folder = folderOfRecordings(int(state.range(0)));
    size_t listed = 0;
    for (auto _ : state) {
        const std::vector<replay::ListedReplay> list = replay::listReplays(folder);
        listed = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["recordings"] = double(listed);
}
BENCHMARK(BM_ListThousandsOfRecordings)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
