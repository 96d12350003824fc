#pragma once
// The program's view of drawing objects: small handles, named as the
// program calls them (obj.Text().Font().setFaceName(...), obj.Fill().FillColor(),
// obj.Protection().setLocked(true)). A handle names a document and either one
// object, by id, or the current selection; it holds no object data, so it
// stays safe when objects come and go: using a handle whose object is gone
// fails with 30003 "Invalid Parameter", one whose drawing is gone with 91.
//
// Reading through a selection handle reads the first selected object;
// writing writes every selected object (and a group's members), as one undo
// step. Values outside their range fail with 380 "Invalid property value".

#include "drawctl/object_data.h"

#include <QPointer>
#include <functional>

namespace drawctl {

class Document;

class Target {
public:
    Target() = default;
    static Target One(Document* doc, ObjectId id);
    static Target Selected(Document* doc);

    bool IsNothing() const { return m_doc.isNull(); }
    Document& Doc() const;
    bool IsSelection() const { return m_selection; }
    ObjectId Id() const { return m_id; }
    // The objects written to: the one object, or the selection.
    QList<ObjectId> Ids() const;
    // The object read from.
    const ObjectData& First() const;
    // A style change reaches a group's members too; a geometric one does not.
    void Change(const QString& what, const std::function<void(ObjectData&)>& change, bool members = true) const;

private:
    QPointer<Document> m_doc;
    ObjectId m_id = 0;
    bool m_selection = false;
};

class ObjectFont {
public:
    explicit ObjectFont(Target t) : m_t(std::move(t)) {}
    QString FaceName() const;
    void setFaceName(const QString& name) const;
    double Size() const;        // points
    void setSize(double points) const;
    bool Bold() const;
    void setBold(bool on) const;
    bool Italic() const;
    void setItalic(bool on) const;
    bool Underline() const;
    void setUnderline(bool on) const;
    bool Strikeout() const;     // the fourth style flag
    void setStrikeout(bool on) const;

private:
    Target m_t;
};

class ObjectText {
public:
    explicit ObjectText(Target t) : m_t(std::move(t)) {}
    QString Value() const;
    void setValue(const QString& text) const;
    operator QString() const { return Value(); }
    ObjectFont Font() const { return ObjectFont(m_t); }

private:
    Target m_t;
};

class ObjectFill {
public:
    explicit ObjectFill(Target t) : m_t(std::move(t)) {}
    OleColor FillColor() const;
    void setFillColor(OleColor color) const;
    qint32 FillType() const;
    void setFillType(qint32 type) const;
    bool Filled() const;
    void setFilled(bool on) const;
    OleColor ShadeColor() const;
    void setShadeColor(OleColor color) const;
    qint32 ShadeStyle() const;
    void setShadeStyle(qint32 style) const;
    qint32 Pattern() const;
    void setPattern(qint32 pattern) const;
    OleColor PatternColor() const;
    void setPatternColor(OleColor color) const;
    // The picture of picture and texture fills (and of picture objects).
    drawctl::Picture Picture() const;
    void SetPicture(const drawctl::Picture& picture) const;
    // Reads a picture file and makes it the fill picture; the fill type
    // becomes picture, except for textures and picture objects.
    void LoadPictureFile(const QString& path) const;

private:
    Target m_t;
};

class ObjectLine {
public:
    explicit ObjectLine(Target t) : m_t(std::move(t)) {}
    OleColor LineColor() const;
    void setLineColor(OleColor color) const;
    double Width() const;       // mm
    void setWidth(double mm) const;
    qint32 DashStyle() const;
    void setDashStyle(qint32 style) const;
    bool Visible() const;
    void setVisible(bool on) const;
    qint32 BeginArrow() const;
    void setBeginArrow(qint32 head) const;
    qint32 EndArrow() const;
    void setEndArrow(qint32 head) const;

private:
    Target m_t;
};

class ObjectShadow {
public:
    explicit ObjectShadow(Target t) : m_t(std::move(t)) {}
    bool Visible() const;
    void setVisible(bool on) const;
    double OffsetX() const;
    void setOffsetX(double mm) const;
    double OffsetY() const;
    void setOffsetY(double mm) const;
    OleColor Color() const;
    void setColor(OleColor color) const;
    qint32 Transparency() const;
    void setTransparency(qint32 percent) const;

private:
    Target m_t;
};

class ObjectProtection {
public:
    explicit ObjectProtection(Target t) : m_t(std::move(t)) {}
    bool Locked() const;
    void setLocked(bool on) const;
    bool Pinned() const;
    void setPinned(bool on) const;

private:
    Target m_t;
};

class LensEffect {
public:
    explicit LensEffect(Target t) : m_t(std::move(t)) {}
    qint32 EffectType() const;
    void setEffectType(qint32 type) const;
    qint32 Percent() const;
    void setPercent(qint32 percent) const;
    OleColor StartColor() const;
    void setStartColor(OleColor color) const;
    OleColor EndColor() const;
    void setEndColor(OleColor color) const;

private:
    Target m_t;
};

class ObjectLens {
public:
    explicit ObjectLens(Target t) : m_t(std::move(t)) {}
    bool Active() const;
    void setActive(bool on) const;
    LensEffect Effect() const { return LensEffect(m_t); }

private:
    Target m_t;
};

// One object of a drawing.
class DrawObject {
public:
    DrawObject() = default;
    explicit DrawObject(Target t) : m_t(std::move(t)) {}

    bool IsNothing() const { return m_t.IsNothing(); }
    drawctl::ObjectId ObjectId() const;
    qint32 TypeCode() const;

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double mm) const;
    void setTop(double mm) const;
    // Resizing scales a line's points and a group's members with the box.
    void setWidth(double mm) const;
    void setHeight(double mm) const;
    // Moves the object's top-left corner to x, y.
    void PlaceAt(double x, double y) const;
    double Rotation() const;    // degrees, clockwise
    void setRotation(double degrees) const;
    // Points of lines, links, dimension bars and freeforms, in page units.
    QList<QPointF> Points() const;
    void setPoints(const QList<QPointF>& points) const;
    qint32 PolyKind() const;
    bool Closed() const;

    ObjectText Text() const { return ObjectText(m_t); }
    void setText(const QString& text) const { Text().setValue(text); }
    ObjectFill Fill() const { return ObjectFill(m_t); }
    ObjectLine Line() const { return ObjectLine(m_t); }
    ObjectShadow Shadow() const { return ObjectShadow(m_t); }
    ObjectProtection Protection() const { return ObjectProtection(m_t); }
    ObjectLens Lens() const { return ObjectLens(m_t); }
    qint32 Transparency() const;  // percent
    void setTransparency(qint32 percent) const;
    bool PictureOption() const;   // true: a picture keeps its proportions
    void setPictureOption(bool keep) const;

    // Selection.
    void Select() const;
    void AddToSelection() const;
    void Delete() const;

    // The object's data as it stands.
    const ObjectData& Data() const { return m_t.First(); }

private:
    Target m_t;
};

} // namespace drawctl
