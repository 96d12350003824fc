/*
 * Builds the sample that the rendering tests share: small picture files in several formats, and a
 * 120 x 80 mm page holding the various kinds of object with their fills, lines, texts and effects.
 * BuildEveryKind calls WritePictures first and loads the files it has written, so the folder must
 * exist and be writable. Objects are added from the bottom of the stack to the top, which matters
 * where one is meant to show through another. Tests rely on positions, sizes and colours chosen
 * here, so changing them can change expected results elsewhere.
 */
#include "sample_drawing.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

using namespace drawctl;

namespace sample {

// Returns the path of each file under its format name, such as "png". A name that is not in the
// map yields an empty path from value().
QMap<QString, QString> WritePictures(const QString& folder)
{
    QMap<QString, QString> paths;
    // Red and blue on top with yellow below, so that a picture turned, mirrored or cropped can be
    // told from a correct one. No part is white, which lets tests tell it from paper.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(250, 220, 40));
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&image);
        p.fillRect(0, 0, 20, 10, QColor(200, 30, 30));
        p.fillRect(20, 10, 20, 10, QColor(30, 30, 200));
    }
    for (const char* type : {"bmp", "jpg", "png"}) {
        const QString path = QDir(folder).filePath(QStringLiteral("picture.%1").arg(QLatin1String(type)));
        // The suffix of the path selects the format.
        image.save(path);
        paths.insert(QLatin1String(type), path);
    }
    // A 1 x 1 GIF (Qt reads GIF but does not write it).
    static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                        0x00, 0x00, 0xA0, 0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
                                        0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    const QString gifPath = QDir(folder).filePath(QStringLiteral("picture.gif"));
    QFile g(gifPath);
    g.open(QIODevice::WriteOnly);
    // The length is passed along because the data contains zero bytes, at which a plain string
    // would end.
    g.write(reinterpret_cast<const char*>(gif), sizeof gif);
    // Closing writes out what is still buffered, so that the file is complete when a picture is
    // loaded from it.
    g.close();
    paths.insert(QStringLiteral("gif"), gifPath);

    const QString svgPath = QDir(folder).filePath(QStringLiteral("picture.svg"));
    QFile s(svgPath);
    s.open(QIODevice::WriteOnly);
    // With 20 x 10 units on 20 x 10 mm, one unit is one millimetre. The rendering test counts on
    // this size, the white ground, and the first bar at 1 to 2 across and 1 to 9 down.
    s.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20mm\" height=\"10mm\" viewBox=\"0 0 20 10\">"
            "<rect width=\"20\" height=\"10\" fill=\"#ffffff\"/>"
            "<rect x=\"1\" y=\"1\" width=\"1\" height=\"8\" fill=\"#000\"/><rect x=\"3\" y=\"1\" width=\"2\" height=\"8\" fill=\"#000\"/>"
            "<rect x=\"6\" y=\"1\" width=\"1\" height=\"8\" fill=\"#000\"/><rect x=\"8\" y=\"1\" width=\"3\" height=\"8\" fill=\"#000\"/>"
            "<rect x=\"12\" y=\"1\" width=\"1\" height=\"8\" fill=\"#000\"/><rect x=\"14\" y=\"1\" width=\"2\" height=\"8\" fill=\"#000\"/>"
            "<rect x=\"17\" y=\"1\" width=\"1\" height=\"8\" fill=\"#000\"/></svg>");
    s.close();
    paths.insert(QStringLiteral("svg"), svgPath);
    return paths;
}

// Fills the drawing that is passed in and leaves nothing selected. What it already holds is not
// removed.
void BuildEveryKind(Drawing& drawing, const QString& folder)
{
    const auto pictures = WritePictures(folder);
    Page page = drawing.ActivePage();
    // The rendering tests use the same 120 x 80 mm, so an object placed beyond it would be cut off
    // there.
    page.setWidth(120);
    page.setHeight(80);
    Objects objects = page.Objects();

    // Row 1 and 2: the box shapes of the shape table, each with another fill.
    const qint32 boxShapes[] = {ShapeCode::Rectangle, ShapeCode::RoundRectangle, ShapeCode::Ellipse,
                                ShapeCode::Diamond, ShapeCode::IsoscelesTriangle, ShapeCode::RightTriangle,
                                ShapeCode::Parallelogram, ShapeCode::Trapezoid, ShapeCode::Hexagon,
                                ShapeCode::Octagon, ShapeCode::PlusSign, ShapeCode::Star, ShapeCode::Pentagon,
                                ShapeCode::LeftArrow, ShapeCode::Arc};
    // Red is in the lowest byte: 0x3030E0 is a red, 0xE07020 a blue.
    const OleColor colors[] = {0x3030E0, 0x30B030, 0xE07020, 0x20C0F0, 0xA040A0};
    int i = 0;
    for (qint32 code : boxShapes) {
        // Eight to a row: number 7 starts at 104.5 mm and ends at 116.5, within the page, and
        // number 8 opens the second row at (3, 17).
        const double x = 3 + (i % 8) * 14.5;
        const double y = 3 + (i / 8) * 14;
        DrawObject o = objects.AddShape(code, x, y, 12, 11);
        ObjectFill fill = o.Fill();
        fill.setFillColor(colors[i % 5]);
        // The kind of fill changes with every shape and repeats after five, plain for numbers 0, 5
        // and 10. The modulo below keeps shade styles and patterns in range however many shapes
        // the table holds.
        switch (i % 5) {
        case 1:
            fill.setFillType(static_cast<qint32>(FillType::Shade));
            fill.setShadeColor(0xFFFFFF);
            fill.setShadeStyle(i % ShadeStyleCount);
            break;
        case 2:
            fill.setFillType(static_cast<qint32>(FillType::Pattern));
            fill.setPattern(i % PatternCount);
            fill.setPatternColor(0x000000);
            // Replaces the colour given before the switch, so patterns are black on white.
            fill.setFillColor(0xFFFFFF);
            break;
        case 3:
            fill.setFillType(static_cast<qint32>(FillType::Texture));
            fill.SetPicture(Picture::LoadFile(pictures.value(QStringLiteral("png"))));
            // Set once more after the picture, so that Texture is the type that remains whatever
            // SetPicture leaves behind.
            fill.setFillType(static_cast<qint32>(FillType::Texture));
            break;
        case 4:
            fill.LoadPictureFile(pictures.value(QStringLiteral("jpg")));
            break;
        default:
            break;
        }
        o.Line().setWidth(0.35);
        ++i;
    }
    // Items count from 1, so Count() is the last one added. This has to come straight after the
    // loop, while that is still the arc, which number 14 gave a picture fill.
    objects.Item(objects.Count()).Fill().setFilled(false);  // the arc as a plain curve

    // Lines and paths.
    DrawObject line = objects.AddPath(ShapeCode::Line, {QPointF(3, 33), QPointF(30, 40)});
    line.Line().setEndArrow(static_cast<qint32>(ArrowHead::Triangle));
    line.Line().setBeginArrow(static_cast<qint32>(ArrowHead::Oval));
    line.Line().setWidth(0.5);
    line.Line().setLineColor(0x800000);
    DrawObject dashed = objects.AddPath(ShapeCode::Line, {QPointF(3, 43), QPointF(30, 43)});
    dashed.Line().setDashStyle(static_cast<qint32>(DashStyle::DashDot));
    dashed.Line().setEndArrow(static_cast<qint32>(ArrowHead::Stealth));
    dashed.Line().setBeginArrow(static_cast<qint32>(ArrowHead::Diamond));
    DrawObject link = objects.AddPath(ShapeCode::Link, {QPointF(33, 33), QPointF(45, 43)});
    link.Line().setEndArrow(static_cast<qint32>(ArrowHead::Open));
    // Its place, 48 to 73 mm across at 42 mm down, falls within a cut that the rendering test can
    // save for viewing.
    objects.AddPath(ShapeCode::DimensionBar, {QPointF(48, 42), QPointF(73, 42)}).Text().Font().setSize(7);
    DrawObject polygon = objects.AddPath(ShapeCode::Freeform, {QPointF(76, 33), QPointF(88, 35), QPointF(84, 44), QPointF(78, 41)},
                                         PolyKind::Polygon, true);
    polygon.Fill().setFillColor(0x90EE90);
    objects.AddPath(ShapeCode::Freeform, {QPointF(90, 44), QPointF(94, 33), QPointF(99, 43), QPointF(104, 34)},
                    PolyKind::Curve, false).Line().setWidth(0.4);
    objects.AddPath(ShapeCode::Freeform, {QPointF(106, 44), QPointF(108, 36), QPointF(111, 40), QPointF(113, 33), QPointF(117, 42)},
                    PolyKind::FreeHand, false);

    // Text.
    DrawObject text = objects.AddText(QStringLiteral("Plain Text Ag"), 3, 47);
    text.Text().Font().setFaceName(QStringLiteral("Liberation Serif"));
    text.Text().Font().setSize(14);
    text.Text().Font().setBold(true);
    text.Fill().setFillColor(0x202080);
    DrawObject italic = objects.AddText(QStringLiteral("italic underlined"), 3, 55);
    italic.Text().Font().setFaceName(QStringLiteral("DejaVu Sans"));
    italic.Text().Font().setSize(9);
    italic.Text().Font().setItalic(true);
    italic.Text().Font().setUnderline(true);
    // At 28 mm it is narrower than its text set in one line, so the words have to wrap.
    DrawObject box = objects.AddShape(ShapeCode::TextBox, 45, 47, 28, 14);
    box.setText(QStringLiteral("A text box wraps its words inside"));
    box.Text().Font().setSize(8);
    box.Fill().setFillColor(0xF0F0F0);

    // Pictures of every format.
    const char* formats[] = {"bmp", "jpg", "gif", "png", "svg"};
    int k = 0;
    for (const char* format : formats) {
        const Picture picture = Picture::LoadFile(pictures.value(QLatin1String(format)));
        // Heights alternate between 6 and 10 mm. A 12 x 6 box has the proportions of the 40 x 20
        // pictures, while 12 x 10 does not, and the picture option alternates in step: on for bmp,
        // gif and svg, off for jpg and png.
        DrawObject p = objects.AddPicture(picture, 3 + k * 14, 64, 12, 6 + (k % 2) * 4);
        p.setPictureOption(k % 2 == 0);
        p.Protection().setPinned(true);
        ++k;
    }

    // Effects: shadow, transparency, a rotated group, a lens over a stripe.
    DrawObject shadowed = objects.AddShape(ShapeCode::Ellipse, 76, 48, 12, 9);
    shadowed.Fill().setFillColor(0x00C0FF);
    shadowed.Shadow().setVisible(true);
    shadowed.Shadow().setTransparency(40);
    // Overlaps the ellipse between 82 and 88 mm, so that its transparency has something to show.
    DrawObject glass = objects.AddShape(ShapeCode::Rectangle, 82, 51, 12, 9);
    glass.Fill().setFillColor(0xFF0000);
    glass.setTransparency(50);
    DrawObject a = objects.AddShape(ShapeCode::Star, 98, 47, 9, 9);
    a.Fill().setFillColor(0x00D7FF);
    DrawObject b = objects.AddText(QStringLiteral("grp"), 106, 50);
    b.Text().Font().setSize(8);
    // Group works on the selection, so both objects must be in it: the first call selects the
    // star, the second adds the text.
    a.Select();
    b.AddToSelection();
    page.Selection().Items().Group();
    // The selection is asked for again after grouping, when its first item is the group, so star
    // and text turn together by 15 degrees.
    page.Selection().Items().Item(1).setRotation(15);

    DrawObject stripes = objects.AddShape(ShapeCode::Rectangle, 76, 63, 40, 14);
    stripes.Fill().setFillType(static_cast<qint32>(FillType::Shade));
    stripes.Fill().setFillColor(0x0000FF);
    stripes.Fill().setShadeColor(0xFF0000);
    stripes.Fill().setShadeStyle(static_cast<qint32>(ShadeStyle::Vertical));
    // Placed after the stripes and so above them. It reaches from 60 to 80 mm down while they
    // cover 63 to 77, so the lens lies partly over colour and partly over empty paper.
    DrawObject lens = objects.AddShape(ShapeCode::Ellipse, 86, 60, 20, 20);
    lens.Lens().setActive(true);
    lens.Lens().Effect().setEffectType(LensType::Invert);
    lens.Protection().setLocked(true);
    lens.Protection().setPinned(true);
    // Grouping needed a selection; clearing it hands the drawing over without one.
    page.Selection().Clear();
}

} // namespace sample
