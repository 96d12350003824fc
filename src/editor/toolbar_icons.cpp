/*
 * Supplies button pictures by text key. ToolbarIcon first maps the key to a desktop theme name and
 * takes that icon if the theme has it. Otherwise it finds the key in a table of small drawing
 * functions and runs the match on a transparent pixmap. Those functions work on a 24-unit grid
 * with y growing downward and share the pen, page and arrowHead helpers. Both tables are built on
 * first use and not changed afterwards.
 */
#include "editor/toolbar_icons.h"

#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace {

// ToolbarIcon divides this by 24 for the painter's scale, so another size changes the pixel count
// but none of the coordinates below.
constexpr int Size = 48; // drawn on a 24-unit grid at twice the size

const QColor Ink(0x33, 0x3B, 0x47);
const QColor Paper(0xFF, 0xFF, 0xFF);
const QColor Accent(0x2F, 0x6F, 0xB7);
const QColor Warm(0xE0, 0x8A, 0x1E);

// Widths are in grid units and grow with the painter's scale: the default 1.6 comes out 3.2 pixels
// wide. Round caps reach half the width past a line's ends, so leave that much room at the grid's
// edge.
QPen pen(const QColor& color, double width = 1.6)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws a sheet whose upper right corner is cut off by 4 units. The Ink pen and Paper brush stay
// set on the painter, so a caller that draws on must choose its own, as "New" does with the pen.
// The Paper fill hides what lies beneath, which makes overlapping sheets look stacked.
void page(QPainter& p, const QRectF& r)
{
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - 4, r.top());
    sheet.lineTo(r.right(), r.top() + 4);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(pen(Ink));
    p.setBrush(Paper);
    p.drawPath(sheet);
}

// angleDegrees is the direction the arrow points in: 0 is right and, as y grows downward, 90 is
// down. Each barb runs back from the tip, turned 0.5 radians (about 29 degrees) to one side. Tip
// (5, 10), angle 140 and length 5 give barb ends near (6.8, 5.3) and (9.9, 9.0).
void arrowHead(QPainter& p, QPointF tip, double angleDegrees, double length = 4)
{
    const double a = angleDegrees * M_PI / 180;
    const QPointF left = tip - QPointF(std::cos(a - 0.5), std::sin(a - 0.5)) * length;
    const QPointF right = tip - QPointF(std::cos(a + 0.5), std::sin(a + 0.5)) * length;
    p.drawLine(tip, left);
    p.drawLine(tip, right);
}

using Painter = std::function<void(QPainter&)>;

// Keys must match exactly, including case and spaces. A function may leave any pen, brush or font
// behind, since ToolbarIcon makes a new painter for each icon. Within a function later shapes
// cover earlier ones.
const QHash<QString, Painter>& painters()
{
    static const QHash<QString, Painter> table = {
        {"New", [](QPainter& p) {
             page(p, QRectF(5, 2.5, 14, 19));
             p.setPen(pen(Accent, 2));
             p.drawLine(QPointF(16, 15), QPointF(16, 21));
             p.drawLine(QPointF(13, 18), QPointF(19, 18));
         }},
        {"Open", [](QPainter& p) {
             p.setPen(pen(Ink));
             p.setBrush(Warm.lighter(130));
             p.drawPolygon(QPolygonF({{2.5, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 19}, {2.5, 19}}));
             p.setBrush(Warm);
             p.drawPolygon(QPolygonF({{5, 11}, {22, 11}, {19.5, 19}, {2.5, 19}}));
         }},
        {"Save", [](QPainter& p) {
             p.setPen(pen(Ink));
             p.setBrush(Accent);
             p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
             p.setBrush(Paper);
             p.drawRect(QRectF(7, 3, 10, 6));
             p.drawRect(QRectF(6, 13, 12, 8));
         }},
        {"Print", [](QPainter& p) {
             p.setPen(pen(Ink));
             p.setBrush(Paper);
             p.drawRect(QRectF(7, 3, 10, 6));
             p.setBrush(QColor(0xB8, 0xC2, 0xCE));
             p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
             p.setBrush(Paper);
             p.drawRect(QRectF(7, 14, 10, 7));
         }},
        {"Print Preview", [](QPainter& p) {
             page(p, QRectF(3, 2.5, 13, 18));
             p.setPen(pen(Accent, 2));
             // page() left a Paper brush set; without this the lens would hide the sheet under it.
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(14, 13), 4.2, 4.2);
             p.drawLine(QPointF(17, 16), QPointF(21.5, 20.5));
         }},
        {"Cut", [](QPainter& p) {
             p.setPen(pen(Ink));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(7, 18), 3, 3);
             p.drawEllipse(QPointF(17, 18), 3, 3);
             p.drawLine(QPointF(9, 16), QPointF(16, 3));
             p.drawLine(QPointF(15, 16), QPointF(8, 3));
         }},
        {"Copy", [](QPainter& p) {
             page(p, QRectF(3, 2.5, 12, 15));
             page(p, QRectF(9, 7, 12, 15));
         }},
        {"Paste", [](QPainter& p) {
             p.setPen(pen(Ink));
             p.setBrush(Warm);
             p.drawRoundedRect(QRectF(4, 4, 14, 18), 2, 2);
             p.setBrush(QColor(0xB8, 0xC2, 0xCE));
             p.drawRoundedRect(QRectF(8, 2, 6, 4), 1, 1);
             page(p, QRectF(11, 9, 10, 13));
         }},
        {"Undo", [](QPainter& p) {
             p.setPen(pen(Accent, 2.2));
             // drawPath fills even an open curve when a brush is set, joining its ends with a
             // straight line.
             p.setBrush(Qt::NoBrush);
             QPainterPath curve;
             curve.moveTo(5, 10);
             curve.cubicTo(10, 4, 21, 6, 19, 15);
             curve.cubicTo(18, 19, 14, 20, 11, 20);
             p.drawPath(curve);
             arrowHead(p, QPointF(5, 10), 140, 5);
         }},
        {"Redo", [](QPainter& p) {
             p.setPen(pen(Accent, 2.2));
             p.setBrush(Qt::NoBrush);
             QPainterPath curve;
             // The "Undo" curve mirrored about x = 12: each x becomes 24 - x, so 5 turns into 19,
             // and the arrow's angle 140 becomes 180 - 140 = 40. Change both together to keep the
             // pair alike.
             curve.moveTo(19, 10);
             curve.cubicTo(14, 4, 3, 6, 5, 15);
             curve.cubicTo(6, 19, 10, 20, 13, 20);
             p.drawPath(curve);
             arrowHead(p, QPointF(19, 10), 40, 5);
         }},
        {"Select", [](QPainter& p) {
             p.setPen(pen(Ink, 1.2));
             p.setBrush(Paper);
             p.drawPolygon(QPolygonF({{6, 3}, {6, 19}, {10, 15}, {13, 21.5}, {15.5, 20.5}, {12.5, 14}, {18, 14}}));
         }},
        {"Rotate", [](QPainter& p) {
             p.setPen(pen(Ink, 2));
             p.setBrush(Qt::NoBrush);
             // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right.
             // The arc starts at 60 degrees, about (16, 5.1), where the arrow tip sits, and spans
             // 280, leaving a gap of 80.
             p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
             arrowHead(p, QPointF(16, 5.2), -30, 5);
         }},
        {"Edit Point", [](QPainter& p) {
             p.setPen(pen(Ink));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF({{3, 19}, {9, 6}, {15, 16}, {21, 4}}));
             p.setBrush(Accent);
             p.setPen(pen(Ink, 1));
             // These repeat the polyline's corners, so that a 4 by 4 square is centred on each;
             // move both sets together.
             for (QPointF point : {QPointF(3, 19), QPointF(9, 6), QPointF(15, 16), QPointF(21, 4)})
                 p.drawRect(QRectF(point - QPointF(2, 2), QSizeF(4, 4)));
         }},
        {"Rectangle", [](QPainter& p) {
             p.setPen(pen(Ink));
             p.setBrush(Accent.lighter(160));
             p.drawRect(QRectF(3, 6, 18, 12));
         }},
        {"Triangle", [](QPainter& p) {
             p.setPen(pen(Ink));
             p.setBrush(Accent.lighter(160));
             p.drawPolygon(QPolygonF({{12, 3.5}, {21, 20}, {3, 20}}));
         }},
        {"Ellipse", [](QPainter& p) {
             p.setPen(pen(Ink));
             p.setBrush(Accent.lighter(160));
             p.drawEllipse(QRectF(3, 5, 18, 14));
         }},
        {"Polygon", [](QPainter& p) {
             p.setPen(pen(Ink));
             p.setBrush(Accent.lighter(160));
             p.drawPolygon(QPolygonF({{4, 8}, {12, 3}, {21, 9}, {17, 20}, {6, 19}}));
         }},
        {"Line", [](QPainter& p) {
             p.setPen(pen(Ink, 2));
             p.drawLine(QPointF(4, 20), QPointF(20, 4));
         }},
        {"Curve", [](QPainter& p) {
             p.setPen(pen(Ink, 2));
             p.setBrush(Qt::NoBrush);
             QPainterPath curve;
             curve.moveTo(3, 17);
             curve.cubicTo(8, 0, 14, 26, 21, 7);
             p.drawPath(curve);
         }},
        {"Free Hand", [](QPainter& p) {
             p.setPen(pen(Ink, 1.6));
             p.setBrush(Qt::NoBrush);
             QPainterPath scribble;
             scribble.moveTo(3, 15);
             scribble.cubicTo(5, 8, 8, 20, 11, 12);
             scribble.cubicTo(13, 6, 15, 18, 18, 11);
             p.drawPath(scribble);
             p.setPen(pen(Warm, 2.4));
             p.drawLine(QPointF(17, 12), QPointF(21.5, 4));
         }},
        {"addImage", [](QPainter& p) {
             p.setPen(pen(Ink));
             p.setBrush(Paper);
             p.drawRect(QRectF(3, 4, 18, 16));
             p.setBrush(QColor(0x5C, 0xA3, 0x5C));
             p.setPen(Qt::NoPen);
             p.drawPolygon(QPolygonF({{4, 19}, {10, 11}, {14, 16}, {16, 13}, {20, 19}}));
             p.setBrush(Warm);
             p.drawEllipse(QPointF(16, 8.5), 2, 2);
         }},
        {"addText", [](QPainter& p) {
             QFont font(QStringLiteral("DejaVu Serif"));
             // Font sizes are in grid units too: 20 becomes 40 pixels after scaling.
             font.setPixelSize(20);
             font.setBold(true);
             p.setFont(font);
             p.setPen(Ink);
             p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("A"));
         }},
        {"addCText", [](QPainter& p) {
             p.setPen(pen(Accent, 1.2));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
             QFont font(QStringLiteral("DejaVu Sans"));
             font.setPixelSize(10);
             font.setBold(true);
             p.setFont(font);
             p.setPen(Ink);
             p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("abc"));
         }},
        {"addBarcode", [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Ink);
             // Bar widths only; a gap of 0.9 follows each bar. The widths add up to 10.8 and the
             // ten gaps between them to 9, so the bars run from 3.5 to 23.3, inside the grid. The
             // loop's 11 must match the number of entries.
             const double bars[] = {1.2, 0.6, 0.6, 1.8, 0.6, 1.2, 0.6, 0.6, 1.8, 0.6, 1.2};
             double x = 3.5;
             for (int i = 0; i < 11; ++i) {
                 p.drawRect(QRectF(x, 4, bars[i], 16));
                 x += bars[i] + 0.9;
             }
         }},
        {"First", [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Ink);
             p.drawRect(QRectF(5, 5, 2.5, 14));
             p.drawPolygon(QPolygonF({{19, 5}, {19, 19}, {9, 12}}));
         }},
        {"Previous", [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Ink);
             p.drawPolygon(QPolygonF({{17, 5}, {17, 19}, {7, 12}}));
         }},
        {"Next", [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Ink);
             p.drawPolygon(QPolygonF({{7, 5}, {7, 19}, {17, 12}}));
         }},
        {"Last", [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Ink);
             p.drawPolygon(QPolygonF({{5, 5}, {5, 19}, {15, 12}}));
             p.drawRect(QRectF(16.5, 5, 2.5, 14));
         }},
        {"New Label", [](QPainter& p) {
             page(p, QRectF(4, 3, 13, 17));
             p.setPen(pen(Accent, 2.4));
             p.drawLine(QPointF(17, 13), QPointF(17, 22));
             p.drawLine(QPointF(12.5, 17.5), QPointF(21.5, 17.5));
         }},
        {"Copy Label", [](QPainter& p) {
             page(p, QRectF(3, 2.5, 12, 15));
             page(p, QRectF(9, 7, 12, 15));
             p.setPen(pen(Accent, 2));
             // Must come after both sheets, as the second one would paint over it.
             p.drawLine(QPointF(12, 15), QPointF(18, 15));
         }},
    };
    return table;
}

// Names of the desktop's icon theme for the commands it has icons for.
const QHash<QString, QString>& themeNames()
{
    // Each key here also has an entry in painters(), so a theme that lacks the icon still leaves a
    // picture to draw. Keys not listed, such as "Rectangle", are drawn whatever the theme.
    static const QHash<QString, QString> names = {
        {"New", "document-new"},         {"Open", "document-open"},   {"Save", "document-save"},
        {"Print", "document-print"},     {"Print Preview", "document-print-preview"},
        {"Cut", "edit-cut"},             {"Copy", "edit-copy"},       {"Paste", "edit-paste"},
        {"Undo", "edit-undo"},           {"Redo", "edit-redo"},       {"First", "go-first"},
        {"Previous", "go-previous"},     {"Next", "go-next"},         {"Last", "go-last"},
    };
    return names;
}

} // namespace

QIcon ToolbarIcon(const QString& key)
{
    const QString theme = themeNames().value(key);
    // Asked first because fromTheme gives a null icon for a name the theme lacks, and the drawn
    // picture would then never be tried.
    if (!theme.isEmpty() && QIcon::hasThemeIcon(theme))
        return QIcon::fromTheme(theme);

    const auto painter = painters().constFind(key);
    if (painter == painters().constEnd())
        return QIcon();
    QPixmap picture(Size, Size);
    // A new pixmap's pixels are undefined, so without this they would show around the drawing.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Size / 24.0, Size / 24.0);
    (*painter)(p);
    // Painting has to be finished before the pixmap is handed to the icon.
    p.end();
    return QIcon(picture);
}
