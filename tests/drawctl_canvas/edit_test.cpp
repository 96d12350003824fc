// Rotating (mode 2), editing points (mode 3), undo and redo of every kind of
// canvas edit, and the clipboard between canvases.

#include "drawctl/widgets/tools/canvas_geometry.h"
#include "canvas_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <functional>

using namespace drawctl;

namespace {

// Sets out two squares and a line at known places, so that the tests can aim the mouse by
// coordinates and follow each object by its id. The rotate and point tests drag with the mouse and
// compare boxes, angles and points. The undo tests take a snapshot before and after an edit and
// expect Undo and Redo to switch between exactly those two. The clipboard test stands apart from
// the fixture: it builds two canvases of its own, which exchange objects through the system
// clipboard.
class EditTest : public CanvasTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first, since the calls below already need its canvas. The
        // squares end up centred on (15, 15) and (35, 15). Clearing the events last keeps these
        // three additions out of what a test counts.
        CanvasTest::SetUp();
        rect = AddRect(10, 10, 10, 10);
        other = AddRect(30, 10, 10, 10);
        line = canvas.ActivePage().Objects().AddPath(ShapeCode::Line, {{5, 40}, {55, 40}}).ObjectId();
        events.clear();
    }
    // The id must belong to an object in the document, because the result is dereferenced straight
    // away.
    const ObjectData& Find(ObjectId id) { return *doc().Find(id); }
    // Path points are held in the object's own unturned frame; mapping them through ToPage gives
    // the places where the mouse finds them on a turned shape.
    QList<QPointF> PagePoints(ObjectId id)
    {
        const ObjectData& o = Find(id);
        return canvas::ToPage(o).map(QPolygonF(PathPoints(o)));
    }
    ObjectId rect = 0, other = 0, line = 0;
};

// Turning goes through floating-point arithmetic, so the coordinates may miss the round values by
// a tiny amount.
void ExpectNear(const QPointF& actual, const QPointF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

} // namespace

TEST_F(EditTest, RotatingTurnsTheSelectionAboutItsCentre)
{
    SetTool(EditMode::Rotate);
    Click({15, 15});
    EXPECT_EQ(events.filter(QStringLiteral("selected")), QStringList{QStringLiteral("selected %1").arg(rect)});
    // Measured from the centre (15, 15), the drag starts 10 to the right and ends 10 below. As y
    // grows downwards, that is +90 degrees.
    Drag({25, 15}, {15, 25});   // a quarter turn, clockwise on the screen
    EXPECT_DOUBLE_EQ(Find(rect).rotation, 90);
    // The box describes the unturned shape, so a turn about its own centre leaves it as it was.
    EXPECT_EQ(Find(rect).box, QRectF(10, 10, 10, 10));

    // Two objects turn about the centre of both: (25, 15).
    canvas.ActivePage().Objects().ItemById(rect).setRotation(0);
    Click({35, 15}, Qt::ShiftModifier);
    Drag({40, 15}, {25, 30});
    EXPECT_DOUBLE_EQ(Find(rect).rotation, 90);
    // The square's centre (15, 15) lies 10 to the left of the common centre (25, 15). A clockwise
    // quarter turn carries it 10 above, to (25, 5), which gives a box from (20, 0). The other
    // centre goes from 10 right to 10 below, (25, 25).
    EXPECT_EQ(Find(rect).box, QRectF(20, 0, 10, 10));
    EXPECT_EQ(Find(other).box, QRectF(20, 20, 10, 10));

    // A click on empty space drops the selection.
    Click({55, 48});
    EXPECT_TRUE(doc().Selection().isEmpty());
}

TEST_F(EditTest, ShiftTurnsInStepsOfFifteenDegrees)
{
    SetTool(EditMode::Rotate);
    Click({15, 15});
    Press({25, 15}, Qt::ShiftModifier);
    // About 34° from the start; the release with shift makes it 30°.
    Release({25, 21.75}, Qt::ShiftModifier);
    // The nearest multiple of 15 to 34 is 30. The square starts at 0, so the turn and the final
    // rotation are the same number.
    EXPECT_DOUBLE_EQ(Find(rect).rotation, 30);
}

TEST_F(EditTest, DraggingAPointMovesItAndOnlyIt)
{
    SetTool(EditMode::EditPoints);
    Click({30, 40});
    EXPECT_EQ(doc().Selection(), QList<ObjectId>{line});
    Drag({55, 40}, {50, 30});
    EXPECT_EQ(canvas.ActivePage().Objects().ItemById(line).Points(), (QList<QPointF>{{5, 40}, {50, 30}}));

    // A boxed shape has no points to drag: a drag on its corner changes nothing.
    Click({15, 15});
    Drag({20, 20}, {30, 30});
    EXPECT_EQ(Find(rect).box, QRectF(10, 10, 10, 10));
}

TEST_F(EditTest, PointsOfATurnedShapeStayOnThePageWhileAnotherMoves)
{
    const ObjectId triangle = canvas.ActivePage().Objects()
                                  .AddPath(ShapeCode::Freeform, {{10, 10}, {30, 10}, {20, 30}}, 2, true)
                                  .ObjectId();
    canvas.ActivePage().Objects().ItemById(triangle).setRotation(90);
    const QList<QPointF> before = PagePoints(triangle);
    // The triangle turns about the centre of its box, (20, 20). Its second point, 10 right and 10
    // above, comes to lie 10 right and 10 below.
    ExpectNear(before[1], {30, 30});
    SetTool(EditMode::EditPoints);
    doc().SetSelection({triangle});
    Drag({30, 30}, {35, 32.5});
    // Moving one point changes the box and with it the centre the rotation turns about. The stored
    // coordinates of the other two must make up for that shift, or they would wander on the page.
    const QList<QPointF> after = PagePoints(triangle);
    ExpectNear(after[0], before[0]);
    ExpectNear(after[1], {35, 32.5});
    ExpectNear(after[2], before[2]);
}

TEST_F(EditTest, DoubleClicksAddAndRemovePointsWhileEnoughAreLeft)
{
    SetTool(EditMode::EditPoints);
    Click({30, 40});
    DoubleClick({30, 40});
    EXPECT_EQ(canvas.ActivePage().Objects().ItemById(line).Points(), (QList<QPointF>{{5, 40}, {30, 40}, {55, 40}}));
    DoubleClick({30, 40});
    EXPECT_EQ(canvas.ActivePage().Objects().ItemById(line).Points().size(), 2);
    // A line keeps its two ends.
    DoubleClick({55, 40});
    // With two points left, neither the double click above nor this Ctrl press may take one away.
    Press({5, 40}, Qt::ControlModifier);
    Release({5, 40}, Qt::ControlModifier);
    EXPECT_EQ(canvas.ActivePage().Objects().ItemById(line).Points(), (QList<QPointF>{{5, 40}, {55, 40}}));
}

TEST_F(EditTest, LockedObjectsAreNeitherTurnedNorPointEdited)
{
    canvas.ActivePage().Objects().ItemById(rect).Protection().setLocked(true);
    canvas.ActivePage().Objects().ItemById(line).Protection().setLocked(true);
    // Taken after locking, so the locks belong to the expected state.
    const DrawingSnapshot before = Snapshot(doc());
    SetTool(EditMode::Rotate);
    Click({15, 15});
    Drag({25, 15}, {15, 25});
    SetTool(EditMode::EditPoints);
    Click({30, 40});
    EXPECT_EQ(doc().Selection(), QList<ObjectId>{line});
    Drag({55, 40}, {50, 30});
    DoubleClick({30, 40});
    Key(Qt::Key_Delete);
    EXPECT_EQ(Snapshot(doc()), before);
}

TEST_F(EditTest, UndoRestoresEachKindOfEditExactlyAndRedoRepeatsIt)
{
    struct Edit { const char* name; std::function<void()> run; };
    // The edits refer to objects by id across the reloads below, which works because loading
    // brings the same ids back.
    const QList<Edit> edits = {
        {"draw a rectangle", [&] { SetTool(EditMode::Draw, ShapeCode::Rectangle); Drag({40, 25}, {55, 35}); }},
        {"draw a polygon", [&] {
             SetTool(EditMode::Draw, ShapeCode::Freeform, 2);
             Click({40, 25}); Click({55, 25}); Click({50, 35});
             canvas.EndPolygon();
         }},
        {"move", [&] { SetTool(EditMode::Select); Drag({15, 15}, {20, 30}); }},
        {"resize", [&] { SetTool(EditMode::Select); Click({15, 15}); Drag({20, 20}, {27.5, 22.5}); }},
        {"arrow key", [&] { SetTool(EditMode::Select); Click({15, 15}); Key(Qt::Key_Down); }},
        {"rotate", [&] { SetTool(EditMode::Rotate); Click({15, 15}); Drag({25, 15}, {20, 25}); }},
        {"point edit", [&] { SetTool(EditMode::EditPoints); Click({30, 40}); Drag({5, 40}, {10, 45}); }},
        {"add a point", [&] { SetTool(EditMode::EditPoints); Click({30, 40}); DoubleClick({20, 40}); }},
        {"delete", [&] { SetTool(EditMode::Select); Click({15, 15}); Click({30, 40}, Qt::ShiftModifier); Key(Qt::Key_Delete); }},
        {"format", [&] { doc().SetSelection({rect, other}); canvas.ActivePage().Selection().Items().Line().setDashStyle(2); }},
        {"group", [&] { doc().SetSelection({rect, other}); canvas.ActivePage().Selection().Items().Group(); }},
        {"z-order", [&] { doc().SetSelection({rect}); canvas.ActivePage().Selection().Items().ZOrder(ZOrderMove::ToFront); }},
        {"cut", [&] { doc().SetSelection({other}); canvas.Cut(); }},
        {"paste", [&] { doc().SetSelection({rect}); canvas.Copy(); canvas.Paste(); }},
    };
    const QByteArray start = canvas.SaveToMemory();
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // Each edit starts from the same drawing, with select mode on and nothing selected,
        // whatever the previous one left behind.
        canvas.LoadFromMemory(start);
        SetTool(EditMode::Select);
        doc().SetSelection({});
        const DrawingSnapshot before = Snapshot(doc());
        edit.run();
        const DrawingSnapshot after = Snapshot(doc());
        // Without this check an edit that missed its target would pass unnoticed or have Undo take
        // back something else.
        ASSERT_FALSE(after == before) << "the edit changed nothing";
        canvas.Undo();
        EXPECT_TRUE(Snapshot(doc()) == before);
        canvas.Redo();
        EXPECT_TRUE(Snapshot(doc()) == after);
        // One Undo reached the old state and one Redo used up the history, so the edit was a
        // single step, even the polygon with its three clicks.
        EXPECT_FALSE(doc().UndoStack().canRedo());
    }
}

TEST(Clipboard, CopyOnOneCanvasAndPasteOnAnother)
{
    DrawCtl master;
    DrawCtl work;
    Objects objects = master.ActivePage().Objects();
    const ObjectId kept = objects.AddShape(ShapeCode::Ellipse, 5, 6, 20, 10).ObjectId();
    objects.ItemById(kept).Fill().setFillColor(0x0000FF);
    objects.AddPath(ShapeCode::Freeform, {{1, 1}, {9, 2}, {4, 8}}, 1, false);
    objects.SelectAll();
    master.Copy();

    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasFormat(QString::fromLatin1(ClipboardMimeType)));

    work.ActivePage().Objects().AddText(QStringLiteral("own"), 1, 1);
    QList<ObjectId> added;
    QObject::connect(&work, &DrawCtl::ObjectAdded, [&](int, ObjectId id) { added << id; });
    work.Paste();
    ASSERT_EQ(work.document().Objects().size(), 3);
    for (int i = 0; i < 2; ++i) {
        ObjectData pasted = work.document().Objects()[i + 1];
        ObjectData original = master.document().Objects()[i];
        // This has to come before the id is overwritten. With the ids made equal, the comparison
        // covers the rest of the data, and as both are local copies the documents stay untouched.
        EXPECT_TRUE(work.document().Selection().contains(pasted.id));
        pasted.id = original.id;
        EXPECT_TRUE(pasted == original) << "object " << i;
    }
    // Pasting again pastes the same objects again, each under a new id.
    work.Paste();
    EXPECT_EQ(work.document().Objects().size(), 5);
    // Index 1 holds the first object of the first paste and index 3 the same object from the
    // second.
    EXPECT_NE(work.document().Objects()[3].id, work.document().Objects()[1].id);

    // Something else on the clipboard pastes nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
    work.Paste();
    EXPECT_EQ(work.document().Objects().size(), 5);
}

// While the program has drawing switched off, the calls of one command (add
// a text, then set its text, colour and font; or take one object away and
// pin another) undo and redo as one step; a command that changes nothing
// leaves no step, and a load in between starts the history afresh.
TEST_F(EditTest, WhatTheProgramDoesWithDrawingOffIsOneUndoStep)
{
    Objects objects = canvas.ActivePage().Objects();
    const DrawingSnapshot before = Snapshot(doc());
    const int steps = doc().UndoStack().count();

    canvas.setDrawingEnabled(false);
    const DrawObject text = objects.AddText(QString(), 0, 0);
    text.setText(QStringLiteral("Best before"));
    text.Fill().setFillColor(0x0000C0);
    text.Text().Font().setSize(12);
    objects.ItemById(other).Delete();
    objects.ItemById(rect).Protection().setPinned(true);
    canvas.setDrawingEnabled(true);
    const DrawingSnapshot after = Snapshot(doc());

    // Six calls that change the drawing, from AddText to setPinned, add one step between them.
    EXPECT_EQ(doc().UndoStack().count(), steps + 1);
    canvas.Undo();
    EXPECT_TRUE(Snapshot(doc()) == before);
    canvas.Redo();
    EXPECT_TRUE(Snapshot(doc()) == after);

    // Nothing changed: nothing to undo.
    canvas.setDrawingEnabled(false);
    canvas.setDrawingEnabled(true);
    EXPECT_EQ(doc().UndoStack().count(), steps + 1);
    // Had the empty command left a step, this Undo would take back that one and the drawing would
    // not return to its first state.
    canvas.Undo();
    EXPECT_TRUE(Snapshot(doc()) == before);
    canvas.Redo();

    // A load while drawing is off: the changes after it are one step of
    // their own.
    const QByteArray stored = canvas.SaveToMemory();
    canvas.setDrawingEnabled(false);
    // The load that follows brings the line back, which is why it can be deleted a second time.
    objects.ItemById(line).Delete();
    canvas.LoadFromMemory(stored);
    const DrawingSnapshot loaded = Snapshot(doc());
    objects.ItemById(line).Delete();
    objects.ItemById(rect).Delete();
    canvas.setDrawingEnabled(true);
    // The load discarded the earlier steps and the deletion made before it; the two deletions
    // after it share the one step.
    EXPECT_EQ(doc().UndoStack().count(), 1);
    canvas.Undo();
    EXPECT_TRUE(Snapshot(doc()) == loaded);
    EXPECT_FALSE(doc().UndoStack().canUndo());
}
