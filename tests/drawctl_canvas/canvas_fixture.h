#pragma once
// A real canvas on the offscreen screen at 4 pixels per millimetre, with the
// page's origin 10 mm in from the viewport's top-left corner, so that every
// quarter millimetre falls on a whole pixel. Mouse and key input goes
// through QTest; the control's signals are recorded in order.

#include "drawctl/widgets/drawctl.h"

#include <QStringList>
#include <gtest/gtest.h>

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override;

    drawctl::Document& doc() { return canvas.document(); }
    const drawctl::ObjectData& object(int position) { return doc().Objects().at(position - 1); }

    void SetTool(qint32 mode, qint32 shapeType = -1, qint32 polyKind = -1);
    QPoint At(const QPointF& mm) const;

    void Press(const QPointF& mm, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton);
    void MoveTo(const QPointF& mm);
    void Release(const QPointF& mm, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton);
    void Click(const QPointF& mm, Qt::KeyboardModifiers modifiers = {});
    void DoubleClick(const QPointF& mm);
    // Press, a few moves on the way, release.
    void Drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers = {});
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // Adds a shape through the program's calls, as the program would.
    drawctl::ObjectId AddRect(double x, double y, double w, double h);

    drawctl::DrawCtl canvas;
    // "added <position> <id>", "selected <id>", "selection", "mouse <button> <shift> <x> <y>",
    // "key <code> <shift>", "dblclick"
    QStringList events;
};

// The objects and the page, which undo must restore exactly (the next free
// id is not part of what the user sees).
struct DrawingSnapshot {
    QList<drawctl::ObjectData> objects;
    drawctl::PageData page;
    bool operator==(const DrawingSnapshot&) const = default;
};
DrawingSnapshot Snapshot(const drawctl::Document& doc);
