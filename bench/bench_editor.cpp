// The editor's heavy paths. Targets: one overview reload of 25 stages (file read and drawing) under 50 ms;
// one painting mouse move of a drag well under a millisecond, since only the painted cells are repainted.
#include "editor/frmedmain.h"
#include "editor/frmedmap.h"
#include "platform/surfacewidget.h"
#include "platform/ui.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

void BM_OverviewReload(benchmark::State& state)
{
    TestEnv env;
    editor::FrmEDMap overview;
    overview.load();
    overview.show();
    for (auto _ : state)
        overview.reload();
    state.SetLabel("target: under 50 ms a reload");
}

void BM_DragPaintMove(benchmark::State& state)
{
    TestEnv env;
    editor::FrmEDMain editorWindow;
    editorWindow.load();
    editorWindow.show();
    editorWindow.List2->setCurrentRow(int(state.range(0)));
    QWidget* pm = editorWindow.Pm;
    int step = 0;
    for (auto _ : state) {
        // Back and forth across the whole field and a little beyond its edges.
        const int x = (step * 7) % 540 - 30, y = (step * 3) % 420 - 25;
        ++step;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), pm->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pm, &move);
    }
    state.SetLabel("a painting mouse move");
}

} // namespace

BENCHMARK(BM_OverviewReload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragPaintMove)->Arg(1)->Arg(9)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
