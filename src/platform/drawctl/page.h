#pragma once
// The page of a drawing as the program sees it: its size and grid, its
// object list (Objects) and its selection (Selection, Selection.Items).
// Handles like those of object.h: they name a document, hold nothing else.

#include "drawctl/object.h"

namespace drawctl {

class Document;
class Picture;

class Objects {
public:
    Objects() = default;
    explicit Objects(Document* doc) : m_doc(doc) {}
    bool IsNothing() const { return m_doc.isNull(); }

    int Count() const;
    // 1-based, back to front; a position outside the list fails with 30003.
    DrawObject Item(int position) const;
    // Any object of the drawing, grouped ones too; 30003 "Invalid Parameter"
    // when no object has the id.
    DrawObject ItemById(ObjectId id) const;
    void SelectAll() const;
    // Removes every object.
    void Clear() const;

    // Each add puts the object on top with a new id and raises ObjectAdded
    // before it returns. Positions are the top-left corner, in mm.
    DrawObject AddText(const QString& text, double x, double y) const;
    DrawObject AddPicture(const Picture& picture, double x, double y, double width, double height) const;
    // A shape of the shape table in a box; a line goes from the box's
    // top-left to its bottom-right corner.
    DrawObject AddShape(qint32 typeCode, double x, double y, double width, double height) const;
    // A line, link, dimension bar or freeform through points (page units).
    DrawObject AddPath(qint32 typeCode, const QList<QPointF>& points, qint32 polyKind = 2, bool closed = false) const;

private:
    Document& Doc() const;
    DrawObject Added(ObjectData object, const QString& label) const;
    QPointer<Document> m_doc;
};

// The selected objects: what a selection handle formats, groups and orders.
class SelectionItems {
public:
    SelectionItems() = default;
    explicit SelectionItems(Document* doc) : m_doc(doc) {}
    bool IsNothing() const { return m_doc.isNull(); }

    int Count() const;
    DrawObject Item(int position) const;
    ObjectFill Fill() const { return ObjectFill(Target::Selected(m_doc)); }
    ObjectLine Line() const { return ObjectLine(Target::Selected(m_doc)); }
    ObjectShadow Shadow() const { return ObjectShadow(Target::Selected(m_doc)); }
    ObjectProtection Protection() const { return ObjectProtection(Target::Selected(m_doc)); }
    ObjectLens Lens() const { return ObjectLens(Target::Selected(m_doc)); }
    ObjectFont Font() const { return ObjectFont(Target::Selected(m_doc)); }
    // Groups two or more selected objects into one, which becomes the
    // selection; fewer than two leave everything as it is.
    void Group() const;
    // Breaks the selected groups up; their members become the selection.
    void Ungroup() const;
    // 0 to the back, 1 one step backward, 2 one step forward, 3 to the front.
    void ZOrder(qint32 move) const;
    void Delete() const;

private:
    Document& Doc() const;
    QPointer<Document> m_doc;
};

class Selection {
public:
    Selection() = default;
    explicit Selection(Document* doc) : m_doc(doc) {}
    bool IsNothing() const { return m_doc.isNull(); }
    SelectionItems Items() const;
    void Clear() const;
    void Delete() const;

private:
    QPointer<Document> m_doc;
};

class Page {
public:
    Page() = default;
    explicit Page(Document* doc) : m_doc(doc) {}
    bool IsNothing() const { return m_doc.isNull(); }

    drawctl::Objects Objects() const { return drawctl::Objects(m_doc); }
    drawctl::Selection Selection() const { return drawctl::Selection(m_doc); }
    double Width() const;     // mm
    void setWidth(double mm) const;
    double Height() const;
    void setHeight(double mm) const;
    bool Landscape() const;
    void setLandscape(bool on) const;
    double GridSpacingX() const;
    void setGridSpacingX(double mm) const;
    double GridSpacingY() const;
    void setGridSpacingY(double mm) const;

private:
    Document& Doc() const;
    void Change(const std::function<void(PageData&)>& change) const;
    QPointer<Document> m_doc;
};

} // namespace drawctl
