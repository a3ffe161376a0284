// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's heavy paths. Targets: one overview reload of 25 stages (file read and drawing) under 50 ms;
// one painting mouse move of a drag well under a millisecond, since only the painted cells are repainted;
// a flood fill of the whole field and the paste of a whole-field block, each within one display frame
// (16 ms), drawing included.
#include "editor/editorwindow.h"
#include "editor/stageoverview.h"
#include "platform/desktop/surfacewidget.h"
#include "platform/desktop/ui.h"
#include "tests/support/testenv.h"

#include "stagefiles/stageblock.h"

#include "platform/desktop/qtdialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QListWidget>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

void BM_OverviewReload(benchmark::State& state)
{
    TestEnv env;
    editor::StageOverview overview;
    overview.load();
    overview.show();
    for (auto _ : state)
        overview.reload();
    state.SetLabel("target: under 50 ms a reload");
}

void BM_DragPaintMove(benchmark::State& state)
{
    TestEnv env;
    editor::EditorWindow editorWindow;
    editorWindow.load();
    editorWindow.show();
    editorWindow.tileList->setCurrentRow(int(state.range(0)));
    QWidget* pm = editorWindow.fieldView;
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

// A field of path with a few graves to go round, filled with grass and back with path, by the click the
// player makes.
void BM_FloodFillWholeField(benchmark::State& state)
{
    TestEnv env;
    editor::EditorWindow editorWindow;
    editorWindow.load();
    editorWindow.show();
    editorWindow.tileList->setCurrentRow(9);
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(editorWindow.fieldView, Qt::LeftButton, {}, QPoint(16 * (4 * i + 2) + 8, 16 * 10 + 8));
    editorWindow.setTool(editor::ToolKind::Fill);
    int row = 1;
    for (auto _ : state) {
        editorWindow.tileList->setCurrentRow(row);
        QTest::mouseClick(editorWindow.fieldView, Qt::LeftButton, {}, QPoint(8, 8));
        row = row == 1 ? 0 : 1;
    }
    state.SetLabel("target: within 16 ms a fill");
}

// A whole-field block afloat, landed by a click: the parse of the clipboard text, the landing and the
// drawing of every cell.
void BM_PasteWholeFieldBlock(benchmark::State& state)
{
    TestEnv env;
    editor::EditorWindow editorWindow;
    editorWindow.load();
    editorWindow.show();
    stagetext::Block a(30, 23, 1), b(30, 23, 6);
    for (int x = 0; x + 1 < 30; x += 4)
        for (int y = 0; y + 1 < 23; y += 4) {
            a.set(x, y, 9);
            b.set(x + 1, y + 1, 2);
        }
    const QString texts[] = {QString::fromUtf8(stagetext::writeBlock(a)), QString::fromUtf8(stagetext::writeBlock(b))};
    int i = 0;
    for (auto _ : state) {
        QGuiApplication::clipboard()->setText(texts[i]);
        i = 1 - i;
        editorWindow.pasteClipboard();
        QTest::mouseClick(editorWindow.fieldView, Qt::LeftButton, {}, QPoint(8, 8));
    }
    state.SetLabel("target: within 16 ms a paste");
}

} // namespace

BENCHMARK(BM_FloodFillWholeField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteWholeFieldBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverviewReload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragPaintMove)->Arg(1)->Arg(9)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::useQtDialogs();
    platform::installWindowFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
