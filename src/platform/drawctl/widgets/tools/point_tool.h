#pragma once
// Edit mode 3: the points of the selected polygons, lines, curves and free
// forms show as handles. Dragging a point moves it; a double click on the
// path adds a point there, a double click on a point (or Delete after
// picking it, or a Ctrl-click) takes it away while enough are left. A click
// elsewhere selects as in mode 1.

#include "drawctl/widgets/tools/tool_support.h"

namespace drawctl::canvas {

class PointTool : public SelectionKeysTool {
public:
    bool MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool MouseMove(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool MouseRelease(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool DoubleClick(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool KeyPress(DrawCtl& canvas, QKeyEvent& event) override;
    void PaintOverlay(DrawCtl& canvas, QPainter& painter) override;

private:
    struct PointRef {
        ObjectId id = 0;
        qsizetype index = -1;
        bool IsNothing() const { return id == 0; }
    };
    PointRef PointAt(const DrawCtl& canvas, const QPointF& mm) const;
    void MovePoint(DrawCtl& canvas, const QPointF& mm);
    void RemovePoint(DrawCtl& canvas, const PointRef& ref);
    bool InsertPoint(DrawCtl& canvas, const QPointF& mm);

    PointRef m_active;
    bool m_dragging = false;
    QPointF m_gripOffset;
    ObjectData m_snapshot;
    int m_dragId = 0;
};

// Whether mode 3 edits an object's points.
bool HasEditablePoints(const ObjectData& o);

} // namespace drawctl::canvas
