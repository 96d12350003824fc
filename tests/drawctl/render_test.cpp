/*
 * Checks drawings and pictures by what they paint: objects are set up in code, exported or
 * rendered, and single pixels, image sizes or error numbers are compared with values worked out by
 * hand. Positions are in millimetres and become pixels through dpi / 25.4, so 300 dpi gives 11.81
 * pixels to the millimetre. Raster exports go through a real file and back, so writing and reading
 * are covered too. The SVG tests paint through SvgPicture, two of them against QSvgRenderer as the
 * reference. The sample namespace supplies a drawing and picture files whose sizes and layout are
 * built into numbers used here.
 */
#include "drawctl/colors.h"
#include "drawctl/drawing.h"
#include "drawctl/renderer.h"
#include "drawctl/svg_picture.h"
#include "runtime/runtime_error.h"
#include "sample_drawing.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace drawctl;

namespace {

// A channel may fall short of 255 by at most 4, so a trace of rounding still counts as white,
// while a pixel covered one tenth by black (about 230) does not.
bool IsWhite(QRgb c) { return qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250; }

// A raster format other than ExportRaster: 300 dpi.
constexpr int DraftRaster = 1;

// Writes the label to a file and reads it back. The folder is deleted when the function returns,
// which is harmless because QImage has decoded the whole file by then. A file that cannot be read
// gives a null image of width 0, so a test has to check the size before it trusts pixels.
QImage Export(Drawing& drawing, double w, double h, int format = DraftRaster)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.png"));
    drawing.ExportBitmap(w, h, path, format);
    QImage image(path);
    // One fixed format lets the tests compare QRgb values whatever pixel format the file was
    // stored in. The conversion keeps the resolution, which dotsPerMeterX is asked for later.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(ExportBitmap, AFilledRectangleHasItsEdgesWhereItsMillimetresSay)
{
    Drawing drawing;
    DrawObject rect = drawing.ActivePage().Objects().AddShape(ShapeCode::Rectangle, 10, 5, 20, 10);
    rect.Fill().setFillColor(0x0000FF);   // red
    // Without this the outline would lie over the very edge pixels that are measured below.
    rect.Line().setVisible(false);
    const QImage image = Export(drawing, 63.5, 38.1);
    // Asserted rather than expected, because the pixel reads below would be out of range in a
    // smaller image.
    ASSERT_EQ(image.width(), 750);        // 63.5 mm at 300 dpi
    ASSERT_EQ(image.height(), 450);
    // 300 dots per 25.4 mm are 11811.02 dots per metre, stored as a whole number.
    EXPECT_EQ(image.dotsPerMeterX(), 11811);
    // Edges at 10 mm = 118.1 px, 30 mm = 354.3 px, 5 mm = 59.1 px, 15 mm = 177.2 px.
    const int midY = 118, midX = 236;
    auto red = [](QRgb c) { return qRed(c) > 250 && qGreen(c) < 5 && qBlue(c) < 5; };
    // Pixel n covers n to n + 1. The left edge at 118.1 leaves 117 untouched, covers most of 118
    // and all of 119; the right edge at 354.3 fills 353, a third of 354 and nothing of 355. The
    // partly covered pixels show that edges are antialiased and not snapped to the pixel grid.
    EXPECT_TRUE(IsWhite(image.pixel(117, midY)));
    EXPECT_FALSE(IsWhite(image.pixel(118, midY)));   // 0.9 of the pixel covered
    EXPECT_TRUE(red(image.pixel(119, midY)));
    EXPECT_TRUE(red(image.pixel(353, midY)));
    EXPECT_FALSE(red(image.pixel(354, midY)));
    EXPECT_TRUE(IsWhite(image.pixel(355, midY)));
    // The same across the height, with the partly covered pixels 59 and 177 left out.
    EXPECT_TRUE(IsWhite(image.pixel(midX, 58)));
    EXPECT_TRUE(red(image.pixel(midX, 60)));
    EXPECT_TRUE(red(image.pixel(midX, 176)));
    EXPECT_TRUE(IsWhite(image.pixel(midX, 178)));

    // With its outline: a 0.25 mm black line centred on the edge, 3 px wide.
    rect.Line().setVisible(true);
    // The line is 2.95 px wide around 118.1, so it reaches from 116.6 to 119.6: pixel 118 is
    // wholly black, 115 is still paper and 121 is already fill.
    const QImage outlined = Export(drawing, 63.5, 38.1);
    EXPECT_LT(qRed(outlined.pixel(118, midY)), 20);
    EXPECT_TRUE(IsWhite(outlined.pixel(115, midY)));
    EXPECT_TRUE(red(outlined.pixel(121, midY)));
}

TEST(ExportBitmap, FormatPicksTheResolutionAndFailuresAreReported)
{
    Drawing drawing;
    // 25.4 mm is one inch, so the width in pixels is the resolution itself: 600 for ExportRaster,
    // 300 for DraftRaster.
    EXPECT_EQ(Export(drawing, 25.4, 12.7, ExportRaster).size(), QSize(600, 300));
    EXPECT_EQ(Export(drawing, 25.4, 12.7, DraftRaster).size(), QSize(300, 150));
    // Raster and vector exports must report failure alike: a file that cannot be created gives
    // PathFileAccessError, and a width of zero is refused as well.
    for (const int format : {ExportRaster, ExportVector}) {
        try {
            drawing.ExportBitmap(10, 10, QStringLiteral("/nonexistent-folder/x.bmp"), format);
            // Reached only when the export did not throw; without it a silent failure would pass
            // the test.
            ADD_FAILURE();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), ErrNo::PathFileAccessError);
        }
        EXPECT_THROW(drawing.ExportBitmap(0, 10, QStringLiteral("/tmp/x.bmp"), format), RuntimeError);
    }
}

// Renders each object of the sample on its own, so that a kind that paints nothing, or paints in
// the wrong place, cannot hide behind its neighbours.
TEST(Rendering, EveryObjectOfTheSamplePaintsInsideItsBox)
{
    QTemporaryDir dir;
    Drawing drawing;
    sample::BuildEveryKind(drawing, dir.path());
    const double dpi = 300, ppm = dpi / 25.4;
    for (const ObjectData& object : drawing.document().Objects()) {
        // A copy of the data, so that cutting its object list down to one entry leaves the sample
        // drawing whole for the next turn.
        DrawingData one = drawing.document().Data();
        one.objects = {object};
        if (object.lens.active) {
            // A lens shows what lies beneath it: put something there.
            ObjectData under;
            // An id far above those of the sample, so that the two objects in the list stay
            // distinct.
            under.id = 999999;
            under.box = object.box;
            under.fill.fillColor = 0;
            // Put in front of the lens in the list, since what comes earlier is painted beneath.
            one.objects.prepend(under);
        }
        const QImage image = RenderImage(one, 120, 80, dpi);
        int inside = 0, outside = 0;
        // Normalized first, because a box with negative width or height would contain no point.
        const QRectF box = object.box.normalized().adjusted(-3, -3, 3, 3);   // room for arrows, shadows, rotation
        // Steps of 2 both ways look at a quarter of the pixels of a 1417 x 945 image. Dividing by
        // ppm turns the pixel back into millimetres, the unit of the box.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                if (IsWhite(image.pixel(x, y)))
                    continue;
                (box.contains(QPointF(x / ppm, y / ppm)) ? inside : outside)++;
            }
        // More than 20 sampled pixels stand for roughly 80 real ones, few enough for a thin line
        // to reach, yet too many for a stray dot.
        EXPECT_GT(inside, 20) << "type " << object.typeCode << " id " << object.id;
        EXPECT_EQ(outside, 0) << "type " << object.typeCode << " id " << object.id;
    }
    // To look at the sample: MARQUILL_LOOK_AT=<folder>.
    if (const QString folder = qEnvironmentVariable("MARQUILL_LOOK_AT"); !folder.isEmpty()) {
        drawing.ExportBitmap(120, 80, QDir(folder).filePath(QStringLiteral("every_kind.png")), 2);
        const QImage fine = RenderImage(drawing.document().Data(), 120, 80, 600);
        // Both cuts are in pixels at 600 dpi, 23.6 to the millimetre, and follow the layout of the
        // sample: this one starts 48.7 mm down, at the lines of text, the next at 48.7 mm across
        // and 29.6 mm down, around the dimension bar. Moving those objects means moving the cuts.
        fine.copy(0, 1150, 1000, 450).save(QDir(folder).filePath(QStringLiteral("every_kind_text.png")));
        fine.copy(1150, 700, 700, 500).save(QDir(folder).filePath(QStringLiteral("every_kind_dimension.png")));
    }
}

TEST(Rendering, SystemColoursAreTranslatedBeforePainting)
{
    // Colours are kept with red in the lowest byte, the reverse of QRgb, so 0x0000FF is red. With
    // the top bit set the low part is instead an index into the system colours, looked up in the
    // application's palette; an index without a counterpart there gives black.
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0x80000005), QGuiApplication::palette().color(QPalette::Base));
    EXPECT_EQ(ToQColor(0x80000012), QGuiApplication::palette().color(QPalette::ButtonText));
    EXPECT_EQ(ToQColor(0x80000001), QColor(0, 0, 0));
    EXPECT_EQ(ToQColor(0x80000019), QColor(Qt::black));   // past the last system colour

    Drawing drawing;
    DrawObject rect = drawing.ActivePage().Objects().AddShape(ShapeCode::Rectangle, 0, 0, 10, 10);
    rect.Fill().setFillColor(0x8000000D);   // highlight
    rect.Line().setVisible(false);
    // 10 mm are 118 pixels, so pixel (50, 50) lies well inside the rectangle.
    const QImage image = Export(drawing, 10, 10);
    // toRgb makes both sides RGB colours, as QColor's comparison also takes the colour model into
    // account.
    EXPECT_EQ(QColor(image.pixel(50, 50)), QGuiApplication::palette().color(QPalette::Highlight).toRgb());
}

// For each effect a lens covers the right half of a filled rectangle; one pixel is read under the
// lens and one beside it, where the colour must not have changed.
TEST(Rendering, LensEffectsChangeWhatLiesBeneath)
{
    struct Case {
        qint32 type;
        qint32 percent;
        QRgb under;
        QRgb expected;
    };
    // Brightening by 50 goes half the way to white: 100 + 155 / 2 = 177.5, so 178. Darkening by 50
    // halves the value to 50. Where red is expected it comes from the start colour set below, the
    // same for every row; limiting grey 200 to red keeps its red channel and drops the other two.
    const Case cases[] = {
        {LensType::Invert, 0, qRgb(0, 0, 0), qRgb(255, 255, 255)},
        {LensType::BrightenDarken, 50, qRgb(100, 100, 100), qRgb(178, 178, 178)},
        {LensType::BrightenDarken, -50, qRgb(100, 100, 100), qRgb(50, 50, 50)},
        {LensType::CustomPalette, 0, qRgb(0, 0, 0), qRgb(255, 0, 0)},        // start colour for black
        {LensType::TintedGrayscale, 0, qRgb(255, 255, 255), qRgb(255, 0, 0)},
        {LensType::HeatmapPalette, 0, qRgb(0, 0, 0), qRgb(0, 0, 255)},
        {LensType::AddColor, 100, qRgb(0, 0, 0), qRgb(255, 0, 0)},
        {LensType::LimitColor, 100, qRgb(200, 200, 200), qRgb(200, 0, 0)},
        {LensType::Transparency, 0, qRgb(0, 0, 0), qRgb(0, 128, 0)},          // half the lens's green fill
    };
    for (const Case& c : cases) {
        Drawing drawing;
        Objects objects = drawing.ActivePage().Objects();
        DrawObject under = objects.AddShape(ShapeCode::Rectangle, 0, 0, 20, 10);
        // Repacks a QRgb into the red-lowest order of the drawing: qRgb(200, 0, 0), say, becomes
        // 0x0000C8.
        under.Fill().setFillColor(qRed(c.under) | (qGreen(c.under) << 8) | (qBlue(c.under) << 16));
        under.Line().setVisible(false);
        // Added after the rectangle and so above it, covering 10 to 20 mm.
        DrawObject lens = objects.AddShape(ShapeCode::Rectangle, 10, 0, 10, 10);
        lens.Fill().setFillColor(0x00FF00);
        lens.Line().setVisible(false);
        lens.Lens().setActive(true);
        lens.Lens().Effect().setEffectType(c.type);
        lens.Lens().Effect().setPercent(c.percent);
        lens.Lens().Effect().setStartColor(0x0000FF);
        lens.Lens().Effect().setEndColor(0xFFFFFF);
        const QImage image = Export(drawing, 20, 10);
        // Pixel 180 is 15.2 mm across, in the middle of the lens, and pixel 50 further down is 4.2
        // mm, well left of it. The tolerance of 2 allows for rounding in the effects.
        const QColor got(image.pixel(180, 60)), expected(c.expected);
        EXPECT_NEAR(got.red(), expected.red(), 2) << "lens " << c.type;
        EXPECT_NEAR(got.green(), expected.green(), 2) << "lens " << c.type;
        EXPECT_NEAR(got.blue(), expected.blue(), 2) << "lens " << c.type;
        EXPECT_EQ(QColor(image.pixel(50, 60)), QColor(c.under)) << "outside the lens, lens " << c.type;
    }
}

TEST(Rendering, PicturesAreScaledIntoTheirBox)
{
    QTemporaryDir dir;
    const auto pictures = sample::WritePictures(dir.path());
    // The raster pictures are 40 x 20 pixels, twice as wide as high, and the box is four times as
    // wide as high. Kept in proportion they would leave part of the box empty, so colour at its
    // corner proves the stretching. The SVG has a white background and is exempt from the corner
    // check.
    for (const char* format : {"bmp", "png", "svg"}) {
        Drawing drawing;
        const Picture picture = Picture::LoadFile(pictures.value(QLatin1String(format)));
        DrawObject object = drawing.ActivePage().Objects().AddPicture(picture, 5, 5, 40, 10);
        object.setPictureOption(false);   // stretched
        const QImage image = Export(drawing, 50, 20);
        const double ppm = 300 / 25.4;
        // Takes millimetres. The points lie 0.3 mm, or 3.5 pixels, from the edges of the box,
        // which runs from (5, 5) to (45, 15), so neither truncation nor antialiasing can tip the
        // result.
        auto at = [&](double x, double y) { return QColor(image.pixel(int(x * ppm), int(y * ppm))); };
        // Just inside each corner of the box: the picture; just outside: white.
        EXPECT_FALSE(IsWhite(at(5.3, 5.3).rgb()) && QLatin1String(format) != QLatin1String("svg")) << format;
        EXPECT_TRUE(IsWhite(at(4.7, 5.3).rgb())) << format;
        EXPECT_TRUE(IsWhite(at(45.3, 14.7).rgb())) << format;
        EXPECT_TRUE(IsWhite(at(25, 15.3).rgb())) << format;
    }
    // The SVG's bars reach from 1/10 to 9/10 of its height, stretched with the box.
    Drawing drawing;
    // The SVG is 10 units high and the box 40 mm, so a bar from 1 to 9 must reach from 4 to 36 mm.
    // The width is not scaled: the first bar stays at 1 to 2 mm, and the column at 1.5 mm runs
    // through its middle.
    drawing.ActivePage().Objects().AddPicture(Picture::LoadFile(pictures.value(QStringLiteral("svg"))), 0, 0, 20, 40)
        .setPictureOption(false);
    const QImage image = Export(drawing, 20, 40);
    const double ppm = 300 / 25.4;
    EXPECT_LT(qRed(image.pixel(int(1.5 * ppm), int(4.5 * ppm))), 30);
    EXPECT_TRUE(IsWhite(image.pixel(int(1.5 * ppm), int(3.5 * ppm))));
    EXPECT_LT(qRed(image.pixel(int(1.5 * ppm), int(35.5 * ppm))), 30);
    EXPECT_TRUE(IsWhite(image.pixel(int(1.5 * ppm), int(36.5 * ppm))));

    // Its own size comes from the root element, in hundredths of a millimetre.
    const Picture svg = Picture::LoadFile(pictures.value(QStringLiteral("svg")));
    // The root says 20mm by 10mm, hence 2000 by 1000.
    EXPECT_EQ(svg.Width(), 2000);
    EXPECT_EQ(svg.Height(), 1000);
    EXPECT_TRUE(svg.IsVector());
}

TEST(Rendering, UnreadablePicturesAreRefused)
{
    QTemporaryDir dir;
    // The suffix promises a JPEG, but the content is text, so a decoder has to turn it down. A
    // file that does not exist must throw too.
    const QString path = dir.filePath(QStringLiteral("not-a-picture.jpg"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("this is text");
    f.close();
    try {
        Picture::LoadFile(path);
        ADD_FAILURE();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), ErrNo::InvalidPicture);
    }
    EXPECT_THROW(Picture::LoadFile(dir.filePath(QStringLiteral("missing.png"))), RuntimeError);
}

TEST(Rendering, RenderToDCPutsTheLabelAtTheGivenPlace)
{
    Drawing drawing;
    DrawObject rect = drawing.ActivePage().Objects().AddShape(ShapeCode::Rectangle, 0, 0, 40, 20);
    rect.Fill().setFillColor(0x000000);
    rect.Line().setVisible(false);
    // Starts 5 mm to the right of the label and would show up on the target if RenderToDC did not
    // clip.
    drawing.ActivePage().Objects().AddShape(ShapeCode::Rectangle, 45, 0, 10, 10).Fill().setFillColor(0);
    QImage target(400, 200, QImage::Format_RGB32);
    // 96 dots per 25.4 mm are 3779.5 per metre. At this resolution the label should take 151 x
    // 75.6 pixels.
    target.setDotsPerMeterX(3780);   // 96 dpi
    target.setDotsPerMeterY(3780);
    target.fill(Qt::white);
    QPainter p(&target);
    // Only the 40 x 20 mm label, at the top-left, whatever the sheet offsets.
    drawing.RenderToDC(p, 0, 0, 40, 20, 7.5, 12.0);
    p.end();
    const double ppm = 96 / 25.4;
    EXPECT_EQ(qRed(target.pixel(2, 2)), 0);
    // Two pixels inside the far corner, and the next check two pixels beyond the right edge, so a
    // label of the wrong size fails one or the other.
    EXPECT_EQ(qRed(target.pixel(int(40 * ppm) - 2, int(20 * ppm) - 2)), 0);
    EXPECT_TRUE(IsWhite(target.pixel(int(40 * ppm) + 2, 10)));
    EXPECT_TRUE(IsWhite(target.pixel(int(47 * ppm), 10)));   // clipped away: outside the label
}

// ---- the vector export: a drawing picture -----------------------------------

namespace {

// Paints a picture on its own onto white, in millimetres thanks to the scaled painter. The render
// hints are part of the result: one test compares this image pixel for pixel with the output of
// RenderImage. The final false asks for stretching to the target, as the test with the 20 x 5 mm
// box shows.
QImage PaintAt600Dpi(const Picture& picture, double w, double h)
{
    const double ppm = 600 / 25.4;
    QImage image(qRound(w * ppm), qRound(h * ppm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(ppm, ppm);
    picture.Paint(p, QRectF(0, 0, w, h), false);
    p.end();
    return image;
}

} // namespace

TEST(DrawingPicture, TheVectorExportIsTheDrawingRecognisedByContentAndPaintedByTheRenderer)
{
    QTemporaryDir dir;
    Drawing drawing;
    sample::BuildEveryKind(drawing, dir.path());
    // Something beyond the area exported, which the picture must not show.
    DrawObject outside = drawing.ActivePage().Objects().AddShape(ShapeCode::Rectangle, 70, 10, 40, 20);
    // It begins at 70 mm, past the 63.5 mm exported, and is black so that it could not be
    // overlooked.
    outside.Fill().setFillColor(0);

    // A name that says bitmap: the content decides.
    const QString path = dir.filePath(QStringLiteral("prnttmp.bmp"));
    drawing.ExportBitmap(63.5, 38.1, path, ExportVector);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The vector file begins with its own marker, which is how it can be told from a bitmap
    // despite the suffix.
    EXPECT_TRUE(file.read(8).startsWith("MQPICT"));
    file.close();

    const Picture picture = Picture::LoadFile(path);
    EXPECT_TRUE(picture.IsVector());
    EXPECT_TRUE(picture.Raster().isNull());
    // Hundredths of a millimetre: 63.5 mm is 6350.
    EXPECT_EQ(picture.Width(), 6350);
    EXPECT_EQ(picture.Height(), 3810);

    // The same pixels as the renderer gives the drawing itself, the area's
    // edge included: the picture is the drawing, not a copy of its pixels.
    const QImage painted = PaintAt600Dpi(picture, 63.5, 38.1);
    // The fifth shape of the sample runs from 61 to 73 mm, so the limit at 63.5 cuts through it
    // and both images must cut it alike.
    const QImage rendered = RenderImage(drawing.document().Data(), 63.5, 38.1, 600);
    ASSERT_EQ(painted.size(), rendered.size());
    // Brought to the same pixel format first, so that the comparison is about pixels alone. No
    // tolerance is given here.
    EXPECT_TRUE(painted == rendered.convertToFormat(painted.format()));
}

TEST(DrawingPicture, ItStretchesToItsTargetAndStaysInsideIt)
{
    Drawing drawing;
    // Reaches 5 mm beyond the exported area at the top and left and 15 mm at the other sides, so
    // the whole picture is black and there is something to spill over.
    DrawObject box = drawing.ActivePage().Objects().AddShape(ShapeCode::Rectangle, -5, -5, 30, 30);
    box.Fill().setFillColor(0);
    box.Line().setVisible(false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.bmp"));
    drawing.ExportBitmap(10, 10, path, ExportVector);
    const Picture picture = Picture::LoadFile(path);

    // A 10 x 10 mm picture painted into a 20 x 5 mm box at (5, 5).
    const double ppm = 300 / 25.4;
    QImage image(qRound(40 * ppm), qRound(20 * ppm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(ppm, ppm);
    // The width is doubled and the height halved. Without clipping the black would run from -5 to
    // 55 mm across and from 2.5 to 17.5 mm down, and each of the four outside points below would
    // be black.
    picture.Paint(p, QRectF(5, 5, 20, 5), false);
    p.end();
    auto at = [&](double x, double y) { return image.pixel(int(x * ppm), int(y * ppm)); };
    EXPECT_FALSE(IsWhite(at(5.2, 5.2)));
    EXPECT_FALSE(IsWhite(at(24.8, 9.8)));
    EXPECT_TRUE(IsWhite(at(4.8, 7)));
    EXPECT_TRUE(IsWhite(at(25.2, 7)));
    EXPECT_TRUE(IsWhite(at(15, 4.8)));
    EXPECT_TRUE(IsWhite(at(15, 10.2)));
}

TEST(DrawingPicture, DamagedOrEndlesslyNestedPicturesDoNoHarm)
{
    QTemporaryDir dir;
    Drawing drawing;
    DrawObject box = drawing.ActivePage().Objects().AddShape(ShapeCode::Rectangle, 1, 1, 8, 8);
    box.Fill().setFillColor(0);
    const QString path = dir.filePath(QStringLiteral("label.bmp"));
    drawing.ExportBitmap(10, 10, path, ExportVector);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Kept as the sound original: both damaged versions are made from it, and it is the innermost
    // picture of the nesting further down.
    const QByteArray whole = file.readAll();
    file.close();

    // Cut short, or a byte of the drawing changed: no picture.
    for (const QByteArray& damaged : {whole.left(whole.size() - 3), QByteArray(whole).replace(60, 1, "\x7f")}) {
        const QString broken = dir.filePath(QStringLiteral("broken.bmp"));
        QFile out(broken);
        // Both rounds write to the same name, so what the first one left must be cut away. The
        // changed byte keeps the length as it was, so that damage has to be noticed from the
        // content.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(damaged);
        out.close();
        try {
            Picture::LoadFile(broken);
            ADD_FAILURE();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), ErrNo::InvalidPicture);
        }
        // The same damage reported in the other way: FromBytes returns an invalid picture where
        // LoadFile throws.
        EXPECT_FALSE(Picture::FromBytes(damaged).IsValid());
    }

    // A picture of a picture of a picture ...: painted some levels deep, then
    // no deeper, and painting ends.
    QByteArray bytes = whole;
    // Every turn wraps the last file in one more drawing, so after level n there are n + 1
    // wrappings around the original.
    for (int level = 0; level < 40; ++level) {
        Drawing outer;
        outer.ActivePage().Objects().AddPicture(Picture::FromBytes(bytes), 0, 0, 10, 10).setPictureOption(false);
        outer.ExportBitmap(10, 10, path, ExportVector);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
        // Closed on each turn, as the same QFile is opened again after the next export has
        // rewritten the path.
        file.close();
        if (level == 2) {
            // Three wrappings deep the black box must still appear. Pixel 118 at 600 dpi is 5 mm,
            // the centre of a box that reaches from 1 to 9 mm.
            EXPECT_FALSE(IsWhite(PaintAt600Dpi(Picture::FromBytes(bytes), 10, 10).pixel(118, 118)));
        }
    }
    // With 40 wrappings the limit on depth is passed: the innermost box is not reached and the
    // paper stays white, but the call returns.
    EXPECT_TRUE(IsWhite(PaintAt600Dpi(Picture::FromBytes(bytes), 10, 10).pixel(118, 118)));
}

// ---- SVG pictures: their plain texts are drawn as text ----------------------

namespace {

// The box around the dark pixels of an image, in pixels.
QRect DarkBox(const QImage& image)
{
    // Starts out empty, and uniting an empty rectangle with a pixel gives just that pixel. An
    // image without dark pixels therefore returns an empty box, which the tests use to ask whether
    // anything was drawn.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Gives both renderers the same white ground and the same hints, so that differences between two
// images come from the drawing itself.
QImage Rendered(const std::function<void(QPainter&)>& paint, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paint(p);
    return image;
}

} // namespace

TEST(SvgPicture, PlainTextsLandWhereQtsRendererPutsThem)
{
    // As barcode pictures have them: anchored, turned in a group, sized in units.
    const QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"40\" height=\"30\" viewBox=\"0 0 40 30\">\n"
        "<rect x=\"0\" y=\"0\" width=\"40\" height=\"30\" fill=\"#ffffff\"/>\n"
        "<g transform=\"translate(40,0) rotate(90)\">\n"
        "<path fill=\"#000000\" d=\"M2,2h1v10h-1zM5,2h2v10h-2z\"/>\n"
        "<text x=\"15\" y=\"20\" font-family=\"DejaVu Sans\" font-size=\"5.5\" text-anchor=\"middle\" "
        "fill=\"#000000\">AB-12</text>\n"
        "</g>\n</svg>\n";
    // The group maps (x, y) to (40 - y, x), so the text anchored at (15, 20) belongs at (20, 15),
    // which is pixel (210, 160) in the box below.
    const SvgPicture picture(svg);
    ASSERT_TRUE(picture.IsValid());
    EXPECT_EQ(picture.PlainTextCount(), 1);

    // Ten pixels to the unit, with a margin of 10 pixels where anything painted outside the box
    // would show.
    const QRectF box(10, 10, 400, 300);
    const QSize size(420, 320);
    QSvgRenderer qt(svg);
    // SvgPicture fills the box it is given, so the reference has to do so as well.
    qt.setAspectRatioMode(Qt::IgnoreAspectRatio);
    const QImage expected = Rendered([&](QPainter& p) { qt.render(&p, box); }, size);
    const QImage got = Rendered([&](QPainter& p) { picture.Render(p, box); }, size);
    const QRect a = DarkBox(expected), b = DarkBox(got);
    // Two blank images would agree perfectly, so the reference must have drawn something.
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NEAR(a.left(), b.left(), 2);
    EXPECT_NEAR(a.top(), b.top(), 2);
    EXPECT_NEAR(a.right(), b.right(), 2);
    EXPECT_NEAR(a.bottom(), b.bottom(), 2);
    // Counts pixels, not amounts: each adds 1 if its grey differs by more than half the range,
    // which catches misplaced strokes and passes softer differences in antialiasing.
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            differing += std::abs(qGray(expected.pixel(x, y)) - qGray(got.pixel(x, y))) > 128;
    EXPECT_LT(differing, 20);   // glyph edges, a pixel here and there
}

TEST(SvgPicture, TextsItCannotReadAreLeftToQtsRenderer)
{
    // One obstacle to each text: a style attribute, a list of positions, a child element, a size
    // inherited from the group, and a skewing transform. None may be counted as plain, and none
    // may get lost.
    for (const char* text : {"<text x=\"1\" y=\"5\" style=\"font-size:4px\">A</text>",
                             "<text x=\"1 2 3\" y=\"5\" font-size=\"4\">ABC</text>",
                             "<text x=\"1\" y=\"5\" font-size=\"4\"><tspan>A</tspan></text>",
                             "<g font-size=\"4\"><text x=\"1\" y=\"5\">A</text></g>",
                             "<text x=\"1\" y=\"5\" font-size=\"4\" transform=\"skewX(10)\">A</text>"}) {
        const QByteArray svg = QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
                                          "viewBox=\"0 0 10 10\">") + text + "</svg>";
        const SvgPicture picture(svg);
        EXPECT_TRUE(picture.IsValid()) << text;
        EXPECT_EQ(picture.PlainTextCount(), 0) << text;
        // Drawn all the same, by Qt's renderer.
        const QImage image = Rendered([&](QPainter& p) { picture.Render(p, QRectF(0, 0, 100, 100)); }, QSize(100, 100));
        EXPECT_FALSE(DarkBox(image).isEmpty()) << text;
    }
}

TEST(SvgPicture, TextsAndRectanglesInAnythingButPlainGroupsAreLeftToQtsRenderer)
{
    // What holds them hides them, changes their look or their place; the
    // root without a view box leaves their place to Qt's renderer.
    const QByteArray text = "<text x=\"1\" y=\"5\" font-size=\"4\">A</text>";
    const QByteArray rect = "<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\"/>";
    // Left without its closing bracket so that a case can add attributes to the root.
    const QByteArray root = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\"";
    struct Case {
        QByteArray svg;
        bool hidden;   // Qt's renderer draws nothing of it
    };
    // Cases not marked hidden must still come out darker than grey 128: black at opacity 0.6 on
    // white gives 102, and #404040 gives 64. A paler setting would make DarkBox miss them.
    for (const Case& c : {Case{root + "><defs>" + text + "</defs></svg>", true},
                          Case{root + "><g display=\"none\">" + text + "</g></svg>", true},
                          Case{root + "><g opacity=\"0.6\">" + text + "</g></svg>", false},
                          Case{root + "><a>" + text + "</a></svg>", false},
                          Case{root + "><svg x=\"2\" y=\"2\">" + text + "</svg></svg>", true},
                          Case{root + " fill=\"#404040\">" + text + "</svg>", false},
                          Case{"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">" + rect + text
                                   + "</svg>",
                               false}}) {
        const SvgPicture picture(c.svg);
        ASSERT_TRUE(picture.IsValid()) << c.svg.constData();
        EXPECT_EQ(picture.PlainTextCount(), 0) << c.svg.constData();
        const QImage image = Rendered([&](QPainter& p) { picture.Render(p, QRectF(0, 0, 100, 100)); }, QSize(100, 100));
        EXPECT_EQ(DarkBox(image).isEmpty(), c.hidden) << c.svg.constData();
    }
    // If the painter took these rectangles without regard to their parents, black squares would
    // appear where nothing should be seen.
    for (const QByteArray& hidden : {root + "><g display=\"none\">" + rect + "</g></svg>",
                                     root + "><g opacity=\"0\">" + rect + "</g></svg>",
                                     root + "><defs>" + rect + "</defs></svg>"}) {
        const SvgPicture picture(hidden);
        EXPECT_FALSE(picture.DrawnByPainter()) << hidden.constData();
        const QImage image = Rendered([&](QPainter& p) { picture.Render(p, QRectF(0, 0, 100, 100)); }, QSize(100, 100));
        EXPECT_TRUE(DarkBox(image).isEmpty()) << hidden.constData();
    }
}

TEST(SvgPicture, RectanglesAndTextsAloneAreDrawnByThePainterAsQtsRendererDrawsThem)
{
    // A barcode picture as the barcode control writes it, turned.
    const QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"50\" height=\"30\" viewBox=\"0 0 50 30\">\n"
        "<rect x=\"0\" y=\"0\" width=\"50\" height=\"30\" fill=\"#ffffff\"/>\n"
        "<g transform=\"translate(50,30) rotate(180)\">\n"
        "<rect x=\"2\" y=\"2\" width=\"1.5\" height=\"20\" fill=\"#000000\"/>\n"
        "<rect x=\"5\" y=\"2\" width=\"0.5\" height=\"20\" fill=\"#000000\"/>\n"
        "<rect x=\"7.25\" y=\"2\" width=\"3\" height=\"20\" fill=\"#000000\"/>\n"
        "<rect x=\"12\" y=\"4\" width=\"2\" height=\"18\" fill=\"red\"/>\n"
        "<text x=\"25\" y=\"28\" font-family=\"DejaVu Sans\" font-size=\"5\" text-anchor=\"middle\" "
        "fill=\"#000000\">12345</text>\n"
        "</g>\n</svg>\n";
    const SvgPicture picture(svg);
    ASSERT_TRUE(picture.IsValid());
    // Rectangles and text alone, in groups that only move or turn them, are what allows drawing
    // without Qt's renderer.
    EXPECT_TRUE(picture.DrawnByPainter());
    EXPECT_EQ(picture.PlainTextCount(), 1);

    const QRectF box(10, 10, 500, 300);
    const QSize size(520, 320);
    QSvgRenderer qt(svg);
    qt.setAspectRatioMode(Qt::IgnoreAspectRatio);
    const QImage expected = Rendered([&](QPainter& p) { qt.render(&p, box); }, size);
    const QImage got = Rendered([&](QPainter& p) { picture.Render(p, box); }, size);
    // Stricter than the comparison of the text test: a difference of 64 grey levels already
    // counts, since straight bars leave little room for deviation.
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            differing += std::abs(qGray(expected.pixel(x, y)) - qGray(got.pixel(x, y))) > 64;
    EXPECT_LT(differing, 20);
    // The half turn maps (13, 10), inside the red bar, to (37, 20). At ten pixels to the unit plus
    // the margin that is (380, 210).
    EXPECT_EQ(QColor(got.pixel(10 + 500 - 130, 10 + 300 - 100)), QColor(Qt::red));

    // Anything else and Qt's renderer draws the shapes.
    for (const char* other : {"<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\" rx=\"1\"/>",
                              "<circle cx=\"5\" cy=\"5\" r=\"2\"/>", "<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\" "
                                                                     "stroke=\"#000\"/>"}) {
        const SvgPicture mixed(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
                                          "viewBox=\"0 0 10 10\">") + other + "</svg>");
        // A rounded corner, a circle or a stroke is enough to hand over the shapes, and they must
        // still be visible afterwards.
        EXPECT_FALSE(mixed.DrawnByPainter()) << other;
        const QImage image = Rendered([&](QPainter& p) { mixed.Render(p, QRectF(0, 0, 100, 100)); }, QSize(100, 100));
        EXPECT_FALSE(DarkBox(image).isEmpty()) << other;
    }
}
