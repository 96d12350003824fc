/*
 * Holds the picking, selection, keyboard and mark-painting steps that the mouse tools share. Edits
 * go through the document's SetSelection, Remove and Modify, and screen sizes pass through
 * PixelsToMm before they meet page coordinates. The only state kept here is the counter behind
 * NewDragId.
 */
#include "drawctl/widgets/tools/tool_support.h"

#include "drawctl/widgets/drawctl.h"
#include "drawctl/widgets/tools/canvas_geometry.h"

#include <QKeyEvent>
#include <QPainter>

namespace drawctl::canvas {

int NewDragId()
{
    // Far from small numbers anyone else might pick as a merge id.
    static int next = 0x4d430000;
    return ++next;
}

double PixelsToMm(const DrawCtl& canvas, double pixels)
{
    const double ppm = canvas.PixelsPerMm();
    // At 8 pixels per mm, 4 pixels are 0.5 mm. A scale of zero or less would break the division,
    // so the number is then passed through as it is.
    return ppm > 0 ? pixels / ppm : pixels;
}

double PickTolerance(const DrawCtl& canvas) { return PixelsToMm(canvas, PickPixels); }

ObjectId ObjectAt(const Document& doc, const QPointF& page, double tolerance)
{
    const QList<ObjectData>& objects = doc.Objects();
    // Later objects lie on top, so the search runs from the end and stops at the first hit.
    for (qsizetype i = objects.size() - 1; i >= 0; --i)
        if (Hits(objects[i], page, tolerance))
            return objects[i].id;
    return 0;
}

QList<ObjectId> ChangeableSelection(const Document& doc)
{
    QList<ObjectId> ids;
    for (ObjectId id : doc.Selection())
        if (const ObjectData* o = doc.Find(id); o && !o->protection.locked)
            ids.append(id);
    return ids;
}

bool ClickObject(DrawCtl& canvas, ObjectId id, bool shift)
{
    Document& doc = canvas.document();
    QList<ObjectId> selection = doc.Selection();
    const bool wasSelected = selection.contains(id);
    if (shift && wasSelected) {
        selection.removeAll(id);
        doc.SetSelection(selection);
        return false;
    }
    // A plain click on an object already selected falls through both branches, which keeps a
    // multiple selection together for a drag.
    if (shift)
        selection.append(id);
    else if (!wasSelected)
        selection = {id};
    doc.SetSelection(selection);
    // Comes after SetSelection, so the selection is already up to date when the object is
    // reported.
    canvas.ReportObjectSelected(id);
    return true;
}

// Returns true for each key it knows, even when there was nothing to change, and false for the
// rest.
bool SelectionKeysTool::KeyPress(DrawCtl& canvas, QKeyEvent& event)
{
    Document& doc = canvas.document();
    switch (event.key()) {
    case Qt::Key_Delete: {
        const QList<ObjectId> ids = ChangeableSelection(doc);
        if (!ids.isEmpty())
            doc.Remove(ids, QStringLiteral("Delete"));
        return true;
    }
    case Qt::Key_Escape:
        doc.SetSelection({});
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const QList<ObjectId> ids = ChangeableSelection(doc);
        if (ids.isEmpty())
            return true;
        const bool fine = event.modifiers() & Qt::ControlModifier;
        // Ctrl wins over snapping. The step is added to the position and not rounded to the grid:
        // with 5 mm spacing an object at 12 mm goes to 17 mm.
        const double stepX = fine ? 0.1 : Snapping(doc) ? doc.Page().gridSpacingX : 1.0;
        const double stepY = fine ? 0.1 : Snapping(doc) ? doc.Page().gridSpacingY : 1.0;
        QPointF step;
        switch (event.key()) {
        case Qt::Key_Left: step = QPointF(-stepX, 0); break;
        case Qt::Key_Right: step = QPointF(stepX, 0); break;
        case Qt::Key_Up: step = QPointF(0, -stepY); break;
        default: step = QPointF(0, stepY); break;
        }
        doc.Modify(ids, QStringLiteral("Move"), [&](ObjectData& o) { Translate(o, step); });
        return true;
    }
    default:
        return false;
    }
}

void SetMarkPen(QPainter& painter, const DrawCtl& canvas, double pixels, Qt::PenStyle style)
{
    QPen pen(MarkColor(), PixelsToMm(canvas, pixels), style);
    // The width is in mm, 0.125 for one pixel at 8 pixels per mm; a cosmetic pen would read that
    // number as pixels.
    pen.setCosmetic(false);
    painter.setPen(pen);
}

void PaintSquareMark(QPainter& painter, const DrawCtl& canvas, const QPointF& at, double pixels, const QColor& fill)
{
    // The pen and brush set here stay on the painter, so a caller that needs its own back must
    // save them.
    const double half = PixelsToMm(canvas, pixels / 2);
    SetMarkPen(painter, canvas, 1);
    painter.setBrush(fill);
    painter.drawRect(QRectF(at - QPointF(half, half), QSizeF(half * 2, half * 2)));
}

} // namespace drawctl::canvas
