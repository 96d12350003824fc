/*
 * Turns mouse gestures into new objects on the active page, in page millimetres. A press starts
 * collecting points, moves update them and ask the viewport to repaint, and the overlay paints the
 * unfinished object from that same state. Finishing the gesture clears the tool's state, drops
 * results that are too small, adds the object through the page's object list and hands it to
 * SelectNew. Until then the document holds nothing of the sketch, so Escape only has to reset the
 * tool. The shape and path tools snap their points to the grid, while free hand takes the raw
 * mouse path and thins it at the end.
 */
#include "drawctl/widgets/tools/draw_tools.h"

#include "drawctl/renderer.h"
#include "drawctl/widgets/drawctl.h"
#include "drawctl/widgets/tools/canvas_geometry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace drawctl::canvas {

namespace {

double Distance(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// The new object becomes the selection, as the user expects to go on with it.
void SelectNew(DrawCtl& canvas, const DrawObject& added)
{
    canvas.document().SetSelection({added.ObjectId()});
}

// Strokes the outline that OutlineOf gives for an unfinished object. The sketch is a plain
// ObjectData that is never added to the document, so it can be rebuilt on each paint.
void PaintSketch(DrawCtl& canvas, QPainter& painter, const ObjectData& sketch)
{
    painter.save();
    SetMarkPen(painter, canvas, 1);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(OutlineOf(sketch).stroke);
    painter.restore();
}

} // namespace

// ---- ShapeDrawTool ------------------------------------------------------------

QPointF ShapeDrawTool::EndPoint(const DrawCtl& canvas, const QPointF& mm, bool shift) const
{
    const Document& doc = canvas.document();
    if (!shift)
        return Snapped(doc, mm);
    // With shift on a line, the raw mouse point is used instead of the snapped one, because moving
    // the end to the grid would spoil the exact angle.
    const QPointF d = mm - m_start;
    if (ShapeCode::IsPointShape(m_shapeType)) {
        // Steps of 45°.
        const double length = std::hypot(d.x(), d.y());
        // Rounds the direction to the nearest eighth of a turn and keeps the length. A drag of
        // (10, 3) has an angle of about 16.7° and a length of about 10.44, so the end lies at
        // (10.44, 0) from the start.
        const double angle = std::round(std::atan2(d.y(), d.x()) / (M_PI / 4)) * (M_PI / 4);
        return m_start + QPointF(std::cos(angle), std::sin(angle)) * length;
    }
    const QPointF snapped = Snapped(doc, mm) - m_start;
    // The longer snapped side sets both sides: (30, -12) becomes (30, -30). The signs come from
    // the unsnapped drag, since a side that snaps to 0 has lost its direction.
    const double side = std::max(std::abs(snapped.x()), std::abs(snapped.y()));
    return m_start + QPointF(std::copysign(side, d.x()), std::copysign(side, d.y()));
}

ObjectData ShapeDrawTool::Sketch() const
{
    ObjectData o;
    o.typeCode = m_shapeType;
    if (ShapeCode::IsPointShape(m_shapeType)) {
        o.box = QRectF();
        o.points = {m_start, m_end};
    } else {
        // Dragging up or to the left gives a negative width or height, so the box is normalized
        // here, and again on release.
        o.box = QRectF(m_start, m_end).normalized();
    }
    return o;
}

bool ShapeDrawTool::MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton)
        return false;
    m_dragging = true;
    // Both ends start at the same snapped point, so a repaint before the first move finds a sketch
    // of no size and not the end of an earlier drag.
    m_start = m_end = Snapped(canvas.document(), mm);
    return true;
}

bool ShapeDrawTool::MouseMove(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    canvas.viewport()->setCursor(Qt::CrossCursor);
    if (!m_dragging)
        return false;
    m_end = EndPoint(canvas, mm, event.modifiers() & Qt::ShiftModifier);
    canvas.viewport()->update();
    return true;
}

bool ShapeDrawTool::MouseRelease(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton || !m_dragging)
        return false;
    m_dragging = false;
    // The end is worked out again from the release point, as the last move may have been reported
    // somewhere else.
    m_end = EndPoint(canvas, mm, event.modifiers() & Qt::ShiftModifier);
    canvas.viewport()->update();
    Objects objects = canvas.ActivePage().Objects();
    if (ShapeCode::IsPointShape(m_shapeType)) {
        // A click without a drag draws nothing.
        if (Distance(m_start, m_end) * canvas.PixelsPerMm() < DragPixels)
            return true;
        SelectNew(canvas, objects.AddPath(m_shapeType, {m_start, m_end}));
        return true;
    }
    // Both sides must be above zero, but only the longer one has to reach DragPixels, so a long,
    // thin box is accepted. A drag whose two ends snap to the same grid line has no width or
    // height and adds nothing.
    const QRectF box = QRectF(m_start, m_end).normalized();
    if (box.width() <= 0 || box.height() <= 0
        || std::max(box.width(), box.height()) * canvas.PixelsPerMm() < DragPixels)
        return true;
    SelectNew(canvas, objects.AddShape(m_shapeType, box.left(), box.top(), box.width(), box.height()));
    return true;
}

bool ShapeDrawTool::KeyPress(DrawCtl& canvas, QKeyEvent& event)
{
    if (event.key() != Qt::Key_Escape || !m_dragging)
        return false;
    m_dragging = false;
    canvas.viewport()->update();
    return true;
}

void ShapeDrawTool::PaintOverlay(DrawCtl& canvas, QPainter& painter)
{
    if (m_dragging)
        PaintSketch(canvas, painter, Sketch());
}

// ---- PathDrawTool -------------------------------------------------------------

bool PathDrawTool::MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton)
        return false;
    const QPointF p = Snapped(canvas.document(), mm);
    // Sets the loose end of the sketch too, so that a repaint before the next move doesn't draw a
    // line to an old mouse position.
    m_mouse = p;
    const double tolerance = PickTolerance(canvas);
    // A click on the first point closes the path and ends it.
    if (m_points.size() >= 3 && Distance(p, m_points.first()) <= tolerance) {
        // EndPolygon reads this flag and resets it. The closing click itself isn't appended,
        // otherwise the first point would be in the list twice.
        m_closing = true;
        EndPolygon(canvas);
        return true;
    }
    // A click almost on the last point is used up without adding one, which avoids segments of
    // nearly no length. The limit is a quarter of the pick tolerance, so points can still be set
    // fairly close together.
    if (!m_points.isEmpty() && Distance(p, m_points.last()) <= tolerance / 4)
        return true;
    m_points.append(p);
    canvas.viewport()->update();
    return true;
}

bool PathDrawTool::MouseMove(DrawCtl& canvas, QMouseEvent&, const QPointF& mm)
{
    canvas.viewport()->setCursor(Qt::CrossCursor);
    m_mouse = Snapped(canvas.document(), mm);
    if (!m_points.isEmpty())
        canvas.viewport()->update();
    return !m_points.isEmpty();
}

bool PathDrawTool::DoubleClick(DrawCtl& canvas, QMouseEvent& event, const QPointF&)
{
    if (event.button() != Qt::LeftButton)
        return false;
    EndPolygon(canvas);
    return true;
}

bool PathDrawTool::KeyPress(DrawCtl& canvas, QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EndPolygon(canvas);
        return true;
    case Qt::Key_Escape:
        m_points.clear();
        canvas.viewport()->update();
        return true;
    default:
        return false;
    }
}

void PathDrawTool::EndPolygon(DrawCtl& canvas)
{
    // Points and flag are taken out and reset before the object is added, so the tool is already
    // empty when the program hears of the new object. A second call finds no points and returns
    // early.
    const QList<QPointF> points = std::exchange(m_points, {});
    const bool closing = std::exchange(m_closing, false);
    canvas.viewport()->update();
    if (points.size() < 2)
        return;
    const bool polygon = m_polyKind == PolyKind::Polygon;
    // A polygon closes by itself from three points on; a curve closes only after a click on its
    // first point. Two points give an open path for either kind.
    const bool closed = points.size() >= 3 && (polygon || closing);
    SelectNew(canvas, canvas.ActivePage().Objects().AddPath(ShapeCode::Freeform, points, m_polyKind, closed));
}

void PathDrawTool::PaintOverlay(DrawCtl& canvas, QPainter& painter)
{
    if (m_points.isEmpty())
        return;
    ObjectData sketch;
    sketch.typeCode = ShapeCode::Freeform;
    sketch.polyKind = m_polyKind;
    sketch.box = QRectF();
    sketch.points = m_points;
    // The mouse position is added to the copy only, so the sketch shows the segment the next click
    // would make while m_points keeps just the clicked points.
    sketch.points.append(m_mouse);
    PaintSketch(canvas, painter, sketch);
    painter.save();
    // The first point gets a larger mark in the mark colour, since clicking it closes the path.
    for (qsizetype i = 0; i < m_points.size(); ++i)
        PaintSquareMark(painter, canvas, m_points[i], i == 0 ? 7 : 5, i == 0 ? MarkColor() : QColor(Qt::white));
    painter.restore();
}

// ---- FreeHandTool -------------------------------------------------------------

bool FreeHandTool::MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton)
        return false;
    m_drawing = true;
    m_points = {mm};
    return true;
}

bool FreeHandTool::MouseMove(DrawCtl& canvas, QMouseEvent&, const QPointF& mm)
{
    canvas.viewport()->setCursor(Qt::CrossCursor);
    if (!m_drawing)
        return false;
    // Moves shorter than two screen pixels are skipped. The limit is converted to millimetres, so
    // strokes drawn at a higher zoom keep finer detail.
    if (Distance(mm, m_points.last()) >= PixelsToMm(canvas, 2)) {
        m_points.append(mm);
        canvas.viewport()->update();
    }
    return true;
}

bool FreeHandTool::MouseRelease(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton || !m_drawing)
        return false;
    m_drawing = false;
    if (Distance(mm, m_points.last()) > 0)
        m_points.append(mm);
    QList<QPointF> points = Thinned(std::exchange(m_points, {}), PixelsToMm(canvas, 1));
    canvas.viewport()->update();
    // The size is judged by the extent and not by the distance between the ends, because a loop
    // that ends where it began would otherwise count as a mere click.
    const QRectF extent = QPolygonF(points).boundingRect();
    if (points.size() < 2 || std::max(extent.width(), extent.height()) < PixelsToMm(canvas, DragPixels))
        return true;
    // Ending where it began closes the shape.
    bool closed = false;
    // At least four points are needed because the last one is dropped as a near copy of the first,
    // which leaves three for a closed shape.
    if (points.size() >= 4 && Distance(points.first(), points.last()) <= PixelsToMm(canvas, 8)) {
        points.removeLast();
        closed = true;
    }
    SelectNew(canvas, canvas.ActivePage().Objects().AddPath(ShapeCode::Freeform, points,
                                                             PolyKind::FreeHand, closed));
    return true;
}

bool FreeHandTool::KeyPress(DrawCtl& canvas, QKeyEvent& event)
{
    if (event.key() != Qt::Key_Escape || !m_drawing)
        return false;
    m_drawing = false;
    m_points.clear();
    canvas.viewport()->update();
    return true;
}

void FreeHandTool::PaintOverlay(DrawCtl& canvas, QPainter& painter)
{
    if (!m_drawing || m_points.size() < 2)
        return;
    painter.save();
    SetMarkPen(painter, canvas, 1);
    painter.drawPolyline(QPolygonF(m_points));
    painter.restore();
}

QList<QPointF> Thinned(const QList<QPointF>& points, double tolerance)
{
    if (points.size() < 3)
        return points;
    // Marks the points to keep and works through open spans from a list instead of recursing, so a
    // long stroke can't exhaust the call stack. The order of the spans doesn't matter, as the
    // result is gathered by index at the end.
    QList<bool> keep(points.size(), false);
    keep.first() = keep.last() = true;
    QList<QPair<qsizetype, qsizetype>> spans = {{0, points.size() - 1}};
    while (!spans.isEmpty()) {
        const auto [from, to] = spans.takeLast();
        const QPointF a = points[from], b = points[to];
        const QPointF ab = b - a;
        const double length = std::hypot(ab.x(), ab.y());
        double farthest = -1;
        qsizetype at = -1;
        for (qsizetype i = from + 1; i < to; ++i) {
            const QPointF ap = points[i] - a;
            // The cross product divided by the length is the distance from the line: for a (0, 0),
            // b (10, 0) and a point (5, 2) it is 20 / 10 = 2. When both ends coincide, as in a
            // closed stroke, there is no line and the distance to that single point is used.
            const double d = length > 0 ? std::abs(ab.x() * ap.y() - ab.y() * ap.x()) / length : std::hypot(ap.x(), ap.y());
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        // Neighbouring points have nothing between them, so `at` stays -1 and the span ends there.
        // Otherwise the farthest point is kept and becomes an end of both halves, each shorter
        // than the span it came from, so the loop terminates.
        if (at >= 0 && farthest > tolerance) {
            keep[at] = true;
            spans.append({from, at});
            spans.append({at, to});
        }
    }
    QList<QPointF> kept;
    for (qsizetype i = 0; i < points.size(); ++i)
        if (keep[i])
            kept.append(points[i]);
    return kept;
}

} // namespace drawctl::canvas
