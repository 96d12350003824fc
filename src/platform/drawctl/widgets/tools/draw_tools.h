#pragma once
// Edit mode 4: drawing the window's shape type. A drag draws a boxed shape
// or a line; clicks draw a polygon or a curve (ended by EndPolygon, a double
// click or Enter; Escape drops it); a drag draws free hand. Each new object
// is added through the page's object list, which reports it to the program,
// and becomes the selection.

#include "drawctl/object_data.h"
#include "drawctl/widgets/tools/tool_support.h"

namespace drawctl::canvas {

// A shape of the shape table dragged out from corner to corner (shift
// keeps it square), or a line, link or dimension bar from end to end
// (shift keeps it to steps of 45°).
class ShapeDrawTool : public CanvasTool {
public:
    explicit ShapeDrawTool(qint32 shapeType) : m_shapeType(shapeType) {}
    bool MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool MouseMove(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool MouseRelease(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool KeyPress(DrawCtl& canvas, QKeyEvent& event) override;
    void PaintOverlay(DrawCtl& canvas, QPainter& painter) override;

private:
    QPointF EndPoint(const DrawCtl& canvas, const QPointF& mm, bool shift) const;
    ObjectData Sketch() const;

    qint32 m_shapeType;
    bool m_dragging = false;
    QPointF m_start;
    QPointF m_end;
};

// A polygon (poly kind 2, closed once it has three points) or a curve
// (poly kind 1, smoothed through its points, closed when it ends where it
// began), one point per click.
class PathDrawTool : public CanvasTool {
public:
    explicit PathDrawTool(qint32 polyKind) : m_polyKind(polyKind) {}
    bool MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool MouseMove(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool DoubleClick(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool KeyPress(DrawCtl& canvas, QKeyEvent& event) override;
    void PaintOverlay(DrawCtl& canvas, QPainter& painter) override;
    void EndPolygon(DrawCtl& canvas) override;

    const QList<QPointF>& Points() const { return m_points; }

private:
    qint32 m_polyKind;
    QList<QPointF> m_points;
    QPointF m_mouse;
    bool m_closing = false;    // the last click fell on the first point
};

// Free hand (poly kind 3): the path the mouse takes while the button is
// down, thinned out; closed when it ends where it began.
class FreeHandTool : public CanvasTool {
public:
    bool MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool MouseMove(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool MouseRelease(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool KeyPress(DrawCtl& canvas, QKeyEvent& event) override;
    void PaintOverlay(DrawCtl& canvas, QPainter& painter) override;

private:
    bool m_drawing = false;
    QList<QPointF> m_points;
};

// Drops points that lie within `tolerance` of the line through their
// neighbours (Douglas-Peucker), keeping the first and the last.
QList<QPointF> Thinned(const QList<QPointF>& points, double tolerance);

} // namespace drawctl::canvas
