/*
 * Turns a drawing's objects into pixels, in an image, an exported file or a painter the caller
 * supplies. RenderImage and RenderToDC scale their painter so that one unit is a millimetre, then
 * pass the object list to PaintObjects, which walks it through PaintList and PaintObject.
 * PaintObject takes its geometry from OutlineOf and works from back to front: shadow, fill or
 * lens, text, line, arrowheads, dimension label. A lens needs the pixels under it, so PaintList
 * hands it a function that paints the earlier objects again, and the depth in Context switches
 * lenses off during that repaint. The pattern tile cache is the only changing state kept between
 * calls.
 */
#include "drawctl/renderer.h"

#include "drawctl/colors.h"
#include "drawctl/drawing_picture.h"
#include "drawctl/text_layout.h"
#include "runtime/runtime_error.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>
#include <functional>

namespace drawctl {

namespace {

// ---- shapes -----------------------------------------------------------------

QPainterPath Polygon(const QRectF& box, std::initializer_list<QPointF> unit)
{
    // The unit points are fractions of the box, with (0, 0) its top left and (1, 1) its bottom
    // right. In a box 20 wide and 10 high at (5, 5), the point (0.25, 1) lands on (10, 15).
    QPolygonF polygon;
    for (const QPointF& p : unit)
        polygon << QPointF(box.left() + p.x() * box.width(), box.top() + p.y() * box.height());
    QPainterPath path;
    path.addPolygon(polygon);
    // Closing joins the last point to the first, so a stroke draws that side too and gives the
    // starting corner a proper join.
    path.closeSubpath();
    return path;
}

// Puts 2 * points vertices around the box's centre, alternating between the full radius and
// innerRatio of it. The first vertex is straight up because the angle starts at -90 degrees with y
// growing downwards.
QPainterPath Star(const QRectF& box, int points, double innerRatio)
{
    QPolygonF polygon;
    const QPointF c = box.center();
    for (int i = 0; i < points * 2; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? 1.0 : innerRatio;
        polygon << QPointF(c.x() + std::cos(angle) * r * box.width() / 2, c.y() + std::sin(angle) * r * box.height() / 2);
    }
    // Stretch the star so its points touch the box's top and bottom.
    const QRectF bounds = polygon.boundingRect();
    // A five-pointed star in a box 10 high first reaches 5 above the centre but only about 4.05
    // below it, so its y values are stretched by 10 / 9.05, about 1.106. The widths stay as they
    // are, and the height test avoids dividing by zero in a flat box.
    if (bounds.height() > 0) {
        const double sy = box.height() / bounds.height();
        for (QPointF& p : polygon)
            p.setY(box.top() + (p.y() - bounds.top()) * sy);
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath LeftArrow(const QRectF& box)
{
    // The head's length is a fraction of the width: as long as the box is high, but at most half
    // its width. A 40 by 10 box gives 10 / 40 = 0.25, a 10 by 40 box gives 5 / 10 = 0.5. The lower
    // bound of 1e-9 keeps a box without width from dividing by zero.
    const double head = std::min(box.width() * 0.5, box.height()) / std::max(box.width(), 1e-9);
    return Polygon(box, {{0, 0.5}, {head, 0}, {head, 0.25}, {1, 0.25}, {1, 0.75}, {head, 0.75}, {head, 1}});
}

// A smooth curve through every point (Catmull-Rom as cubic Béziers).
QPainterPath Curve(const QList<QPointF>& pts, bool closed)
{
    QPainterPath path;
    const qsizetype n = pts.size();
    if (n == 0)
        return path;
    path.moveTo(pts[0]);
    // One or two points have no bend to smooth, so they are joined directly.
    if (n < 3) {
        for (qsizetype i = 1; i < n; ++i)
            path.lineTo(pts[i]);
        return path;
    }
    // Gives the neighbours of a segment even past the ends of the list. A closed curve wraps
    // round, so with four points index -1 becomes 3; the extra + n is needed because % keeps the
    // minus sign. An open curve repeats its end point instead.
    auto at = [&](qsizetype i) {
        if (closed)
            return pts[(i % n + n) % n];
        return pts[std::clamp<qsizetype>(i, 0, n - 1)];
    };
    // A closed curve has one segment more, which leads from the last point back to the first.
    const qsizetype segments = closed ? n : n - 1;
    for (qsizetype i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // The control points lie a sixth of the way along the line between each point's two
        // neighbours. Two segments that meet at a point therefore share its tangent, and the curve
        // has no corner there.
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

// Joins the points with straight lines. An empty list gives an empty path, which callers take to
// mean that there is nothing to paint.
QPainterPath Polyline(const QList<QPointF>& pts, bool closed)
{
    QPainterPath path;
    if (pts.isEmpty())
        return path;
    path.moveTo(pts[0]);
    for (qsizetype i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

// ---- colours and brushes -----------------------------------------------------

QColor Color(OleColor c) { return ToQColor(c); }

// Draws one 16 by 16 tile. The pattern steps all divide 16, and the staggered rows come in pairs,
// so the tile repeats without a visible seam. A pattern value that matches no case leaves the
// plain background.
QImage DrawPatternTile(qint32 pattern, const QColor& fore, const QColor& back)
{
    constexpr int Size = 16;
    QImage tile(Size, Size, QImage::Format_ARGB32_Premultiplied);
    tile.fill(back);
    QPainter p(&tile);
    p.setPen(Qt::NoPen);
    p.setBrush(fore);
    // Sets a small square every `step` pixels and shifts every second row by half a step. With
    // step 4, row 0 has dots at x = 0, 4, 8, 12 and row 4 has them at 2, 6, 10, 14.
    auto dots = [&](int step, int size) {
        for (int y = 0; y < Size; y += step)
            for (int x = ((y / step) % 2) * (step / 2); x < Size; x += step)
                p.drawRect(x, y, size, size);
    };
    switch (static_cast<Pattern>(pattern)) {
    // The dense patterns work the other way round: the tile is filled with the foreground and the
    // dots are punched in with the background. Here 16 of the 256 pixels stay background, in the
    // next case 64.
    case Pattern::Percent90: p.fillRect(tile.rect(), fore); p.setBrush(back); dots(4, 1); break;
    case Pattern::Percent75: p.fillRect(tile.rect(), fore); p.setBrush(back); dots(2, 1); break;
    case Pattern::Percent50: for (int y = 0; y < Size; ++y) for (int x = y % 2; x < Size; x += 2) p.drawRect(x, y, 1, 1); break;
    case Pattern::Percent25: dots(2, 1); break;
    case Pattern::Percent10: dots(4, 1); break;
    case Pattern::Percent5: dots(8, 1); break;
    case Pattern::Percent2: dots(16, 1); break;
    case Pattern::Horizontal: for (int y = 0; y < Size; y += 4) p.drawRect(0, y, Size, 1); break;
    case Pattern::Vertical: for (int x = 0; x < Size; x += 4) p.drawRect(x, 0, 1, Size); break;
    case Pattern::Cross:
        for (int y = 0; y < Size; y += 4) p.drawRect(0, y, Size, 1);
        for (int x = 0; x < Size; x += 4) p.drawRect(x, 0, 1, Size);
        break;
    case Pattern::DiagonalUp:
        // Each row moves the pixels one to the left, so the lines rise to the right. Adding Size
        // before the remainder keeps the coordinate from going negative: k = 0 on row 1 gives 15.
        for (int i = 0; i < Size; ++i) for (int k = 0; k < Size; k += 4) p.drawRect((k - i + Size) % Size, i, 1, 1);
        break;
    case Pattern::DiagonalDown:
        for (int i = 0; i < Size; ++i) for (int k = 0; k < Size; k += 4) p.drawRect((k + i) % Size, i, 1, 1);
        break;
    case Pattern::DiagonalCross:
        for (int i = 0; i < Size; ++i)
            for (int k = 0; k < Size; k += 4) {
                p.drawRect((k + i) % Size, i, 1, 1);
                p.drawRect((k - i + Size) % Size, i, 1, 1);
            }
        break;
    }
    return tile;
}

// Tiles are small and few kinds are in use at once; each is drawn once.
QImage PatternTile(qint32 pattern, const QColor& fore, const QColor& back)
{
    static QHash<QString, QImage> tiles;
    // The colours go into the key with their alpha, so tiles that differ only in opacity are kept
    // apart.
    const QString key = QStringLiteral("%1/%2/%3").arg(pattern).arg(fore.rgba()).arg(back.rgba());
    const auto found = tiles.constFind(key);
    if (found != tiles.constEnd())
        return *found;
    // The cache is emptied as a whole once it holds more than 256 tiles, which bounds it at 257.
    // Tiles already handed out are not affected, because they are returned by value and QImage
    // shares its pixels by reference count.
    if (tiles.size() > 256)
        tiles.clear();
    return *tiles.insert(key, DrawPatternTile(pattern, fore, back));
}

// One pattern tile covers this many millimetres.
constexpr double PatternTileMm = 2.0;

// Builds the brush in the object's own coordinates, so gradients and tiles start from its box and
// move with it. A fill type without a case here gets the plain fill colour; PaintObject deals with
// picture fills itself before it would come here.
QBrush FillBrush(const ObjectData& o)
{
    const FillData& f = o.fill;
    const QRectF box = o.box;
    switch (static_cast<FillType>(f.fillType)) {
    case FillType::Shade: {
        if (f.shadeStyle == static_cast<qint32>(ShadeStyle::FromCenter)) {
            // Half the diagonal as radius puts the second colour exactly at the corners. A 30 by
            // 40 box gives a radius of 25.
            QRadialGradient g(box.center(), std::hypot(box.width(), box.height()) / 2);
            g.setColorAt(0, Color(f.fillColor));
            g.setColorAt(1, Color(f.shadeColor));
            return QBrush(g);
        }
        // The default runs from top to bottom. The cases below move only the ends that differ, and
        // an unknown style keeps this direction.
        QPointF from = box.topLeft(), to = box.bottomLeft();
        switch (static_cast<ShadeStyle>(f.shadeStyle)) {
        case ShadeStyle::Vertical: to = box.topRight(); break;
        case ShadeStyle::DiagonalUp: from = box.bottomLeft(); to = box.topRight(); break;
        case ShadeStyle::DiagonalDown: to = box.bottomRight(); break;
        default: break;
        }
        QLinearGradient g(from, to);
        g.setColorAt(0, Color(f.fillColor));
        g.setColorAt(1, Color(f.shadeColor));
        return QBrush(g);
    }
    case FillType::Pattern: {
        QBrush brush(PatternTile(f.pattern, Color(f.patternColor), Color(f.fillColor)));
        QTransform t;
        t.translate(box.left(), box.top());
        // The tile is 16 pixels wide and has to cover 2 mm, so each pixel is scaled to 0.125 mm
        // whatever the output's resolution.
        t.scale(PatternTileMm / 16, PatternTileMm / 16);
        brush.setTransform(t);
        return brush;
    }
    case FillType::Texture: {
        const Picture& picture = f.picture;
        QImage tile = picture.Raster();
        QSizeF tileMm = picture.SizeMm();
        if (tile.isNull() && picture.IsVector() && tileMm.width() > 0 && tileMm.height() > 0) {
            // A vector texture is tiled from a raster of it at 12 pixels per mm.
            tile = QImage((tileMm * 12).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
            tile.fill(Qt::transparent);
            QPainter tp(&tile);
            // The picture is stretched to the whole tile because the size in pixels was rounded.
            // The painter lives only in this block, so it has finished with the tile before the
            // brush takes it.
            picture.Paint(tp, QRectF(QPointF(0, 0), QSizeF(tile.size())), false);
        }
        // Without pixels or without a usable size there is nothing to tile, and the scale below
        // would divide by zero. The object then gets its plain fill colour.
        if (tile.isNull() || tileMm.width() <= 0 || tileMm.height() <= 0)
            return QBrush(Color(f.fillColor));
        QBrush brush(tile);
        QTransform t;
        t.translate(box.left(), box.top());
        // Brings the tile back to the picture's own size in millimetres. A vector picture of 10 by
        // 5 mm was drawn on 120 by 60 pixels, so each pixel is scaled to 10 / 120 mm.
        t.scale(tileMm.width() / tile.width(), tileMm.height() / tile.height());
        brush.setTransform(t);
        return brush;
    }
    default:
        return QBrush(Color(f.fillColor));
    }
}

// Dash lengths count in pen widths, so a dash of {4, 2} on a 0.5 mm line is 2 mm drawn and 1 mm
// left out. The flat cap keeps these lengths true: a square cap would add half a width at each end
// of a dash and shrink a gap of 1.5 to 0.5.
QPen LinePen(const LineData& line, const QColor& color)
{
    QPen pen(color);
    pen.setWidthF(line.width);       // 0 is the device's thinnest line
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (static_cast<DashStyle>(line.dash)) {
    case DashStyle::Dash: pen.setDashPattern({4, 2}); break;
    case DashStyle::Dot: pen.setDashPattern({1, 1.5}); break;
    case DashStyle::DashDot: pen.setDashPattern({4, 1.5, 1, 1.5}); break;
    case DashStyle::DashDotDot: pen.setDashPattern({4, 1.5, 1, 1.5, 1, 1.5}); break;
    default: break;
    }
    return pen;
}

// ---- arrowheads -------------------------------------------------------------

void PaintArrow(QPainter& p, qint32 head, const QPointF& tip, const QPointF& from, const LineData& line,
                const QColor& color)
{
    if (head == static_cast<qint32>(ArrowHead::None))
        return;
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    // With both points in the same place the arrow has no direction, and dividing by the length
    // would fail.
    if (length <= 0)
        return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    // The head is five line widths long but at least 2 mm, and w is half its breadth. A 1 mm line
    // gets l = 5 and w = 2.25, a 0.2 mm line gets l = 2 and w = 0.9.
    const double l = std::max(2.0, line.width * 5);
    const double w = l * 0.45;
    const QPointF base = tip - u * l;
    p.save();
    QPen pen = LinePen(line, color);
    // The pen comes from the line and may carry its dashes; the head's own outline has to be
    // solid.
    pen.setStyle(Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(color);
    switch (static_cast<ArrowHead>(head)) {
    case ArrowHead::Triangle:
        p.drawPolygon(QPolygonF({tip, base + n * w, base - n * w}));
        break;
    case ArrowHead::Open:
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({base + n * w, tip, base - n * w}));
        break;
    case ArrowHead::Stealth:
        // The fourth point lies on the axis only 0.6 of the length behind the tip, in front of the
        // two back corners, which cuts the notch into the back.
        p.drawPolygon(QPolygonF({tip, base + n * w, tip - u * (l * 0.6), base - n * w}));
        break;
    case ArrowHead::Diamond: {
        const QPointF mid = tip - u * (l / 2);
        p.drawPolygon(QPolygonF({tip, mid + n * w, tip - u * l, mid - n * w}));
        break;
    }
    case ArrowHead::Oval:
        // The oval is centred on the end point, so half of it reaches beyond the line's end.
        p.drawEllipse(tip, w, w);
        break;
    default:
        break;
    }
    p.restore();
}

// ---- lens effects -----------------------------------------------------------

int Clamp255(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// Maps 0 to 1 onto the five stops by blending linearly within one of four equal spans. For t =
// 0.625 the scaled value is 2.5, halfway from green to yellow, which gives (128, 255, 0).
QRgb Heat(double t)
{
    // Blue, cyan, green, yellow, red.
    static const QColor stops[] = {QColor(0, 0, 255), QColor(0, 255, 255), QColor(0, 255, 0), QColor(255, 255, 0),
                                   QColor(255, 0, 0)};
    t = std::clamp(t, 0.0, 1.0) * 4;
    // At t = 1 the scaled value is 4; holding the index at 3 keeps i + 1 inside the table, and f =
    // 1 then gives pure red.
    const int i = std::min(3, static_cast<int>(t));
    const double f = t - i;
    const QColor& a = stops[i];
    const QColor& b = stops[i + 1];
    return qRgb(Clamp255(a.red() + (b.red() - a.red()) * f), Clamp255(a.green() + (b.green() - a.green()) * f),
                Clamp255(a.blue() + (b.blue() - a.blue()) * f));
}

// Recolours the image in place, pixel by pixel. Every row is read as QRgb, so the image must have
// 32 bits per pixel; PaintLens converts it to RGB32 beforehand. An effect without a case leaves
// the pixel as it was.
void ApplyLens(QImage& image, const ObjectData& o)
{
    const LensData& lens = o.lens;
    const double f = lens.percent / 100.0;
    const QColor start = Color(lens.startColor);
    const QColor end = Color(lens.endColor);
    const QColor tint = Color(o.fill.fillColor);
    // Maps the percentage from -100..100 to 0..1: at -100 only the tint remains, at 0 it is an
    // even mix, and at 100 the backdrop shows unchanged.
    const double seeThrough = 0.5 + f / 2;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            const double lum = (0.299 * r + 0.587 * g + 0.114 * b) / 255.0;
            QRgb out = c;
            switch (lens.effectType) {
            case LensType::BrightenDarken:
                // A positive value moves each channel towards 255, a negative one towards 0. A
                // channel of 100 becomes 178 at 50 percent and 50 at -50 percent.
                out = f >= 0 ? qRgb(Clamp255(r + (255 - r) * f), Clamp255(g + (255 - g) * f), Clamp255(b + (255 - b) * f))
                             : qRgb(Clamp255(r * (1 + f)), Clamp255(g * (1 + f)), Clamp255(b * (1 + f)));
                break;
            case LensType::AddColor:
                // A negative percentage subtracts the colour instead; Clamp255 holds the sums
                // within 0 to 255 either way.
                out = qRgb(Clamp255(r + start.red() * f), Clamp255(g + start.green() * f), Clamp255(b + start.blue() * f));
                break;
            case LensType::LimitColor: {
                const double a = std::abs(f);
                // Blends between the pixel and the pixel multiplied by the colour. At full
                // strength a colour channel of 255 lets the backdrop's channel through and a
                // channel of 0 removes it; the sign of the percentage makes no difference.
                out = qRgb(Clamp255(r * (1 - a) + r * start.red() / 255.0 * a),
                           Clamp255(g * (1 - a) + g * start.green() / 255.0 * a),
                           Clamp255(b * (1 - a) + b * start.blue() / 255.0 * a));
                break;
            }
            case LensType::CustomPalette:
                // Brightness picks the place between the two colours: black takes the start colour
                // and white the end colour.
                out = qRgb(Clamp255(start.red() + (end.red() - start.red()) * lum),
                           Clamp255(start.green() + (end.green() - start.green()) * lum),
                           Clamp255(start.blue() + (end.blue() - start.blue()) * lum));
                break;
            case LensType::HeatmapPalette:
                out = Heat(lum);
                break;
            case LensType::Invert:
                out = qRgb(255 - r, 255 - g, 255 - b);
                break;
            case LensType::TintedGrayscale:
                out = qRgb(Clamp255(start.red() * lum), Clamp255(start.green() * lum), Clamp255(start.blue() * lum));
                break;
            case LensType::Transparency:
                out = qRgb(Clamp255(tint.red() * (1 - seeThrough) + r * seeThrough),
                           Clamp255(tint.green() * (1 - seeThrough) + g * seeThrough),
                           Clamp255(tint.blue() * (1 - seeThrough) + b * seeThrough));
                break;
            default:
                break;
            }
            line[x] = out;
        }
    }
}

// ---- painting ---------------------------------------------------------------

using Backdrop = std::function<void(QPainter&)>;

// Settings passed down by reference through one painting run. lensDepth is 0 while the drawing
// itself is painted and higher while a lens backdrop is being painted.
struct Context {
    double pixelsPerMm = 1;
    int lensDepth = 0;
};

void PaintList(QPainter& p, const QList<ObjectData>& objects, const Context& ctx, const Backdrop& below);

// Paints the object's silhouette in one colour, shifted by the shadow's offset. PaintObject has
// already turned the painter, so the offset turns along with a rotated object.
void PaintShadow(QPainter& p, const ObjectData& o, const ShapeOutline& outline)
{
    const ShadowData& s = o.shadow;
    p.save();
    p.translate(s.offsetX, s.offsetY);
    // The opacity is multiplied into the current one, so it adds to the object's own. An object at
    // 50 percent transparency with a shadow at 40 percent gives 0.5 * 0.6 = 0.3.
    p.setOpacity(p.opacity() * (1 - s.transparency / 100.0));
    const QColor color = Color(s.color);
    if (o.typeCode == ShapeCode::PlainText) {
        DrawText(p, o.box, o.text, o.font, color, false, Qt::AlignLeft | Qt::AlignTop);
    } else if (!outline.area.isEmpty() && (o.fill.filled || o.typeCode == ShapeCode::Picture)) {
        p.fillPath(outline.area, color);
    } else if (o.line.visible) {
        // An object without a fill casts a shadow of its line only, so its inside stays clear.
        p.strokePath(outline.stroke, LinePen(o.line, color));
    }
    p.restore();
}

// Paints the backdrop into an image of its own, recolours it with ApplyLens and puts it back
// through the object's outline. Shapes without an area, such as lines, have nothing to look
// through and are left alone.
void PaintLens(QPainter& p, const ObjectData& o, const ShapeOutline& outline, const Context& ctx, const Backdrop& below)
{
    if (outline.area.isEmpty())
        return;
    const QTransform toDevice = p.transform();
    QRect area = toDevice.map(outline.area).boundingRect().toAlignedRect();
    // Cutting the area to the device keeps the image no larger than the output, even for a lens
    // that is mostly off the page.
    if (const QPaintDevice* device = p.device())
        area = area.intersected(QRect(0, 0, device->width(), device->height()));
    if (area.isEmpty())
        return;
    QImage beneath(area.size(), QImage::Format_ARGB32_Premultiplied);
    // Where nothing lies beneath the lens, the effect works on white, like empty paper.
    beneath.fill(Qt::white);
    {
        QPainter bp(&beneath);
        bp.setRenderHints(p.renderHints());
        // The shift is applied after the device transform and so counts in pixels: with an area
        // that starts at (290, 190), device pixel (300, 200) falls on (10, 10) of the image.
        bp.setTransform(toDevice * QTransform::fromTranslate(-area.left(), -area.top()));
        if (below)
            below(bp);
    }
    beneath = beneath.convertToFormat(QImage::Format_RGB32);
    ApplyLens(beneath, o);
    p.save();
    // The clip must be set while the object's transform is still in force, because the outline is
    // in its units. Only then is the transform reset, so that the image goes back pixel for pixel
    // without being scaled again.
    p.setClipPath(outline.area, Qt::IntersectClip);
    p.setTransform(QTransform());
    p.drawImage(area.topLeft(), beneath);
    p.restore();
}

// Whether nothing of the object can reach the device: its box, turned and
// widened by its line, arrowheads and shadow, lies wholly outside it. Text
// boxes may spill their text and are always painted.
bool OutsideDevice(const QPainter& p, const ObjectData& o)
{
    const QPaintDevice* device = p.device();
    // A device that reports no size cannot be used for the test, so the object counts as visible.
    // Groups are passed on as well, and each child is tested when its own turn comes.
    if (!device || device->width() <= 0 || device->height() <= 0 || o.typeCode == ShapeCode::TextBox
        || o.typeCode == ShapeCode::Group)
        return false;
    // A 1 mm line with a shadow offset of 2 and 2 gives 5 + 3 + 2 + 2 = 12 mm on each side.
    const double margin = 5 + 3 * std::max(0.0, o.line.width) + std::abs(o.shadow.offsetX)
                          + std::abs(o.shadow.offsetY);
    QRectF extent = o.box.adjusted(-margin, -margin, margin, margin);
    // The test runs before PaintObject turns the painter, so the object's own rotation has to be
    // added here. The painter's transform already holds that of any groups around it.
    if (o.rotation != 0) {
        const QPointF c = o.box.center();
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotate(o.rotation);
        turn.translate(-c.x(), -c.y());
        extent = turn.mapRect(extent);
    }
    QRectF visible(0, 0, device->width(), device->height());
    // An active clip narrows the visible part further, so objects off the label are skipped even
    // when the device is larger than the label.
    if (p.hasClipping())
        visible &= p.transform().mapRect(p.clipBoundingRect());
    return !p.transform().mapRect(extent).intersects(visible);
}

// Paints one object with everything belonging to it. Whatever it changes on the painter lies
// between save and restore, so the early return for groups needs a restore of its own.
void PaintObject(QPainter& p, const ObjectData& o, const Context& ctx, const Backdrop& below)
{
    if (OutsideDevice(p, o))
        return;
    p.save();
    if (o.rotation != 0) {
        const QPointF c = o.box.center();
        // Moves the origin to the box's centre, turns, and moves back, so the object turns about
        // its middle rather than about the page's corner.
        p.translate(c);
        p.rotate(o.rotation);
        p.translate(-c);
    }
    if (o.transparency > 0)
        p.setOpacity(p.opacity() * (1 - o.transparency / 100.0));

    // The group's rotation and opacity are still set on the painter, so they apply to its children
    // too: a child at 50 percent in a group at 50 percent is painted at 25. Its backdrop goes
    // along, so that a lens inside the group also sees what lies below the group.
    if (o.typeCode == ShapeCode::Group) {
        PaintList(p, o.children, ctx, below);
        p.restore();
        return;
    }

    const ShapeOutline outline = OutlineOf(o);
    const QColor lineColor = Color(o.line.color);
    if (o.shadow.visible)
        PaintShadow(p, o, outline);

    // Inside a backdrop the depth is above 0, so a lens object there falls through to its ordinary
    // fill. That stops lenses from repainting one another's backdrops, and one without a backdrop
    // from turning into a recoloured white patch.
    if (o.lens.active && ctx.lensDepth == 0 && LensType::IsKnown(o.lens.effectType)) {
        PaintLens(p, o, outline, ctx, below);
    } else if (o.typeCode == ShapeCode::Picture) {
        p.save();
        // The clip limits the picture to the outline, and the inner save and restore lift it again
        // before the text and line are painted.
        p.setClipPath(outline.area, Qt::IntersectClip);
        o.fill.picture.Paint(p, o.box, o.pictureOption);
        p.restore();
    } else if (o.fill.filled && !outline.area.isEmpty() && o.typeCode != ShapeCode::PlainText) {
        if (o.fill.fillType == static_cast<qint32>(FillType::Picture)) {
            p.save();
            p.setClipPath(outline.area, Qt::IntersectClip);
            // A picture fill without a picture falls back to the fill colour, so the shape does
            // not vanish.
            if (o.fill.picture.IsNull())
                p.fillPath(outline.area, Color(o.fill.fillColor));
            else
                o.fill.picture.Paint(p, o.box, false);
            p.restore();
        } else {
            p.fillPath(outline.area, FillBrush(o));
        }
    }

    if (o.typeCode == ShapeCode::PlainText) {
        DrawText(p, o.box, o.text, o.font, Color(o.fill.fillColor), false, Qt::AlignLeft | Qt::AlignTop);
    } else if (o.typeCode == ShapeCode::TextBox) {
        // The margin is 1 mm, but at most a quarter of either side, so a small box never turns
        // inside out. A box 20 by 2 gets 0.5 and keeps 1 mm of height for its text.
        const double inset = std::min({1.0, o.box.width() / 4, o.box.height() / 4});
        DrawText(p, o.box.adjusted(inset, inset, -inset, -inset), o.text, o.font, lineColor, true,
                 Qt::AlignLeft | Qt::AlignTop);
    }

    if (o.line.visible && o.typeCode != ShapeCode::PlainText && !outline.stroke.isEmpty()) {
        p.strokePath(outline.stroke, LinePen(o.line, lineColor));
        // The heads come after the line so that they cover its ends. Each takes its direction from
        // the point next to the end, not from the far end, so it follows the last segment of a
        // bent line. A dimension bar has triangles at both ends whatever its line settings say.
        if (outline.open) {
            const QList<QPointF> pts = PathPoints(o);
            if (pts.size() >= 2) {
                const qint32 begin = o.typeCode == ShapeCode::DimensionBar ? static_cast<qint32>(ArrowHead::Triangle) : o.line.beginArrow;
                const qint32 end = o.typeCode == ShapeCode::DimensionBar ? static_cast<qint32>(ArrowHead::Triangle) : o.line.endArrow;
                PaintArrow(p, begin, pts.first(), pts[1], o.line, lineColor);
                PaintArrow(p, end, pts.last(), pts[pts.size() - 2], o.line, lineColor);
            }
        }
    }

    // This stands outside the test for a visible line, so the measure appears even when the bar
    // itself is not drawn. A bar from (0, 0) to (30, 40) is labelled "50.0 mm".
    if (o.typeCode == ShapeCode::DimensionBar && o.points.size() >= 2) {
        // The measured length, above the middle of the bar and along it.
        const QList<QPointF> pts = PathPoints(o);
        const QPointF a = pts.first(), b = pts.last();
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        double angle = qRadiansToDegrees(std::atan2(b.y() - a.y(), b.x() - a.x()));
        // Keeps the label from standing on its head: a bar drawn from right to left has an angle
        // of 180, which becomes 360, and the text reads normally.
        if (angle > 90 || angle < -90)
            angle += 180;
        const QString label = QStringLiteral("%1 mm").arg(length, 0, 'f', 1);
        const QSizeF size = MeasurePlainText(label, o.font);
        p.save();
        p.translate((a + b) / 2);
        p.rotate(angle);
        // The origin is now the middle of the bar, so the box is centred on it and its lower edge
        // stays 0.5 mm above the line.
        DrawText(p, QRectF(-size.width() / 2, -size.height() - 0.5, size.width(), size.height()), label, o.font,
                 lineColor, false, Qt::AlignCenter);
        p.restore();
    }
    p.restore();
}

// The order of the list is the stacking order: later objects cover earlier ones. A backdrop is
// prepared only for lenses and groups and runs only when a lens asks for it, but each run paints
// all the earlier objects again.
void PaintList(QPainter& p, const QList<ObjectData>& objects, const Context& ctx, const Backdrop& below)
{
    for (qsizetype i = 0; i < objects.size(); ++i) {
        Backdrop beneath;
        if (objects[i].lens.active || objects[i].typeCode == ShapeCode::Group) {
            // What lies beneath this object: whatever lay beneath the list,
            // then the list's objects before it, their own lenses left out.
            beneath = [&p, &objects, i, ctx, below](QPainter& bp) {
                if (below)
                    below(bp);
                Context inner = ctx;
                inner.lensDepth = ctx.lensDepth + 1;
                for (qsizetype k = 0; k < i; ++k)
                    PaintObject(bp, objects[k], inner, Backdrop());
            };
        }
        PaintObject(p, objects[i], ctx, beneath);
    }
}

} // namespace

// Gives the shape in the object's unrotated coordinates: `area` for filling, clipping and lenses,
// `stroke` for the line, `open` where arrowheads may go. An unknown type code leaves both paths
// empty, and then nothing is filled or stroked.
ShapeOutline OutlineOf(const ObjectData& o)
{
    ShapeOutline s;
    const QRectF box = o.box;
    auto area = [&](const QPainterPath& path) {
        s.area = path;
        s.stroke = path;
    };
    switch (o.typeCode) {
    case ShapeCode::Rectangle:
    case ShapeCode::TextBox:
    case ShapeCode::Picture:
    case ShapeCode::PlainText: {
        QPainterPath path;
        path.addRect(box);
        area(path);
        break;
    }
    case ShapeCode::RoundRectangle: {
        QPainterPath path;
        // The corner radius is 15 percent of the shorter side, so a 40 by 20 box gets 3 and the
        // corners stay circular in a long box.
        const double r = 0.15 * std::min(box.width(), box.height());
        path.addRoundedRect(box, r, r);
        area(path);
        break;
    }
    case ShapeCode::Ellipse: {
        QPainterPath path;
        path.addEllipse(box);
        area(path);
        break;
    }
    case ShapeCode::Diamond: area(Polygon(box, {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}})); break;
    case ShapeCode::IsoscelesTriangle: area(Polygon(box, {{0.5, 0}, {1, 1}, {0, 1}})); break;
    case ShapeCode::RightTriangle: area(Polygon(box, {{0, 0}, {1, 1}, {0, 1}})); break;
    case ShapeCode::Parallelogram: area(Polygon(box, {{0.25, 0}, {1, 0}, {0.75, 1}, {0, 1}})); break;
    case ShapeCode::Trapezoid: area(Polygon(box, {{0.25, 0}, {0.75, 0}, {1, 1}, {0, 1}})); break;
    case ShapeCode::Hexagon: area(Polygon(box, {{0.25, 0}, {0.75, 0}, {1, 0.5}, {0.75, 1}, {0.25, 1}, {0, 0.5}})); break;
    case ShapeCode::Octagon: {
        // Cutting this share off each corner makes all eight sides of a square box equal: the
        // straight sides keep 1 - 2a = 0.414 and the slanted ones measure a * 1.414 = 0.414.
        constexpr double a = 0.2929;
        area(Polygon(box, {{a, 0}, {1 - a, 0}, {1, a}, {1, 1 - a}, {1 - a, 1}, {a, 1}, {0, 1 - a}, {0, a}}));
        break;
    }
    case ShapeCode::PlusSign: {
        constexpr double a = 0.25;
        area(Polygon(box, {{a, 0}, {1 - a, 0}, {1 - a, a}, {1, a}, {1, 1 - a}, {1 - a, 1 - a}, {1 - a, 1}, {a, 1},
                           {a, 1 - a}, {0, 1 - a}, {0, a}, {a, a}}));
        break;
    }
    // An inner radius of 0.382 is that of the regular five-pointed star, whose opposite edges lie
    // on one straight line.
    case ShapeCode::Star: area(Star(box, 5, 0.382)); break;
    case ShapeCode::Pentagon: area(Polygon(box, {{0.5, 0}, {1, 0.382}, {0.809, 1}, {0.191, 1}, {0, 0.382}})); break;
    case ShapeCode::LeftArrow: area(LeftArrow(box)); break;
    case ShapeCode::Arc: {
        // A quarter of the ellipse centred on the box's bottom-left corner,
        // from the box's top-left to its bottom-right corner.
        const QRectF ellipse(box.left() - box.width(), box.top(), box.width() * 2, box.height() * 2);
        QPainterPath arc;
        arc.arcMoveTo(ellipse, 90);
        arc.arcTo(ellipse, 90, -90);
        // Only the curve is stroked; the two straight sides belong to the filled area alone. With
        // `open` false the arc gets no arrowheads.
        s.stroke = arc;
        QPainterPath pie = arc;
        pie.lineTo(box.bottomLeft());
        pie.closeSubpath();
        s.area = pie;
        s.open = false;
        break;
    }
    case ShapeCode::Line:
    case ShapeCode::Link:
    case ShapeCode::DimensionBar: {
        const QList<QPointF> pts = PathPoints(o);
        s.stroke = Polyline(pts, false);
        s.open = true;
        if (o.typeCode == ShapeCode::DimensionBar && pts.size() >= 2) {
            // Extension ticks across both ends.
            const QPointF d = pts.last() - pts.first();
            const double len = std::hypot(d.x(), d.y());
            if (len > 0) {
                // The bar's direction turned by 90 degrees and set to 1.5 mm, so each tick is 3 mm
                // long. The ticks are added to the stroke only; the arrowheads take their ends
                // from PathPoints and are not disturbed by them.
                const QPointF n = QPointF(-d.y(), d.x()) / len * 1.5;
                s.stroke.moveTo(pts.first() + n);
                s.stroke.lineTo(pts.first() - n);
                s.stroke.moveTo(pts.last() + n);
                s.stroke.lineTo(pts.last() - n);
            }
        }
        break;
    }
    case ShapeCode::Freeform: {
        const QList<QPointF> pts = PathPoints(o);
        const QPainterPath path = o.polyKind == PolyKind::Curve ? Curve(pts, o.closed) : Polyline(pts, o.closed);
        s.stroke = path;
        // An open freeform gets no area, so its fill, its lens and a filled shadow are passed over
        // and only its line is painted.
        if (o.closed)
            s.area = path;
        s.open = !o.closed;
        break;
    }
    default:
        break;
    }
    return s;
}

// The painter must already be scaled to millimetres. The empty backdrop means that a lens at the
// bottom of the list sees plain white.
void PaintObjects(QPainter& painter, const QList<ObjectData>& objects, double pixelsPerMm)
{
    Context ctx;
    ctx.pixelsPerMm = pixelsPerMm;
    PaintList(painter, objects, ctx, Backdrop());
}

QImage RenderImage(const DrawingData& drawing, double widthMm, double heightMm, double dpi)
{
    const double pixelsPerMm = dpi / 25.4;
    // Rounds to whole pixels and keeps at least one each way, so a tiny size still gives an image.
    // At 600 dpi, 50 mm is 50 * 23.622 = 1181 pixels.
    const QSize size(std::max(1, static_cast<int>(std::lround(widthMm * pixelsPerMm))),
                     std::max(1, static_cast<int>(std::lround(heightMm * pixelsPerMm))));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Stores the resolution in the image so that a program opening the file can show it at its
    // real size; 600 dpi is 23622 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(pixelsPerMm, pixelsPerMm);
    p.setClipRect(QRectF(0, 0, widthMm, heightMm));
    PaintObjects(p, drawing.objects, pixelsPerMm);
    // Ends the painting before the image is handed out, since the painter is still in scope at the
    // return.
    p.end();
    return image;
}

double ExportDpi(int format)
{
    return format == ExportRaster ? 600 : 300;
}

// The size is checked before either format is made, so a refused size leaves an existing file
// untouched. A write that fails is raised as a file access error with the path.
void ExportBitmap(const DrawingData& drawing, double widthMm, double heightMm, const QString& path, int format)
{
    if (!IsLabelSide(widthMm) || !IsLabelSide(heightMm))
        throw RuntimeError(ErrNo::InvalidProcedureCall);
    if (format == ExportVector) {
        const QByteArray picture = EncodeDrawingPicture(drawing, widthMm, heightMm);
        // Written over the file's old bytes and cut to length, not emptied
        // first: a file system that sees a file emptied and written again
        // writes it to disk at once, and a print run writes this file for
        // every label.
        QFile file(path);
        // The steps run in order and stop at the first failure. ReadWrite opens without emptying
        // the file and creates it if need be. The resize comes after the write: 700 new bytes over
        // an old 900 leave 200 stale ones, which it cuts off. The flush brings out errors still
        // held back by the buffer.
        if (!file.open(QIODevice::ReadWrite) || file.write(picture) != picture.size() || !file.resize(picture.size())
            || !file.flush())
            throw RuntimeError(ErrNo::PathFileAccessError, QString(), path);
        return;
    }
    const QImage image = RenderImage(drawing, widthMm, heightMm, ExportDpi(format));
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The type is named to save() outright, so a path with another suffix or none is still
    // written, as BMP.
    const char* type = "BMP";
    if (suffix == QLatin1String("png"))
        type = "PNG";
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        type = "JPEG";
    if (!image.save(path, type))
        throw RuntimeError(ErrNo::PathFileAccessError, QString(), path);
}

void RenderToDC(QPainter& painter, const DrawingData& drawing, double x, double y, double widthMm,
                double heightMm, double offsetXMm, double offsetYMm)
{
    Q_UNUSED(offsetXMm);
    Q_UNUSED(offsetYMm);
    const QPaintDevice* device = painter.device();
    // The horizontal resolution serves both directions, and 96 dpi stands in when the painter has
    // no device.
    const double pixelsPerMm = (device ? device->logicalDpiX() : 96) / 25.4;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Position and scale are added to the transform the caller has already set. The shift comes
    // before the scale and is therefore given in pixels: at 254 dpi, x = 10 mm moves by 100.
    painter.translate(x * pixelsPerMm, y * pixelsPerMm);
    painter.scale(pixelsPerMm, pixelsPerMm);
    // Intersecting keeps the caller's own clip in force, whereas replacing it would let the label
    // paint outside the region the caller allowed.
    painter.setClipRect(QRectF(0, 0, widthMm, heightMm), Qt::IntersectClip);
    PaintObjects(painter, drawing.objects, std::abs(painter.transform().m11()));
    painter.restore();
}

} // namespace drawctl
