/*
 * Shows a drawing in a scrollable viewport and passes mouse and key input to the current tool. The
 * document holds the view state: scrolling, resizing and unit changes copy its WindowState, alter
 * the copy and set it back, and the document's signals then bring the tool, rulers, scroll bars
 * and picture into line. ToDrawing and ToViewport convert between viewport pixels and millimetres
 * around the view centre, and painting and input both rely on them. Two switches hold things back:
 * one freezes the picture, the other ignores input and groups changes into one undo step.
 */
#include "drawctl/widgets/drawctl.h"

#include "drawctl/renderer.h"
#include "drawctl/widgets/input_codes.h"
#include "drawctl/widgets/tools/selection_marks.h"
#include "drawctl/widgets/tools/tool_factory.h"
#include "runtime/runtime_error.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace drawctl {

namespace {

constexpr int RulerThickness = 20;
// Scroll bars move in tenths of a millimetre.
constexpr double ScrollUnitsPerMm = 10;

} // namespace

// A ruler along the top or the left of the canvas, in millimetres.
class Ruler : public QWidget {
public:
    // The canvas itself is the parent, not its viewport, so the ruler can sit in the viewport's
    // margins; Qt deletes it with the canvas.
    Ruler(DrawCtl& canvas, Qt::Orientation orientation) : QWidget(&canvas), m_canvas(canvas), m_orientation(orientation) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::ButtonText));
        QFont f = font();
        f.setPixelSize(9);
        p.setFont(f);
        const double ppm = m_canvas.PixelsPerMm();
        // Without a positive scale the step search below would never end.
        if (ppm <= 0)
            return;
        const bool horizontal = m_orientation == Qt::Horizontal;
        const int length = horizontal ? width() : height();
        // Where this ruler sits relative to the viewport.
        const QPoint viewportOrigin = m_canvas.viewport()->mapTo(&m_canvas, QPoint(0, 0)) - pos();
        // Pixel 0 of the ruler, expressed in viewport pixels and converted, gives the millimetre
        // at which the ruler starts.
        const double first = horizontal ? m_canvas.ToDrawing(QPointF(-viewportOrigin.x(), 0)).x()
                                        : m_canvas.ToDrawing(QPointF(0, -viewportOrigin.y())).y();
        double step = 1;
        // Widens the step through 1, 2, 5, 10, 25, 50 until marks are at least 5 pixels apart. At
        // 3.78 pixels per mm, 1 mm is too tight and 2 mm gives 7.56 pixels, so labels come every
        // 20 mm.
        while (step * ppm < 5)
            step *= (static_cast<int>(step) % 2 == 0 || step < 1) ? 2.5 : 2;
        const double labelStep = step * 10;
        // Starts on the multiple of the step at or before the edge, so marks stay fixed to the
        // drawing while it scrolls: an edge at 13.4 with step 2 starts at 12.
        for (double mm = std::floor(first / step) * step; (mm - first) * ppm < length; mm += step) {
            const double at = (mm - first) * ppm;
            // The small addition lets a value a hair under a multiple still count as one.
            const bool major = std::fmod(std::abs(mm) + 1e-6, labelStep) < 1e-3;
            const int tick = major ? RulerThickness : RulerThickness / 4;
            if (horizontal)
                p.drawLine(QPointF(at, RulerThickness - tick), QPointF(at, RulerThickness));
            else
                p.drawLine(QPointF(RulerThickness - tick, at), QPointF(RulerThickness, at));
            if (major) {
                const QString label = QString::number(mm, 'g', 4);
                if (horizontal)
                    p.drawText(QPointF(at + 2, 10), label);
                else {
                    // Turned along the ruler, so long numbers fit its width.
                    p.save();
                    p.translate(3, at + 2);
                    p.rotate(90);
                    p.drawText(QPointF(0, 0), label);
                    p.restore();
                }
            }
        }
    }

private:
    DrawCtl& m_canvas;
    Qt::Orientation m_orientation;
};

DrawCtl::DrawCtl(QWidget* parent)
    : QAbstractScrollArea(parent),
      m_horizontalRuler(new Ruler(*this, Qt::Horizontal)),
      m_verticalRuler(new Ruler(*this, Qt::Vertical))
{
    setFocusPolicy(Qt::StrongFocus);
    // Moves reach the tool even while no button is held down.
    viewport()->setMouseTracking(true);
    // Qt need not clear the background, because paintEvent covers the whole viewport with its
    // frame.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    WindowState w = m_doc->Window();
    w.screenDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    w.viewCenter = QPointF(m_doc->Page().width / 2, m_doc->Page().height / 2);
    // Set before the signals are connected, so this first change does not call back into a
    // half-built widget.
    m_doc->SetWindow(w);
    m_toolFor = m_doc->Window();

    connect(m_doc.get(), &Document::objectAdded, this, &DrawCtl::ObjectAdded);
    connect(m_doc.get(), &Document::selectionChanged, this, [this] {
        emit SelectionChange();
        viewport()->update();
    });
    // A change may alter the page size, which the scroll bar ranges depend on.
    connect(m_doc.get(), &Document::changed, this, [this] {
        UpdateScrollBars();
        viewport()->update();
    });
    connect(m_doc.get(), &Document::viewChanged, this, &DrawCtl::WindowChanged);
    setToolFactory(canvas::DefaultTool);
    UpdateView();
}

DrawCtl::~DrawCtl()
{
    // The tool may refer to the canvas; let it go while the canvas is whole.
    m_tool.reset();
}

void DrawCtl::EndPolygon()
{
    if (m_tool)
        m_tool->EndPolygon(*this);
}

void DrawCtl::setRedrawEnabled(bool on)
{
    // While this is off, paintEvent repeats the last frame; switching it on schedules a fresh one.
    m_redrawEnabled = on;
    if (on)
        viewport()->update();
}

void DrawCtl::setDrawingEnabled(bool on)
{
    // The program switches drawing off while it makes one change of many
    // calls: they are one undo step.
    if (on == m_drawingEnabled)
        return;
    // The early return above keeps BeginStep and EndStep in pairs, even if the same value is set
    // twice.
    m_drawingEnabled = on;
    if (on)
        m_doc->EndStep();
    else
        m_doc->BeginStep();
}

void DrawCtl::Refresh()
{
    // The viewport is painted before this call returns, while the rulers wait for the event loop.
    viewport()->repaint();
    m_horizontalRuler->update();
    m_verticalRuler->update();
}

void DrawCtl::UpdateView()
{
    UpdateRulers();
    UpdateScrollBars();
    viewport()->update();
}

void DrawCtl::setUnitMode(qint32 mode)
{
    // Checked first, so a bad mode throws with the document untouched.
    if (mode < UnitMode::DrawingUnits || mode > UnitMode::HiMetric)
        throw RuntimeError(ErrNo::InvalidPropertyValue);
    WindowState w = m_doc->Window();
    w.unitMode = mode;
    m_doc->SetWindow(w);
}

void DrawCtl::setToolFactory(ToolFactory factory)
{
    // An empty factory leaves no tool, and WindowChanged then never replaces one given through
    // setTool.
    m_toolFactory = std::move(factory);
    m_toolFor = m_doc->Window();
    setTool(m_toolFactory ? m_toolFactory(m_toolFor) : nullptr);
}

void DrawCtl::setTool(std::unique_ptr<CanvasTool> tool)
{
    // A polygon still being drawn is kept, not lost with its tool.
    if (m_tool)
        m_tool->EndPolygon(*this);
    m_tool = std::move(tool);
    viewport()->update();
}

double DrawCtl::PixelsPerMm() const
{
    // Zoom is a percentage: 96 dpi at 100 gives about 3.78 pixels per mm, at 50 about 1.89.
    return m_doc->Window().screenDpi / 25.4 * m_doc->View().zoom / 100;
}

QPointF DrawCtl::ToDrawing(const QPointF& px) const
{
    // The middle of the viewport always shows viewCenter. In an 800 by 600 viewport at 4 pixels
    // per mm, pixel (480, 300) lies 20 mm to the right of it.
    const QPointF centre(viewport()->width() / 2.0, viewport()->height() / 2.0);
    return (px - centre) / PixelsPerMm() + m_doc->Window().viewCenter;
}

QPointF DrawCtl::ToViewport(const QPointF& mm) const
{
    const QPointF centre(viewport()->width() / 2.0, viewport()->height() / 2.0);
    return (mm - m_doc->Window().viewCenter) * PixelsPerMm() + centre;
}

void DrawCtl::ReportObjectSelected(ObjectId id) { emit ObjectSelected(id); }

void DrawCtl::WindowChanged()
{
    const WindowState& w = m_doc->Window();
    // Only these three settings call for another tool; scrolling or zooming keeps the current one,
    // along with anything it is in the middle of.
    if (m_toolFactory
        && (w.editMode != m_toolFor.editMode || w.shapeType != m_toolFor.shapeType || w.polyKind != m_toolFor.polyKind)) {
        // Recorded before setTool, which ends an open polygon: should that bring another view
        // change, the comparison already matches and no second tool is made.
        m_toolFor = w;
        setTool(m_toolFactory(w));
    }
    UpdateView();
}

void DrawCtl::UpdateRulers()
{
    const ViewData& v = m_doc->View();
    const int top = v.showHorizontalRuler ? RulerThickness : 0;
    const int left = v.showVerticalRuler ? RulerThickness : 0;
    // The margins make room for the rulers beside the viewport. A changed margin resizes the
    // viewport, which can lead back here through resizeEvent.
    setViewportMargins(left, top, 0, 0);
    const QRect area = contentsRect();
    m_horizontalRuler->setVisible(v.showHorizontalRuler);
    m_verticalRuler->setVisible(v.showVerticalRuler);
    m_horizontalRuler->setGeometry(area.left() + left, area.top(), area.width() - left, RulerThickness);
    m_verticalRuler->setGeometry(area.left(), area.top() + top, RulerThickness, area.height() - top);
    m_horizontalRuler->update();
    m_verticalRuler->update();
}

void DrawCtl::UpdateScrollBars()
{
    const ViewData& v = m_doc->View();
    setHorizontalScrollBarPolicy(v.showHorizontalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v.showVerticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const PageData& page = m_doc->Page();
    const double ppm = PixelsPerMm();
    const QPointF centre = m_doc->Window().viewCenter;
    // Setting a range or value calls scrollContentsBy, which would write the rounded, limited
    // position back into the document as if the user had scrolled.
    m_syncingScrollBars = true;
    // The scroll bars run over the page's extent; the value is the point
    // shown in the middle of the window.
    auto sync = [&](QScrollBar* bar, double pageMm, double viewPixels, double at) {
        const double visibleMm = viewPixels / ppm;
        // The whole page fits, so there is nothing to scroll; a maximum of 0 also tells
        // scrollContentsBy to leave this axis alone.
        if (visibleMm >= pageMm) {
            bar->setRange(0, 0);
            return;
        }
        // The centre may travel until a page edge meets the window edge. With 100 mm visible of a
        // 210 mm page it runs from 50 to 160 mm, a range of 500 to 1600.
        bar->setRange(static_cast<int>(visibleMm / 2 * ScrollUnitsPerMm),
                      static_cast<int>((pageMm - visibleMm / 2) * ScrollUnitsPerMm));
        bar->setPageStep(std::max(1, static_cast<int>(visibleMm * ScrollUnitsPerMm)));
        bar->setSingleStep(std::max(1, static_cast<int>(ScrollUnitsPerMm)));
        bar->setValue(static_cast<int>(std::lround(at * ScrollUnitsPerMm)));
    };
    sync(horizontalScrollBar(), page.width, viewport()->width(), centre.x());
    sync(verticalScrollBar(), page.height, viewport()->height(), centre.y());
    m_syncingScrollBars = false;
}

void DrawCtl::scrollContentsBy(int, int)
{
    if (m_syncingScrollBars)
        return;
    // Takes the bars' absolute values and ignores the deltas; no pixels are shifted, as the
    // document's view change repaints everything. A value of 1050 puts the centre at 105 mm.
    WindowState w = m_doc->Window();
    if (horizontalScrollBar()->maximum() > 0)
        w.viewCenter.setX(horizontalScrollBar()->value() / ScrollUnitsPerMm);
    if (verticalScrollBar()->maximum() > 0)
        w.viewCenter.setY(verticalScrollBar()->value() / ScrollUnitsPerMm);
    m_doc->SetWindow(w);
}

void DrawCtl::resizeEvent(QResizeEvent* event)
{
    // The base class goes first; the viewport size is read afterwards and stored with the window
    // state.
    QAbstractScrollArea::resizeEvent(event);
    WindowState w = m_doc->Window();
    w.viewportPixels = QSizeF(viewport()->size());
    m_doc->SetWindow(w);
}

void DrawCtl::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // With no frame kept yet, one is painted even while redrawing is off.
    if (!m_redrawEnabled && !m_lastFrame.isNull()) {
        painter.drawImage(0, 0, m_lastFrame);
        return;
    }
    const qreal ratio = viewport()->devicePixelRatioF();
    // Sized in device pixels: 800 by 600 at ratio 1.5 becomes 1200 by 900. The ratio set on the
    // image lets PaintCanvas go on using logical pixels.
    QImage frame(viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    {
        // The inner scope ends this painter before the frame is kept and drawn.
        QPainter p(&frame);
        PaintCanvas(p);
    }
    m_lastFrame = frame;
    painter.drawImage(0, 0, frame);
}

void DrawCtl::PaintCanvas(QPainter& p)
{
    // Filled in pixels, before the transform below switches the painter to millimetres.
    p.fillRect(QRect(QPoint(0, 0), viewport()->size()), QColor(0x9a, 0x9a, 0x9a));
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double ppm = PixelsPerMm();
    const PageData& page = m_doc->Page();
    const QPointF origin = ToViewport(QPointF(0, 0));
    p.translate(origin);
    p.scale(ppm, ppm);

    const QRectF pageRect(0, 0, page.width, page.height);
    // Dividing by the scale keeps the shadow 3 pixels off at every zoom.
    p.fillRect(pageRect.translated(1.5 / ppm * 2, 1.5 / ppm * 2), QColor(0, 0, 0, 70));
    p.fillRect(pageRect, Qt::white);

    const ViewData& v = m_doc->View();
    // Dots closer than 4 pixels would run together, so a 5 mm grid disappears below 0.8 pixels per
    // mm. The test also keeps out a spacing of zero, with which the loops would never end.
    if (v.showGrid && page.gridSpacingX * ppm >= 4 && page.gridSpacingY * ppm >= 4) {
        p.save();
        // Width 0 is a cosmetic pen, one pixel wide whatever the scale.
        p.setPen(QPen(QColor(150, 150, 200), 0));
        QList<QPointF> dots;
        // The tiny margin keeps the dots on the far edge when the sums round slightly upwards.
        for (double x = 0; x <= page.width + 1e-9; x += page.gridSpacingX)
            for (double y = 0; y <= page.height + 1e-9; y += page.gridSpacingY)
                dots.append(QPointF(x, y));
        p.drawPoints(dots.constData(), static_cast<int>(dots.size()));
        p.restore();
    }

    // The scale handed over counts device pixels, so it includes the screen's ratio.
    PaintObjects(p, m_doc->Objects(), ppm * viewport()->devicePixelRatioF());

    // Drawn after the objects so that marks lie on top, with the tool's overlay above both.
    canvas::PaintSelectionMarks(*this, p);

    if (m_tool)
        m_tool->PaintOverlay(*this, p);
}

void DrawCtl::mousePressEvent(QMouseEvent* event)
{
    if (!m_drawingEnabled)
        return;
    setFocus(Qt::MouseFocusReason);
    const QPointF mm = ToDrawing(event->position());
    // Handlers run before m_tool is read, so a handler that changes the edit mode has the new tool
    // receive this same press.
    emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), mm.x(), mm.y());
    if (m_tool)
        m_tool->MousePress(*this, *event, mm);
}

void DrawCtl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drawingEnabled || !m_tool)
        return;
    m_tool->MouseMove(*this, *event, ToDrawing(event->position()));
}

void DrawCtl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_drawingEnabled || !m_tool)
        return;
    m_tool->MouseRelease(*this, *event, ToDrawing(event->position()));
}

void DrawCtl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_drawingEnabled)
        return;
    emit DblClick();
    if (m_tool)
        m_tool->DoubleClick(*this, *event, ToDrawing(event->position()));
}

void DrawCtl::keyPressEvent(QKeyEvent* event)
{
    if (!m_drawingEnabled)
        return;
    // As with a press, the signal comes before the tool. The base class is not called, so arrow
    // keys do not scroll the view by themselves.
    emit KeyDown(KeyCode(event->key()), ShiftCode(event->modifiers()));
    if (m_tool)
        m_tool->KeyPress(*this, *event);
}

} // namespace drawctl
