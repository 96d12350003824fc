// Edit mode 1: selecting, moving, resizing and the keys that edit the selection.

#include "drawctl/widgets/tools/canvas_geometry.h"
#include "canvas_fixture.h"

#include <QTest>

using namespace drawctl;

namespace {

class SelectTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        a = AddRect(10, 10, 10, 10);
        b = AddRect(30, 10, 10, 10);
        SetTool(EditMode::Select);
        events.clear();
    }
    const ObjectData& Find(ObjectId id) { return *doc().Find(id); }
    ObjectId a = 0, b = 0;
};

} // namespace

TEST_F(SelectTest, AClickSelectsTheObjectAndReportsIt)
{
    Click({15, 15});
    EXPECT_EQ(doc().Selection(), QList<ObjectId>{a});
    EXPECT_EQ(events.filter(QStringLiteral("selected")), QStringList{QStringLiteral("selected %1").arg(a)});
    EXPECT_EQ(events.count(QStringLiteral("selection")), 1);

    // Another object replaces it; shift adds and shift again takes away.
    Click({35, 15});
    EXPECT_EQ(doc().Selection(), QList<ObjectId>{b});
    Click({15, 15}, Qt::ShiftModifier);
    EXPECT_EQ(doc().Selection(), (QList<ObjectId>{a, b}));
    Click({35, 15}, Qt::ShiftModifier);
    EXPECT_EQ(doc().Selection(), QList<ObjectId>{a});
    EXPECT_EQ(events.count(QStringLiteral("selection")), 4);
    EXPECT_EQ(events.filter(QStringLiteral("selected")).size(), 3);

    // Empty space clears the selection.
    Click({50, 45});
    EXPECT_TRUE(doc().Selection().isEmpty());
    EXPECT_EQ(events.count(QStringLiteral("selection")), 5);
}

TEST_F(SelectTest, UnfilledShapesAndLinesAreHitOnTheirLineOnly)
{
    canvas.ActivePage().Objects().ItemById(a).Fill().setFilled(false);
    const ObjectId line = canvas.ActivePage().Objects().AddPath(ShapeCode::Line, {{5, 40}, {55, 40}}).ObjectId();
    Click({15, 15});
    EXPECT_TRUE(doc().Selection().isEmpty()) << "inside an unfilled rectangle";
    Click({10.25, 15});
    EXPECT_EQ(doc().Selection(), QList<ObjectId>{a});
    Click({30, 40.5});
    EXPECT_EQ(doc().Selection(), QList<ObjectId>{line});
    Click({30, 43});
    EXPECT_TRUE(doc().Selection().isEmpty());
}

TEST_F(SelectTest, TheRubberBandSelectsWhatItEnclosesAndNothingElse)
{
    const ObjectId c = AddRect(12, 30, 5, 5);
    Drag({5, 5}, {25, 40});
    EXPECT_EQ(doc().Selection(), (QList<ObjectId>{a, c}));
    EXPECT_TRUE(events.filter(QStringLiteral("selected")).isEmpty());

    // A band across b alone (not enclosing it) selects nothing; with shift it
    // keeps what was selected.
    Drag({32, 5}, {45, 15}, Qt::ShiftModifier);
    EXPECT_EQ(doc().Selection(), (QList<ObjectId>{a, c}));
    Drag({28, 5}, {45, 25}, Qt::ShiftModifier);
    EXPECT_EQ(doc().Selection(), (QList<ObjectId>{a, b, c}));
}

TEST_F(SelectTest, DraggingMovesTheSelectionAsOneUndoStep)
{
    Click({15, 15});
    Click({35, 15}, Qt::ShiftModifier);
    const int steps = doc().UndoStack().count();
    Drag({15, 15}, {22.5, 27});
    EXPECT_EQ(Find(a).box, QRectF(17.5, 22, 10, 10));
    EXPECT_EQ(Find(b).box, QRectF(37.5, 22, 10, 10));
    EXPECT_EQ(doc().UndoStack().count(), steps + 1);
    EXPECT_EQ(doc().Selection(), (QList<ObjectId>{a, b})) << "a drag keeps the whole selection";

    // A second drag is a step of its own.
    Drag({20, 25}, {20, 30});
    EXPECT_EQ(doc().UndoStack().count(), steps + 2);
    canvas.Undo();
    EXPECT_EQ(Find(a).box, QRectF(17.5, 22, 10, 10));
}

TEST_F(SelectTest, AClickOnOneOfSeveralSelectedObjectsPicksItAlone)
{
    Click({15, 15});
    Click({35, 15}, Qt::ShiftModifier);
    Click({15, 15});
    EXPECT_EQ(doc().Selection(), QList<ObjectId>{a});
}

TEST_F(SelectTest, AMoveWithSnappingLandsOnTheGrid)
{
    canvas.ActivePage().Objects().ItemById(a).PlaceAt(11.25, 12.75);
    canvas.ActivePage().setGridSpacingX(5);
    canvas.ActivePage().setGridSpacingY(5);
    canvas.ActiveWindow().Environment().setSnapToGrid(true);
    Drag({15, 15}, {21.5, 24});
    EXPECT_EQ(Find(a).box, QRectF(20, 20, 10, 10));

    // The arrow keys step by the grid while snapping, else by a millimetre.
    Key(Qt::Key_Right);
    EXPECT_EQ(Find(a).box.topLeft(), QPointF(25, 20));
    canvas.ActiveWindow().Environment().setSnapToGrid(false);
    Key(Qt::Key_Up);
    Key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_NEAR(Find(a).box.left(), 24.9, 1e-9);
    EXPECT_EQ(Find(a).box.top(), 19);
}

TEST_F(SelectTest, TheHandlesResizeAndTheOppositeSideStaysPut)
{
    struct Case { QPointF grip, to; QRectF box; };
    const Case cases[] = {
        {{20, 20}, {25, 30}, {10, 10, 15, 20}},   // bottom-right corner
        {{10, 15}, {5, 15}, {5, 10, 15, 10}},     // left edge: the height stays
        {{15, 10}, {15, 30}, {10, 20, 10, 10}},   // top edge dragged past the bottom flips over it
    };
    for (const Case& c : cases) {
        canvas.ActivePage().Objects().ItemById(a).PlaceAt(10, 10);
        canvas.ActivePage().Objects().ItemById(a).setWidth(10);
        canvas.ActivePage().Objects().ItemById(a).setHeight(10);
        doc().SetSelection({a});
        Drag(c.grip, c.to);
        EXPECT_EQ(Find(a).box, c.box) << c.grip.x() << "," << c.grip.y();
    }
}

TEST_F(SelectTest, PinnedObjectsKeepTheirProportionsAndStillMove)
{
    canvas.ActivePage().Objects().ItemById(a).setWidth(20);   // 20 x 10
    canvas.ActivePage().Objects().ItemById(a).Protection().setPinned(true);
    doc().SetSelection({a});
    Drag({30, 20}, {40, 22});
    EXPECT_EQ(Find(a).box, QRectF(10, 10, 30, 15));
    Drag({20, 15}, {25, 20});
    EXPECT_EQ(Find(a).box, QRectF(15, 15, 30, 15));
}

TEST_F(SelectTest, LockedObjectsCanBeSelectedButNotChanged)
{
    canvas.ActivePage().Objects().ItemById(a).Protection().setLocked(true);
    const DrawingSnapshot before = Snapshot(doc());
    Click({15, 15});
    EXPECT_EQ(doc().Selection(), QList<ObjectId>{a});
    EXPECT_EQ(events.filter(QStringLiteral("selected")), QStringList{QStringLiteral("selected %1").arg(a)});
    Drag({15, 15}, {30, 30});         // move
    Drag({20, 20}, {30, 30});         // a handle
    Key(Qt::Key_Right);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Snapshot(doc()), before);

    // In a mixed selection the unlocked ones move and are deleted alone.
    Click({35, 15}, Qt::ShiftModifier);
    Drag({35, 15}, {35, 20});
    EXPECT_EQ(Find(a).box, QRectF(10, 10, 10, 10));
    EXPECT_EQ(Find(b).box, QRectF(30, 15, 10, 10));
    Key(Qt::Key_Delete);
    ASSERT_EQ(doc().Objects().size(), 1);
    EXPECT_EQ(object(1).id, a);
}

TEST_F(SelectTest, RotatedObjectsAreHitAndResizedInTheirOwnFrame)
{
    // A 20 x 10 bar turned upright: it covers x 15..25, y 5..25 on the page.
    canvas.ActivePage().Objects().ItemById(a).setWidth(20);
    canvas.ActivePage().Objects().ItemById(a).setRotation(90);
    Click({20, 7});
    EXPECT_EQ(doc().Selection(), QList<ObjectId>{a});
    Click({12, 15});
    EXPECT_TRUE(doc().Selection().isEmpty());

    // The box's right side faces down after the turn: dragging its handle
    // 5 mm further lengthens the bar, and its top end stays.
    doc().SetSelection({a});
    Drag({20, 25}, {20, 30});
    const QRectF bounds = canvas::PageBounds(Find(a));
    EXPECT_NEAR(bounds.top(), 5, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 30, 1e-9);
    EXPECT_NEAR(bounds.left(), 15, 1e-9);
    EXPECT_NEAR(Find(a).box.width(), 25, 1e-9);
}

TEST_F(SelectTest, ShortSidesShowNoMiddleHandle)
{
    // 20 x 4 mm is 80 x 16 pixels: the middle of a short side is no handle,
    // so a drag there moves the object instead.
    canvas.ActivePage().Objects().ItemById(a).setWidth(20);
    canvas.ActivePage().Objects().ItemById(a).setHeight(4);
    doc().SetSelection({a});
    Drag({10, 12}, {5, 12});
    EXPECT_EQ(Find(a).box, QRectF(5, 10, 20, 4));
    Drag({15, 14}, {15, 16});   // the middle of the long bottom side
    EXPECT_EQ(Find(a).box, QRectF(5, 10, 20, 6));
}
