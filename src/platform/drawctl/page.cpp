/*
 * Turns calls on a drawing's page, object list and selection into argument checks followed by
 * calls on the Document. The handles hold only a QPointer, so Checked stands before each use of
 * the document. The adding methods share one path: check the arguments, build an ObjectData with
 * NewShape, pass it to Added and return a handle made from the new id. The page setters go through
 * Change, which edits a copy and hands it back.
 */
#include "drawctl/page.h"

#include "drawctl/document.h"
#include "drawctl/serialisation.h"
#include "runtime/runtime_error.h"

#include <cmath>

namespace drawctl {

namespace {

// Millimetres; the limit for sizes and, with either sign, for positions.
constexpr double MaxLength = 100000;

[[noreturn]] void InvalidParameter()
{
    throw RuntimeError(ErrDrawCtl::InvalidParameter, QStringLiteral("Invalid Parameter"));
}

// A QPointer turns null when its object is destroyed, so a handle that outlives its document gets
// an error here, as does one that never had a document.
Document& Checked(const QPointer<Document>& doc)
{
    if (doc.isNull())
        throw RuntimeError(ErrNo::ObjectNotSet);
    return *doc;
}

void CheckLength(double v, double low)
{
    // The finite test is needed for NaN, which compares false with both bounds and would otherwise
    // pass. Both bounds are allowed values.
    if (!std::isfinite(v) || v < low || v > MaxLength)
        throw RuntimeError(ErrNo::InvalidPropertyValue);
}

// Sets the defaults that depend on the kind of shape. The caller still fills in the box and the
// points, and the id stays 0 until the object is added.
ObjectData NewShape(qint32 typeCode)
{
    ObjectData o;
    o.typeCode = typeCode;
    if (ShapeCode::IsText(typeCode)) {
        // Plain text takes the fill colour as its colour; a text box keeps
        // its white box and writes in its line colour.
        if (typeCode == ShapeCode::PlainText)
            o.fill.fillColor = 0x000000;
        o.line.visible = typeCode == ShapeCode::TextBox;
    }
    if (ShapeCode::IsPointShape(typeCode))
        o.fill.filled = false;
    return o;
}

} // namespace

// ---- Objects ----------------------------------------------------------------

Document& Objects::Doc() const { return Checked(m_doc); }

int Objects::Count() const { return static_cast<int>(Doc().Objects().size()); }

DrawObject Objects::Item(int position) const
{
    const auto& objects = Doc().Objects();
    // Positions start at 1, so with three objects 1 to 3 are valid and 1 reads index 0. The handle
    // is given the object's id, not its position.
    if (position < 1 || position > objects.size())
        InvalidParameter();
    return DrawObject(Target::One(m_doc, objects[position - 1].id));
}

DrawObject Objects::ItemById(ObjectId id) const
{
    if (!Doc().Find(id))
        InvalidParameter();
    return DrawObject(Target::One(m_doc, id));
}

// Takes the ids of the document's list without going into children, so a group is selected by its
// own id and not by its members'.
void Objects::SelectAll() const
{
    QList<ObjectId> ids;
    for (const ObjectData& o : Doc().Objects())
        ids.append(o.id);
    Doc().SetSelection(ids);
}

void Objects::Clear() const
{
    // The ids are collected first, so that the removal does not change a list that is still being
    // walked.
    QList<ObjectId> ids;
    for (const ObjectData& o : Doc().Objects())
        ids.append(o.id);
    Doc().Remove(ids, QStringLiteral("Clear"));
}

DrawObject Objects::Added(ObjectData object, const QString& label) const
{
    const ObjectId id = Doc().Add(std::move(object), label);
    return DrawObject(Target::One(m_doc, id));
}

DrawObject Objects::AddText(const QString& text, double x, double y) const
{
    CheckLength(x, -MaxLength);
    CheckLength(y, -MaxLength);
    ObjectData o = NewShape(ShapeCode::PlainText);
    o.text = text;
    // Only the corner is known here; the box starts without a size.
    o.box = QRectF(x, y, 0, 0);
    return Added(std::move(o), QStringLiteral("Add text"));
}

DrawObject Objects::AddPicture(const Picture& picture, double x, double y, double width, double height) const
{
    CheckLength(x, -MaxLength);
    CheckLength(y, -MaxLength);
    CheckLength(width, 0);
    CheckLength(height, 0);
    // IsValid decodes the bytes if that has not happened yet, so a picture that cannot be read is
    // refused before anything is added.
    if (picture.IsNull() || !picture.IsValid())
        throw RuntimeError(ErrNo::InvalidPicture);
    ObjectData o = NewShape(ShapeCode::Picture);
    o.box = QRectF(x, y, width, height);
    o.fill.fillType = static_cast<qint32>(FillType::Picture);
    o.fill.picture = picture;
    o.line.visible = false;
    return Added(std::move(o), QStringLiteral("Add picture"));
}

DrawObject Objects::AddShape(qint32 typeCode, double x, double y, double width, double height) const
{
    // IsKnown accepts groups and pictures too, so they are excluded by name. This method has no
    // members or picture to give them.
    if (!ShapeCode::IsKnown(typeCode) || typeCode == ShapeCode::Group || typeCode == ShapeCode::Picture)
        InvalidParameter();
    CheckLength(x, -MaxLength);
    CheckLength(y, -MaxLength);
    CheckLength(width, 0);
    CheckLength(height, 0);
    ObjectData o = NewShape(typeCode);
    o.box = QRectF(x, y, width, height);
    // The points are relative to the box, so the far end is (width, height) whatever x and y are.
    // A box at (10,10), 30 wide and 0 high, gives (0,0) and (30,0), a level line.
    if (ShapeCode::IsPointShape(typeCode))
        o.points = {QPointF(0, 0), QPointF(width, height)};
    return Added(std::move(o), QStringLiteral("Add shape"));
}

DrawObject Objects::AddPath(qint32 typeCode, const QList<QPointF>& points, qint32 polyKind, bool closed) const
{
    // The count must be tested before points[0] is read below. The poly kinds run from Curve, 1,
    // to FreeHand, 3.
    if (!ShapeCode::IsPointShape(typeCode) || points.size() < 2 || polyKind < 1 || polyKind > 3)
        InvalidParameter();
    double left = points[0].x(), top = points[0].y(), right = left, bottom = top;
    // Checks each point while gathering the bounds; a bad one throws before the document has been
    // touched.
    for (const QPointF& p : points) {
        CheckLength(p.x(), -MaxLength);
        CheckLength(p.y(), -MaxLength);
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, p.x());
        bottom = std::max(bottom, p.y());
    }
    ObjectData o = NewShape(typeCode);
    o.box = QRectF(QPointF(left, top), QPointF(right, bottom));
    // Same layout as SetPathPoints makes: (5,5) and (15,25) become (0,0) and (10,20) in a box at
    // (5,5).
    for (const QPointF& p : points)
        o.points.append(p - o.box.topLeft());
    o.polyKind = polyKind;
    // Only a freeform can be closed, so the flag is dropped for lines, links and dimension bars.
    // The fill follows the result, replacing NewShape's unfilled default for a closed outline.
    o.closed = typeCode == ShapeCode::Freeform && closed;
    o.fill.filled = o.closed;
    return Added(std::move(o), QStringLiteral("Add shape"));
}

// ---- Selection --------------------------------------------------------------

Document& SelectionItems::Doc() const { return Checked(m_doc); }

int SelectionItems::Count() const { return static_cast<int>(Doc().Selection().size()); }

DrawObject SelectionItems::Item(int position) const
{
    // The selection is a list of ids, so the position counts within it and not within the
    // drawing's object list.
    const auto& ids = Doc().Selection();
    if (position < 1 || position > ids.size())
        InvalidParameter();
    return DrawObject(Target::One(m_doc, ids[position - 1]));
}

// These four read the selection anew at each call, so they act on what is selected then and not on
// what was selected when the handle was made.
void SelectionItems::Group() const { Doc().Group(Doc().Selection()); }
void SelectionItems::Ungroup() const { Doc().Ungroup(Doc().Selection()); }
void SelectionItems::ZOrder(qint32 move) const { Doc().Reorder(Doc().Selection(), move); }
void SelectionItems::Delete() const { Doc().Remove(Doc().Selection(), QStringLiteral("Delete")); }

SelectionItems Selection::Items() const
{
    // Called only for its exception: a handle without a document fails here and not at the first
    // use of the items.
    Checked(m_doc);
    return SelectionItems(m_doc);
}

void Selection::Clear() const { Checked(m_doc).SetSelection({}); }
void Selection::Delete() const { Items().Delete(); }

// ---- Page -------------------------------------------------------------------

Document& Page::Doc() const { return Checked(m_doc); }

// The callback works on a copy, so the document sees the change only as one SetPage call, and a
// callback that throws leaves the page as it was.
void Page::Change(const std::function<void(PageData&)>& change) const
{
    PageData page = Doc().Page();
    change(page);
    Doc().SetPage(page);
}

double Page::Width() const { return Doc().Page().width; }
void Page::setWidth(double mm) const
{
    CheckLength(mm, 0);
    // CheckLength lets its lower bound through, so zero needs its own test. The valid range is
    // above 0 up to and including MaxLength, here and in the other length setters.
    if (mm <= 0)
        throw RuntimeError(ErrNo::InvalidPropertyValue);
    Change([&](PageData& p) { p.width = mm; });
}
double Page::Height() const { return Doc().Page().height; }
void Page::setHeight(double mm) const
{
    CheckLength(mm, 0);
    if (mm <= 0)
        throw RuntimeError(ErrNo::InvalidPropertyValue);
    Change([&](PageData& p) { p.height = mm; });
}
bool Page::Landscape() const { return Doc().Page().landscape; }
void Page::setLandscape(bool on) const
{
    Change([&](PageData& p) { p.landscape = on; });
}
double Page::GridSpacingX() const { return Doc().Page().gridSpacingX; }
void Page::setGridSpacingX(double mm) const
{
    CheckLength(mm, 0);
    if (mm <= 0)
        throw RuntimeError(ErrNo::InvalidPropertyValue);
    Change([&](PageData& p) { p.gridSpacingX = mm; });
}
double Page::GridSpacingY() const { return Doc().Page().gridSpacingY; }
void Page::setGridSpacingY(double mm) const
{
    CheckLength(mm, 0);
    if (mm <= 0)
        throw RuntimeError(ErrNo::InvalidPropertyValue);
    Change([&](PageData& p) { p.gridSpacingY = mm; });
}

} // namespace drawctl
