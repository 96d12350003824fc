#pragma once
// Edit mode 2: a click picks what to turn (as in mode 1), a drag turns the
// selection about its centre; shift turns in steps of 15°. A click on
// empty space drops the selection.

#include "drawctl/widgets/tools/tool_support.h"

namespace drawctl::canvas {

class RotateTool : public SelectionKeysTool {
public:
    bool MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool MouseMove(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool MouseRelease(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    void PaintOverlay(DrawCtl& canvas, QPainter& painter) override;

private:
    void Turn(DrawCtl& canvas, const QPointF& mm, bool steps);

    bool m_pressed = false;
    bool m_turning = false;
    bool m_pressedOnNothing = false;
    QPointF m_pressPixels;
    QPointF m_press;
    QPointF m_centre;
    double m_angle = 0;
    QList<ObjectData> m_snapshots;
    int m_dragId = 0;
};

} // namespace drawctl::canvas
