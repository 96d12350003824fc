/*
 * Draws an SVG picture partly with Qt's SVG renderer and partly with the painter directly. On
 * construction the XML is walked once: simple texts and rectangles are gathered with their
 * complete transforms, and everything but the texts is copied into a second document for the
 * renderer. If the picture holds nothing but such elements, Render paints the rectangles itself
 * too; otherwise the renderer draws the shapes and the texts go on top. When the walk meets
 * something it cannot follow, the renderer gets the whole picture and the gathered lists are
 * dropped.
 */
#include "drawctl/svg_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QStack>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

namespace drawctl {

namespace {

// Texts are drawn in hundredths of a user unit, so that a font's pixel size
// (a whole number) can follow a size of a fraction of a unit.
constexpr double TextScale = 100;

// Takes "12" and "12px" as 12; another unit, as in "12mm", fails. The value is overwritten even on
// failure, so it may be used only after true.
bool number(const QString& text, double& value)
{
    bool ok = false;
    QString t = text.trimmed();
    if (t.endsWith(QLatin1String("px")))
        t.chop(2);
    value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

// An SVG transform list; false for one this reader does not know.
bool parseTransform(const QString& text, QTransform& result)
{
    static const QRegularExpression item(QStringLiteral("\\s*,?\\s*([a-zA-Z]+)\\s*\\(([^)]*)\\)"));
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    // Each step is put in front of those before it, so the last one in the list acts on a point
    // first, as SVG asks: "translate(10,0) scale(2)" takes x = 1 to 2 and then to 12.
    QTransform t;
    qsizetype at = 0;
    const QString list = text.trimmed();
    while (at < list.size()) {
        // Anchored so that each item starts where the last one ended; without that, unknown text
        // between two items would be skipped instead of refused.
        const QRegularExpressionMatch m = item.match(list, at, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return false;
        at = m.capturedEnd();
        QList<double> v;
        for (const QString& part : m.captured(2).split(separators, Qt::SkipEmptyParts)) {
            double d = 0;
            if (!number(part, d))
                return false;
            v.append(d);
        }
        const QString name = m.captured(1);
        if (name == QLatin1String("translate") && (v.size() == 1 || v.size() == 2)) {
            t.translate(v[0], v.size() == 2 ? v[1] : 0);
        } else if (name == QLatin1String("rotate") && v.size() == 1) {
            t.rotate(v[0]);
        } else if (name == QLatin1String("rotate") && v.size() == 3) {
            // Moves the centre to the origin, turns and moves back: with "rotate(90,5,5)" the
            // point (5,0) goes to (10,5) and (5,5) stays.
            t.translate(v[1], v[2]);
            t.rotate(v[0]);
            t.translate(-v[1], -v[2]);
        } else if (name == QLatin1String("scale") && (v.size() == 1 || v.size() == 2)) {
            t.scale(v[0], v.size() == 2 ? v[1] : v[0]);
        } else if (name == QLatin1String("matrix") && v.size() == 6) {
            // Qt's left factor acts on a point first, so this puts the matrix in front just as the
            // calls above do.
            t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]) * t;
        } else {
            return false;
        }
    }
    // Set only once the whole list is understood. An empty list gives the identity.
    result = t;
    return true;
}

} // namespace

// Whichever way this goes, m_shapes ends up set, and the other methods use it without a check.
SvgPicture::SvgPicture(const QByteArray& bytes)
{
    QByteArray shapes;
    if (splitTexts(bytes, shapes))
        m_shapes = std::make_unique<QSvgRenderer>(shapes);
    // The painter places texts and rectangles in the view box; without one
    // Qt's renderer draws the whole picture, as it does when a text is not plain.
    if (!m_shapes || m_shapes->viewBoxF().isEmpty()) {
        // A walk that stopped midway may have left entries; if kept, they would be painted again
        // over the full picture.
        m_texts.clear();
        m_rects.clear();
        m_onlyPlain = false;
        m_shapes = std::make_unique<QSvgRenderer>(bytes);
    }
    // Stretches the shapes to the box as Render's own transform does; keeping the proportions here
    // would shift them against the texts.
    m_shapes->setAspectRatioMode(Qt::IgnoreAspectRatio);
}

// Defined here, where QSvgRenderer is a complete type, as deleting it through the unique_ptr
// requires.
SvgPicture::~SvgPicture() = default;

bool SvgPicture::IsValid() const
{
    return m_shapes->isValid();
}

namespace {

// Whether what an element holds is drawn as the painter draws texts and
// rectangles: it is the root, with a view box and nothing that its
// contents would inherit, or a group that carries at most a transform.
// Any other element (a group with a fill, an opacity or a font, a link, a
// nested viewport, definitions, a clip path) changes or hides its contents.
bool isPlainContainer(QStringView name, const QXmlStreamAttributes& attributes, bool root)
{
    static const QStringList rootAttributes{QStringLiteral("width"),   QStringLiteral("height"),
                                            QStringLiteral("viewBox"), QStringLiteral("version"),
                                            QStringLiteral("baseProfile"), QStringLiteral("id")};
    static const QStringList groupAttributes{QStringLiteral("transform"), QStringLiteral("id")};
    if (root && name != u"svg")
        return false;
    if (!root && name != u"g")
        return false;
    if (root && !attributes.hasAttribute(QLatin1String("viewBox")))
        return false;
    const QStringList& allowed = root ? rootAttributes : groupAttributes;
    return std::all_of(attributes.begin(), attributes.end(), [&](const QXmlStreamAttribute& a) {
        // An attribute with a namespace, such as xlink:href, is refused whatever its local name.
        // Declarations of namespaces are not in this list, as the stream reader reports them
        // separately.
        return a.namespaceUri().isEmpty() && allowed.contains(a.name());
    });
}

} // namespace

// False means that the picture cannot be split, not that it is necessarily malformed. During the
// walk m_onlyPlain can only go from true to false: one path is enough to clear it, while texts are
// still split off.
bool SvgPicture::splitTexts(const QByteArray& bytes, QByteArray& shapes)
{
    QXmlStreamReader in(bytes);
    QXmlStreamWriter out(&shapes);
    // Per open element: the transform of what it holds, and whether that is
    // drawn as the painter draws it.
    struct Scope {
        QTransform transform;
        bool plain = true;
    };
    QStack<Scope> scopes;
    // A base entry with no transform, so the root has a parent like any other element and is known
    // by a stack size of 1.
    scopes.push(Scope());
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            const QStringView name = in.name();
            // Styles, references and text pieces this reader cannot follow.
            if (name == u"style" || name == u"use" || name == u"tspan" || name == u"textPath")
                return false;
            const QXmlStreamAttributes attributes = in.attributes();
            QTransform own;
            if (attributes.hasAttribute(QLatin1String("transform"))
                && !parseTransform(attributes.value(QLatin1String("transform")).toString(), own))
                return false;
            const Scope& parent = scopes.top();
            // The element's own transform acts first, then those around it: x = 3 in a rect with
            // scale(2) inside a group with translate(10,0) becomes 6 and then 16.
            const QTransform transform = own * parent.transform;
            if (name == u"text") {
                // Reads up to and including the end tag, so this element is neither pushed here
                // nor popped below.
                if (!parent.plain || !readPlainText(in, attributes, transform))
                    return false;
                continue;   // left out of the shapes
            }
            bool plainContainer = false;
            if (name == u"rect")
                m_onlyPlain = m_onlyPlain && parent.plain && readPlainRect(attributes, transform);
            else if (!(plainContainer = isPlainContainer(name, attributes, scopes.size() == 1)))
                m_onlyPlain = false;
            // Only a plain container passes plainness on; a text inside any other element makes
            // the split fail.
            scopes.push({transform, parent.plain && plainContainer});
        } else if (in.isEndElement()) {
            scopes.pop();
        }
        out.writeCurrentToken(in);
    }
    // In this case the renderer draws the rectangles from the copied document.
    if (!m_onlyPlain)
        m_rects.clear();
    return !in.hasError();
}

// Adds one entry to m_texts, or returns false for an attribute it does not know. A number it
// cannot read ends the same way: x="1 2" fails its own branch and falls through to the last one.
bool SvgPicture::readPlainText(QXmlStreamReader& in, const QXmlStreamAttributes& attributes,
                               const QTransform& transform)
{
    Text text;
    text.transform = transform;
    text.fill = Qt::black;
    QPointF at;
    QString family = QStringLiteral("sans-serif");
    double size = 0;   // user units
    bool bold = false;
    bool italic = false;
    int anchor = 0;    // 0 start, 1 middle, 2 end
    for (const QXmlStreamAttribute& a : attributes) {
        const QStringView name = a.name();
        const QString value = a.value().toString().trimmed();
        double d = 0;
        if (name == u"x" && number(value, d)) {
            at.setX(d);
        } else if (name == u"y" && number(value, d)) {
            at.setY(d);
        } else if (name == u"font-family") {
            family = value;
            family.remove(u'\'');
            family.remove(u'"');
        } else if (name == u"font-size" && number(value, d)) {
            size = d;
        } else if (name == u"font-weight") {
            // A word gives 0 as a number, so "bold" is compared by name; "700" counts as bold and
            // "500" does not.
            bold = value == u"bold" || value.toInt() >= 600;
        } else if (name == u"font-style") {
            italic = value == u"italic" || value == u"oblique";
        } else if (name == u"text-anchor") {
            anchor = value == u"middle" ? 1 : value == u"end" ? 2 : 0;
        } else if (name == u"fill") {
            // An invalid colour stands for "none" and keeps the text from being shown. A colour
            // that Qt cannot read gives up on the split instead.
            text.fill = value == u"none" ? QColor() : QColor(value);
            if (value != u"none" && !text.fill.isValid())
                return false;
        } else if (name != u"transform") {
            return false;
        }
    }
    // An element inside the text raises a reader error, caught below. White space is trimmed and
    // runs of it become one space.
    text.text = in.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).simplified();
    if (in.hasError())
        return false;
    text.shown = !text.text.isEmpty() && text.fill.isValid() && size > 0;
    if (text.shown) {
        text.font = QFont(family);
        // A size of 2.5 units becomes 250 pixels. The minimum of 1 is there because Qt does not
        // accept a pixel size of 0.
        text.font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * TextScale))));
        text.font.setBold(bold);
        text.font.setItalic(italic);
        text.font.setHintingPreference(QFont::PreferNoHinting);
        text.start = at * TextScale;
        if (anchor != 0) {
            // Measured with the enlarged font, so the width is in hundredths like text.start: an
            // advance of 600 moves a centred text left by 300, which is 3 units.
            const double advance = QFontMetricsF(text.font).horizontalAdvance(text.text);
            text.start.rx() -= anchor == 1 ? advance / 2 : advance;
        }
    }
    m_texts.append(text);
    return true;
}

// False does not fail the split; it leaves the shapes to Qt's renderer. That happens for a stroke,
// rounded corners, a fill of "none" or a negative size.
bool SvgPicture::readPlainRect(const QXmlStreamAttributes& attributes, const QTransform& transform)
{
    Rect rect;
    rect.transform = transform;
    rect.fill = Qt::black;
    for (const QXmlStreamAttribute& a : attributes) {
        const QStringView name = a.name();
        const QString value = a.value().toString().trimmed();
        double d = 0;
        if (name == QLatin1String("x") && number(value, d)) {
            // Moving keeps the width and setWidth keeps the left edge, so the order of attributes
            // does not matter: width 10 followed by x 5 spans 5 to 15.
            rect.box.moveLeft(d);
        } else if (name == QLatin1String("y") && number(value, d)) {
            rect.box.moveTop(d);
        } else if (name == QLatin1String("width") && number(value, d) && d >= 0) {
            rect.box.setWidth(d);
        } else if (name == QLatin1String("height") && number(value, d) && d >= 0) {
            rect.box.setHeight(d);
        } else if (name == QLatin1String("fill") && value != QLatin1String("none")) {
            rect.fill = QColor(value);
            if (!rect.fill.isValid())
                return false;
        } else if (name != QLatin1String("transform") && name != QLatin1String("id")) {
            return false;
        }
    }
    m_rects.append(rect);
    return true;
}

void SvgPicture::Render(QPainter& painter, const QRectF& box) const
{
    if (!m_onlyPlain)
        m_shapes->render(&painter, box);
    if (m_texts.isEmpty() && m_rects.isEmpty())
        return;
    const QRectF view = m_shapes->viewBoxF();
    // Maps the view box onto the target box. For a view of 200 by 100 at the origin and a box of
    // 50 by 50 at (10,20), the point (100,50) lands on (35,45). The divisions need a view box that
    // is not empty, which the constructor ensures whenever either list has entries.
    QTransform toBox = QTransform::fromTranslate(box.x(), box.y());
    toBox.scale(box.width() / view.width(), box.height() / view.height());
    toBox.translate(-view.x(), -view.y());
    if (m_onlyPlain)
        renderRects(painter, toBox);
    for (const Text& t : m_texts) {
        if (!t.shown)
            continue;
        painter.save();
        // Combined with the painter's present transform, so a rotation or scale set by the caller
        // still applies.
        painter.setWorldTransform(t.transform * toBox, true);
        painter.scale(1 / TextScale, 1 / TextScale);
        painter.setFont(t.font);
        painter.setPen(t.fill);
        painter.drawText(t.start, t.text);
        painter.restore();
    }
}

void SvgPicture::renderRects(QPainter& painter, const QTransform& toBox) const
{
    // In their order, those of one colour and transform that follow each
    // other in one call.
    painter.save();
    // Taken once, because each setWorldTransform below replaces the transform instead of adding to
    // it.
    const QTransform world = painter.worldTransform();
    painter.setPen(Qt::NoPen);
    QList<QRectF> run;
    for (qsizetype i = 0; i < m_rects.size(); ++i) {
        const Rect& r = m_rects[i];
        run.append(r.box);
        const bool last = i + 1 == m_rects.size();
        // Two black rectangles followed by a red one with the same transform give two calls, of
        // two and one. The run ends at the last entry as well, or its rectangles would not be
        // painted.
        if (!last && m_rects[i + 1].fill == r.fill && m_rects[i + 1].transform == r.transform)
            continue;
        painter.setWorldTransform(r.transform * toBox * world);
        painter.setBrush(r.fill);
        painter.drawRects(run);
        run.clear();
    }
    painter.restore();
}

} // namespace drawctl
