/*
 * Edits the points of selected paths by moving, removing or inserting one at a time. Mouse
 * positions arrive in page millimetres and are taken into the object's own frame, where its points
 * are compared and changed. Each edit builds a full copy of the object with the new point list,
 * corrects it with KeepPlaceOnPage because the box and its centre may have changed, and writes it
 * back through Document::Modify. A drag works from the snapshot taken at the press, and m_active
 * remembers the picked point for the highlight and the Delete key.
 */
#include "drawctl/widgets/tools/point_tool.h"

#include "drawctl/widgets/drawctl.h"
#include "drawctl/widgets/tools/canvas_geometry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace drawctl::canvas {

namespace {

double Distance(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// Projects p onto the line and clamps the result to the segment: with a (0, 0), b (10, 0) and p
// (14, 3), t is 1.4, becomes 1 and gives b. A segment without length returns a, which avoids
// dividing by zero.
QPointF NearestOnSegment(const QPointF& a, const QPointF& b, const QPointF& p)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    if (lengthSquared <= 0)
        return a;
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0);
    return a + ab * t;
}

// The smallest count a path may have; RemovePoint refuses to go below it.
qsizetype FewestPoints(const ObjectData& o) { return o.closed ? 3 : 2; }

// The segments of a path as the renderer draws them: straight between the
// points, or the smooth curve through them, sampled finely enough to pick.
QList<QPointF> SegmentSamples(const QList<QPointF>& pts, bool closed, bool curve, qsizetype segment)
{
    const qsizetype n = pts.size();
    // Neighbours past the ends wrap round on a closed path: with four points, index -1 becomes 3.
    // The extra `+ n` is needed because % keeps the minus sign. On an open path the end point
    // stands in for its missing neighbour.
    auto at = [&](qsizetype i) { return closed ? pts[(i % n + n) % n] : pts[std::clamp<qsizetype>(i, 0, n - 1)]; };
    const QPointF p1 = at(segment), p2 = at(segment + 1);
    if (!curve || n < 3)
        return {p1, p2};
    // The control points of a cubic Bézier piece lie a sixth of the way along the chord between
    // each end's two neighbours, so adjoining pieces share a tangent and the curve runs smoothly
    // through its points.
    const QPointF c1 = p1 + (p2 - at(segment - 1)) / 6;
    const QPointF c2 = p2 - (at(segment + 2) - p1) / 6;
    QList<QPointF> samples;
    constexpr int Steps = 24;
    for (int k = 0; k <= Steps; ++k) {
        const double t = k / double(Steps), u = 1 - t;
        samples.append(p1 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p2 * (t * t * t));
    }
    return samples;
}

} // namespace

// PointAt, RemovePoint, InsertPoint and the overlay all ask this, so locked objects neither show
// point handles nor have points changed by these methods.
bool HasEditablePoints(const ObjectData& o)
{
    return ShapeCode::IsPointShape(o.typeCode) && !o.protection.locked && o.points.size() >= 2;
}

PointTool::PointRef PointTool::PointAt(const DrawCtl& canvas, const QPointF& mm) const
{
    const Document& doc = canvas.document();
    const double tolerance = PickTolerance(canvas);
    const QList<ObjectId>& selection = doc.Selection();
    // Searches the selection and the points from last to first, the reverse of the order in which
    // PaintOverlay draws the marks, so that where marks overlap the one on top is picked.
    for (qsizetype s = selection.size() - 1; s >= 0; --s) {
        const ObjectData* o = doc.Find(selection[s]);
        if (!o || !HasEditablePoints(*o))
            continue;
        // Turning an object doesn't change lengths, so the tolerance in page millimetres also
        // holds in the own frame.
        const QPointF own = ToOwnFrame(*o, mm);
        const QList<QPointF> pts = PathPoints(*o);
        for (qsizetype i = pts.size() - 1; i >= 0; --i)
            if (Distance(pts[i], own) <= tolerance)
                return {o->id, i};
    }
    return {};
}

bool PointTool::MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton)
        return false;
    Document& doc = canvas.document();
    const PointRef point = PointAt(canvas, mm);
    if (!point.IsNothing()) {
        if (event.modifiers() & Qt::ControlModifier) {
            RemovePoint(canvas, point);
            return true;
        }
        m_active = point;
        m_snapshot = *doc.Find(point.id);
        // Keeps the gap between mouse and point so that the point doesn't jump to the mouse. With
        // the point at (20, 20) and a press at (21, 19) the offset is (-1, 1), and moving to (31,
        // 29) aims at (30, 30) before snapping.
        m_gripOffset = ToPage(m_snapshot).map(PathPoints(m_snapshot)[point.index]) - mm;
        m_dragging = true;
        m_dragId = NewDragId();
        canvas.viewport()->update();
        return true;
    }
    m_active = {};
    const ObjectId hit = ObjectAt(doc, mm, PickTolerance(canvas));
    if (hit == 0)
        doc.SetSelection({});
    else
        ClickObject(canvas, hit, event.modifiers() & Qt::ShiftModifier);
    canvas.viewport()->update();
    return true;
}

bool PointTool::MouseMove(DrawCtl& canvas, QMouseEvent&, const QPointF& mm)
{
    if (!m_dragging) {
        canvas.viewport()->setCursor(PointAt(canvas, mm).IsNothing() ? Qt::ArrowCursor : Qt::CrossCursor);
        return false;
    }
    MovePoint(canvas, mm);
    return true;
}

bool PointTool::MouseRelease(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton || !m_dragging)
        return false;
    MovePoint(canvas, mm);
    m_dragging = false;
    return true;
}

bool PointTool::DoubleClick(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton)
        return false;
    // Ends any drag first, because a later move would write the old snapshot over the point added
    // or removed here.
    m_dragging = false;
    const PointRef point = PointAt(canvas, mm);
    if (!point.IsNothing()) {
        RemovePoint(canvas, point);
        return true;
    }
    return InsertPoint(canvas, mm);
}

bool PointTool::KeyPress(DrawCtl& canvas, QKeyEvent& event)
{
    // The picked object may have gone since, hence the lookup. With a picked point the key is used
    // up even if too few points are left to remove one, so it doesn't reach SelectionKeysTool.
    if (event.key() == Qt::Key_Delete && !m_active.IsNothing() && canvas.document().Find(m_active.id)) {
        RemovePoint(canvas, m_active);
        return true;
    }
    return SelectionKeysTool::KeyPress(canvas, event);
}

void PointTool::MovePoint(DrawCtl& canvas, const QPointF& mm)
{
    Document& doc = canvas.document();
    // Starts from the snapshot on each move and not from the last result, so rounding and box
    // corrections don't add up during a drag.
    QList<QPointF> pts = PathPoints(m_snapshot);
    if (m_active.index >= pts.size())
        return;
    // Snapping is done on the page, where the grid lies; only then is the target taken into the
    // own frame of the snapshot.
    pts[m_active.index] = ToOwnFrame(m_snapshot, Snapped(doc, mm + m_gripOffset));
    ObjectData after = m_snapshot;
    SetPathPoints(after, pts);
    KeepPlaceOnPage(m_snapshot, after);
    doc.Modify({after.id}, QStringLiteral("Edit points"), [&](ObjectData& o) { o = after; }, false, m_dragId);
}

void PointTool::RemovePoint(DrawCtl& canvas, const PointRef& ref)
{
    Document& doc = canvas.document();
    const ObjectData* o = doc.Find(ref.id);
    if (!o || !HasEditablePoints(*o) || o->points.size() <= FewestPoints(*o) || ref.index >= o->points.size())
        return;
    const ObjectData before = *o;
    QList<QPointF> pts = PathPoints(before);
    pts.removeAt(ref.index);
    ObjectData after = before;
    SetPathPoints(after, pts);
    KeepPlaceOnPage(before, after);
    doc.Modify({after.id}, QStringLiteral("Delete point"), [&](ObjectData& target) { target = after; });
    // Called from KeyPress, `ref` is m_active itself, so it may only be cleared after its last
    // use. Clearing is needed because the index would now point at a different point.
    m_active = {};
    canvas.viewport()->update();
}

bool PointTool::InsertPoint(DrawCtl& canvas, const QPointF& mm)
{
    Document& doc = canvas.document();
    const double tolerance = PickTolerance(canvas) + 1e-9;
    for (ObjectId id : doc.Selection()) {
        const ObjectData* o = doc.Find(id);
        if (!o || !HasEditablePoints(*o))
            continue;
        const QPointF own = ToOwnFrame(*o, mm);
        const QList<QPointF> pts = PathPoints(*o);
        const bool curve = o->typeCode == ShapeCode::Freeform && o->polyKind == PolyKind::Curve;
        // A closed path has one more segment, from the last point back to the first. With four
        // points that is segment 3, and its new point goes in at index 4, the end of the list.
        const qsizetype segments = o->closed ? pts.size() : pts.size() - 1;
        // `best` shrinks with each closer hit, so the nearest segment of this object wins. The
        // first selected object with a segment in reach takes the point, even if a later one lies
        // closer.
        double best = tolerance;
        qsizetype bestSegment = -1;
        QPointF bestPoint;
        for (qsizetype s = 0; s < segments; ++s) {
            const QList<QPointF> samples = SegmentSamples(pts, o->closed, curve, s);
            for (qsizetype k = 0; k + 1 < samples.size(); ++k) {
                const QPointF near = NearestOnSegment(samples[k], samples[k + 1], own);
                if (const double d = Distance(near, own); d <= best) {
                    best = d;
                    bestSegment = s;
                    bestPoint = near;
                }
            }
        }
        if (bestSegment < 0)
            continue;
        QList<QPointF> inserted = pts;
        inserted.insert(bestSegment + 1, bestPoint);
        // A copy is taken because `o` points into the document, which Modify is about to change.
        const ObjectData before = *o;
        ObjectData after = before;
        SetPathPoints(after, inserted);
        KeepPlaceOnPage(before, after);
        doc.Modify({after.id}, QStringLiteral("Add point"), [&](ObjectData& target) { target = after; });
        m_active = {after.id, bestSegment + 1};
        canvas.viewport()->update();
        return true;
    }
    return false;
}

void PointTool::PaintOverlay(DrawCtl& canvas, QPainter& painter)
{
    const Document& doc = canvas.document();
    painter.save();
    for (ObjectId id : doc.Selection()) {
        const ObjectData* o = doc.Find(id);
        if (!o || !HasEditablePoints(*o))
            continue;
        const QTransform toPage = ToPage(*o);
        const QList<QPointF> pts = PathPoints(*o);
        for (qsizetype i = 0; i < pts.size(); ++i) {
            const bool active = m_active.id == id && m_active.index == i;
            PaintSquareMark(painter, canvas, toPage.map(pts[i]), active ? 8 : 6, active ? MarkColor() : QColor(Qt::white));
        }
    }
    painter.restore();
}

} // namespace drawctl::canvas
