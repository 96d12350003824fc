/*
 * Turns a font size in points into a QFont sized in hundredths of a millimetre, and uses that same
 * font both to measure and to draw. Measuring lays the text out in these units and divides the
 * result back to mm, while drawing shrinks the painter by the same factor, so the two agree on
 * size. Measured sizes are kept between calls in a table keyed by the text and its font.
 */
#include "drawctl/text_layout.h"


#include <QFontMetricsF>
#include <QHash>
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
    // The pixel size is the height in text units: 12 pt is 4.233 mm, so 423. Qt refuses a pixel
    // size of 0 or less, hence the lower bound of 1.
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

namespace {

struct MeasureKey {
    QString text;
    FontData font;
    bool operator==(const MeasureKey&) const = default;
};

size_t qHash(const MeasureKey& key, size_t seed = 0)
{
    // Equal keys must hash alike, so a field may be hashed here only if the comparison looks at it
    // too.
    return qHashMulti(seed, key.text, key.font.faceName, key.font.size, key.font.bold, key.font.italic,
                      key.font.underline, key.font.strikeout);
}

QSizeF measure(const QString& text, const FontData& font)
{
    const QFontMetricsF metrics(LayoutFont(font));
    // An empty text is measured as one space to get the height of a line, and its width is then
    // set to 0.
    const QRectF bounds = metrics.boundingRect(QRectF(), LayoutFlags, text.isEmpty() ? QStringLiteral(" ") : text);
    const double width = text.isEmpty() ? 0 : bounds.width();
    return QSizeF(width / TextUnitsPerMm, bounds.height() / TextUnitsPerMm);
}

} // namespace

QSizeF MeasurePlainText(const QString& text, const FontData& font)
{
    // A text object is measured again at every change of it (its colour, its
    // font, its text), and a print run changes its fields label by label:
    // the texts measured last are remembered.
    static QHash<MeasureKey, QSizeF> measured;
    MeasureKey key{text, font};
    if (const auto found = measured.constFind(key); found != measured.constEnd())
        return *found;
    // The table is emptied whole at 1024 entries, which bounds its memory without tracking the age
    // of entries.
    if (measured.size() >= 1024)
        measured.clear();
    const QSizeF size = measure(text, font);
    measured.insert(std::move(key), size);
    return size;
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
    // The box grows by the factor the painter shrank by: 30 mm becomes 3000 units and comes out as
    // 30 mm again.
    const QRectF scaled(box.topLeft() * TextUnitsPerMm, box.size() * TextUnitsPerMm);
    int flags = Qt::TextExpandTabs | Qt::TextDontClip | static_cast<int>(alignment);
    if (wrap)
        flags |= Qt::TextWordWrap;
    painter.drawText(scaled, flags, text);
    painter.restore();
}

} // namespace drawctl
