#include "barctl/barcode_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace barctl {

namespace {

// Ascent and descent of a font family, per pixel of size.
struct FontExtent {
    double ascent;
    double descent;
};

FontExtent ExtentOf(const QString& family)
{
    static QHash<QString, FontExtent> known;
    if (const auto it = known.constFind(family); it != known.constEnd())
        return *it;
    QFont font(family);
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    const FontExtent extent{metrics.ascent() / 1000, metrics.descent() / 1000};
    known.insert(family, extent);
    return extent;
}

void Put(QByteArray& out, double v)
{
    if (std::abs(v) < 0.0005)
        v = 0;
    QByteArray n = QByteArray::number(v, 'f', 3);
    while (n.endsWith('0'))
        n.chop(1);
    if (n.endsWith('.'))
        n.chop(1);
    out += n;
}
void Put(QByteArray& out, const char* text) { out += text; }
void Put(QByteArray& out, char c) { out += c; }
void Put(QByteArray& out, const QByteArray& text) { out += text; }

// Appends numbers (three decimals at most) and text in turn.
template <typename... Parts>
void Put(QByteArray& out, const Parts&... parts)
    requires(sizeof...(Parts) > 1)
{
    (Put(out, parts), ...);
}

// Text as the content or an attribute of an XML element: characters XML
// cannot hold become blanks, markup characters are escaped.
QByteArray XmlText(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (QChar c : text)
        clean += (c.unicode() < 0x20 || c.unicode() == 0x7F) ? QChar(u' ') : c;
    return clean.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;")).toUtf8();
}

// Where the encoder's coordinates land in the unturned frame. Bars fill the
// frame's width; the human-readable line gets a band of its own font's
// height at the bottom, the bars the rest. Matrix symbols keep their
// proportions, centred.
struct Placement {
    double sx = 1, ox = 0;
    double sy = 1, oy = 0;      // above the split, or everywhere without a text band
    double split = 0;           // encoder y where the text band starts; 0 for none
    double bandTop = 0, bandScale = 0;
    double fontPixels = 0;
    double baseline = 0;        // of texts in the band

    double X(double x) const { return ox + x * sx; }
    double Y(double y) const
    {
        if (split > 0 && y > split)
            return bandTop + (y - split) * bandScale;
        return oy + y * sy;
    }
    // A rectangle of the encoder's, in the frame.
    QRectF Rect(const QRectF& r) const
    {
        const double top = Y(r.y());
        return QRectF(X(r.x()), top, r.width() * sx, Y(r.bottom()) - top);
    }
};

Placement PlacementOf(const BarcodeGeometry& g, double frameWidth, double frameHeight, const PictureStyle& style)
{
    Placement p;
    p.fontPixels = style.fontSize * 96.0 / 72.0;
    if (g.fixedRatio) {
        const double s = std::min(frameWidth / g.width, frameHeight / g.height);
        p.sx = p.sy = s;
        p.ox = (frameWidth - g.width * s) / 2;
        p.oy = (frameHeight - g.height * s) / 2;
        p.fontPixels = 0; // matrix symbols carry no human-readable line
        return p;
    }
    p.sx = frameWidth / g.width;
    p.sy = frameHeight / g.height;
    if (g.texts.isEmpty() || g.bars.isEmpty())
        return p;
    if (p.fontPixels <= 0) {
        // No line drawn: the bars take the encoder's band for it too.
        double top = g.height, bottom = 0;
        for (const QRectF& bar : g.bars) {
            top = std::min(top, bar.top());
            bottom = std::max(bottom, bar.bottom());
        }
        p.sy = frameHeight / (bottom + top);
        return p;
    }
    double split = g.height;
    for (const QRectF& bar : g.bars)
        split = std::min(split, bar.bottom());
    if (split <= 0 || split >= g.height)
        return p;
    const FontExtent extent = ExtentOf(style.fontName);
    double band = (extent.ascent + extent.descent) * p.fontPixels;
    if (band > frameHeight / 2) { // a huge font still leaves the bars half the frame
        p.fontPixels *= frameHeight / 2 / band;
        band = frameHeight / 2;
    }
    p.split = split;
    p.bandTop = frameHeight - band;
    p.sy = p.bandTop / split;
    p.bandScale = band / (g.height - split);
    p.baseline = frameHeight - extent.descent * p.fontPixels;
    return p;
}

void AppendRects(QByteArray& out, const QList<QRectF>& rects, const Placement& p)
{
    for (const QRectF& rect : rects) {
        const QRectF r = p.Rect(rect);
        Put(out, 'M', r.x(), ',', r.y(), 'h', r.width(), 'v', r.height(), 'h', -r.width(), 'z');
    }
}

} // namespace

QByteArray PictureSvg(const BarcodeGeometry& g, const PictureStyle& style)
{
    const int turn = ((style.orientation % 4) + 4) % 4;
    const double w = style.width;
    const double h = style.height;
    const double frameWidth = turn % 2 ? h : w;
    const double frameHeight = turn % 2 ? w : h;

    QByteArray out;
    out.reserve(4096);
    Put(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"",
        w, "\" height=\"", h, "\" viewBox=\"0 0 ", w, ' ', h, "\">\n<rect x=\"0\" y=\"0\" width=\"", w, "\" height=\"", h,
        "\" fill=\"#ffffff\"/>\n");
    if (g.IsEmpty() || g.width <= 0 || g.height <= 0 || w <= 0 || h <= 0) {
        out += "</svg>\n";
        return out;
    }

    // Turned clockwise about the frame's top-left corner, then moved back into the frame.
    out += "<g";
    if (turn != 0)
        Put(out, " transform=\"translate(", turn == 3 ? 0.0 : w, ',', turn == 1 ? 0.0 : h, ") rotate(",
            turn * 90.0, ")\"");
    out += ">\n";

    const Placement p = PlacementOf(g, frameWidth, frameHeight, style);
    // Each bar a rectangle of its own: printers and PDF files take
    // rectangles as rectangles, a path of them as many lines.
    for (const QRectF& bar : g.bars) {
        const QRectF r = p.Rect(bar);
        Put(out, "<rect x=\"", r.x(), "\" y=\"", r.y(), "\" width=\"", r.width(), "\" height=\"", r.height(),
            "\" fill=\"#000000\"/>\n");
    }
    if (!g.backgroundBars.isEmpty()) {
        out += "<path fill=\"#ffffff\" d=\"";
        AppendRects(out, g.backgroundBars, p);
        out += "\"/>\n";
    }
    if (!g.hexagons.isEmpty()) {
        out += "<path fill=\"#000000\" d=\"";
        for (const GeometryHexagon& hex : g.hexagons) {
            const double r = hex.diameter / 2 * p.sx;
            for (int k = 0; k < 6; ++k) {
                const double a = (hex.rotation + 90 + 60 * k) * std::numbers::pi / 180;
                Put(out, k == 0 ? 'M' : 'L', p.X(hex.centre.x()) + r * std::cos(a), ',',
                    p.Y(hex.centre.y()) + r * std::sin(a));
            }
            out += 'z';
        }
        out += "\"/>\n";
    }
    for (const GeometryCircle& c : g.circles) {
        const char* colour = c.background ? "#ffffff" : "#000000";
        Put(out, "<circle cx=\"", p.X(c.centre.x()), "\" cy=\"", p.Y(c.centre.y()), "\" r=\"", c.diameter / 2 * p.sx);
        if (c.lineWidth > 0)
            Put(out, "\" fill=\"none\" stroke=\"", colour, "\" stroke-width=\"", c.lineWidth * p.sx);
        else
            Put(out, "\" fill=\"", colour);
        out += "\"/>\n";
    }
    if (p.fontPixels > 0) {
        const QByteArray family = XmlText(style.fontName);
        for (const GeometryText& t : g.texts) {
            static const char* const anchors[] = {"middle", "start", "end"};
            const double baseline = p.split > 0 && t.baseline.y() > p.split ? p.baseline : p.Y(t.baseline.y());
            Put(out, "<text x=\"", p.X(t.baseline.x()), "\" y=\"", baseline, "\" font-family=\"", family,
                "\" font-size=\"", p.fontPixels, "\" text-anchor=\"", anchors[t.align], "\" fill=\"#000000\">",
                XmlText(t.text), "</text>\n");
        }
    }
    out += "</g>\n</svg>\n";
    return out;
}

} // namespace barctl
