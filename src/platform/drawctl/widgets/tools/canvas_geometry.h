#pragma once
// Geometry the mouse tools share: where an object lies on the page once it
// is rotated, what a click at a point hits, the eight resize handles, scaling
// an object into a new box, and the grid that positions snap to.
//
// An object's own frame is the page before its rotation: its box, points and
// members are stored there, and the object is turned by `rotation` degrees
// clockwise about its box's centre to reach the page.

#include "drawctl/object_data.h"

#include <QPolygonF>
#include <QTransform>

namespace drawctl {

class Document;

namespace canvas {

// The object's own frame to the page.
QTransform ToPage(const ObjectData& o);
// A page point in the object's own frame.
QPointF ToOwnFrame(const ObjectData& o, const QPointF& page);
// The four corners of the object's box as they lie on the page.
QPolygonF PageCorners(const ObjectData& o);
// The rectangle that holds the object on the page.
QRectF PageBounds(const ObjectData& o);

// Whether a page point hits the object: inside a filled area, or within
// `tolerance` mm of its line. Text, pictures and text boxes are hit anywhere
// in their box; a group where any member is hit.
bool Hits(const ObjectData& o, const QPointF& page, double tolerance);

// The eight handles, clockwise from the top-left corner.
enum class Handle { None = -1, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
constexpr int HandleCount = 8;
QPointF HandlePoint(const QRectF& box, Handle h);
// The handle across the box from h, which stays put while h is dragged.
Handle Opposite(Handle h);
// The handle of a selected object under a page point, or Handle::None.
// Sides shorter than `edgeHandleSpan` show no middle handle (it would cover
// the corners), so none is found there.
Handle HandleAt(const ObjectData& o, const QPointF& page, double tolerance, double edgeHandleSpan = 0);
// Whether handle h shows on a box, by the rule above.
bool ShowsHandle(const QRectF& box, Handle h, double edgeHandleSpan);
bool IsCorner(Handle h);

// How much dragging handle h of box to `ownPoint` (in the object's own frame)
// scales it in x and y; negative when the handle passes its opposite side.
// With keepProportions both factors have the same size.
QPointF ScaleFactors(const QRectF& box, Handle h, const QPointF& ownPoint, bool keepProportions);
// The box after scaling by factors with handle h's opposite held still; an
// edge handle that keeps proportions grows the other side about its middle.
// The result may have a negative width or height (a flipped box).
QRectF ScaledBox(const QRectF& box, Handle h, const QPointF& factors, bool keepProportions);

// Fits an object into a new box (which may be flipped): its points and
// members follow; text grows its font by the vertical factor.
void FitToBox(ObjectData& o, const QRectF& newBox);

// Moves `after` so that every point it shares with `before` in the own frame
// stays where it was on the page, though the box's centre (the point of
// rotation) has moved. Needed whenever a rotated object changes its box.
void KeepPlaceOnPage(const ObjectData& before, ObjectData& after);


// The point nearest to `page` on the grid of the page, when snapping is on;
// `page` itself otherwise.
QPointF Snapped(const Document& doc, const QPointF& page);
bool Snapping(const Document& doc);

} // namespace canvas
} // namespace drawctl
