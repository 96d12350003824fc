#pragma once
// Edit mode 1: click to select (shift-click adds or takes away), drag a
// rubber band to select what it encloses, drag selected objects to move
// them and their eight handles to resize them.

#include "drawctl/widgets/tools/canvas_geometry.h"
#include "drawctl/widgets/tools/tool_support.h"


namespace drawctl::canvas {

class SelectTool : public SelectionKeysTool {
public:
    bool MousePress(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool MouseMove(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    bool MouseRelease(DrawCtl& canvas, QMouseEvent& event, const QPointF& mm) override;
    void PaintOverlay(DrawCtl& canvas, QPainter& painter) override;

private:
    enum class Drag { None, Pressed, Moving, Resizing, Band };

    void Move(DrawCtl& canvas, const QPointF& mm);
    void Resize(DrawCtl& canvas, const QPointF& mm, bool shift);
    void SelectBand(DrawCtl& canvas);
    void UpdateCursor(DrawCtl& canvas, const QPointF& mm);
    void TakeSnapshots(const Document& doc);

    Drag m_drag = Drag::None;
    QPointF m_pressPixels;
    QPointF m_press;           // mm
    QPointF m_current;         // mm
    ObjectId m_grabbed = 0;    // the object pressed on, or whose handle is held
    bool m_selectAloneOnClick = false;
    Handle m_handle = Handle::None;
    QPointF m_gripOffset;      // handle position minus press position
    QList<ObjectId> m_bandStart;
    QList<ObjectData> m_snapshots; // the changeable objects as the drag found them
    int m_dragId = 0;
};

} // namespace drawctl::canvas
