/*
 * Works in two passes: the first turns each selected object's box into outline and handle shapes
 * in viewport pixels, the second draws the collected lists with one pen and brush per kind. The
 * document is only read, and the painter gets its state back at the end.
 */
#include "drawctl/widgets/tools/selection_marks.h"

#include "drawctl/widgets/drawctl.h"
#include "drawctl/widgets/tools/canvas_geometry.h"
#include "drawctl/widgets/tools/tool_support.h"

#include <QPainter>
#include <cmath>

namespace drawctl::canvas {

namespace {

// Counts the outline, so the rectangles below are one pixel smaller.
constexpr double HandlePixels = 7;

// The middle of the pixel a point falls in, so one-pixel lines are sharp.
QPointF OnPixel(const QPointF& p) { return QPointF(std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5); }

} // namespace

void PaintSelectionMarks(const DrawCtl& canvas, QPainter& painter)
{
    const Document& doc = canvas.document();
    if (doc.Selection().isEmpty())
        return;
    QList<QPolygonF> outlines;
    QList<QRectF> handles;
    QList<QRectF> lockedHandles;
    for (ObjectId id : doc.Selection()) {
        const ObjectData* o = doc.Find(id);
        if (!o)
            continue;
        // Corners are mapped one at a time, so the outline turns with a rotated object.
        const QTransform toPage = ToPage(*o);
        const QRectF box = o->box.normalized();
        QPolygonF outline;
        for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()})
            outline << OnPixel(canvas.ToViewport(toPage.map(corner)));
        outlines.append(outline);
        QList<QRectF>& into = o->protection.locked ? lockedHandles : handles;
        const double edgeSpan = PixelsToMm(canvas, EdgeHandlePixels);
        for (int h = 0; h < HandleCount; ++h) {
            if (!ShowsHandle(box, static_cast<Handle>(h), edgeSpan))
                continue;
            // With the centre at 10.5 the rectangle runs from 7.5 to 13.5, and its one-pixel
            // outline covers pixels 7 to 13, seven in all.
            const QPointF at = OnPixel(canvas.ToViewport(toPage.map(HandlePoint(box, static_cast<Handle>(h)))));
            into.append(QRectF(at - QPointF(HandlePixels / 2 - 0.5, HandlePixels / 2 - 0.5),
                               QSizeF(HandlePixels - 1, HandlePixels - 1)));
        }
    }
    painter.save();
    // The shapes are already in viewport pixels, so a transform left on the painter would scale
    // them a second time.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen dashed(MarkColor(), 1, Qt::DashLine);
    dashed.setCosmetic(true);
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& outline : outlines)
        painter.drawPolygon(outline);
    QPen solid(MarkColor(), 1);
    solid.setCosmetic(true);
    painter.setPen(solid);
    painter.setBrush(Qt::white);
    painter.drawRects(handles.constData(), static_cast<int>(handles.size()));
    // An object the user may not change shows grey handles.
    painter.setPen(QPen(QColor(110, 110, 110), 1));
    painter.setBrush(QColor(190, 190, 190));
    painter.drawRects(lockedHandles.constData(), static_cast<int>(lockedHandles.size()));
    painter.restore();
}

} // namespace drawctl::canvas
