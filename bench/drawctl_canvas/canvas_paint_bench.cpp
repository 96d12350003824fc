// Redrawing the canvas: a label of 200 objects of every kind (shaded,
// hatched and textured fills, shadows, text, a picture, groups), with the
// grid on, painted through the canvas's own paint event as an expose would.
// Arguments: zoom in percent, and whether every object is selected (so the
// handles of all 200 are drawn too).

#include "sample_label.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void BM_RedrawLabel(benchmark::State& state)
{
    drawctl::DrawCtl canvas;
    canvas.resize(1000, 760);
    canvas.show();
    sample::Fill(canvas, 200);
    drawctl::Environment env = canvas.ActiveWindow().Environment();
    canvas.ActiveWindow().Fit(drawctl::FitMode::WholePage);
    env.setZoom(static_cast<double>(state.range(0)));
    env.setShowGrid(true);
    env.SetValue(QStringLiteral("ShowHorizontalRuler"), true);
    env.SetValue(QStringLiteral("ShowVerticalRuler"), true);
    if (state.range(1))
        canvas.ActivePage().Objects().SelectAll();
    QApplication::processEvents();
    QImage screen(canvas.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    canvas.viewport()->render(&screen);
    for (auto _ : state) {
        canvas.viewport()->render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
    state.counters["objects"] = static_cast<double>(canvas.document().Objects().size());
}
BENCHMARK(BM_RedrawLabel)
    ->ArgNames({"zoom", "all_selected"})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({400, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace
