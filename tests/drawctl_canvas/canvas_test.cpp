/*
 * Tests the canvas widget on its own: fitting and coordinates, the switches for input and
 * redrawing, the choice of tool, rulers and scroll bars, and the signals it passes on. Each test
 * gets a newly shown canvas fitted to the whole page and then acts on it through QTest or the
 * program's calls. Results are read from signals, from widget state, or from the colour of a
 * rendered pixel.
 */
#include "drawctl/widgets/drawctl.h"

#include "runtime/runtime_error.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace drawctl;

namespace {

class Canvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        canvas.resize(420, 320);
        canvas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
        // Done after the window is exposed, because the fit depends on the viewport's real size.
        canvas.ActiveWindow().Fit(FitMode::WholePage);
    }
    QColor PixelAt(const QPointF& mm)
    {
        // Renders the viewport anew for each call. A viewport position is used directly as an
        // image position, which holds at a device pixel ratio of 1.
        const QImage image = canvas.viewport()->grab().toImage();
        return image.pixelColor(canvas.ToViewport(mm).toPoint());
    }
    DrawCtl canvas;
};

// The canvas owns the tool and may destroy it when the mode changes, so the counts live in the
// test and the tool only points to them.
struct RecordingTool : CanvasTool {
    int* presses;
    int* polygonsEnded;
    RecordingTool(int* p, int* e) : presses(p), polygonsEnded(e) {}
    bool MousePress(DrawCtl&, QMouseEvent&, const QPointF&) override
    {
        ++*presses;
        return true;
    }
    void EndPolygon(DrawCtl&) override { ++*polygonsEnded; }
};

} // namespace

TEST_F(Canvas, FitShowsTheWholePageAndMouseDownReportsMillimetres)
{
    const QPointF topLeft = canvas.ToViewport(QPointF(0, 0));
    const QPointF bottomRight = canvas.ToViewport(QPointF(60, 50));
    EXPECT_GE(topLeft.x(), 0);
    EXPECT_GE(topLeft.y(), 0);
    EXPECT_LE(bottomRight.x(), canvas.viewport()->width());
    EXPECT_LE(bottomRight.y(), canvas.viewport()->height());
    // The page is 60 x 50 mm and its height is the tighter side here. At 96 dpi 50 mm is about 189
    // pixels; for a viewport 318 high the zoom is 95 x 318 / 189, about 160 %, so the fit fills 95
    // % of the height.
    EXPECT_NEAR(canvas.ActiveWindow().Environment().Zoom(), 95.0 * canvas.viewport()->height() / (50 * 96 / 25.4), 0.5);

    QSignalSpy down(&canvas, &DrawCtl::MouseDown);
    QTest::mouseClick(canvas.viewport(), Qt::RightButton, Qt::ShiftModifier, canvas.ToViewport(QPointF(30, 20)).toPoint());
    ASSERT_EQ(down.count(), 1);
    // The right button is reported as 2 and Shift as 1.
    EXPECT_EQ(down[0][0].toInt(), 2);
    EXPECT_EQ(down[0][1].toInt(), 1);
    // The click was rounded to a whole pixel, hence the tolerance.
    EXPECT_NEAR(down[0][2].toDouble(), 30, 0.5);
    EXPECT_NEAR(down[0][3].toDouble(), 20, 0.5);

    QSignalSpy keys(&canvas, &DrawCtl::KeyDown);
    QTest::keyClick(&canvas, Qt::Key_Backspace);
    ASSERT_EQ(keys.count(), 1);
    // The control reports 8 for Backspace, not Qt's own key value.
    EXPECT_EQ(keys[0][0].toInt(), 8);

    QSignalSpy doubles(&canvas, &DrawCtl::DblClick);
    QTest::mouseDClick(canvas.viewport(), Qt::LeftButton, {}, canvas.ToViewport(QPointF(10, 10)).toPoint());
    EXPECT_EQ(doubles.count(), 1);
}

TEST_F(Canvas, DrawingDisabledIgnoresTheUser)
{
    QSignalSpy down(&canvas, &DrawCtl::MouseDown);
    canvas.setDrawingEnabled(false);
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, canvas.ToViewport(QPointF(30, 20)).toPoint());
    EXPECT_EQ(down.count(), 0);
    // The same click counted now shows that the switch, not the position, made the first one go
    // unnoticed.
    canvas.setDrawingEnabled(true);
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, canvas.ToViewport(QPointF(30, 20)).toPoint());
    EXPECT_EQ(down.count(), 1);
}

TEST_F(Canvas, NoRedrawKeepsThePictureUntilRefresh)
{
    const QPointF middle(30, 25);
    canvas.Refresh();
    EXPECT_EQ(PixelAt(middle), QColor(Qt::white));

    canvas.setRedrawEnabled(false);
    // Covers x 20 to 40 and y 15 to 35, so the sampled point is its centre.
    DrawObject rect = canvas.ActivePage().Objects().AddShape(ShapeCode::Rectangle, 20, 15, 20, 20);
    rect.Fill().setFillColor(0x0000FF);
    // Even an explicit Refresh keeps the old picture while redrawing is off.
    canvas.Refresh();
    EXPECT_EQ(PixelAt(middle), QColor(Qt::white));

    canvas.setRedrawEnabled(true);
    canvas.Refresh();
    // Colours are stored with red in the low byte, so 0x0000FF is pure red.
    EXPECT_EQ(PixelAt(middle), QColor(255, 0, 0));

    // A zoom change shows at once too.
    canvas.ActiveWindow().Environment().setZoom(400);
    canvas.UpdateView();
    canvas.Refresh();
    EXPECT_EQ(PixelAt(middle), QColor(255, 0, 0));
    // 400 % at 96 dpi is 4 x 96 / 25.4, about 15.1 pixels per millimetre.
    EXPECT_GT(canvas.PixelsPerMm(), 15);
}

TEST_F(Canvas, TheToolFactoryFollowsTheEditModeAndGetsTheEvents)
{
    int presses = 0, polygonsEnded = 0;
    QList<qint32> modes;
    // Returning null is allowed and leaves the canvas without a tool, as the checks after the
    // switch back to Select show.
    canvas.setToolFactory([&](const WindowState& w) -> std::unique_ptr<CanvasTool> {
        modes.append(w.editMode);
        if (w.editMode == EditMode::Draw)
            return std::make_unique<RecordingTool>(&presses, &polygonsEnded);
        return nullptr;
    });
    Environment env = canvas.ActiveWindow().Environment();
    env.setEditMode(EditMode::Draw);
    env.setShapeType(ShapeCode::Freeform);
    env.setPolyKind(2);
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(presses, 1);
    // Changing tools ends a polygon of the tool left; count from here on.
    polygonsEnded = 0;
    canvas.EndPolygon();
    EXPECT_EQ(polygonsEnded, 1);
    env.setEditMode(EditMode::Select);
    EXPECT_EQ(canvas.tool(), nullptr);
    canvas.EndPolygon();   // no tool: nothing to end
    // The first call came with Select, so the factory is asked for the current mode before any
    // change to Draw.
    EXPECT_EQ(modes.first(), EditMode::Select);
    EXPECT_EQ(modes.last(), EditMode::Select);
}

TEST_F(Canvas, RulersAndScrollBarsFollowTheirSwitches)
{
    Environment env = canvas.ActiveWindow().Environment();
    env.SetValue(QStringLiteral("ShowHorizontalRuler"), true);
    env.SetValue(QStringLiteral("ShowVerticalRuler"), true);
    env.SetValue(QStringLiteral("ShowHorizontalScrollBar"), false);
    // Lets pending layout work run, so the viewport has moved aside for the rulers before its
    // geometry is read.
    QApplication::processEvents();
    EXPECT_GE(canvas.viewport()->geometry().top(), 20);
    EXPECT_GE(canvas.viewport()->geometry().left(), 20);
    EXPECT_EQ(canvas.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    env.setZoom(800);
    // At 800 % the 50 mm page is about 1512 pixels high, far more than the window, so there must
    // be something to scroll.
    EXPECT_GT(canvas.verticalScrollBar()->maximum(), 0);
    EXPECT_THROW(env.SetValue(QStringLiteral("NoSuchSetting"), 1), RuntimeError);
}

TEST_F(Canvas, ItsDrawingsEventsAreTheControlsEvents)
{
    Objects objects = canvas.ActivePage().Objects();
    ObjectId reported = 0;
    // Stays -1 if the signal never comes. A value of 1 means the object was already in the list
    // when it was announced.
    int countWhenReported = -1;
    QObject::connect(&canvas, &DrawCtl::ObjectAdded, [&](int, ObjectId id) {
        reported = id;
        countWhenReported = objects.Count();
    });
    QSignalSpy changes(&canvas, &DrawCtl::SelectionChange);
    const ObjectId text = objects.AddText(QStringLiteral("Text1"), 0, 0).ObjectId();
    EXPECT_EQ(reported, text);
    EXPECT_EQ(countWhenReported, 1);
    objects.SelectAll();
    // The spy was there before AddText, so this also shows that adding an object does not change
    // the selection.
    EXPECT_EQ(changes.count(), 1);
}
