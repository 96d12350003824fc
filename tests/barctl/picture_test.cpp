/*
 * Follows a barcode from request to scan: text is encoded to a geometry, PictureSvg turns that and
 * a style into SVG bytes, and the tests judge those bytes. They do it by reading attributes back
 * through an XML parser, by searching the raw bytes, or by rendering to an image whose dark pixels
 * are measured or scanned. Pixel tests need the render size in millimetres to match the
 * proportions of the frame in the style, or the symbol would not fill the image as expected.
 */
#include "barctl/barcode_picture.h"
#include "barcode_reader.h"
#include "barctl/encoder.h"

#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace barctl;

namespace {

// A failed encoding is recorded with its message but does not stop the test, so the caller goes on
// with whatever geometry came back.
BarcodeGeometry Geometry(int type, const QString& value)
{
    EncodeRequest request;
    request.type = type;
    request.text = value;
    const EncodeResult r = Encode(request);
    EXPECT_EQ(r.errorNo, 0) << r.error.toStdString();
    return r.geometry;
}

PictureStyle Style(double width = 500, double height = 300, int orientation = 0, double fontSize = 18)
{
    PictureStyle s;
    s.width = width;
    s.height = height;
    s.orientation = orientation;
    s.fontName = QStringLiteral("Liberation Sans");
    s.fontSize = fontSize;
    return s;
}

// The attributes of the first element with the tag.
QXmlStreamAttributes FirstElement(const QByteArray& svg, const QString& tag)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == tag)
            return xml.attributes();
    // Reached only when no element has the tag. In well-formed XML that is no failure here: the
    // caller gets empty attributes and its own comparison fails.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return {};
}

// The first and last columns holding a dark pixel along a row.
std::pair<int, int> DarkSpan(const QImage& image, int row)
{
    // Both stay -1 for a row without a dark pixel, so a blank row gives {-1, -1}.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, row)) < 128) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

} // namespace

TEST(BarcodePicture, IsAnSvgOfTheFrameWithTheBarcodeAndItsQuietZonesFillingIt)
{
    const BarcodeGeometry g = Geometry(20, QStringLiteral("Code 128"));
    const QByteArray svg = PictureSvg(g, Style());
    // Stops here on a broken document, as the attribute and pixel checks below would then only add
    // noise.
    ASSERT_TRUE(QSvgRenderer(svg).isValid());
    const QXmlStreamAttributes root = FirstElement(svg, QStringLiteral("svg"));
    EXPECT_EQ(root.value(QStringLiteral("width")), u"500");
    EXPECT_EQ(root.value(QStringLiteral("height")), u"300");
    EXPECT_EQ(root.value(QStringLiteral("viewBox")), u"0 0 500 300");

    // Drawn 37.2 mm wide at 300 dpi (439 px): zint's 10-module quiet zones
    // of the 143-module symbol stay blank on both sides.
    const QImage image = RenderSvg(svg, 37.2, 27);
    // A third of the way down the row crosses the bars and keeps clear of the text line below
    // them.
    const auto [first, last] = DarkSpan(image, image.height() / 3);
    // About 439 / 143 = 3.07 pixels a module, so a quiet zone is near 31 pixels and the tolerance
    // of 1.5 is half a module.
    const double module = image.width() / 143.0;
    EXPECT_NEAR(first, 10 * module, 1.5);
    // The last dark column is an index, so width - 1 - last counts the blank columns to its right.
    EXPECT_NEAR(image.width() - 1 - last, 10 * module, 1.5);
    EXPECT_EQ(ReadBarcodes(image), QStringList{"CODE-128:Code 128"});
}

TEST(BarcodePicture, TurnsClockwiseInTheFrameItIsGiven)
{
    const BarcodeGeometry g = Geometry(20, QStringLiteral("Code 128"));
    // Turning about the origin moves the picture out of the frame, and the translation brings it
    // back. With 90 degrees (x, y) goes to (300 - y, x): the corner (0, 0) lands at the top right,
    // (300, 0), and (500, 300) at (0, 500).
    const struct {
        int orientation;
        const char* transform;
    } turns[] = {{1, "translate(300,0) rotate(90)"}, {2, "translate(300,500) rotate(180)"},
                 {3, "translate(0,500) rotate(270)"}};
    for (const auto& t : turns) {
        const QByteArray svg = PictureSvg(g, Style(300, 500, t.orientation));
        EXPECT_EQ(FirstElement(svg, QStringLiteral("g")).value(QStringLiteral("transform")),
                  QString::fromLatin1(t.transform));
    }
    // The bars start at the symbol's top edge (Code 128 has no quiet zone
    // above): turned 90 degrees clockwise that edge is on the right, turned
    // 270 degrees on the left; every turn still scans.
    auto darkInColumn = [](const QImage& image, int x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    // The frame is upright here, 300 by 500, so the millimetres are swapped as well.
    const QImage right = RenderSvg(PictureSvg(g, Style(300, 500, 1)), 27, 37.2);
    const QImage left = RenderSvg(PictureSvg(g, Style(300, 500, 3)), 27, 37.2);
    EXPECT_GT(darkInColumn(right, right.width() - 1), 0);
    // The far side is the one the text line stands at, and its outermost column stays blank.
    EXPECT_EQ(darkInColumn(right, 0), 0);
    EXPECT_GT(darkInColumn(left, 0), 0);
    EXPECT_EQ(darkInColumn(left, left.width() - 1), 0);
    for (int turn = 0; turn < 4; ++turn) {
        // Quarter turns swap width and height, so the symbol has the same room in all four.
        const bool upright = turn % 2 == 0;
        const QImage image = RenderSvg(PictureSvg(g, upright ? Style(500, 300, turn) : Style(300, 500, turn)),
                                       upright ? 37.2 : 27, upright ? 27 : 37.2);
        EXPECT_EQ(ReadBarcodes(image), QStringList{"CODE-128:Code 128"}) << turn;
    }
}

TEST(BarcodePicture, TheHumanReadableLineUsesTheFontNameAndSizeInPoints)
{
    const BarcodeGeometry g = Geometry(20, QStringLiteral("Code 128"));
    const QXmlStreamAttributes text = FirstElement(PictureSvg(g, Style()), QStringLiteral("text"));
    EXPECT_EQ(text.value(QStringLiteral("font-family")), u"Liberation Sans");
    EXPECT_EQ(text.value(QStringLiteral("font-size")), u"24"); // 18 pt at 96 dpi
    EXPECT_EQ(text.value(QStringLiteral("text-anchor")), u"middle");

    // Size 0 draws no line; the bars take the whole height.
    const QByteArray noText = PictureSvg(g, Style(500, 300, 0, 0));
    EXPECT_FALSE(noText.contains("<text"));
    // Matches the written bytes, so it depends on the order of the attributes and on how the
    // number is formatted.
    EXPECT_TRUE(noText.contains("height=\"300\" fill=\"#000000\""));

    // However large the font, the bars keep half the frame.
    const QByteArray huge = PictureSvg(g, Style(500, 300, 0, 500));
    // 500 pt would be about 667 pixels, more than twice the frame's height of 300, so the size has
    // to be cut down to fit the lower half.
    const double size = FirstElement(huge, QStringLiteral("text")).value(QStringLiteral("font-size")).toDouble();
    EXPECT_LT(size, 150);
    EXPECT_TRUE(huge.contains("height=\"150\" fill=\"#000000\""));
}

TEST(BarcodePicture, TextThatIsNotXmlIsWrittenSafely)
{
    // Code 128 takes markup characters and, in set A, control characters.
    const QByteArray markup = PictureSvg(Geometry(20, QStringLiteral("<a&b>\"'")), Style());
    EXPECT_TRUE(QSvgRenderer(markup).isValid());
    // Looks at the raw bytes because a parser would turn the escapes back into the characters.
    EXPECT_TRUE(markup.contains("&lt;a&amp;b&gt;&quot;&#39;"));
    // The literal is split in two because a hex escape takes every hex digit that follows: "\x01B"
    // would be the single character 0x1B.
    const QByteArray control = PictureSvg(Geometry(59, QStringLiteral("A\x01" "B")), Style());
    EXPECT_TRUE(QSvgRenderer(control).isValid());
    // XML 1.0 does not allow this character even as a numeric reference, so escaping would not
    // help; it must not appear at all.
    EXPECT_FALSE(control.contains('\x01'));
    // The reader reports an error only once it gets there, so the whole document is read first.
    QXmlStreamReader xml(control);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    PictureStyle style = Style();
    // The quote would end the attribute and start another one if it were written as it is. Reading
    // the same name back shows that it stayed inside font-family.
    style.fontName = QStringLiteral("A\" onload=\"x");
    const QByteArray font = PictureSvg(Geometry(20, QStringLiteral("Code 128")), style);
    EXPECT_EQ(FirstElement(font, QStringLiteral("text")).value(QStringLiteral("font-family")), style.fontName);
}

TEST(BarcodePicture, MatrixSymbolsKeepTheirProportions)
{
    const QByteArray svg = PictureSvg(Geometry(58, QStringLiteral("Marquill")), Style());
    const QImage image = RenderSvg(svg, 50, 30);
    // A square symbol centred in the frame's height.
    const auto [first, last] = DarkSpan(image, image.height() / 2);
    // Both ends are dark columns, hence the 1.
    const int width = last - first + 1;
    EXPECT_NEAR(first, image.width() - 1 - last, 2);
    // The symbol is square and shares the height with the text line, so it is narrower than the
    // image is high.
    EXPECT_LT(width, image.height());
    EXPECT_EQ(ReadBarcodes(image), QStringList{"QR-Code:Marquill"});
}

TEST(BarcodePicture, AnEmptyGeometryGivesABlankPicture)
{
    const QByteArray svg = PictureSvg(BarcodeGeometry(), Style());
    // The frame must still be a document the renderer accepts; empty bytes would not be.
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    EXPECT_FALSE(svg.contains("<path"));
}
