// SPDX-License-Identifier: GPL-3.0-or-later
// Showing play-screen frames on a screen scaled 3 times, as a 1920 x 1080 or larger desktop shows them.
// Target: presenting one tick's frame at 3x under 1 ms, so the 70 ms tick leaves the processor idle.
// - BM_TickShownAt3x against BM_TickUnshown: a tick of the hero walking, with and without the surface
//   widget showing the frame in a 3x window; the difference is the cost of presenting it.
// - BM_PresentWholeFrameAt3x: every pixel changed (a wipe's worst case), repainted at 3x.
// - BM_RenderWholeFrame/k: the surface drawn into a backing image of k device pixels per pixel.
#include "benchkit.h"
#include "game/playhost.h"
#include "game/setup.h"
#include "game/tick.h"

#include "platform/desktop/displayscale.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/media/surface.h"
#include "platform/desktop/surfacewidget.h"

#include "platform/desktop/qtdialogs.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Scale = 3;

struct Play : benchkit::Play {
    Play()
    {
        game::MapInit(s, c, benchkit::busyMap());
        game::placeAtStart(s);
        s.LastEnemy = 0;
        s.Enemies[0].State = 80; // no enemy in play
        s.HeroDx = 1;
    }
    void tick()
    {
        if (s.HeroX >= 26)
            s.HeroDx = -1;
        else if (s.HeroX <= 2)
            s.HeroDx = 1;
        game::gameTick(s, c, host);
    }
};

// The play screen's surface in a window of its own, shown at the program's scale.
std::unique_ptr<platform::SurfaceWidget> show(platform::Surface& pm)
{
    auto w = std::make_unique<platform::SurfaceWidget>(pm);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    pm.refresh();
    return w;
}

void BM_TickUnshown(benchmark::State& state)
{
    auto p = std::make_unique<Play>();
    for (auto _ : state) {
        p->tick();
        benchmark::ClobberMemory();
    }
}

void BM_TickShownAt3x(benchmark::State& state)
{
    auto p = std::make_unique<Play>();
    auto w = show(p->screen);
    if (!w || w->devicePixelRatio() != Scale) {
        state.SkipWithError("no window at 3x");
        return;
    }
    for (auto _ : state) {
        p->tick();
        benchmark::ClobberMemory();
    }
}

void BM_PresentWholeFrameAt3x(benchmark::State& state)
{
    platform::Surface pm(481, 369);
    auto w = show(pm);
    if (!w || w->devicePixelRatio() != Scale) {
        state.SkipWithError("no window at 3x");
        return;
    }
    QRgb colour = 0xff000000;
    for (auto _ : state) {
        colour ^= 0x00406080;
        pm.fillRect(0, 0, pm.width(), pm.height(), colour);
        pm.refresh();
        benchmark::ClobberMemory();
    }
}

void BM_RenderWholeFrame(benchmark::State& state)
{
    const int k = int(state.range(0));
    platform::Surface pm(481, 369);
    for (int y = 0; y < pm.height(); y += 16)
        for (int x = 0; x < pm.width(); x += 16)
            pm.box(x, y, x + 15, y + 15, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255), true);
    platform::SurfaceWidget view(pm);
    QImage backing(pm.width() * k, pm.height() * k, QImage::Format_RGB32);
    backing.setDevicePixelRatio(k);
    for (auto _ : state) {
        view.render(&backing, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(backing.constBits());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_TickUnshown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickShownAt3x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentWholeFrameAt3x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderWholeFrame)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::requestDisplayScale(Scale);
    QApplication app(argc, argv);
    platform::useQtDialogs();
    platform::setAssetDir(platform::builtAssetDir());
    platform::rnd().seed(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
