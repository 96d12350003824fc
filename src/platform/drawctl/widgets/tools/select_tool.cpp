/*
 * Runs selecting, moving and resizing as a small state machine held in m_drag. A press picks the
 * state from what lies under the mouse, mouse moves carry it on, and the release applies the final
 * position and returns to None. Moving and resizing work from the copies taken at the press, not
 * from the document's current objects, so the many steps of one drag don't add up. Their Modify
 * calls carry the drag's m_dragId, while a rubber band changes the selection only on release.
 */
#include "drawctl/widgets/tools/select_tool.h"

#include "drawctl/widgets/drawctl.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace drawctl::canvas {

namespace {

// Smallest side a resize leaves a box with, in mm.
constexpr double MinimumSide = 0.2;

// Asked once for the grabbed object and again for each object in the selection, so one resize can
// stretch some objects and scale others evenly.
bool KeepsProportions(const ObjectData& o)
{
    return o.protection.pinned || o.typeCode == ShapeCode::PlainText;
}

// The factors of a resize made uniform, for an object that keeps its
// proportions while others in the selection stretch.
QPointF Uniform(const QPointF& f, Handle h)
{
    // A corner takes the larger size of the two factors: (1.5, -0.8) becomes (1.5, -1.5). A side
    // handle takes the factor of the dragged axis, because the larger one would let the other axis
    // win whenever the dragged one shrinks below it.
    double s = std::max(std::abs(f.x()), std::abs(f.y()));
    if (h == Handle::Left || h == Handle::Right)
        s = std::abs(f.x());
    else if (h == Handle::Top || h == Handle::Bottom)
        s = std::abs(f.y());
    // The signs stay per axis, so an object mirrored by dragging past the opposite side stays
    // mirrored.
    return QPointF(std::copysign(s, f.x()), std::copysign(s, f.y()));
}

// Keeps a side from collapsing below MinimumSide (a side that was nothing,
// such as a horizontal line's height, stays nothing).
double Limited(double factor, double side)
{
    // The first test also keeps the division below away from a side of zero.
    if (std::abs(side) < 1e-9 || std::abs(factor * side) >= MinimumSide)
        return factor;
    // A 10 mm side with factor 0.01 would end at 0.1 mm, so the factor becomes 0.02 and the side
    // 0.2 mm; -0.01 becomes -0.02 in the same way.
    return std::copysign(MinimumSide / std::abs(side), factor);
}

Qt::CursorShape HandleCursor(Handle h, double rotation)
{
    // Turn the handle's direction by the object's rotation, in steps of 45°.
    const int steps = static_cast<int>(std::lround(rotation / 45.0));
    // This needs the Handle values to run round the box in order, 45° apart. The second modulo
    // brings negative sums back into range: handle value 0 at -90° is -2, which wraps to 6 of 8.
    const int turned = ((static_cast<int>(h) + steps) % HandleCount + HandleCount) % HandleCount;
    switch (static_cast<Handle>(turned)) {
    case Handle::TopLeft: case Handle::BottomRight: return Qt::SizeFDiagCursor;
    case Handle::TopRight: case Handle::BottomLeft: return Qt::SizeBDiagCursor;
    case Handle::Top: case Handle::Bottom: return Qt::SizeVerCursor;
    default: return Qt::SizeHorCursor;
    }
}

} // namespace

// Must run once the press has settled the selection, as it copies what is selected at that moment.
// The result of Find can be dereferenced because ChangeableSelection lists only ids that Find
// resolves. Locked objects are left out, so they stay put while the rest are dragged.
void SelectTool::TakeSnapshots(const Document& doc)
{
    m_snapshots.clear();
    for (ObjectId id : ChangeableSelection(doc))
        m_snapshots.append(*doc.Find(id));
    m_dragId = NewDragId();
}

// Handles are tried before objects, so a handle lying over another object still resizes. Shift
// skips the handles, which leaves shift-click free to toggle the object underneath.
bool SelectTool::MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton)
        return false;
    Document& doc = canvas.document();
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    const double tolerance = PickTolerance(canvas);
    m_pressPixels = event.position();
    m_press = m_current = mm;
    m_selectAloneOnClick = false;

    // A handle of a selected object the user may change, topmost first.
    if (!shift) {
        const QList<ObjectId>& selection = doc.Selection();
        for (qsizetype i = selection.size() - 1; i >= 0; --i) {
            const ObjectData* o = doc.Find(selection[i]);
            if (!o || o->protection.locked)
                continue;
            const Handle h = HandleAt(*o, mm, tolerance, PixelsToMm(canvas, EdgeHandlePixels));
            if (h != Handle::None) {
                m_drag = Drag::Resizing;
                m_grabbed = o->id;
                m_handle = h;
                // A press may land a little off the handle, and keeping the difference stops the
                // handle from jumping to the mouse. With the handle at (50, 30) and the press at
                // (50.4, 29.8) the offset is (-0.4, 0.2), so a mouse at (60.4, 29.8) means (60,
                // 30).
                m_gripOffset = ToPage(*o).map(HandlePoint(o->box.normalized(), h)) - mm;
                TakeSnapshots(doc);
                return true;
            }
        }
    }

    const ObjectId hit = ObjectAt(doc, mm, tolerance);
    if (hit == 0) {
        // With shift the band adds to what was selected, so the old selection is kept for
        // SelectBand. Without it the selection is dropped at the press, even if no band follows.
        m_bandStart = shift ? doc.Selection() : QList<ObjectId>();
        if (!shift)
            doc.SetSelection({});
        m_drag = Drag::Band;
        return true;
    }
    // Has to be read before ClickObject, which changes the selection.
    const bool wasSelected = doc.Selection().contains(hit);
    // False means shift took the object out, so there is nothing to drag and the coming release is
    // not handled either.
    if (!ClickObject(canvas, hit, shift)) {
        m_drag = Drag::None;
        return true;
    }
    // A plain click on one of several selected objects keeps them all for a
    // drag, and picks that one alone when the mouse comes up without moving.
    m_selectAloneOnClick = !shift && wasSelected && doc.Selection().size() > 1;
    m_grabbed = hit;
    m_drag = Drag::Pressed;
    TakeSnapshots(doc);
    return true;
}

bool SelectTool::MouseMove(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    m_current = mm;
    switch (m_drag) {
    case Drag::None:
        UpdateCursor(canvas, mm);
        return false;
    case Drag::Pressed: {
        // Measured in screen pixels, so the threshold feels the same at every zoom: 2 across and 2
        // down is 2.8 and still a click, 3 and 1 is 3.2 and starts a move.
        const QPointF d = event.position() - m_pressPixels;
        if (std::hypot(d.x(), d.y()) < DragPixels)
            return true;
        m_drag = Drag::Moving;
        Move(canvas, mm);
        return true;
    }
    case Drag::Moving:
        Move(canvas, mm);
        return true;
    case Drag::Resizing:
        Resize(canvas, mm, event.modifiers() & Qt::ShiftModifier);
        return true;
    case Drag::Band:
        canvas.viewport()->update();
        return true;
    }
    return false;
}

bool SelectTool::MouseRelease(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm)
{
    if (event.button() != Qt::LeftButton || m_drag == Drag::None)
        return false;
    m_current = mm;
    // The mouse can come up beyond the threshold without a move event having reported it; without
    // this check such a drag would count as a click.
    if (m_drag == Drag::Pressed) {
        const QPointF d = event.position() - m_pressPixels;
        if (std::hypot(d.x(), d.y()) >= DragPixels)
            m_drag = Drag::Moving;
    }
    switch (m_drag) {
    case Drag::Pressed:
        if (m_selectAloneOnClick)
            canvas.document().SetSelection({m_grabbed});
        break;
    case Drag::Moving:
        Move(canvas, mm);
        break;
    case Drag::Resizing:
        Resize(canvas, mm, event.modifiers() & Qt::ShiftModifier);
        break;
    case Drag::Band:
        SelectBand(canvas);
        break;
    case Drag::None:
        break;
    }
    m_drag = Drag::None;
    m_snapshots.clear();
    canvas.viewport()->update();
    return true;
}

void SelectTool::Move(DrawCtl& canvas, const QPointF& mm)
{
    // Happens when the selected objects are all locked; first() below needs at least one snapshot.
    if (m_snapshots.isEmpty())
        return;
    Document& doc = canvas.document();
    QPointF delta = mm - m_press;
    if (Snapping(doc)) {
        // The grabbed object's corner lands on the grid; the rest keep their
        // places relative to it.
        const ObjectData* reference = &m_snapshots.first();
        // A locked grabbed object has no snapshot, and then the first one serves as the reference.
        for (const ObjectData& s : m_snapshots)
            if (s.id == m_grabbed)
                reference = &s;
        const QPointF corner = PageBounds(*reference).topLeft();
        // The correction goes into the shared delta. A corner at (12, 7) dragged by (4, 1) reaches
        // (16, 8); if that snaps to (15, 10), every object moves by (3, 3).
        delta = Snapped(doc, corner + delta) - corner;
    }
    QList<ObjectId> ids;
    for (const ObjectData& s : m_snapshots)
        ids.append(s.id);
    doc.Modify(ids, QStringLiteral("Move"), [&](ObjectData& o) {
        for (const ObjectData& s : m_snapshots)
            if (s.id == o.id) {
                // Going back to the snapshot first makes delta the whole distance since the press:
                // mouse positions 5 mm and then 8 mm away leave the object 8 mm away, not 13.
                o = s;
                Translate(o, delta);
            }
    }, false, m_dragId);
}

void SelectTool::Resize(DrawCtl& canvas, const QPointF& mm, bool shift)
{
    Document& doc = canvas.document();
    const ObjectData* grabbed = nullptr;
    for (const ObjectData& s : m_snapshots)
        if (s.id == m_grabbed)
            grabbed = &s;
    if (!grabbed)
        return;
    const bool keep = shift || KeepsProportions(*grabbed);
    // The pointer is taken into the grabbed object's own frame, so a rotated object is resized
    // along its own sides. The factors found there then apply to every snapshot.
    const QPointF own = ToOwnFrame(*grabbed, Snapped(doc, mm + m_gripOffset));
    const QPointF factors = ScaleFactors(grabbed->box.normalized(), m_handle, own, keep);

    QList<ObjectId> ids;
    QList<ObjectData> resized;
    for (const ObjectData& s : m_snapshots) {
        const bool keepThis = keep || KeepsProportions(s);
        QPointF f = keepThis && !keep ? Uniform(factors, m_handle) : factors;
        const QRectF box = s.box.normalized();
        // Limiting works per side and can make even factors uneven, which is why Uniform runs
        // again below. At a corner, a 20 by 1 mm box with factor 0.1 gets 0.1 and 0.2, and ends
        // with 0.2 for both, 4 by 0.2 mm.
        f = QPointF(Limited(f.x(), box.width()), Limited(f.y(), box.height()));
        if (keepThis)
            f = Uniform(f, m_handle);
        ObjectData after = s;
        FitToBox(after, ScaledBox(box, m_handle, f, keepThis));
        KeepPlaceOnPage(s, after);
        ids.append(s.id);
        resized.append(after);
    }
    doc.Modify(ids, QStringLiteral("Resize"), [&](ObjectData& o) {
        for (const ObjectData& r : resized)
            if (r.id == o.id)
                o = r;
    }, false, m_dragId);
}

void SelectTool::SelectBand(DrawCtl& canvas)
{
    Document& doc = canvas.document();
    const QRectF band = QRectF(m_press, m_current).normalized();
    QList<ObjectId> ids = m_bandStart;
    // A press and release on one spot gives an empty band, which leaves just m_bandStart.
    // Otherwise an object counts only when its page bounds lie wholly inside, and one already in
    // the list is not added twice.
    if (band.width() > 0 || band.height() > 0) {
        for (const ObjectData& o : doc.Objects())
            if (band.contains(PageBounds(o)) && !ids.contains(o.id))
                ids.append(o.id);
    }
    doc.SetSelection(ids);
}

void SelectTool::UpdateCursor(DrawCtl& canvas, const QPointF& mm)
{
    const Document& doc = canvas.document();
    const double tolerance = PickTolerance(canvas);
    Qt::CursorShape shape = Qt::ArrowCursor;
    for (ObjectId id : doc.Selection()) {
        const ObjectData* o = doc.Find(id);
        if (!o || o->protection.locked)
            continue;
        const Handle h = HandleAt(*o, mm, tolerance, PixelsToMm(canvas, EdgeHandlePixels));
        if (h != Handle::None) {
            shape = HandleCursor(h, o->rotation);
            break;
        }
    }
    // HandleCursor never gives the arrow, so an arrow here means that no handle was found.
    if (shape == Qt::ArrowCursor) {
        const ObjectId hit = ObjectAt(doc, mm, tolerance);
        if (hit != 0 && !doc.Find(hit)->protection.locked)
            shape = Qt::SizeAllCursor;
    }
    canvas.viewport()->setCursor(shape);
}

void SelectTool::PaintOverlay(DrawCtl& canvas, QPainter& painter)
{
    if (m_drag != Drag::Band)
        return;
    // The band is kept in mm and drawn on a painter scaled to mm; SetMarkPen turns the one-pixel
    // line width into that unit.
    const QRectF band = QRectF(m_press, m_current).normalized();
    painter.save();
    SetMarkPen(painter, canvas, 1, Qt::DashLine);
    QColor fill = MarkColor();
    fill.setAlpha(40);
    painter.setBrush(fill);
    painter.drawRect(band);
    painter.restore();
}

} // namespace drawctl::canvas
