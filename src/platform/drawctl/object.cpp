/*
 * Turns calls on object handles into reads and edits of the document. Getters look the object up
 * afresh through Target::First and return one of its fields; setters pass a small callback through
 * Target::Change to Document::Modify, along with the affected ids, a name for the step and whether
 * group members are included. Arguments with limits are checked before that call, so a refused
 * value leaves the drawing as it was. Moving and resizing work on the box through MoveTo and
 * ScaleTo, while selecting and deleting call the document directly.
 */
#include "drawctl/object.h"

#include "drawctl/document.h"
#include "drawctl/serialisation.h"
#include "runtime/runtime_error.h"

#include <cmath>

namespace drawctl {

namespace {

// The same bounds the stored form accepts, so every drawing the program can
// make also loads again.
constexpr double MaxLength = 100000;

[[noreturn]] void InvalidValue()
{
    throw RuntimeError(ErrNo::InvalidPropertyValue);
}

// For a handle that no longer finds its object, whereas InvalidValue is for an argument out of
// range.
[[noreturn]] void InvalidParameter()
{
    throw RuntimeError(ErrDrawCtl::InvalidParameter, QStringLiteral("Invalid Parameter"));
}

// Positions and offsets use the default lower bound and may be negative; widths and heights pass
// 0. The finite test is needed for NaN, which would slip through both comparisons.
double CheckedLength(double v, double low = -MaxLength)
{
    if (!std::isfinite(v) || v < low || v > MaxLength)
        InvalidValue();
    return v;
}

// Both ends are allowed, which is why callers with a count pass the count less one.
qint32 CheckedRange(qint32 v, qint32 low, qint32 high)
{
    if (v < low || v > high)
        InvalidValue();
    return v;
}

// Scales a box to a new size about its top-left corner, with its points and
// members.
void ScaleTo(ObjectData& o, double width, double height)
{
    const QRectF old = o.box;
    // A side of zero has no ratio, so its factor is 1: the box takes the new size while points and
    // members keep theirs in that direction.
    const double sx = old.width() > 0 ? width / old.width() : 1;
    const double sy = old.height() > 0 ? height / old.height() : 1;
    // The points are multiplied with no origin taken off, so they must be measured from the box's
    // corner and not from the page's.
    for (QPointF& p : o.points)
        p = QPointF(p.x() * sx, p.y() * sy);
    for (ObjectData& child : o.children) {
        // Member boxes share the coordinates of the group's box, so it is the distance from the
        // group's corner that scales. With a group at x 10 going from 20 to 40 wide, a member at x
        // 15 has offset 5, which becomes 10, and its box lands at x 20 with twice its width.
        const QPointF offset = child.box.topLeft() - old.topLeft();
        ScaleTo(child, child.box.width() * sx, child.box.height() * sy);
        child.box.moveTopLeft(old.topLeft() + QPointF(offset.x() * sx, offset.y() * sy));
    }
    o.box.setSize(QSizeF(width, height));
}

void MoveTo(ObjectData& o, double x, double y)
{
    // Translate takes a shift, not a position: an object at (10, 10) sent to (25, 10) is shifted
    // by (15, 0).
    Translate(o, QPointF(x, y) - o.box.topLeft());
}

} // namespace

// ---- Target -------------------------------------------------------------

Target Target::One(Document* doc, drawctl::ObjectId id)
{
    // The id is stored unchecked; whether the object exists is found out at each use, in Ids or
    // First.
    Target t;
    t.m_doc = doc;
    t.m_id = id;
    return t;
}

// Stores no ids, so a handle kept for a while follows the selection as it is at the time of each
// call.
Target Target::Selected(Document* doc)
{
    Target t;
    t.m_doc = doc;
    t.m_selection = true;
    return t;
}

Document& Target::Doc() const
{
    // The pointer clears itself when the document is destroyed, so an old handle ends here instead
    // of reaching freed memory. A default-made Target fails the same way.
    if (m_doc.isNull())
        throw RuntimeError(ErrNo::ObjectNotSet);
    return *m_doc;
}

QList<drawctl::ObjectId> Target::Ids() const
{
    Document& doc = Doc();
    // An empty selection is returned as an empty list without an error, while First fails for it.
    // Writing to nothing and reading from nothing therefore behave differently.
    if (m_selection)
        return doc.Selection();
    if (!doc.Find(m_id))
        InvalidParameter();
    return {m_id};
}

const ObjectData& Target::First() const
{
    Document& doc = Doc();
    // An empty selection is turned into id 0, the same value an unset handle holds, and relies on
    // Find knowing no object by that id to end in the error below.
    const drawctl::ObjectId id = m_selection ? (doc.Selection().isEmpty() ? 0 : doc.Selection().first()) : m_id;
    const ObjectData* o = doc.Find(id);
    if (!o)
        InvalidParameter();
    // This refers to the document's own data and is not a copy, so take what is needed from it
    // before the drawing is changed.
    return *o;
}

// The setters' callbacks capture their arguments by reference, so they are good for the length of
// this call and must not be stored. With several objects the callback runs on each, so it should
// depend on the object it is given and not on the first one.
void Target::Change(const QString& what, const std::function<void(ObjectData&)>& change, bool members) const
{
    Doc().Modify(Ids(), what, change, members);
}

// ---- Font and text ------------------------------------------------------

QString ObjectFont::FaceName() const { return m_t.First().font.faceName; }
void ObjectFont::setFaceName(const QString& name) const
{
    m_t.Change(QStringLiteral("Font"), [&](ObjectData& o) { o.font.faceName = name; });
}
double ObjectFont::Size() const { return m_t.First().font.size; }
void ObjectFont::setSize(double points) const
{
    // The limits come from FontData, not from this file, and are tested once before any object is
    // touched.
    if (!FontData::UsableSize(points))
        InvalidValue();
    m_t.Change(QStringLiteral("Font size"), [&](ObjectData& o) { o.font.size = points; });
}
bool ObjectFont::Bold() const { return m_t.First().font.bold; }
void ObjectFont::setBold(bool on) const { m_t.Change(QStringLiteral("Bold"), [&](ObjectData& o) { o.font.bold = on; }); }
bool ObjectFont::Italic() const { return m_t.First().font.italic; }
void ObjectFont::setItalic(bool on) const { m_t.Change(QStringLiteral("Italic"), [&](ObjectData& o) { o.font.italic = on; }); }
bool ObjectFont::Underline() const { return m_t.First().font.underline; }
void ObjectFont::setUnderline(bool on) const
{
    m_t.Change(QStringLiteral("Underline"), [&](ObjectData& o) { o.font.underline = on; });
}
bool ObjectFont::Strikeout() const { return m_t.First().font.strikeout; }
void ObjectFont::setStrikeout(bool on) const
{
    m_t.Change(QStringLiteral("Strikeout"), [&](ObjectData& o) { o.font.strikeout = on; });
}

QString ObjectText::Value() const { return m_t.First().text; }
void ObjectText::setValue(const QString& text) const
{
    m_t.Change(QStringLiteral("Text"), [&](ObjectData& o) {
        // Tested per object because a selection or group can mix kinds: text objects take the new
        // string and the others are left as they are.
        if (ShapeCode::IsText(o.typeCode))
            o.text = text;
    });
}

// ---- Fill -----------------------------------------------------------------

OleColor ObjectFill::FillColor() const { return m_t.First().fill.fillColor; }
void ObjectFill::setFillColor(OleColor color) const
{
    m_t.Change(QStringLiteral("Fill colour"), [&](ObjectData& o) { o.fill.fillColor = color; });
}
qint32 ObjectFill::FillType() const { return m_t.First().fill.fillType; }
void ObjectFill::setFillType(qint32 type) const
{
    // The type is an index into a fixed number of kinds, so with a count of n the highest value
    // accepted is n - 1. The shade style, pattern, dash and arrow setters follow the same rule.
    CheckedRange(type, 0, FillTypeCount - 1);
    m_t.Change(QStringLiteral("Fill"), [&](ObjectData& o) { o.fill.fillType = type; });
}
bool ObjectFill::Filled() const { return m_t.First().fill.filled; }
void ObjectFill::setFilled(bool on) const { m_t.Change(QStringLiteral("Fill"), [&](ObjectData& o) { o.fill.filled = on; }); }
OleColor ObjectFill::ShadeColor() const { return m_t.First().fill.shadeColor; }
void ObjectFill::setShadeColor(OleColor color) const
{
    m_t.Change(QStringLiteral("Shade"), [&](ObjectData& o) { o.fill.shadeColor = color; });
}
qint32 ObjectFill::ShadeStyle() const { return m_t.First().fill.shadeStyle; }
void ObjectFill::setShadeStyle(qint32 style) const
{
    CheckedRange(style, 0, ShadeStyleCount - 1);
    m_t.Change(QStringLiteral("Shade"), [&](ObjectData& o) { o.fill.shadeStyle = style; });
}
qint32 ObjectFill::Pattern() const { return m_t.First().fill.pattern; }
void ObjectFill::setPattern(qint32 pattern) const
{
    CheckedRange(pattern, 0, PatternCount - 1);
    m_t.Change(QStringLiteral("Pattern"), [&](ObjectData& o) { o.fill.pattern = pattern; });
}
OleColor ObjectFill::PatternColor() const { return m_t.First().fill.patternColor; }
void ObjectFill::setPatternColor(OleColor color) const
{
    m_t.Change(QStringLiteral("Pattern"), [&](ObjectData& o) { o.fill.patternColor = color; });
}
drawctl::Picture ObjectFill::Picture() const { return m_t.First().fill.picture; }
void ObjectFill::SetPicture(const drawctl::Picture& picture) const
{
    // An empty picture is refused as well, so this call can replace a fill picture but not clear
    // it.
    if (picture.IsNull() || !picture.IsValid())
        throw RuntimeError(ErrNo::InvalidPicture);
    m_t.Change(QStringLiteral("Picture fill"), [&](ObjectData& o) {
        o.fill.picture = picture;
        // Decided for each object on its own, so in one call a textured shape can stay textured
        // while a plainly filled one beside it changes to a picture fill.
        if (o.typeCode != ShapeCode::Picture && o.fill.fillType != static_cast<qint32>(FillType::Texture))
            o.fill.fillType = static_cast<qint32>(FillType::Picture);
        // Turns the fill on even where it was off, since the new picture would otherwise be stored
        // on an object marked as unfilled.
        o.fill.filled = true;
    });
}
void ObjectFill::LoadPictureFile(const QString& path) const
{
    // The loaded picture passes through the check in SetPicture, so one that comes back null or
    // invalid fails before any object changes.
    SetPicture(drawctl::Picture::LoadFile(path));
}

// ---- Line, shadow, protection, lens --------------------------------------

OleColor ObjectLine::LineColor() const { return m_t.First().line.color; }
void ObjectLine::setLineColor(OleColor color) const
{
    m_t.Change(QStringLiteral("Line colour"), [&](ObjectData& o) { o.line.color = color; });
}
double ObjectLine::Width() const { return m_t.First().line.width; }
void ObjectLine::setWidth(double mm) const
{
    // Has a tighter limit than CheckedLength gives, 1000 and not 100000. Zero is accepted, and
    // hiding the line is a separate flag.
    if (!std::isfinite(mm) || mm < 0 || mm > 1000)
        InvalidValue();
    m_t.Change(QStringLiteral("Line width"), [&](ObjectData& o) { o.line.width = mm; });
}
qint32 ObjectLine::DashStyle() const { return m_t.First().line.dash; }
void ObjectLine::setDashStyle(qint32 style) const
{
    CheckedRange(style, 0, DashStyleCount - 1);
    m_t.Change(QStringLiteral("Line style"), [&](ObjectData& o) { o.line.dash = style; });
}
bool ObjectLine::Visible() const { return m_t.First().line.visible; }
void ObjectLine::setVisible(bool on) const { m_t.Change(QStringLiteral("Line"), [&](ObjectData& o) { o.line.visible = on; }); }
qint32 ObjectLine::BeginArrow() const { return m_t.First().line.beginArrow; }
void ObjectLine::setBeginArrow(qint32 head) const
{
    CheckedRange(head, 0, ArrowHeadCount - 1);
    m_t.Change(QStringLiteral("Arrow"), [&](ObjectData& o) { o.line.beginArrow = head; });
}
qint32 ObjectLine::EndArrow() const { return m_t.First().line.endArrow; }
void ObjectLine::setEndArrow(qint32 head) const
{
    CheckedRange(head, 0, ArrowHeadCount - 1);
    m_t.Change(QStringLiteral("Arrow"), [&](ObjectData& o) { o.line.endArrow = head; });
}

bool ObjectShadow::Visible() const { return m_t.First().shadow.visible; }
void ObjectShadow::setVisible(bool on) const
{
    m_t.Change(QStringLiteral("Shadow"), [&](ObjectData& o) { o.shadow.visible = on; });
}
double ObjectShadow::OffsetX() const { return m_t.First().shadow.offsetX; }
void ObjectShadow::setOffsetX(double mm) const
{
    // Uses the default lower bound, so the shadow may be offset to either side.
    CheckedLength(mm);
    m_t.Change(QStringLiteral("Shadow"), [&](ObjectData& o) { o.shadow.offsetX = mm; });
}
double ObjectShadow::OffsetY() const { return m_t.First().shadow.offsetY; }
void ObjectShadow::setOffsetY(double mm) const
{
    CheckedLength(mm);
    m_t.Change(QStringLiteral("Shadow"), [&](ObjectData& o) { o.shadow.offsetY = mm; });
}
OleColor ObjectShadow::Color() const { return m_t.First().shadow.color; }
void ObjectShadow::setColor(OleColor color) const
{
    m_t.Change(QStringLiteral("Shadow"), [&](ObjectData& o) { o.shadow.color = color; });
}
qint32 ObjectShadow::Transparency() const { return m_t.First().shadow.transparency; }
void ObjectShadow::setTransparency(qint32 percent) const
{
    CheckedRange(percent, 0, 100);
    m_t.Change(QStringLiteral("Shadow"), [&](ObjectData& o) { o.shadow.transparency = percent; });
}

bool ObjectProtection::Locked() const { return m_t.First().protection.locked; }
void ObjectProtection::setLocked(bool on) const
{
    // Members are left out: locking a group marks the group itself and keeps whatever its members
    // have set. Pinning works the same way.
    m_t.Change(QStringLiteral("Protection"), [&](ObjectData& o) { o.protection.locked = on; }, false);
}
bool ObjectProtection::Pinned() const { return m_t.First().protection.pinned; }
void ObjectProtection::setPinned(bool on) const
{
    m_t.Change(QStringLiteral("Protection"), [&](ObjectData& o) { o.protection.pinned = on; }, false);
}

qint32 LensEffect::EffectType() const { return m_t.First().lens.effectType; }
void LensEffect::setEffectType(qint32 type) const
{
    m_t.Change(QStringLiteral("Lens"), [&](ObjectData& o) { o.lens.effectType = type; }, false);
}
qint32 LensEffect::Percent() const { return m_t.First().lens.percent; }
void LensEffect::setPercent(qint32 percent) const
{
    // Runs from -100 to 100, unlike the transparencies, which start at 0.
    CheckedRange(percent, -100, 100);
    m_t.Change(QStringLiteral("Lens"), [&](ObjectData& o) { o.lens.percent = percent; }, false);
}
OleColor LensEffect::StartColor() const { return m_t.First().lens.startColor; }
void LensEffect::setStartColor(OleColor color) const
{
    m_t.Change(QStringLiteral("Lens"), [&](ObjectData& o) { o.lens.startColor = color; }, false);
}
OleColor LensEffect::EndColor() const { return m_t.First().lens.endColor; }
void LensEffect::setEndColor(OleColor color) const
{
    m_t.Change(QStringLiteral("Lens"), [&](ObjectData& o) { o.lens.endColor = color; }, false);
}

bool ObjectLens::Active() const { return m_t.First().lens.active; }
void ObjectLens::setActive(bool on) const
{
    m_t.Change(QStringLiteral("Lens"), [&](ObjectData& o) { o.lens.active = on; }, false);
}

// ---- the object -----------------------------------------------------------

drawctl::ObjectId DrawObject::ObjectId() const { return m_t.First().id; }
qint32 DrawObject::TypeCode() const { return m_t.First().typeCode; }
double DrawObject::Left() const { return m_t.First().box.left(); }
double DrawObject::Top() const { return m_t.First().box.top(); }
double DrawObject::Width() const { return m_t.First().box.width(); }
double DrawObject::Height() const { return m_t.First().box.height(); }

void DrawObject::setLeft(double mm) const
{
    CheckedLength(mm);
    // Each object keeps its own top. Through a selection handle this lines up all the left edges
    // at the same value; it does not shift the selection as a block.
    m_t.Change(QStringLiteral("Move"), [&](ObjectData& o) { MoveTo(o, mm, o.box.top()); }, false);
}
void DrawObject::setTop(double mm) const
{
    CheckedLength(mm);
    m_t.Change(QStringLiteral("Move"), [&](ObjectData& o) { MoveTo(o, o.box.left(), mm); }, false);
}
void DrawObject::setWidth(double mm) const
{
    // Zero is allowed, but a later resize from zero no longer scales the contents in that
    // direction, as ScaleTo then uses a factor of 1.
    CheckedLength(mm, 0);
    // The height is read from the object being changed, so selected objects of different heights
    // end up equally wide and no more alike than that.
    m_t.Change(QStringLiteral("Size"), [&](ObjectData& o) { ScaleTo(o, mm, o.box.height()); }, false);
}
void DrawObject::setHeight(double mm) const
{
    CheckedLength(mm, 0);
    m_t.Change(QStringLiteral("Size"), [&](ObjectData& o) { ScaleTo(o, o.box.width(), mm); }, false);
}
void DrawObject::PlaceAt(double x, double y) const
{
    // Both coordinates are checked before the one change, so a bad y cannot leave the object moved
    // in x alone.
    CheckedLength(x);
    CheckedLength(y);
    m_t.Change(QStringLiteral("Move"), [&](ObjectData& o) { MoveTo(o, x, y); }, false);
}
double DrawObject::Rotation() const { return m_t.First().rotation; }
void DrawObject::setRotation(double degrees) const
{
    if (!std::isfinite(degrees))
        InvalidValue();
    // Brings the angle into 0 up to but not including 360. The inner remainder keeps the sign of
    // the input, so 360 is added and the remainder taken again: -90 gives 270, 450 gives 90 + 360
    // = 450 and then 90, and 360 gives 0.
    const double normal = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    m_t.Change(QStringLiteral("Rotate"), [&](ObjectData& o) { o.rotation = normal; }, false);
}

QList<QPointF> DrawObject::Points() const
{
    return PathPoints(m_t.First());
}

void DrawObject::setPoints(const QList<QPointF>& points) const
{
    // The whole list is checked first, so one bad coordinate refuses all of it. An empty list
    // passes and is handed on to SetPathPoints.
    for (const QPointF& p : points) {
        CheckedLength(p.x());
        CheckedLength(p.y());
    }
    m_t.Change(QStringLiteral("Edit points"), [&](ObjectData& o) {
        // Objects that have no editable points are skipped silently, so a mixed selection does not
        // fail.
        if (ShapeCode::IsPointShape(o.typeCode))
            SetPathPoints(o, points);
    }, false);
}

qint32 DrawObject::PolyKind() const { return m_t.First().polyKind; }
bool DrawObject::Closed() const { return m_t.First().closed; }

qint32 DrawObject::Transparency() const { return m_t.First().transparency; }
void DrawObject::setTransparency(qint32 percent) const
{
    CheckedRange(percent, 0, 100);
    // Counts as a style, so group members get the same percentage, unlike the picture option
    // below.
    m_t.Change(QStringLiteral("Transparency"), [&](ObjectData& o) { o.transparency = percent; });
}
bool DrawObject::PictureOption() const { return m_t.First().pictureOption; }
void DrawObject::setPictureOption(bool keep) const
{
    m_t.Change(QStringLiteral("Picture"), [&](ObjectData& o) { o.pictureOption = keep; }, false);
}

void DrawObject::Select() const
{
    Document& doc = m_t.Doc();
    // A grouped object cannot be selected by itself here: its outermost group is selected in its
    // place. Through a selection handle the first object alone is looked at, so the selection
    // shrinks to that one.
    const drawctl::ObjectId top = doc.TopLevelOf(m_t.First().id);
    doc.SetSelection({top});
}

void DrawObject::AddToSelection() const
{
    Document& doc = m_t.Doc();
    const drawctl::ObjectId top = doc.TopLevelOf(m_t.First().id);
    QList<drawctl::ObjectId> ids = doc.Selection();
    // The id is appended without looking whether it is already there, for instance when another
    // member of the same group was added before; SetSelection gets the list as it is.
    ids.append(top);
    doc.SetSelection(ids);
}

void DrawObject::Delete() const
{
    Document& doc = m_t.Doc();
    // The id is copied out because the data First refers to goes away with the removal. Through a
    // selection handle this deletes the first selected object, not all of them.
    const drawctl::ObjectId id = m_t.First().id;
    // A position in the document's own list means the object is not inside a group and can be
    // removed directly.
    if (doc.IndexOf(id) >= 0) {
        doc.Remove({id}, QStringLiteral("Delete"));
        return;
    }
    // A grouped object leaves its group; a group left empty goes with it.
    const drawctl::ObjectId top = doc.TopLevelOf(id);
    // Searches depth first and stops at the first match. It is a std::function because it has to
    // call itself, and it returns straight after a removal, so the index is not used again on the
    // shortened list.
    std::function<bool(QList<ObjectData>&)> drop = [&](QList<ObjectData>& list) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i].id == id) {
                list.removeAt(i);
                return true;
            }
            if (drop(list[i].children)) {
                // Runs as the search unwinds, so emptied groups vanish from the inside out. If
                // group A holds just group B and B holds just X, deleting X empties B, removing B
                // empties A, and A is then removed whole below.
                if (list[i].typeCode == ShapeCode::Group && list[i].children.isEmpty())
                    list.removeAt(i);
                return true;
            }
        }
        return false;
    };
    // Tries the deletion on a copy to learn whether the outermost object would be left empty. The
    // document itself is then changed by a single call, either Remove or Modify.
    ObjectData rest = *doc.Find(top);
    drop(rest.children);
    if (rest.children.isEmpty())
        doc.Remove({top}, QStringLiteral("Delete"));
    else
        doc.Modify({top}, QStringLiteral("Delete"), [&](ObjectData& o) { drop(o.children); }, false);
}

} // namespace drawctl
