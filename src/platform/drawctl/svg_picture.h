#pragma once
// An SVG picture as the drawing paints it. Qt's SVG renderer draws its
// shapes; its plain texts are drawn as text by the painter, because the SVG
// renderer writes every glyph of a text as an outline, which on a PDF or a
// printer is many times larger and slower than the text itself, and not text
// a reader can select. A plain text is a <text> element holding characters
// only, placed by one x and one y, whose font family, size (in user units),
// weight, style, anchor and fill are its own attributes, under the root
// (which names its view box) and groups that carry at most a transform. An
// SVG with any other text is left to Qt's renderer whole.
//
// An SVG of plain rectangles (x, y, width, height and a fill colour) and
// plain texts alone, in groups that carry at most a transform, is drawn by
// the painter entirely, its rectangles of one colour in one call: a print
// run draws such a picture, a barcode's, on every label, and Qt's renderer
// sets up each rectangle's style afresh. Barcode pictures (barctl) are made
// of plain rectangles and texts.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <memory>

class QPainter;
class QSvgRenderer;
class QXmlStreamAttributes;
class QXmlStreamReader;

namespace drawctl {

class SvgPicture {
public:
    explicit SvgPicture(const QByteArray& bytes);
    ~SvgPicture();

    bool IsValid() const;
    // The renderer of the shapes (the whole picture when its texts are not plain).
    const QSvgRenderer& Renderer() const { return *m_shapes; }
    // The number of texts drawn as text.
    qsizetype PlainTextCount() const { return m_texts.size(); }
    // Whether the painter draws the whole picture.
    bool DrawnByPainter() const { return m_onlyPlain && !m_rects.isEmpty(); }

    // The whole picture stretched to `box` (painter units).
    void Render(QPainter& painter, const QRectF& box) const;

private:
    // A plain text as it is painted: its font and where its baseline starts
    // (the anchor applied) are made once, when the picture is read, in
    // hundredths of a user unit.
    struct Text {
        QTransform transform;   // of the element and those around it, user units
        QPointF start;
        QFont font;
        QColor fill;
        QString text;
        bool shown = false;     // it has letters, a fill and a size
    };
    struct Rect {
        QTransform transform;
        QRectF box;
        QColor fill;
    };
    // The shapes alone and the plain texts; false when a text is not plain.
    bool splitTexts(const QByteArray& bytes, QByteArray& shapes);
    bool readPlainText(QXmlStreamReader& in, const QXmlStreamAttributes& attributes, const QTransform& transform);
    bool readPlainRect(const QXmlStreamAttributes& attributes, const QTransform& transform);
    void renderRects(QPainter& painter, const QTransform& toBox) const;

    std::unique_ptr<QSvgRenderer> m_shapes;
    QList<Text> m_texts;
    QList<Rect> m_rects;
    // Nothing but plain rectangles and texts.
    bool m_onlyPlain = true;
};

} // namespace drawctl
