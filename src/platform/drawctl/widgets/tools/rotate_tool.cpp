/*
 * Turns the selected objects together about one common centre. The press takes snapshots of the
 * objects that may change and fixes the centre; moves past the drag threshold, and the release,
 * call Turn with the mouse position. Turn measures the whole angle since the press and applies it
 * to the snapshots, so the result depends only on where the mouse is and not on its path. A press
 * and release without a drag just selects, or clears the selection on empty page.
 */
#include "drawctl/widgets/tools/rotate_tool.h"

#include "drawctl/widgets/drawctl.h"
#include "drawctl/widgets/tools/canvas_geometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace drawctl::canvas {

namespace {

// The angle in degrees from the x axis. With y growing downwards it increases clockwise, the same
// sense as an object's rotation.
double AngleOf(const QPointF& v) { return qRadiansToDegrees(std::atan2(v.y(), v.x())); }

// Joins the extents of the objects as they lie on the page. An empty list gives a null rectangle.
QRectF UnitedPageBounds(const QList<ObjectData>& objects)
{
    QRectF united;
    for (const ObjectData& o : objects)
        united = united.isNull() ? PageBounds(o) : united.united(PageBounds(o));
    return united;
}

QList<ObjectData> Selected(const Document& doc)
{
    QList<ObjectData> objects;
    for (ObjectId id : doc.Selection())
        if (const ObjectData* o = doc.Find(id))
            objects.append(*o);
    return objects;
}

} // namespace

bool RotateTool::MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton)
        return false;
    Document& doc = canvas.document();
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    const ObjectId hit = ObjectAt(doc, mm, PickTolerance(canvas));
    // A press on empty page still begins a possible turn, so the selection can be turned by
    // dragging from anywhere. Only on release is it known whether this was a click that clears the
    // selection.
    m_pressedOnNothing = hit == 0;
    if (hit != 0 && !ClickObject(canvas, hit, shift)) {
        m_pressed = false;
        return true;
    }
    m_pressed = true;
    m_turning = false;
    m_pressPixels = event.position();
    m_press = mm;
    m_angle = 0;
    m_snapshots.clear();
    for (ObjectId id : ChangeableSelection(doc))
        m_snapshots.append(*doc.Find(id));
    // The centre stays fixed for the whole drag. The joined bounds change as the objects turn, so
    // taking their centre anew would make the selection drift.
    m_centre = UnitedPageBounds(m_snapshots).center();
    m_dragId = NewDragId();
    return true;
}

bool RotateTool::MouseMove(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (!m_pressed) {
        canvas.viewport()->setCursor(Qt::CrossCursor);
        return false;
    }
    const QPointF d = event.position() - m_pressPixels;
    // The threshold only counts until the turn has begun; after that the mouse may come back to
    // its start and bring the angle back to zero.
    if (!m_turning && std::hypot(d.x(), d.y()) < DragPixels)
        return true;
    m_turning = true;
    Turn(canvas, mm, event.modifiers() & Qt::ShiftModifier);
    return true;
}

bool RotateTool::MouseRelease(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton || !m_pressed)
        return false;
    const QPointF d = event.position() - m_pressPixels;
    if (m_turning || std::hypot(d.x(), d.y()) >= DragPixels)
        Turn(canvas, mm, event.modifiers() & Qt::ShiftModifier);
    else if (m_pressedOnNothing)
        canvas.document().SetSelection({});
    m_pressed = m_turning = false;
    m_snapshots.clear();
    canvas.viewport()->update();
    return true;
}

void RotateTool::Turn(DrawCtl& canvas, const QPointF& mm, bool steps)
{
    if (m_snapshots.isEmpty())
        return;
    const QPointF from = m_press - m_centre;
    const QPointF to = mm - m_centre;
    // At the centre itself a direction has no meaning, so the last angle stays in force.
    if (std::hypot(from.x(), from.y()) < 1e-9 || std::hypot(to.x(), to.y()) < 1e-9)
        return;
    double angle = AngleOf(to) - AngleOf(from);
    // The steps apply to the turn and not to the final rotation: an object at 10° turned by one
    // step ends at 25°.
    if (steps)
        angle = std::round(angle / 15) * 15;
    // Brings the difference into the range -180 to 180. From 170° to -170° the difference is -340,
    // which becomes a turn of 20°.
    angle = std::remainder(angle, 360.0);
    m_angle = angle;
    QTransform turn;
    // QTransform applies the last call first: a point is moved so the centre lies at the origin,
    // turned, and moved back.
    turn.translate(m_centre.x(), m_centre.y());
    turn.rotate(angle);
    turn.translate(-m_centre.x(), -m_centre.y());
    QList<ObjectId> ids;
    for (const ObjectData& s : m_snapshots)
        ids.append(s.id);
    canvas.document().Modify(ids, QStringLiteral("Rotate"), [&](ObjectData& o) {
        for (const ObjectData& s : m_snapshots) {
            if (s.id != o.id)
                continue;
            o = s;
            // Only the box's centre travels round the common centre; the object's own turn goes
            // into `rotation`. With the common centre at (50, 50), a box centred on (70, 50) and
            // turned by 90° moves by (-20, 20).
            Translate(o, turn.map(s.box.center()) - s.box.center());
            double rotation = std::fmod(s.rotation + angle, 360.0);
            if (rotation < 0)
                rotation += 360;
            // Values a rounding error away from a full turn become exactly 0, so an object turned
            // back upright counts as unrotated.
            if (std::abs(rotation - 360) < 1e-9 || std::abs(rotation) < 1e-9)
                rotation = 0;
            o.rotation = rotation;
        }
    }, false, m_dragId);
}

void RotateTool::PaintOverlay(DrawCtl& canvas, QPainter& painter)
{
    const QList<ObjectData> selected = Selected(canvas.document());
    if (selected.isEmpty())
        return;
    const QRectF bounds = UnitedPageBounds(selected);
    // While turning, the mark stays on the fixed centre, though the bounds drawn around it follow
    // the objects.
    const QPointF centre = m_turning ? m_centre : bounds.center();
    painter.save();
    SetMarkPen(painter, canvas, 1.5);
    painter.setBrush(Qt::NoBrush);
    // The centre of the turn, and round marks at the corners saying "turn here".
    const double arm = PixelsToMm(canvas, 6);
    painter.drawEllipse(centre, arm / 2, arm / 2);
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
    const double r = PixelsToMm(canvas, 4);
    painter.setBrush(Qt::white);
    for (const QPointF& c : {bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(), bounds.bottomRight()})
        painter.drawEllipse(c, r, r);
    if (m_turning) {
        const QPointF at = canvas.ToViewport(bounds.topRight()) + QPointF(8, -8);
        // The label is placed in viewport pixels, so the page transform is dropped and the text
        // keeps its size at any zoom.
        painter.resetTransform();
        QFont font = painter.font();
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(MarkColor());
        painter.drawText(at, QStringLiteral("%1°").arg(m_angle, 0, 'f', 1));
    }
    painter.restore();
}

} // namespace drawctl::canvas
