#pragma once
// The plain data of a drawing: its page, its view settings and its objects.
// Values only, no behaviour beyond small helpers; the document owns one
// DrawingData and changes it through undo commands, the serialiser turns it
// into bytes and back, the renderer paints it.
//
// Lengths are drawing units (millimetres), the origin is the page's top-left
// corner and y grows downwards. Colours are 0x00BBGGRR; values from
// 0x80000000 up name system colours (see colors.h).

#include "drawctl/picture.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace drawctl {

using ObjectId = qint32;
using OleColor = quint32;

// The shape codes. The first group is the shape table the program offers;
// pictures and groups are the control's own kinds.
namespace ShapeCode {
constexpr qint32 Freeform = 0;
constexpr qint32 Rectangle = 1;
constexpr qint32 RoundRectangle = 2;
constexpr qint32 Ellipse = 3;
constexpr qint32 Diamond = 4;
constexpr qint32 IsoscelesTriangle = 5;
constexpr qint32 RightTriangle = 6;
constexpr qint32 Parallelogram = 7;
constexpr qint32 Trapezoid = 8;
constexpr qint32 Hexagon = 9;
constexpr qint32 Octagon = 10;
constexpr qint32 PlusSign = 11;
constexpr qint32 Star = 12;
constexpr qint32 Arc = 19;
constexpr qint32 Line = 20;
constexpr qint32 Pentagon = 56;
constexpr qint32 LeftArrow = 66;
constexpr qint32 PlainText = 136;
constexpr qint32 TextBox = 202;
constexpr qint32 Link = 10000;
constexpr qint32 DimensionBar = 10250;
constexpr qint32 Picture = 10300;
constexpr qint32 Group = 10400;

bool IsKnown(qint32 code);
// Shapes drawn through their points rather than their box.
bool IsPointShape(qint32 code);
bool IsText(qint32 code);
} // namespace ShapeCode

// How a freeform's points are joined.
namespace PolyKind {
constexpr qint32 Curve = 1;
constexpr qint32 Polygon = 2;
constexpr qint32 FreeHand = 3;
} // namespace PolyKind

enum class FillType : qint32 { Solid = 0, Shade = 1, Pattern = 2, Texture = 3, Picture = 4 };
constexpr qint32 FillTypeCount = 5;

// Directions of a shaded (gradient) fill from FillColor to ShadeColor.
enum class ShadeStyle : qint32 { Horizontal = 0, Vertical = 1, DiagonalUp = 2, DiagonalDown = 3, FromCenter = 4 };
constexpr qint32 ShadeStyleCount = 5;

// Hatch patterns drawn in PatternColor over FillColor.
enum class Pattern : qint32 {
    Percent90 = 0, Percent75, Percent50, Percent25, Percent10, Percent5, Percent2,
    Horizontal, Vertical, Cross, DiagonalUp, DiagonalDown, DiagonalCross
};
constexpr qint32 PatternCount = 13;

enum class DashStyle : qint32 { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };
constexpr qint32 DashStyleCount = 5;

enum class ArrowHead : qint32 { None = 0, Triangle = 1, Open = 2, Stealth = 3, Diamond = 4, Oval = 5 };
constexpr qint32 ArrowHeadCount = 6;

// Lens effects: what an object with an active lens does to the drawing
// beneath it, inside its outline.
namespace LensType {
constexpr qint32 BrightenDarken = 0;
constexpr qint32 AddColor = 1;
constexpr qint32 LimitColor = 2;
constexpr qint32 CustomPalette = 3;
constexpr qint32 HeatmapPalette = 5;
constexpr qint32 Invert = 6;
constexpr qint32 TintedGrayscale = 8;
constexpr qint32 Transparency = 9;
bool IsKnown(qint32 code);
} // namespace LensType

struct FontData {
    // The largest size, in points, a text takes.
    static constexpr double MaxSize = 4000;
    // Whether a text can take the size: more than 0, at most MaxSize.
    static constexpr bool UsableSize(double points) { return points > 0 && points <= MaxSize; }

    QString faceName = QStringLiteral("Arial");
    double size = 18;            // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;       // the fourth style flag
    bool operator==(const FontData&) const = default;
};

struct FillData {
    OleColor fillColor = 0xFFFFFF;
    qint32 fillType = 0;          // FillType
    bool filled = true;
    OleColor shadeColor = 0x000000;
    qint32 shadeStyle = 0;        // ShadeStyle
    qint32 pattern = 0;           // Pattern
    OleColor patternColor = 0x000000;
    Picture picture;              // picture and texture fills, picture objects
    bool operator==(const FillData& o) const
    {
        return fillColor == o.fillColor && fillType == o.fillType && filled == o.filled
            && shadeColor == o.shadeColor && shadeStyle == o.shadeStyle && pattern == o.pattern
            && patternColor == o.patternColor && picture == o.picture;
    }
};

struct LineData {
    OleColor color = 0x000000;
    double width = 0.25;          // mm; 0 draws the thinnest line the device has
    qint32 dash = 0;              // DashStyle
    bool visible = true;
    qint32 beginArrow = 0;        // ArrowHead
    qint32 endArrow = 0;
    bool operator==(const LineData&) const = default;
};

struct ShadowData {
    bool visible = false;
    double offsetX = 1.0;         // mm
    double offsetY = 1.0;
    OleColor color = 0x808080;
    qint32 transparency = 0;      // percent
    bool operator==(const ShadowData&) const = default;
};

struct ProtectionData {
    bool locked = false;
    bool pinned = false;
    bool operator==(const ProtectionData&) const = default;
};

struct LensData {
    bool active = false;
    qint32 effectType = LensType::BrightenDarken;
    qint32 percent = 0;           // -100 .. 100
    OleColor startColor = 0x0000FF;
    OleColor endColor = 0xFF0000;
    bool operator==(const LensData&) const = default;
};

struct ObjectData {
    ObjectId id = 0;
    qint32 typeCode = ShapeCode::Rectangle;
    QRectF box;                   // left, top, width, height
    double rotation = 0;          // degrees, clockwise about the box's centre
    // Points of lines, links, dimension bars and freeforms, relative to the
    // box's top-left corner.
    QList<QPointF> points;
    qint32 polyKind = 2;          // PolyKind of a freeform
    bool closed = false;          // a freeform whose last point joins its first
    QString text;
    FontData font;
    FillData fill;
    LineData line;
    qint32 transparency = 0;      // percent, the whole object
    ShadowData shadow;
    ProtectionData protection;
    LensData lens;
    bool pictureOption = true;    // pictures: keep proportions (else stretch)
    ObjectId linkFrom = 0;        // links: the objects a connector joins
    ObjectId linkTo = 0;
    QList<ObjectData> children;   // groups

    bool operator==(const ObjectData& o) const
    {
        return id == o.id && typeCode == o.typeCode && box == o.box && rotation == o.rotation
            && points == o.points && polyKind == o.polyKind && closed == o.closed && text == o.text
            && font == o.font && fill == o.fill && line == o.line && transparency == o.transparency
            && shadow == o.shadow && protection == o.protection && lens == o.lens
            && pictureOption == o.pictureOption && linkFrom == o.linkFrom && linkTo == o.linkTo
            && children == o.children;
    }
};

struct PageData {
    double width = 60;
    double height = 50;
    bool landscape = false;
    double gridSpacingX = 5;
    double gridSpacingY = 5;
    bool operator==(const PageData&) const = default;
};

// The view settings that travel with a drawing. The drawing tool in use
// (edit mode, shape type, poly kind) belongs to the window and does not.
struct ViewData {
    double zoom = 100;            // percent
    qint32 zoomMode = 1;
    bool showGrid = false;
    bool snapToGrid = false;
    bool showHorizontalRuler = false;
    bool showVerticalRuler = false;
    bool showHorizontalScrollBar = true;
    bool showVerticalScrollBar = true;
    bool showGuidelines = false;
    qint32 rulerMeasurementUnits = 1;
    qint32 measurementUnits = 1;
    bool allowErrorReporting = false;
    bool showConnectors = false;
    bool operator==(const ViewData&) const = default;
};

struct DrawingData {
    PageData page;
    ViewData view;
    QList<ObjectData> objects;    // back to front
    ObjectId nextId = 1;          // the id the next added object gets
    bool operator==(const DrawingData&) const = default;
};

// Walks an object and everything grouped inside it.
template <typename F>
void ForEachObject(const QList<ObjectData>& objects, F&& f)
{
    for (const ObjectData& o : objects) {
        f(o);
        ForEachObject(o.children, f);
    }
}

// The box a group takes: the union of its members' boxes.
QRectF UnitedBox(const QList<ObjectData>& objects);

// Moves an object (and a group's members) by an offset.
void Translate(ObjectData& object, const QPointF& offset);

// A point shape's points in the frame of its unturned box (page units for
// an object that is not turned), and setting them: the box becomes their
// bounds and the points are kept relative to it.
QList<QPointF> PathPoints(const ObjectData& object);
void SetPathPoints(ObjectData& object, const QList<QPointF>& points);

} // namespace drawctl
