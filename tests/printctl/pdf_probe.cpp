/*
 * Measures PDF files by running poppler's command-line tools and reading back what they produce.
 * Page counts and sizes are parsed from pdfinfo's text, while pdftoppm renders a page to a PNG in
 * which DarkBoxMm() looks for dark pixels. When a tool fails, run() gives an empty string, and the
 * callers end up with zero, an empty size or a null image.
 */
#include "pdf_probe.h"

#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

int PdfPageCount(const QString& path)
{
    // The option lets ^ match at each line start, as other lines come before the count.
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                           .match(run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QSizeF PdfPageSizeMm(const QString& path, int page)
{
    const QString info = run(QStringLiteral("pdfinfo"),
                             {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), path});
    const auto match = QRegularExpression(QStringLiteral("Page\\s+%1 size:\\s+([\\d.]+) x ([\\d.]+) pts").arg(page))
                           .match(info);
    if (!match.hasMatch())
        return QSizeF();
    // A point is 1/72 inch: 595.276 points make 210 mm, the width of A4.
    const double mmPerPoint = 25.4 / 72;
    return QSizeF(match.captured(1).toDouble() * mmPerPoint, match.captured(2).toDouble() * mmPerPoint);
}

QImage RenderPdfPage(const QString& path, int page, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // With -singlefile the output is exactly the stem plus .png, with no page number added.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                                     QStringLiteral("-l"), QString::number(page), QStringLiteral("-png"), QStringLiteral("-gray"),
                                     QStringLiteral("-singlefile"), path, stem});
    // A page at print resolution is larger than Qt reads by default.
    QImageReader reader(stem + QStringLiteral(".png"));
    // In megabytes; A4 at 600 dpi is about 4960 by 7016 pixels.
    reader.setAllocationLimit(1024);
    return reader.read();
}

QRectF DarkBoxMm(const QImage& page, int dpi, const QRectF& searchMm)
{
    const double pxPerMm = dpi / 25.4;
    // Clipping to the page keeps pixel() in range, even for the huge default area.
    const QRect search = QRect(int(searchMm.left() * pxPerMm), int(searchMm.top() * pxPerMm),
                               int(searchMm.width() * pxPerMm), int(searchMm.height() * pxPerMm))
                             .intersected(page.rect());
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = search.top(); y <= search.bottom(); ++y)
        for (int x = search.left(); x <= search.right(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // right is still -1 when no pixel was dark.
    if (right < 0)
        return QRectF();
    // A pixel that is dark more than half covers the box's edge.
    return QRectF(left / pxPerMm, top / pxPerMm, (right + 1 - left) / pxPerMm, (bottom + 1 - top) / pxPerMm);
}
