/*
 * Stretches the wide bars and spaces of a two-width symbol. One pass checks every element and
 * hands the geometry back unchanged on a mismatch; a second lays the bars out again from the left,
 * and the total width and text anchors follow.
 */
#include "barctl/barcode_geometry.h"

#include <algorithm>
#include <cmath>

namespace barctl {

BarcodeGeometry WithWideToNarrowRatio(const BarcodeGeometry& geometry, double ratio)
{
    if (!geometry.twoWidths || geometry.bars.isEmpty() || !geometry.backgroundBars.isEmpty()
        || std::abs(ratio - 2.0) < 1e-9)
        return geometry;
    QList<QRectF> bars = geometry.bars;
    // Gaps are measured between neighbours, so the bars must run left to right.
    std::sort(bars.begin(), bars.end(), [](const QRectF& a, const QRectF& b) { return a.x() < b.x(); });
    const double module = geometry.moduleWidth;
    if (module <= 0)
        return geometry;
    // Elements are one or two modules in zint's output; anything else (a
    // second row, bearer bars) is not a plain two-width symbol.
    auto modules = [&](double length) -> int {
        const double n = length / module;
        const int whole = static_cast<int>(std::lround(n));
        return std::abs(n - whole) < 0.01 && (whole == 1 || whole == 2) ? whole : 0;
    };
    for (qsizetype i = 0; i < bars.size(); ++i) {
        if (std::abs(bars[i].y() - bars[0].y()) > 1e-6 || modules(bars[i].width()) == 0)
            return geometry;
        if (i > 0 && modules(bars[i].x() - bars[i - 1].right()) == 0)
            return geometry;
    }

    auto widened = [&](int n) { return n == 2 ? ratio * module : module; };
    const double start = bars.first().x();
    const double oldEnd = bars.last().right();
    double position = start;
    double previousRight = start;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        QRectF& bar = bars[i];
        if (i > 0)
            position += widened(modules(bar.x() - previousRight));
        // Taken before the bar moves: the next gap must be measured in the encoder's coordinates.
        previousRight = bar.right();
        const double width = widened(modules(bar.width()));
        bar.moveLeft(position);
        bar.setWidth(width);
        position += width;
    }
    // With module 2 and ratio 3, bars 10-14 and 16-18 become 10-16 and 18-20; the stretch is 10 /
    // 8 = 1.25, so a text at 14 moves to 15.
    const double stretch = (position - start) / (oldEnd - start);

    BarcodeGeometry result = geometry;
    result.bars = bars;
    // Adding just the bars' growth keeps the right quiet zone as wide as before.
    result.width = geometry.width + (position - oldEnd);
    for (GeometryText& text : result.texts)
        text.baseline.setX(start + (text.baseline.x() - start) * stretch);
    return result;
}

} // namespace barctl
