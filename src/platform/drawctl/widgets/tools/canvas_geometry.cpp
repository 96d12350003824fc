/*
 * Does the geometry behind picking, resizing and snapping objects on the page. An object's box is
 * kept unrotated in its own frame, and the rotation turns it about the box's centre, so page
 * points are first taken into that frame and then compared with upright shapes. For a resize,
 * ScaleFactors turns a handle and a point into factors, ScaledBox makes the new box from factors,
 * FitToBox moves the contents into a box, and KeepPlaceOnPage makes up for the shifted centre of
 * rotation. Snapping to the grid is separate and depends only on the document.
 */
#include "drawctl/widgets/tools/canvas_geometry.h"

#include "drawctl/document.h"
#include "drawctl/renderer.h"

#include <QPainterPathStroker>
#include <cmath>

namespace drawctl::canvas {

QTransform ToPage(const ObjectData& o)
{
    QTransform t;
    if (o.rotation != 0) {
        const QPointF c = o.box.center();
        // QTransform applies the last call first: the centre goes to the origin, the turn follows,
        // then the way back. About centre (10, 10), a rotation of 90 takes (20, 10) to (10, 20).
        t.translate(c.x(), c.y());
        t.rotate(o.rotation);
        t.translate(-c.x(), -c.y());
    }
    return t;
}

QPointF ToOwnFrame(const ObjectData& o, const QPointF& page)
{
    return o.rotation == 0 ? page : ToPage(o).inverted().map(page);
}

QPolygonF PageCorners(const ObjectData& o)
{
    // Normalized, so a box with negative width or height still gives its corners in order round
    // the shape.
    const QRectF box = o.box.normalized();
    return ToPage(o).map(QPolygonF({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}));
}

QRectF PageBounds(const ObjectData& o)
{
    return PageCorners(o).boundingRect();
}

bool Hits(const ObjectData& o, const QPointF& page, double tolerance)
{
    const QPointF own = ToOwnFrame(o, page);
    if (o.typeCode == ShapeCode::Group) {
        // Members live in the group's own frame, so the converted point serves as their page point
        // and nested rotations add up. An empty group is never hit.
        for (const ObjectData& member : o.children)
            if (Hits(member, own, tolerance))
                return true;
        return false;
    }
    // Text and pictures are hit anywhere in their box, widened by the tolerance.
    if (ShapeCode::IsText(o.typeCode) || o.typeCode == ShapeCode::Picture)
        return o.box.normalized().adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(own);
    const ShapeOutline outline = OutlineOf(o);
    // The inside counts only for a filled shape or an active lens; otherwise the line itself must
    // be hit.
    if ((o.fill.filled || o.lens.active) && !outline.area.isEmpty() && outline.area.contains(own))
        return true;
    QPainterPathStroker stroker;
    // The tolerance applies on both sides: a 0.5 line with tolerance 1 is tested as a band 2.5
    // wide.
    stroker.setWidth(std::max(0.0, o.line.width) + 2 * tolerance);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(outline.stroke).contains(own);
}

QPointF HandlePoint(const QRectF& box, Handle h)
{
    const QPointF c = box.center();
    switch (h) {
    case Handle::TopLeft: return box.topLeft();
    case Handle::Top: return QPointF(c.x(), box.top());
    case Handle::TopRight: return box.topRight();
    case Handle::Right: return QPointF(box.right(), c.y());
    case Handle::BottomRight: return box.bottomRight();
    case Handle::Bottom: return QPointF(c.x(), box.bottom());
    case Handle::BottomLeft: return box.bottomLeft();
    case Handle::Left: return QPointF(box.left(), c.y());
    case Handle::None: break;
    }
    return c;
}

Handle Opposite(Handle h)
{
    // Relies on the handle values running round the box, with facing handles four apart.
    return h == Handle::None ? h : static_cast<Handle>((static_cast<int>(h) + 4) % HandleCount);
}

bool IsCorner(Handle h)
{
    return h == Handle::TopLeft || h == Handle::TopRight || h == Handle::BottomRight || h == Handle::BottomLeft;
}

bool ShowsHandle(const QRectF& box, Handle h, double edgeHandleSpan)
{
    switch (h) {
    // Handles on the top and bottom need enough width, those at the sides enough height; corners
    // are shown at any size.
    case Handle::Top: case Handle::Bottom: return std::abs(box.width()) >= edgeHandleSpan;
    case Handle::Left: case Handle::Right: return std::abs(box.height()) >= edgeHandleSpan;
    default: return h != Handle::None;
    }
}

Handle HandleAt(const ObjectData& o, const QPointF& page, double tolerance, double edgeHandleSpan)
{
    const QPointF own = ToOwnFrame(o, page);
    const QRectF box = o.box.normalized();
    // Corners first: on a thin box they lie over the edge handles.
    for (Handle h : {Handle::TopLeft, Handle::TopRight, Handle::BottomRight, Handle::BottomLeft, Handle::Top,
                     Handle::Right, Handle::Bottom, Handle::Left}) {
        if (!ShowsHandle(box, h, edgeHandleSpan))
            continue;
        const QPointF d = HandlePoint(box, h) - own;
        if (std::abs(d.x()) <= tolerance && std::abs(d.y()) <= tolerance)
            return h;
    }
    return Handle::None;
}

QPointF ScaleFactors(const QRectF& box, Handle h, const QPointF& ownPoint, bool keepProportions)
{
    // The facing handle is the fixed point. On a 20 by 10 box at the origin, dragging Right to x =
    // 30 gives (1.5, 1), or (1.5, 1.5) with proportions kept. Dragging past the anchor gives a
    // negative factor, which mirrors.
    const QPointF anchor = HandlePoint(box, Opposite(h));
    const QPointF grip = HandlePoint(box, h);
    const bool movesX = h != Handle::Top && h != Handle::Bottom;
    const bool movesY = h != Handle::Left && h != Handle::Right;
    // A side without extent keeps factor 1 instead of dividing by zero.
    const bool hasWidth = std::abs(grip.x() - anchor.x()) > 1e-9;
    const bool hasHeight = std::abs(grip.y() - anchor.y()) > 1e-9;
    double sx = movesX && hasWidth ? (ownPoint.x() - anchor.x()) / (grip.x() - anchor.x()) : 1;
    double sy = movesY && hasHeight ? (ownPoint.y() - anchor.y()) / (grip.y() - anchor.y()) : 1;
    if (keepProportions) {
        double s = 1;
        if (!movesY || !hasHeight)
            s = std::abs(sx);
        else if (!movesX || !hasWidth)
            s = std::abs(sy);
        else
            s = std::max(std::abs(sx), std::abs(sy));
        // The shared size takes each axis's own sign, so a mirrored drag stays mirrored.
        sx = std::copysign(s, movesX ? sx : 1.0);
        sy = std::copysign(s, movesY ? sy : 1.0);
    }
    return QPointF(sx, sy);
}

QRectF ScaledBox(const QRectF& box, Handle h, const QPointF& factors, bool keepProportions)
{
    const QRectF b = box.normalized();
    const QPointF anchor = HandlePoint(b, Opposite(h));
    // An edge handle that keeps proportions grows the other way about the middle.
    const double originX = (keepProportions && (h == Handle::Top || h == Handle::Bottom)) ? b.center().x() : anchor.x();
    const double originY = (keepProportions && (h == Handle::Left || h == Handle::Right)) ? b.center().y() : anchor.y();
    auto mx = [&](double x) { return originX + (x - originX) * factors.x(); };
    auto my = [&](double y) { return originY + (y - originY) * factors.y(); };
    // Left as it comes: a negative factor gives a negative width or height, which FitToBox needs
    // to mirror the contents.
    return QRectF(QPointF(mx(b.left()), my(b.top())), QPointF(mx(b.right()), my(b.bottom())));
}

void FitToBox(ObjectData& o, const QRectF& newBox)
{
    // A copy of the old box, since everything below is measured against it.
    const QRectF from = o.box;
    const double sx = std::abs(from.width()) > 1e-12 ? newBox.width() / from.width() : 1;
    const double sy = std::abs(from.height()) > 1e-12 ? newBox.height() / from.height() : 1;
    auto map = [&](const QPointF& q) {
        return QPointF(newBox.left() + (q.x() - from.left()) * sx, newBox.top() + (q.y() - from.top()) * sy);
    };
    const QRectF to = newBox.normalized();
    // Points are stored relative to the box's top left corner, so they are made absolute, mapped,
    // and made relative to the new corner.
    for (QPointF& p : o.points)
        p = map(p + from.topLeft()) - to.topLeft();
    // Member boxes share the group's coordinates; mapping two corners carries a flip down to them
    // as well.
    for (ObjectData& member : o.children)
        FitToBox(member, QRectF(map(member.box.topLeft()), map(member.box.bottomRight())));
    // Only plain text grows with its box, by height alone and within the font size limits.
    if (o.typeCode == ShapeCode::PlainText && std::abs(from.height()) > 1e-12)
        o.font.size = std::clamp(o.font.size * std::abs(sy), 1.0, FontData::MaxSize);
    o.box = to;
}

void KeepPlaceOnPage(const ObjectData& before, ObjectData& after)
{
    if (after.rotation == 0)
        return;
    // Resizing moves the centre of rotation, which would make the fixed handle drift on the page.
    // If the centre goes from (10, 5) to (15, 5) at rotation 90, the shift is (-5, 0), its turned
    // form (0, -5), and the object moves by (-5, 5).
    const QPointF shift = before.box.center() - after.box.center();
    QTransform turn;
    turn.rotate(after.rotation);
    Translate(after, shift - turn.map(shift));
}

bool Snapping(const Document& doc)
{
    // Both spacings must be positive, as Snapped divides by them.
    return doc.View().snapToGrid && doc.Page().gridSpacingX > 0 && doc.Page().gridSpacingY > 0;
}

QPointF Snapped(const Document& doc, const QPointF& page)
{
    if (!Snapping(doc))
        return page;
    const double gx = doc.Page().gridSpacingX;
    const double gy = doc.Page().gridSpacingY;
    // Goes to the nearest grid point: with a spacing of 5, 12.4 becomes 10 and 12.6 becomes 15.
    return QPointF(std::round(page.x() / gx) * gx, std::round(page.y() / gy) * gy);
}

} // namespace drawctl::canvas
