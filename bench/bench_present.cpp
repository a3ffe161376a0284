// Showing one play-screen frame on a scaled screen: the surface widget painting its 481 x 369 surface into
// a window backing of 1, 3 and 5 device pixels per pixel, with hard pixels. Target at 3x: under 1 ms, so
// the 70 ms tick leaves the processor idle.
#include "platform/surface.h"
#include "platform/surfacewidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void BM_PresentPlayFrame(benchmark::State& state)
{
    const int k = int(state.range(0));
    platform::Surface pm(481, 369);
    for (int y = 0; y < pm.height(); y += 16)
        for (int x = 0; x < pm.width(); x += 16)
            pm.box(x, y, x + 15, y + 15, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255), true);
    platform::SurfaceWidget view(pm);
    // A window's backing store at k device pixels per pixel, as Qt keeps it for a scaled window.
    QImage backing(pm.width() * k, pm.height() * k, QImage::Format_RGB32);
    backing.setDevicePixelRatio(k);
    for (auto _ : state) {
        view.render(&backing, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(backing.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["device_pixels"] = double(backing.width()) * backing.height();
}

} // namespace

BENCHMARK(BM_PresentPlayFrame)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
