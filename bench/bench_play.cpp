// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen's hot paths. Targets: one tick with the hero alone below 1 % of the 70 ms tick
// (0.7 ms); one step of the screen wipe on the 481 x 369 surfaces under 1 ms. MapInit runs once per
// stage, behind the loading gauge; it is measured to keep an eye on it.
#include "benchkit.h"
#include "game/playhost.h"
#include "game/setup.h"
#include "game/tick.h"
#include "transitions/crosshatch.h"

#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/timer.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using benchkit::busyMap;
using benchkit::Play;

void BM_TickHeroOnly(benchmark::State& state)
{
    auto p = std::make_unique<Play>();
    game::MapInit(p->s, p->c, busyMap());
    game::placeAtStart(p->s);
    p->s.LastEnemy = 0;
    p->s.Enemies[0].State = 80; // no enemy in play
    p->s.HeroDx = 1;
    for (auto _ : state) {
        if (p->s.HeroX >= 26)
            p->s.HeroDx = -1;
        else if (p->s.HeroX <= 2)
            p->s.HeroDx = 1;
        game::gameTick(p->s, p->c, p->host);
        benchmark::ClobberMemory();
    }
}

void BM_MapInit(benchmark::State& state)
{
    auto p = std::make_unique<Play>();
    const stagefiles::MapRecord map = busyMap();
    for (auto _ : state) {
        game::MapInit(p->s, p->c, map);
        benchmark::ClobberMemory();
    }
}

void BM_WipeStep(benchmark::State& state)
{
    platform::Surface pict1(481, 369), patternPage(481, 369), maskPage(481, 369), blendPage(481, 369);
    patternPage.fillRect(0, 0, 481, 369, 0xff8040c0);
    platform::Timer timer(100);
    transitions::CrossHatch fader;
    fader.sourcePage = &pict1;
    fader.patternPage = &patternPage;
    fader.maskPage = &maskPage;
    fader.blendPage = &blendPage;
    fader.timer = &timer;
    fader.BuildScrns(int16_t(state.range(0)));
    fader.fadein();
    for (auto _ : state) {
        if (fader.FadeStep <= 1)
            fader.fadein(); // the stopping tick draws nothing; keep to the drawing ones
        fader.intick();
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_TickHeroOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapInit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WipeStep)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::setAssetDir(platform::builtAssetDir());
    platform::rnd().seed(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
