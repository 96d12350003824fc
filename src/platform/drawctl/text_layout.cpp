#include "drawctl/text_layout.h"


#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace drawctl {

namespace {
constexpr int LayoutFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
}

double PointsToMm(double points) { return points * 25.4 / 72; }

QFont LayoutFont(const FontData& font)
{
    QFont f(font.faceName);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(PointsToMm(font.size) * TextUnitsPerMm))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeout);
    // Hinting would fit glyphs to a pixel grid that is not the device's.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QSizeF MeasurePlainText(const QString& text, const FontData& font)
{
    const QFontMetricsF metrics(LayoutFont(font));
    const QRectF bounds = metrics.boundingRect(QRectF(), LayoutFlags, text.isEmpty() ? QStringLiteral(" ") : text);
    const double width = text.isEmpty() ? 0 : bounds.width();
    return QSizeF(width / TextUnitsPerMm, bounds.height() / TextUnitsPerMm);
}

void DrawText(QPainter& painter, const QRectF& box, const QString& text, const FontData& font,
              const QColor& color, bool wrap, Qt::Alignment alignment)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.scale(1 / TextUnitsPerMm, 1 / TextUnitsPerMm);
    painter.setFont(LayoutFont(font));
    painter.setPen(color);
    const QRectF scaled(box.topLeft() * TextUnitsPerMm, box.size() * TextUnitsPerMm);
    int flags = Qt::TextExpandTabs | Qt::TextDontClip | static_cast<int>(alignment);
    if (wrap)
        flags |= Qt::TextWordWrap;
    painter.drawText(scaled, flags, text);
    painter.restore();
}

} // namespace drawctl
