// Speed of the drawing's stored form and of bitmap export.

#include "drawctl/drawing.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace drawctl;

namespace {

// count objects spread over the page: shapes of the shape table with
// assorted fills and lines, and every fifth a text.
void Fill(Drawing& drawing, int count, double width, double height)
{
    // Eleven codes, matched by the i % 11 below; a code added here is not drawn until that modulus
    // grows with the list.
    const qint32 codes[] = {1, 2, 3, 4, 5, 9, 12, 19, 56, 66, 202};
    Page page = drawing.ActivePage();
    page.setWidth(width);
    page.setHeight(height);
    Objects objects = page.Objects();
    for (int i = 0; i < count; ++i) {
        // The wrap keeps an 8 x 6 box wholly on the page: at width 63.5 the ninth object (i = 8)
        // would start at 58.4 and wraps by 55.5 to 2.9. The page must be wider than 8 and higher
        // than 6.
        const double x = std::fmod(i * 7.3, width - 8);
        const double y = std::fmod(i * 4.1, height - 6);
        if (i % 5 == 4) {
            DrawObject t = objects.AddText(QStringLiteral("Label %1").arg(i), x, y);
            t.Text().Font().setSize(6 + i % 6);
            t.Text().Font().setFaceName(QStringLiteral("Liberation Sans"));
            continue;
        }
        DrawObject o = objects.AddShape(codes[i % 11], x, y, 8, 6);
        // Seven multiples, the largest 0x70E150, so the product stays within 24 bits.
        o.Fill().setFillColor(0x102030u * (i % 7 + 1));
        if (i % 3 == 0) {
            o.Fill().setFillType(1);
            o.Fill().setShadeColor(0xFFFFFF);
        }
        o.Line().setWidth(0.2 + (i % 4) * 0.1);
    }
}

void SaveAndLoad1000Objects(benchmark::State& state)
{
    // other outlives the loop, so from the second pass on each load goes into a drawing that has
    // been loaded before.
    Drawing drawing, other;
    Fill(drawing, 1000, 200, 150);
    for (auto _ : state) {
        const QByteArray bytes = drawing.SaveToMemory();
        other.LoadFromMemory(bytes);
        benchmark::DoNotOptimize(bytes.size());
    }
    // The loop's bytes are gone by here, so the drawing is saved once more, untimed, for its size.
    state.counters["bytes"] = static_cast<double>(drawing.SaveToMemory().size());
}
BENCHMARK(SaveAndLoad1000Objects)->Unit(benchmark::kMillisecond);

void ExportLabelWith50Objects(benchmark::State& state)
{
    Drawing drawing;
    Fill(drawing, 50, 63.5, 38.1);
    QTemporaryDir dir;
    // Every pass exports to this one path; the folder goes with dir when the benchmark returns.
    const QString path = dir.filePath(QStringLiteral("prnttmp.bmp"));
    for (auto _ : state)
        drawing.ExportBitmap(63.5, 38.1, path, 2);
}
BENCHMARK(ExportLabelWith50Objects)->Unit(benchmark::kMillisecond);

} // namespace
