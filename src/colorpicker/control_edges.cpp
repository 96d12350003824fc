/*
 * Paints the borders of controls as rings one pixel wide, in the desktop's system colours.
 * DrawEdge translates a border style into one or two calls of Ring, inset 0 for the outermost
 * pixels and inset 1 for those just inside, while DrawFrame draws a single ring in a given colour.
 * The area within the rings is left alone, so callers can fill it beforehand.
 */
#include "colorpicker/control_edges.h"

#include "drawctl/colors.h"

#include <QPainter>

namespace ControlEdges {

namespace {

using namespace drawctl;

// One ring of pixels, `inset` pixels inside the box: the top and left side in
// one colour, the bottom and right side in another.
void Ring(QPainter& painter, const QRect& box, int inset, OleColor topLeft, OleColor bottomRight)
{
    const QRect r = box.adjusted(inset, inset, -inset, -inset);
    // A box too small for this ring is skipped: one two pixels wide has an outer ring but nothing
    // left at inset 1.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Pen, brush and render hint are changed below; the caller gets its own back at restore().
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without a pen, drawRect fills exactly the rectangle given, so each side is a strip one pixel
    // thick.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(topLeft));
    painter.drawRect(QRect(r.left(), r.top(), r.width(), 1));
    painter.drawRect(QRect(r.left(), r.top(), 1, r.height()));
    // Drawn second, these strips overwrite the top right and bottom left corner pixels, which
    // therefore take the bottom-right colour.
    painter.setBrush(ToQColor(bottomRight));
    painter.drawRect(QRect(r.left(), r.bottom(), r.width(), 1));
    painter.drawRect(QRect(r.right(), r.top(), 1, r.height()));
    painter.restore();
}

void Ring(QPainter& painter, const QRect& box, int inset, OleColor all)
{
    Ring(painter, box, inset, all, all);
}

} // namespace

void DrawEdge(QPainter& painter, const QRect& box, Edge edge)
{
    switch (edge) {
    case Edge::Raised:
        Ring(painter, box, 0, SysColor::Light, SysColor::DarkShadow);
        Ring(painter, box, 1, SysColor::ButtonHighlight, SysColor::ButtonShadow);
        break;
    case Edge::Sunken:
        // Dark above and light below makes the box look pressed in; the raised styles have it the
        // other way round.
        Ring(painter, box, 0, SysColor::ButtonShadow, SysColor::ButtonHighlight);
        Ring(painter, box, 1, SysColor::DarkShadow, SysColor::Light);
        break;
    case Edge::ThinRaised:
        Ring(painter, box, 0, SysColor::ButtonHighlight, SysColor::ButtonShadow);
        break;
    case Edge::ThinSunken:
        Ring(painter, box, 0, SysColor::ButtonShadow, SysColor::ButtonHighlight);
        break;
    case Edge::FlatRaised:
        Ring(painter, box, 0, SysColor::ButtonShadow);
        Ring(painter, box, 1, SysColor::ButtonFace);
        break;
    case Edge::FlatSunken:
        Ring(painter, box, 0, SysColor::ButtonShadow);
        break;
    case Edge::MonoSunken:
        Ring(painter, box, 0, SysColor::WindowFrame);
        break;
    case Edge::Hidden:
        Ring(painter, box, 0, SysColor::ButtonFace);
        break;
    }
}

void DrawFrame(QPainter& painter, const QRect& box, quint32 color)
{
    // Only the outermost pixels are touched, so a fill made before this call stays visible inside.
    Ring(painter, box, 0, color);
}

} // namespace ControlEdges
