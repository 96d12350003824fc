/*
 * Puts a real canvas at a fixed scale and position, so tests can give mouse positions in page
 * millimetres and know which pixel they hit. SetUp has to run first, because the input helpers
 * convert through the view it sets. They send their events with QTest, and the signals the control
 * raises in answer are added to the events list as text.
 */
#include "canvas_fixture.h"

#include <QTest>

using namespace drawctl;

namespace {
constexpr double PixelsPerMm = 4;
constexpr double PageInset = 10;   // mm between the viewport's corner and the page's
}

void CanvasTest::SetUp()
{
    // The viewport's final size is needed below, so the window is resized, shown and waited for
    // before it is read.
    canvas.resize(660, 500);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    WindowState w = doc().Window();
    // 4 x 25.4 = 101.6 dots per inch.
    w.screenDpi = PixelsPerMm * 25.4;   // 100 % is then 4 pixels per mm
    const QSize viewport = canvas.viewport()->size();
    // The millimetre position at the viewport's middle. For a width of 640: 640 / 2 / 4 - 10 = 70,
    // so page x = 0 lies at pixel 320 - 70 x 4 = 40, which is 10 mm in.
    w.viewCenter = QPointF(viewport.width() / 2.0 / PixelsPerMm - PageInset,
                           viewport.height() / 2.0 / PixelsPerMm - PageInset);
    doc().SetWindow(w);
    ASSERT_DOUBLE_EQ(canvas.PixelsPerMm(), PixelsPerMm);

    // Connected last, so nothing raised by the setup above lands in events.
    QObject::connect(&canvas, &DrawCtl::ObjectAdded, [this](int position, ObjectId id) {
        events << QStringLiteral("added %1 %2").arg(position).arg(id);
    });
    QObject::connect(&canvas, &DrawCtl::ObjectSelected, [this](ObjectId id) {
        events << QStringLiteral("selected %1").arg(id);
    });
    QObject::connect(&canvas, &DrawCtl::SelectionChange, [this] { events << QStringLiteral("selection"); });
    QObject::connect(&canvas, &DrawCtl::MouseDown, [this](int button, int shift, double x, double y) {
        events << QStringLiteral("mouse %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y);
    });
    QObject::connect(&canvas, &DrawCtl::KeyDown, [this](int code, int shift) {
        events << QStringLiteral("key %1 %2").arg(code).arg(shift);
    });
    QObject::connect(&canvas, &DrawCtl::DblClick, [this] { events << QStringLiteral("dblclick"); });
}

// A shapeType or polyKind of -1 leaves that setting as it is.
void CanvasTest::SetTool(qint32 mode, qint32 shapeType, qint32 polyKind)
{
    Environment env = canvas.ActiveWindow().Environment();
    env.setEditMode(mode);
    if (shapeType != -1)
        env.setShapeType(shapeType);
    if (polyKind != -1)
        env.setPolyKind(polyKind);
}

QPoint CanvasTest::At(const QPointF& mm) const
{
    // Reports a position that would be rounded, since the control would then see other millimetres
    // than the test gave. 10.25 mm is pixel 81 and passes; 10.1 mm would be 80.4 and fails.
    const QPointF px = canvas.ToViewport(mm);
    EXPECT_DOUBLE_EQ(px.x(), std::round(px.x())) << "not on a whole pixel: " << mm.x();
    EXPECT_DOUBLE_EQ(px.y(), std::round(px.y())) << "not on a whole pixel: " << mm.y();
    return px.toPoint();
}

void CanvasTest::Press(const QPointF& mm, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    QTest::mousePress(canvas.viewport(), button, modifiers, At(mm));
}

void CanvasTest::MoveTo(const QPointF& mm) { QTest::mouseMove(canvas.viewport(), At(mm)); }

void CanvasTest::Release(const QPointF& mm, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    QTest::mouseRelease(canvas.viewport(), button, modifiers, At(mm));
}

void CanvasTest::Click(const QPointF& mm, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, modifiers, At(mm));
}

void CanvasTest::DoubleClick(const QPointF& mm)
{
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, At(mm));
    QTest::mouseDClick(canvas.viewport(), Qt::LeftButton, {}, At(mm));
}

void CanvasTest::Drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers)
{
    Press(from, modifiers);
    for (int i = 1; i <= 4; ++i) {
        const QPointF at = from + (to - from) * (i / 4.0);
        // Steps on the way may fall between pixels, so they are rounded without the check in At: a
        // drag of 0.5 mm moves 0.125 mm, half a pixel, at a time. The last step is the end point
        // itself.
        QTest::mouseMove(canvas.viewport(), canvas.ToViewport(at).toPoint());
    }
    Release(to, modifiers);
}

// Keys go to the canvas, while mouse events go to its viewport.
void CanvasTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(&canvas, key, modifiers); }

ObjectId CanvasTest::AddRect(double x, double y, double w, double h)
{
    return canvas.ActivePage().Objects().AddShape(ShapeCode::Rectangle, x, y, w, h).ObjectId();
}

DrawingSnapshot Snapshot(const Document& doc) { return DrawingSnapshot{doc.Objects(), doc.Page()}; }
