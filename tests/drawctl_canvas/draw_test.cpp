// Drawing with the mouse in edit mode 4, and the events every press raises.

#include "canvas_fixture.h"

#include <QTest>

using namespace drawctl;

// Sends simulated mouse and key input to the canvas and compares the stored drawing and the
// recorded event strings with literal values. A test picks the tool with SetTool, sends its input,
// then reads the result through doc(), object(1) or Item(1), the last two counting from 1. Boxed
// shapes, lines and freehand strokes come from one drag. Polygons and curves grow click by click
// and stay out of the document until something ends them.
TEST_F(CanvasTest, DraggingABoxedShapeMakesItAtTheDraggedSizeAndReportsItOnce)
{
    struct Case { qint32 code; QPointF from, to; QRectF box; };
    // From (40, 30) to (12.5, 5.25) the smaller coordinates become the corner and the differences,
    // 27.5 and 24.75, the size. The arc is just 1 wide and 2 high and must still be drawn.
    const Case cases[] = {
        {ShapeCode::Rectangle, {10, 10}, {30, 25}, {10, 10, 20, 15}},
        // Dragged up and to the left: the box is the same rectangle.
        {ShapeCode::Ellipse, {40, 30}, {12.5, 5.25}, {12.5, 5.25, 27.5, 24.75}},
        {ShapeCode::IsoscelesTriangle, {0, 0}, {60, 50}, {0, 0, 60, 50}},
        {ShapeCode::Star, {5, 5}, {15, 15}, {5, 5, 10, 10}},
        {ShapeCode::Arc, {20, 20}, {21, 22}, {20, 20, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // One canvas serves all the cases, so the previous shape has to go or object(1) would be
        // the old one. Emptying the events afterwards keeps anything Clear raises out of the
        // count.
        canvas.ActivePage().Objects().Clear();
        events.clear();
        SetTool(EditMode::Draw, c.code);
        Drag(c.from, c.to);
        ASSERT_EQ(doc().Objects().size(), 1);
        EXPECT_EQ(object(1).typeCode, c.code);
        EXPECT_EQ(object(1).box, c.box);
        EXPECT_EQ(events.filter(QStringLiteral("added")), QStringList{QStringLiteral("added 1 %1").arg(object(1).id)});
        // The new shape is what the user goes on with.
        EXPECT_EQ(doc().Selection(), QList<ObjectId>{object(1).id});
    }
}

TEST_F(CanvasTest, DraggingALineRunsFromWhereTheDragStartedToWhereItEnded)
{
    SetTool(EditMode::Draw, ShapeCode::Line);
    Drag({40, 30}, {10, 5});
    ASSERT_EQ(doc().Objects().size(), 1);
    EXPECT_EQ(object(1).typeCode, ShapeCode::Line);
    EXPECT_EQ(canvas.ActivePage().Objects().Item(1).Points(), (QList<QPointF>{{40, 30}, {10, 5}}));
}

TEST_F(CanvasTest, AClickWithoutADragDrawsNothing)
{
    for (qint32 code : {ShapeCode::Rectangle, ShapeCode::Line}) {
        SetTool(EditMode::Draw, code);
        Click({20, 20});
        // A quarter unit each way still counts as a click, whereas the 1 by 2 arc of the first
        // test is drawn.
        Drag({20, 20}, {20.25, 20.25});
    }
    EXPECT_TRUE(doc().Objects().isEmpty());
    EXPECT_TRUE(events.filter(QStringLiteral("added")).isEmpty());
}

TEST_F(CanvasTest, ShiftKeepsADraggedBoxSquare)
{
    SetTool(EditMode::Draw, ShapeCode::Rectangle);
    Press({10, 10}, Qt::ShiftModifier);
    // The drag is 20 wide and 5 high; the longer side wins, so the bottom edge lands at 30 instead
    // of 15.
    Release({30, 15}, Qt::ShiftModifier);
    ASSERT_EQ(doc().Objects().size(), 1);
    EXPECT_EQ(object(1).box, QRectF(10, 10, 20, 20));
}

TEST_F(CanvasTest, DrawingSnapsToTheGridWhenSnappingIsOn)
{
    canvas.ActivePage().setGridSpacingX(5);
    canvas.ActivePage().setGridSpacingY(2.5);
    canvas.ActiveWindow().Environment().setSnapToGrid(true);
    SetTool(EditMode::Draw, ShapeCode::Rectangle);
    // Both ends go to the nearest grid point: 11 and 28.5 become 10 and 30 in steps of 5, while 9
    // and 21.5 become 10 and 22.5 in steps of 2.5.
    Drag({11, 9}, {28.5, 21.5});
    ASSERT_EQ(doc().Objects().size(), 1);
    EXPECT_EQ(object(1).box, QRectF(QPointF(10, 10), QPointF(30, 22.5)));
}

TEST_F(CanvasTest, PolygonClicksThenEndPolygonMakeOnePolygonThroughThePoints)
{
    SetTool(EditMode::Draw, ShapeCode::Freeform, PolyKind::Polygon);
    const QList<QPointF> clicks = {{10, 10}, {40, 12}, {35, 40}, {12, 30}};
    for (const QPointF& p : clicks)
        Click(p);
    EXPECT_TRUE(doc().Objects().isEmpty()) << "a polygon stays open until it is ended";
    canvas.EndPolygon();
    ASSERT_EQ(doc().Objects().size(), 1);
    const DrawObject polygon = canvas.ActivePage().Objects().Item(1);
    EXPECT_EQ(polygon.TypeCode(), ShapeCode::Freeform);
    EXPECT_EQ(polygon.PolyKind(), PolyKind::Polygon);
    EXPECT_TRUE(polygon.Closed());
    // The closing side from (12, 30) back to (10, 10) is expressed by Closed() alone; the first
    // point is not stored twice.
    EXPECT_EQ(polygon.Points(), clicks);
    EXPECT_EQ(events.filter(QStringLiteral("added")).size(), 1);

    // Ending again, with no polygon open, adds nothing.
    canvas.EndPolygon();
    EXPECT_EQ(doc().Objects().size(), 1);
}

TEST_F(CanvasTest, PathsEndByDoubleClickEnterOrAClickOnTheFirstPointAndEscapeDropsThem)
{
    const qint32 curve = PolyKind::Curve;
    SetTool(EditMode::Draw, ShapeCode::Freeform, curve);
    Click({10, 10});
    Click({20, 30});
    // Sets the last point and ends the curve in one go. The point must appear once, although a
    // double click consists of several mouse events.
    DoubleClick({40, 10});
    ASSERT_EQ(doc().Objects().size(), 1);
    DrawObject drawn = canvas.ActivePage().Objects().Item(1);
    EXPECT_EQ(drawn.PolyKind(), curve);
    EXPECT_FALSE(drawn.Closed()) << "a curve is open unless it ends where it began";
    EXPECT_EQ(drawn.Points(), (QList<QPointF>{{10, 10}, {20, 30}, {40, 10}}));

    Click({10, 40});
    Click({20, 45});
    Click({30, 40});
    Click({10, 40});   // back on the first point
    ASSERT_EQ(doc().Objects().size(), 2);
    drawn = canvas.ActivePage().Objects().Item(2);
    EXPECT_TRUE(drawn.Closed());
    // The click that closes the path adds no point: four clicks, three points.
    EXPECT_EQ(drawn.Points().size(), 3);

    Click({50, 10});
    Click({55, 20});
    Key(Qt::Key_Return);
    EXPECT_EQ(doc().Objects().size(), 3);

    Click({50, 30});
    Click({55, 40});
    Key(Qt::Key_Escape);
    // Had Escape left the path open, this call would store it as a fourth object.
    canvas.EndPolygon();
    EXPECT_EQ(doc().Objects().size(), 3);
}

TEST_F(CanvasTest, ChangingTheToolKeepsThePolygonBeingDrawn)
{
    SetTool(EditMode::Draw, ShapeCode::Freeform, PolyKind::Polygon);
    Click({10, 10});
    Click({30, 10});
    Click({20, 30});
    SetTool(EditMode::Select);
    ASSERT_EQ(doc().Objects().size(), 1);
    EXPECT_EQ(canvas.ActivePage().Objects().Item(1).Points().size(), 3);
}

TEST_F(CanvasTest, FreeHandFollowsTheMouseWhileTheButtonIsDown)
{
    SetTool(EditMode::Draw, ShapeCode::Freeform, PolyKind::FreeHand);
    Press({10, 10});
    // Odd steps go to y 15 and even ones back to 10, so no point lies on the line between its
    // neighbours and dropping one would lose a turn. The last step already reaches the release
    // point (30, 10).
    for (int i = 1; i <= 20; ++i)
        MoveTo({10 + i * 1.0, i % 2 == 0 ? 10.0 : 15.0});
    Release({30, 10});
    ASSERT_EQ(doc().Objects().size(), 1);
    const DrawObject drawn = canvas.ActivePage().Objects().Item(1);
    EXPECT_EQ(drawn.PolyKind(), PolyKind::FreeHand);
    EXPECT_FALSE(drawn.Closed());
    const QList<QPointF> points = drawn.Points();
    EXPECT_EQ(points.first(), QPointF(10, 10));
    EXPECT_EQ(points.last(), QPointF(30, 10));
    EXPECT_GE(points.size(), 20) << "the zigzag keeps every turn";
    EXPECT_EQ(drawn.Data().box, QRectF(10, 10, 20, 5));
}

TEST_F(CanvasTest, EveryPressReachesTheProgramBeforeTheControlActs)
{
    const ObjectId id = AddRect(10, 10, 20, 20);
    events.clear();
    SetTool(EditMode::Select);
    Click({15, 15});
    Press({50, 40}, Qt::ShiftModifier | Qt::ControlModifier, Qt::RightButton);
    Release({50, 40}, {}, Qt::RightButton);
    // The numbers are the button, the modifiers (Shift with Ctrl gives 3) and the position.
    // Comparing the whole list proves the order, the press ahead of the selection it causes, and
    // that the releases add nothing.
    EXPECT_EQ(events, (QStringList{QStringLiteral("mouse 1 0 15 15"), QStringLiteral("selection"),
                                   QStringLiteral("selected %1").arg(id), QStringLiteral("mouse 2 3 50 40")}));

    // The program sees the key while the object is still there.
    events.clear();
    // Stays at -1 if the handler is not called, which no object count can be.
    int countAtKey = -1;
    QObject::connect(&canvas, &DrawCtl::KeyDown, [&] { countAtKey = static_cast<int>(doc().Objects().size()); });
    Key(Qt::Key_Delete);
    EXPECT_EQ(countAtKey, 1);
    EXPECT_TRUE(doc().Objects().isEmpty());
    EXPECT_EQ(events.first(), QStringLiteral("key 46 0"));

    events.clear();
    DoubleClick({5, 5});
    EXPECT_TRUE(events.contains(QStringLiteral("dblclick")));
}

TEST_F(CanvasTest, LockedDrawingChangesNothingButStillReportsPresses)
{
    const ObjectId id = AddRect(10, 10, 20, 20);
    SetTool(EditMode::Locked);
    events.clear();
    Drag({15, 15}, {40, 40});
    Key(Qt::Key_Delete);
    EXPECT_EQ(object(1).box, QRectF(10, 10, 20, 20));
    EXPECT_TRUE(doc().Selection().isEmpty());
    // The press is recorded; the move and the release add no entry.
    EXPECT_EQ(events.filter(QStringLiteral("mouse")).size(), 1);
    EXPECT_EQ(events.filter(QStringLiteral("key")).size(), 1);
    EXPECT_EQ(object(1).id, id);
}

TEST_F(CanvasTest, ADrawnTextBoxIsAWhiteBoxWithAnOutline)
{
    SetTool(EditMode::Draw, ShapeCode::TextBox);
    Drag({10, 10}, {40, 20});
    ASSERT_EQ(doc().Objects().size(), 1);
    EXPECT_EQ(object(1).fill.fillColor, 0xFFFFFFu);
    EXPECT_TRUE(object(1).line.visible);
    // Plain text still writes in its fill colour, black.
    EXPECT_EQ(canvas.ActivePage().Objects().AddText(QStringLiteral("x"), 1, 1).Fill().FillColor(), 0u);
}
