#pragma once
// The drawing control: the canvas widget that shows one drawing at its zoom.
// The calls that need no widget come from Drawing (the model); this adds
// painting, the mouse tools, rulers and scroll bars, the control's format
// dialogs, and the control's events. Its events are Qt signals, delivered
// synchronously: ObjectAdded has fired before AddText or AddPicture returns.
//
// Mouse tools are CanvasTool objects; the tool factory, when set, picks the
// tool for the window's edit mode, shape type and poly kind whenever they
// change.

#include "drawctl/drawing.h"
#include "drawctl/widgets/canvas_tool.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <memory>

class QPainter;

namespace drawctl {

class Ruler;

class DrawCtl : public QAbstractScrollArea, public Drawing {
    Q_OBJECT
public:
    explicit DrawCtl(QWidget* parent = nullptr);
    ~DrawCtl() override;

    void EndPolygon();

    // The control's own format dialogs (dialogs/): each starts from the first
    // selected object, shows its changes on the selection as they are made,
    // keeps them as one undo step on OK and restores the selection on Cancel.
    // They return whether anything was changed; with nothing selected none opens.
    bool ShowLineStyleDialog();
    bool ShowLineArrowDialog();
    bool ShowFillShadeDialog();
    bool ShowFillPatternDialog();
    bool ShowFillTextureDialog();
    bool ShowShadowStyleDialog();
    bool ShowTransparencyDialog();

    bool RedrawEnabled() const { return m_redrawEnabled; }
    void setRedrawEnabled(bool on);
    bool DrawingEnabled() const { return m_drawingEnabled; }
    void setDrawingEnabled(bool on);
    // Repaints now.
    void Refresh();
    // Brings scroll bars, rulers and the picture in line with the drawing.
    void UpdateView();

    qint32 UnitMode() const { return m_doc->Window().unitMode; }
    void setUnitMode(qint32 mode);

    // ---- for mouse tools
    using ToolFactory = std::function<std::unique_ptr<CanvasTool>(const WindowState&)>;
    void setToolFactory(ToolFactory factory);
    void setTool(std::unique_ptr<CanvasTool> tool);
    CanvasTool* tool() const { return m_tool.get(); }
    // Drawing units and viewport pixels.
    QPointF ToDrawing(const QPointF& viewportPixels) const;
    QPointF ToViewport(const QPointF& mm) const;
    double PixelsPerMm() const;
    // Raises ObjectSelected for an object the user picked.
    void ReportObjectSelected(ObjectId id);

signals:
    void KeyDown(int keyCode, int shift);
    void DblClick();
    void MouseDown(int button, int shift, double x, double y);
    void SelectionChange();
    void ObjectSelected(drawctl::ObjectId id);
    void ObjectAdded(int position, drawctl::ObjectId id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PaintCanvas(QPainter& painter);
    void UpdateScrollBars();
    void UpdateRulers();
    void WindowChanged();

    bool m_redrawEnabled = true;
    bool m_drawingEnabled = true;
    bool m_syncingScrollBars = false;
    QImage m_lastFrame;
    Ruler* m_horizontalRuler;
    Ruler* m_verticalRuler;
    ToolFactory m_toolFactory;
    std::unique_ptr<CanvasTool> m_tool;
    WindowState m_toolFor;
};

} // namespace drawctl
