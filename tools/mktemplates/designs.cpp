/*
 * Turns label layouts into stored drawings through the drawing control. A blank master is an empty
 * page of the label's size, with two dashed circles added for discs. A pre-design starts as a JSON
 * entry: its product is looked up among the sheets, a page of that size is made, its objects are
 * added in file order, and the finished document is both saved and rendered to a thumbnail. Bad
 * content stops the whole build with an exception, so a caller gets a full list or none.
 */
#include "designs.h"
#include "drawctl/document.h"
#include "drawctl/page.h"
#include "drawctl/renderer.h"
#include "drawctl/window.h"
#include "runtime/runtime_error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>

namespace {

// In millimetres, like the page sizes. On a label 120 wide the hole's guide starts at (120 - 41) /
// 2 = 39.5 from the edge.
constexpr double DiscHoleDiameter = 41;
constexpr int ThumbnailPixels = 270;

// Never returns, and the callers rely on it: `code` in addObject and `found` in BuildPreDesigns
// are used straight after the check that may end here.
[[noreturn]] void fail(const QString& what)
{
    throw RuntimeError(ErrNo::InvalidPropertyValue, what);
}

// "#RRGGBB" to the drawing's 0x00BBGGRR.
drawctl::OleColor oleColor(const QJsonValue& value, const QString& where)
{
    // A value that is missing or not a string reads as empty text and so fails the test below.
    const QString text = value.toString();
    bool ok = false;
    const unsigned rgb = text.mid(1).toUInt(&ok, 16);
    if (!text.startsWith(u'#') || text.size() != 7 || !ok)
        fail(QStringLiteral("%1: colour \"%2\" is not #RRGGBB").arg(where, text));
    // Red and blue swap ends while green stays: "#FF8000" parses to 0xFF8000 and comes out as
    // 0x0080FF.
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

void applyOutline(const drawctl::DrawObject& object, const QJsonObject& entry, const QString& where)
{
    // The presence of "line" decides whether there is an outline at all; "lineWidth" alone draws
    // nothing. Visibility is set in both branches, so the result doesn't hang on the control's
    // default.
    if (entry.contains(QLatin1String("line"))) {
        object.Line().setLineColor(oleColor(entry[QLatin1String("line")], where));
        object.Line().setWidth(entry[QLatin1String("lineWidth")].toDouble(0.3));
        object.Line().setVisible(true);
    } else {
        object.Line().setVisible(false);
    }
}

void applyFill(const drawctl::DrawObject& object, const QJsonObject& entry, const QString& where)
{
    if (entry.contains(QLatin1String("fill"))) {
        object.Fill().setFilled(true);
        object.Fill().setFillColor(oleColor(entry[QLatin1String("fill")], where));
        // "shadeTo" turns the plain fill into a shade running from the "fill" colour; without
        // "fill" it is ignored.
        if (entry.contains(QLatin1String("shadeTo"))) {
            object.Fill().setFillType(static_cast<qint32>(drawctl::FillType::Shade));
            object.Fill().setShadeColor(oleColor(entry[QLatin1String("shadeTo")], where));
            object.Fill().setShadeStyle(entry[QLatin1String("shadeStyle")].toInt(0));
        }
    } else {
        object.Fill().setFilled(false);
    }
}

void addText(const drawctl::Objects& objects, const QJsonObject& entry, const QString& where)
{
    // Placed at the origin for now: the final x depends on the text's width, which is known only
    // once face, size, bold and italic are set. Measuring earlier would align the text by the
    // wrong font.
    const drawctl::DrawObject text = objects.AddText(entry[QLatin1String("text")].toString(), 0, 0);
    text.Text().Font().setFaceName(entry[QLatin1String("font")].toString(QStringLiteral("Liberation Sans")));
    text.Text().Font().setSize(entry[QLatin1String("size")].toDouble(10));
    text.Text().Font().setBold(entry[QLatin1String("bold")].toBool());
    text.Text().Font().setItalic(entry[QLatin1String("italic")].toBool());
    // The text's colour is its fill colour, black unless the entry gives one.
    text.Fill().setFillColor(entry.contains(QLatin1String("color")) ? oleColor(entry[QLatin1String("color")], where)
                                                                   : 0x000000);
    // x is the left edge, the centre or the right edge, as the text is aligned.
    const QString align = entry[QLatin1String("align")].toString(QStringLiteral("left"));
    // With x = 50 and a measured width of 30, "center" puts the left edge at 35 and "right" at 20.
    // Only x is adjusted; y is passed on as given.
    double x = entry[QLatin1String("x")].toDouble();
    if (align == QLatin1String("center"))
        x -= text.Width() / 2;
    else if (align == QLatin1String("right"))
        x -= text.Width();
    else if (align != QLatin1String("left"))
        fail(QStringLiteral("%1: alignment \"%2\"").arg(where, align));
    text.PlaceAt(x, entry[QLatin1String("y")].toDouble());
}

void addObject(const drawctl::Objects& objects, const QJsonObject& entry, const QString& where)
{
    const QString type = entry[QLatin1String("type")].toString();
    if (type == QLatin1String("text")) {
        addText(objects, entry, where);
        return;
    }
    // A line is a path between two points rather than a box with width and height, so it is
    // handled before the shapes and gets no fill.
    if (type == QLatin1String("line")) {
        const drawctl::DrawObject line = objects.AddPath(
            drawctl::ShapeCode::Line,
            {QPointF(entry[QLatin1String("x1")].toDouble(), entry[QLatin1String("y1")].toDouble()),
             QPointF(entry[QLatin1String("x2")].toDouble(), entry[QLatin1String("y2")].toDouble())});
        applyOutline(line, entry, where);
        return;
    }
    qint32 code = 0;
    if (type == QLatin1String("rect"))
        code = drawctl::ShapeCode::Rectangle;
    else if (type == QLatin1String("roundrect"))
        code = drawctl::ShapeCode::RoundRectangle;
    else if (type == QLatin1String("ellipse"))
        code = drawctl::ShapeCode::Ellipse;
    else if (type == QLatin1String("star"))
        code = drawctl::ShapeCode::Star;
    else
        fail(QStringLiteral("%1: object type \"%2\"").arg(where, type));
    const drawctl::DrawObject shape =
        objects.AddShape(code, entry[QLatin1String("x")].toDouble(), entry[QLatin1String("y")].toDouble(),
                         entry[QLatin1String("w")].toDouble(), entry[QLatin1String("h")].toDouble());
    applyFill(shape, entry, where);
    applyOutline(shape, entry, where);
}

// The design as a user would pick it: the label, its shape cut out, centred
// on a square of light grey with a soft shadow.
QImage thumbnailOf(const drawctl::Document& doc, const LabelSheet& sheet)
{
    const double longest = std::max(sheet.width, sheet.height);
    // The longer side takes 86% of the square, about 232 of 270 pixels, leaving a margin for the
    // shadow. A label 120 mm long gets 1.935 pixels per mm, which the renderer is given as 1.935 *
    // 25.4 = 49.1 dots per inch.
    const double pixelsPerMm = ThumbnailPixels * 0.86 / longest;
    const QImage label = drawctl::RenderImage(doc.Data(), sheet.width, sheet.height, pixelsPerMm * 25.4);
    QImage thumb(ThumbnailPixels, ThumbnailPixels, QImage::Format_RGB32);
    thumb.fill(QColor(0xE9, 0xEC, 0xF0));
    QPainter p(&thumb);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF target((ThumbnailPixels - label.width()) / 2.0, (ThumbnailPixels - label.height()) / 2.0,
                        label.width(), label.height());
    QPainterPath outline;
    if (sheet.IsRound())
        outline.addEllipse(target);
    else
        outline.addRoundedRect(target, 5, 5);
    // The shadow goes down before the clip is set, as it lies partly outside the outline, 3 pixels
    // right and 4 down. The label then covers all but its edge.
    p.fillPath(outline.translated(3, 4), QColor(0, 0, 0, 45));
    p.setClipPath(outline);
    p.drawImage(target, label);
    // The pen is centred on the outline, so with the clip still on, the outer half of the border
    // would be cut away.
    p.setClipping(false);
    p.setPen(QPen(QColor(0xB4, 0xBB, 0xC6), 1));
    p.drawPath(outline);
    // Ends painting before the image is handed out, since the painter would otherwise still be
    // active on it at the return.
    p.end();
    return thumb;
}

// The view a project opens with: rulers, scroll bars and the grid shown, as
// the editor sets up its canvases.
void useEditorView(drawctl::Document& doc)
{
    const drawctl::Environment env(&doc);
    for (const char* name : {"ShowHorizontalRuler", "ShowVerticalRuler", "ShowHorizontalScrollBar",
                             "ShowVerticalScrollBar", "ShowGrid"})
        env.SetValue(QString::fromLatin1(name), true);
    env.SetValue(QStringLiteral("ShowGuidelines"), false);
}

} // namespace

QByteArray BlankMasterDrawing(const LabelSheet& sheet)
{
    drawctl::Document doc;
    useEditorView(doc);
    const drawctl::Page page(&doc);
    page.setWidth(sheet.width);
    page.setHeight(sheet.height);
    // Tests for a disc, not for any round label: other round labels get an empty page, as they
    // have no hole to mark.
    if (sheet.IsDisc()) {
        const drawctl::Objects objects = page.Objects();
        auto guide = [&](double diameter) {
            const drawctl::DrawObject circle =
                objects.AddShape(drawctl::ShapeCode::Ellipse, (sheet.width - diameter) / 2,
                                 (sheet.height - diameter) / 2, diameter, diameter);
            circle.Fill().setFilled(false);
            // All three channels are equal, so the reversed byte order makes no difference here.
            circle.Line().setLineColor(0xA0A0A0);
            circle.Line().setWidth(0.2);
            circle.Line().setDashStyle(static_cast<qint32>(drawctl::DashStyle::Dash));
            return circle;
        };
        guide(sheet.width);                                  // object 1
        // A throwaway shape uses up the second id, so the hole's circle gets 3. Without it the
        // hole would be object 2 and no longer match the ids under which the print run leaves the
        // guides off.
        const drawctl::ObjectId unused = objects.AddShape(drawctl::ShapeCode::Rectangle, 0, 0, 1, 1).ObjectId();
        doc.Remove({unused}, QString());                     // id 2 stays unused
        guide(DiscHoleDiameter);                             // object 3
    }
    return doc.Save();
}

QList<PreDesign> BuildPreDesigns(const QString& jsonPath, const QList<LabelSheet>& sheets)
{
    QFile file(jsonPath);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("cannot read %1").arg(jsonPath));
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    // Only text that doesn't parse is an error here. Valid JSON without a "groups" array yields an
    // empty list.
    if (json.isNull())
        fail(QStringLiteral("%1: %2 at offset %3").arg(jsonPath, error.errorString()).arg(error.offset));

    QList<PreDesign> designs;
    for (const QJsonValue& groupValue : json[QLatin1String("groups")].toArray()) {
        const QJsonObject group = groupValue.toObject();
        for (const QJsonValue& designValue : group[QLatin1String("designs")].toArray()) {
            const QJsonObject entry = designValue.toObject();
            PreDesign design;
            design.group = group[QLatin1String("folder")].toString();
            design.name = entry[QLatin1String("name")].toString();
            // Prefixes the messages of all checks below, so an error names the design as
            // group/name.
            const QString where = design.group + u'/' + design.name;
            const QString product = entry[QLatin1String("product")].toString();
            // The code must match exactly, including case; if a code is listed twice, the first
            // sheet wins.
            auto found = std::find_if(sheets.begin(), sheets.end(),
                                      [&](const LabelSheet& s) { return s.productcode == product; });
            if (found == sheets.end())
                fail(QStringLiteral("%1: unknown product \"%2\"").arg(where, product));
            // A copy of the sheet, so the design doesn't depend on the caller's list staying
            // alive.
            design.sheet = *found;

            drawctl::Document doc;
            useEditorView(doc);
            const drawctl::Page page(&doc);
            page.setWidth(design.sheet.width);
            page.setHeight(design.sheet.height);
            for (const QJsonValue& object : entry[QLatin1String("objects")].toArray())
                addObject(page.Objects(), object.toObject(), where);
            // Clears the selection before saving, so the design is stored with no object selected.
            doc.SetSelection({});
            design.drawing = doc.Save();
            design.thumbnail = thumbnailOf(doc, design.sheet);
            designs.append(design);
        }
    }
    return designs;
}
