#pragma once
// The one-pixel edges that the colour picker, its palette and the tip window
// draw round their boxes, in the desktop's system colours: raised lines are
// light on the top and left and dark on the bottom and right, sunken ones the
// other way round.
//
// Boxes are given as left, top, right, bottom with the right and bottom
// edges outside the box, the way the controls lay themselves out.

#include <QPointF>
#include <QRect>
#include <QtGlobal>

class QPainter;

namespace ControlEdges {

// A box from its left, top, right and bottom edges; right and bottom lie
// just outside it.
inline QRect Box(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// Whether a point lies on a box laid out that way, its right and bottom
// edges included.
inline bool OnBox(const QRect& box, const QPointF& p)
{
    return p.x() >= box.left() && p.x() <= box.left() + box.width() && p.y() >= box.top()
        && p.y() <= box.top() + box.height();
}

enum class Edge {
    Raised,        // outer and inner raised lines
    Sunken,        // outer and inner sunken lines
    ThinRaised,    // the inner raised line alone
    ThinSunken,    // the outer sunken line alone
    FlatRaised,    // a raised edge drawn flat: button shadow outside, button face inside
    FlatSunken,    // a thin sunken edge drawn flat: one line in the button shadow colour
    MonoSunken,    // a thin sunken edge drawn flat and monochrome: one line in the window frame colour
    Hidden,        // one line in the button face colour, which hides any of the above
};

void DrawEdge(QPainter& painter, const QRect& box, Edge edge);

// A one-pixel frame just inside the box, in one colour (system colours are
// translated).
void DrawFrame(QPainter& painter, const QRect& box, quint32 color);

} // namespace ControlEdges
