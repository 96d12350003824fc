// Speed of the barcode control: encoding a value and drawing it as the
// picture the label gets, and the control's own live redraw.

#include "barctl/barcode_picture.h"
#include "barctl/barctl.h"
#include "barctl/encoder.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace barctl;

namespace {

constexpr int Code128 = 20;

// zint's encoding and vector output, and the SVG document made from it:
// what saving a Code 128 barcode costs before the file is written.
void BM_EncodeAndDrawCode128(benchmark::State& state)
{
    EncodeRequest request;
    request.type = Code128;
    request.text = QStringLiteral("Code 128");
    PictureStyle style;
    style.fontName = QStringLiteral("Liberation Sans");
    for (auto _ : state) {
        const EncodeResult result = Encode(request);
        QByteArray svg = PictureSvg(result.geometry, style);
        benchmark::DoNotOptimize(svg.data());
    }
}
BENCHMARK(BM_EncodeAndDrawCode128)->Unit(benchmark::kMicrosecond);

// The same written to a file, as the dialog's Create Barcode does.
void BM_SavePictureFileCode128(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("barcode.svg"));
    BarCtl4 control;
    control.setBarCode(Code128);
    int n = 0;
    for (auto _ : state) {
        control.setText(QStringLiteral("Code %1").arg(n++ % 1000));
        control.SavePictureFile(path, BarCtl4::PictureFormatSvg, 500, 300, 600, 600);
    }
}
BENCHMARK(BM_SavePictureFileCode128)->Unit(benchmark::kMicrosecond);

// A keystroke in the value box: validate, encode, make the live picture and
// paint the control.
void BM_TypeAndRepaintCode128(benchmark::State& state)
{
    BarCtl4 control;
    control.resize(300, 180);
    control.setBarCode(Code128);
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    for (auto _ : state) {
        control.setText(QStringLiteral("Code %1").arg(n++ % 1000));
        control.render(&image);
    }
}
BENCHMARK(BM_TypeAndRepaintCode128)->Unit(benchmark::kMicrosecond);

} // namespace
