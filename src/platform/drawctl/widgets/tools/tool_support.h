#pragma once
// What the mouse tools of the canvas have in common: picking the object
// under the mouse, the selection rules (click, shift-click), the objects the
// user may change (never a Locked one), the keys that edit the selection
// (Delete, the arrow keys, Escape), and the look of the marks tools paint.

#include "drawctl/object_data.h"
#include "drawctl/widgets/canvas_tool.h"

#include <QColor>
#include <QList>

class QPainter;

namespace drawctl {

class Document;

namespace canvas {

// Mouse slack around lines, handles and points, in screen pixels.
constexpr double PickPixels = 4;
// How far the mouse must travel before a press becomes a drag, in pixels.
constexpr double DragPixels = 3;
// A side shorter than this on screen shows no middle handle, in pixels.
constexpr double EdgeHandlePixels = 32;

// The colour of selection marks, rubber bands and shapes being drawn.
inline QColor MarkColor() { return QColor(0, 90, 200); }

// A fresh merge id for one drag, so the drag folds into one undo step and
// does not fold into the drag before it.
int NewDragId();

// PickPixels in millimetres at the canvas's zoom.
double PickTolerance(const DrawCtl& canvas);
double PixelsToMm(const DrawCtl& canvas, double pixels);

// The top-level object under a page point, topmost first; 0 when none.
ObjectId ObjectAt(const Document& doc, const QPointF& page, double tolerance);

// The selected objects the user may change: Locked ones stay as they are.
QList<ObjectId> ChangeableSelection(const Document& doc);

// Applies a click on an object to the selection: a plain click selects it
// alone (when it is not selected already), shift toggles it. Reports the
// object to the program unless the click took it out of the selection.
// Returns whether the object is selected afterwards.
bool ClickObject(DrawCtl& canvas, ObjectId id, bool shift);

// A tool that edits the selection: Delete removes the changeable selected
// objects, the arrow keys move them (a grid step when snapping, else 1 mm;
// with Ctrl a tenth of a millimetre), Escape drops the selection.
class SelectionKeysTool : public CanvasTool {
public:
    bool KeyPress(DrawCtl& canvas, QKeyEvent& event) override;
};

// Paints with a pen of `pixels` screen pixels on a painter scaled to mm.
void SetMarkPen(QPainter& painter, const DrawCtl& canvas, double pixels = 1, Qt::PenStyle style = Qt::SolidLine);
// A square mark of `pixels` side centred on a page point.
void PaintSquareMark(QPainter& painter, const DrawCtl& canvas, const QPointF& at, double pixels, const QColor& fill);

} // namespace canvas
} // namespace drawctl
