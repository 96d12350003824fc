/*
 * Tests type codes against the known lists and does the box and point arithmetic for drawing
 * objects, all in free functions that keep no state. The geometry rests on one convention: boxes
 * are in the drawing's frame, while points are offsets from their own box's top-left corner.
 * PathPoints therefore adds that corner, and SetPathPoints works out a new box and takes its
 * corner off again.
 */
#include "drawctl/object_data.h"

#include <algorithm>

namespace drawctl {

namespace ShapeCode {

bool IsKnown(qint32 code)
{
    // The codes have gaps, such as 13 to 18, so they are listed one by one; a range test would let
    // unknown codes in.
    switch (code) {
    case Freeform: case Rectangle: case RoundRectangle: case Ellipse: case Diamond:
    case IsoscelesTriangle: case RightTriangle: case Parallelogram: case Trapezoid:
    case Hexagon: case Octagon: case PlusSign: case Star: case Arc: case Line:
    case Pentagon: case LeftArrow: case PlainText: case TextBox: case Link:
    case DimensionBar: case Picture: case Group:
        return true;
    default:
        return false;
    }
}

bool IsPointShape(qint32 code)
{
    return code == Freeform || code == Line || code == Link || code == DimensionBar;
}

bool IsText(qint32 code)
{
    return code == PlainText || code == TextBox;
}

} // namespace ShapeCode

namespace LensType {
bool IsKnown(qint32 code)
{
    switch (code) {
    case BrightenDarken: case AddColor: case LimitColor: case CustomPalette:
    case HeatmapPalette: case Invert: case TintedGrayscale: case Transparency:
        return true;
    default:
        return false;
    }
}
} // namespace LensType

QRectF UnitedBox(const QList<ObjectData>& objects)
{
    QRectF united;
    bool first = true;
    for (const ObjectData& o : objects) {
        // A line's box may be zero in one direction; keep it in the union.
        const QRectF box = o.box.normalized();
        // The first box is taken as it is. Starting from the empty rectangle would pull the origin
        // into the union.
        if (first) {
            united = box;
            first = false;
        } else {
            const double left = std::min(united.left(), box.left());
            const double top = std::min(united.top(), box.top());
            const double right = std::max(united.right(), box.right());
            const double bottom = std::max(united.bottom(), box.bottom());
            united = QRectF(QPointF(left, top), QPointF(right, bottom));
        }
    }
    return united;
}

void Translate(ObjectData& object, const QPointF& offset)
{
    object.box.translate(offset);
    // Members' boxes share the group's frame, so they take the same offset. Points follow their
    // box without a change.
    for (ObjectData& child : object.children)
        Translate(child, offset);
}

QList<QPointF> PathPoints(const ObjectData& object)
{
    QList<QPointF> points;
    points.reserve(object.points.size());
    for (const QPointF& p : object.points)
        points.append(p + object.box.topLeft());
    return points;
}

void SetPathPoints(ObjectData& object, const QList<QPointF>& points)
{
    // With no points there are no bounds, so the object keeps its old box and points.
    if (points.isEmpty())
        return;
    double left = points[0].x(), top = points[0].y(), right = left, bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, p.x());
        bottom = std::max(bottom, p.y());
    }
    // The box must be set before the points, which are measured from its corner. Points (10,20)
    // and (30,5) give a box at (10,5), 20 wide and 15 high, and are kept as (0,15) and (20,0).
    object.box = QRectF(QPointF(left, top), QPointF(right, bottom));
    object.points.clear();
    for (const QPointF& p : points)
        object.points.append(p - object.box.topLeft());
}

} // namespace drawctl
