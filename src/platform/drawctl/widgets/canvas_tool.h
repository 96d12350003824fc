#pragma once
// The place where mouse tools plug into the canvas. The canvas hands every
// mouse and key event, with its position in drawing units, to the tool in
// use, and lets the tool paint over the drawing (rubber bands, handles,
// the polygon being drawn). A tool changes the drawing only through the
// document's undoable calls, and reports what the control's events need
// through the canvas (DrawCtl::ReportObjectSelected, Document::Add raises
// ObjectAdded by itself).

#include <QPointF>

class QKeyEvent;
class QMouseEvent;
class QPainter;

namespace drawctl {

class DrawCtl;

class CanvasTool {
public:
    virtual ~CanvasTool() = default;
    // Each returns true when it used the event.
    virtual bool MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) { return false; }
    virtual bool MouseMove(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) { return false; }
    virtual bool MouseRelease(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) { return false; }
    virtual bool DoubleClick(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) { return false; }
    virtual bool KeyPress(DrawCtl& canvas, QKeyEvent& event) { return false; }
    // Painted after the drawing and the selection marks; the painter is in mm.
    virtual void PaintOverlay(DrawCtl& canvas, QPainter& painter) {}
    // Ends a polygon being drawn, adding it when it has enough points.
    virtual void EndPolygon(DrawCtl& canvas) {}
};

} // namespace drawctl
