#pragma once
// Text of text objects. Font sizes are points; text is laid out and drawn in
// hundredths of a millimetre with the font's size set in those units, so the
// same layout comes out at every zoom and on paper.

#include "drawctl/object_data.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace drawctl {

constexpr double TextUnitsPerMm = 100;

double PointsToMm(double points);
// The font for laying out text in text units.
QFont LayoutFont(const FontData& font);
// The box a plain text takes for its text and font, in mm.
QSizeF MeasurePlainText(const QString& text, const FontData& font);
// Draws text in its box (mm), wrapped when wrap is true.
void DrawText(QPainter& painter, const QRectF& box, const QString& text, const FontData& font,
              const QColor& color, bool wrap, Qt::Alignment alignment);

} // namespace drawctl
