// Speed and size of a run on the "PDF" printer: pages of label pictures as
// the print run places them, each a raster of its own at 600 dpi.

#include "printctl/printctl.h"

#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double LabelW = 63.5, LabelH = 38.1;  // mm, a 3 x 7 sheet's label
constexpr double Dpi = 600;

// A label's picture: a frame, a name and a line of small print, numbered so
// that no two are the same picture.
std::shared_ptr<printctl::RasterPicture> labelPicture(int number)
{
    QImage image(qRound(LabelW / 25.4 * Dpi), qRound(LabelH / 25.4 * Dpi), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 6));
    painter.drawRect(image.rect().adjusted(20, 20, -20, -20));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(120);
    painter.setFont(font);
    painter.drawText(QRect(60, 60, image.width() - 120, 200), Qt::AlignLeft, QStringLiteral("Label %1").arg(number));
    font.setPixelSize(60);
    painter.setFont(font);
    painter.drawText(QRect(60, 320, image.width() - 120, 400), Qt::TextWordWrap,
                     QStringLiteral("Serial %1 - 12 Harbour Street, Little Hadley HD7 3RS").arg(100000 + number));
    painter.end();
    return std::make_shared<printctl::RasterPicture>(image);
}

// state.range(0) pages of state.range(1) labels, laid out 3 x 7; a new
// picture for every label, as the print run loads each label afresh.
void PdfRunOfRasterLabels(benchmark::State& state)
{
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    const int pages = static_cast<int>(state.range(0));
    const int perPage = static_cast<int>(state.range(1));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("run.pdf"));
    for (auto _ : state) {
        printctl::PrintCtl control;
        control.setPdfFileName(file);
        control.setDocumentName(QStringLiteral("Marquill Print"));
        int n = 0;
        for (int page = 0; page < pages; ++page) {
            control.StartDoc();
            for (int slot = 0; slot < perPage; ++slot) {
                // Making the picture is not the control's work.
                state.PauseTiming();
                control.setPicture(labelPicture(n++));
                state.ResumeTiming();
                control.PrintPicture(float(7.25 + (slot % 3) * 66.0), float(15.15 + (slot / 3) * LabelH), LabelW, LabelH);
            }
            control.EndDoc();
        }
        control.EndRun();
    }
    state.counters["pdf_MB"] = QFileInfo(file).size() / 1e6;
    state.counters["labels"] = pages * perPage;
}
BENCHMARK(PdfRunOfRasterLabels)->Args({100, 1})->Args({100, 21})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
