/*
 * Keeps a picture as its raw bytes, decodes them on first need into a drawing, an SVG or a raster
 * image, and paints whichever came out. FromBytes attaches a Cache that pictures with equal bytes
 * share; Decoded fills it once, and validity, size and Paint all read from it. A drawing may
 * itself contain pictures, so painting can come back into PaintDrawingPicture, where a counter
 * limits the depth.
 */
#include "drawctl/picture.h"

#include "drawctl/drawing_picture.h"
#include "drawctl/metafile_picture.h"
#include "drawctl/renderer.h"
#include "drawctl/svg_picture.h"
#include "runtime/runtime_error.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>

namespace drawctl {

// At most one of raster, svg and drawing is filled, and vector is true for the last two. Bytes
// that cannot be read leave all of them unset with decoded true.
struct Picture::Cache {
    QByteArray bytes;   // what is decoded here
    bool decoded = false;
    bool vector = false;
    QImage raster;
    std::unique_ptr<SvgPicture> svg;
    std::unique_ptr<DrawingData> drawing;
    QSizeF sizeMm;
};

namespace {

bool LooksLikeSvg(const QByteArray& bytes)
{
    // An XML declaration or comment may come before the tag, as long as the tag starts within the
    // first 4096 bytes.
    const QByteArray head = bytes.left(4096).trimmed();
    return head.startsWith('<') && head.contains("<svg");
}

// A length of the root element in millimetres; CSS units, 96 px to the inch.
double SvgLengthMm(const QString& text, double fallback)
{
    // Takes an unsigned number and a lower-case unit. Anything else, such as a negative length,
    // gives the fallback, and so do units not listed below, such as %.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s*([a-z%]*)\\s*$"));
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return fallback;
    const double v = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    if (unit == QLatin1String("mm")) return v;
    if (unit == QLatin1String("cm")) return v * 10;
    if (unit == QLatin1String("in")) return v * 25.4;
    // 72 points make an inch, so 36pt gives 12.7 mm.
    if (unit == QLatin1String("pt")) return v * 25.4 / 72;
    if (unit == QLatin1String("pc")) return v * 25.4 / 6;
    if (unit.isEmpty() || unit == QLatin1String("px")) return v * 25.4 / 96;
    return fallback;
}

QSizeF SvgSizeMm(const QByteArray& bytes, const QSvgRenderer& renderer)
{
    // Used for each direction on its own: a root with a width but no height keeps the width and
    // takes the default height.
    const QSizeF fallback = QSizeF(renderer.defaultSize()) * (25.4 / 96);
    QXmlStreamReader xml(bytes);
    // The first start element is the root, so the loop returns there. A parse error also makes
    // atEnd true, which ends the loop with the fallback.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const auto attributes = xml.attributes();
            return QSizeF(SvgLengthMm(attributes.value(QLatin1String("width")).toString(), fallback.width()),
                          SvgLengthMm(attributes.value(QLatin1String("height")).toString(), fallback.height()));
        }
    }
    return fallback;
}

// A drawing picture holding drawing pictures is painted this many levels
// deep and no deeper, so that no file can nest pictures without end.
constexpr int MaxDrawingPictureDepth = 8;
// The number of PaintDrawingPicture calls now running, one inside the other.
int drawingPictureDepth = 0;

} // namespace

void PaintDrawingPicture(QPainter& painter, const DrawingData& drawing, const QSizeF& sizeMm, const QRectF& box)
{
    // The size test also protects the division in the scale below.
    if (drawingPictureDepth >= MaxDrawingPictureDepth || sizeMm.isEmpty())
        return;
    // Counts down in the destructor, so the depth is right again even when painting throws. It
    // comes after the test above, so a refused call does not count.
    struct Level {
        Level() { ++drawingPictureDepth; }
        ~Level() { --drawingPictureDepth; }
    } level;
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / sizeMm.width(), box.height() / sizeMm.height());
    // Set after the scaling, so the rectangle is in the drawing's millimetres. Intersecting keeps
    // any clip of an outer picture in force.
    painter.setClipRect(QRectF(QPointF(0, 0), sizeMm), Qt::IntersectClip);
    const QTransform toDevice = painter.transform();
    // The length of a one-millimetre step in device units, which rotation does not alter: m11 = 3
    // and m12 = 4 give 5.
    PaintObjects(painter, drawing.objects, std::hypot(toDevice.m11(), toDevice.m12()));
    painter.restore();
}

Picture Picture::FromBytes(const QByteArray& bytes)
{
    // Pictures with the same bytes share their decoded form while any of
    // them lives: a print run loads the same barcode and logo with every
    // label, and decodes each once. The table is keyed by the bytes' hash
    // and holds no bytes of its own, so a picture that is gone leaves no
    // more than an empty entry behind until the next pruning.
    static QHash<size_t, std::weak_ptr<Cache>> living;
    static qsizetype pruneAt = 64;
    Picture p;
    p.m_bytes = bytes;
    if (bytes.isEmpty())
        return p;
    std::weak_ptr<Cache>& shared = living[qHash(bytes)];
    p.m_cache = shared.lock();
    // Different bytes can have the same hash, so the bytes themselves are compared. On a clash the
    // new picture takes over the entry, while the older ones keep their cache through their own
    // pointer.
    if (!p.m_cache || p.m_cache->bytes != bytes) {
        p.m_cache = std::make_shared<Cache>();
        p.m_cache->bytes = bytes;
        shared = p.m_cache;
    }
    // Pruning must come after the last use of shared, since removing entries can invalidate that
    // reference. The limit grows with the survivors: 100 left means the next pruning at 200
    // entries.
    if (living.size() >= pruneAt) {
        living.removeIf([](const auto& entry) { return entry.value().expired(); });
        pruneAt = std::max<qsizetype>(64, living.size() * 2);
    }
    return p;
}

Picture Picture::LoadFile(const QString& path)
{
    QFile file(path);
    // Tested before opening, so a missing file or a folder is reported as not found and only a
    // file that will not open as permission denied.
    if (!QFileInfo(path).isFile())
        throw RuntimeError(ErrNo::FileNotFound, QString(), path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(ErrNo::PermissionDenied, QString(), path);
    Picture p = FromBytes(file.readAll());
    // Decodes at once, so a bad file fails on loading; the result stays in the cache for painting.
    if (!p.IsValid())
        throw RuntimeError(ErrNo::InvalidPicture, QString(), path);
    return p;
}

const Picture::Cache& Picture::Decoded() const
{
    static const Cache empty;
    if (!m_cache)
        return empty;
    Cache& c = *m_cache;
    if (c.decoded)
        return c;
    // Set before the attempt, so bytes that fail are not decoded again at each call.
    c.decoded = true;
    if (IsDrawingPicture(m_bytes)) {
        try {
            // The cache is written only after this returns, so damaged bytes leave it without a
            // picture.
            DrawingPictureContent content = DecodeDrawingPicture(m_bytes);
            c.vector = true;
            c.sizeMm = content.sizeMm;
            c.drawing = std::make_unique<DrawingData>(std::move(content.drawing));
        } catch (const RuntimeError&) {
            // Damaged: no picture, as for any other bytes we cannot read.
        }
        return c;
    }
    // An SVG picture, of its own size unless sizeMm names one.
    const auto decodeSvg = [&c](const QByteArray& bytes, const QSizeF& sizeMm) {
        auto svg = std::make_unique<SvgPicture>(bytes);
        // Leaves the cache untouched when the SVG cannot be used, and the picture then counts as
        // not valid.
        if (!svg->IsValid())
            return;
        c.vector = true;
        c.sizeMm = sizeMm.isEmpty() ? SvgSizeMm(bytes, svg->Renderer()) : sizeMm;
        c.svg = std::move(svg);
    };
    if (LooksLikeSvg(m_bytes)) {
        decodeSvg(m_bytes, QSizeF());
        return c;
    }
    if (IsMetafile(m_bytes)) {
        // A metafile is painted as SVG, but the size it names goes before the one in the converted
        // text.
        if (const auto metafile = MetafileToSvg(m_bytes))
            decodeSvg(metafile->svg, metafile->sizeMm);
        return c;
    }
    QBuffer buffer;
    buffer.setData(m_bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the file on reading, so the width and height used below
    // are those of the turned image.
    reader.setAutoTransform(true);
    if (reader.read(&c.raster) && !c.raster.isNull()) {
        // Without a stored resolution 96 dots per inch are assumed: 192 pixels then make 50.8 mm.
        const double dpmX = c.raster.dotsPerMeterX() > 0 ? c.raster.dotsPerMeterX() : 96 / 0.0254;
        const double dpmY = c.raster.dotsPerMeterY() > 0 ? c.raster.dotsPerMeterY() : 96 / 0.0254;
        c.sizeMm = QSizeF(c.raster.width() / dpmX * 1000, c.raster.height() / dpmY * 1000);
    }
    return c;
}

bool Picture::IsVector() const { return Decoded().vector; }
bool Picture::IsValid() const { return Decoded().vector || !Decoded().raster.isNull(); }
QSizeF Picture::SizeMm() const { return Decoded().sizeMm; }
// Whole hundredths of a millimetre: 25.4 mm gives 2540.
qint32 Picture::Width() const { return static_cast<qint32>(std::lround(SizeMm().width() * 100)); }
qint32 Picture::Height() const { return static_cast<qint32>(std::lround(SizeMm().height() * 100)); }
const QImage& Picture::Raster() const { return Decoded().raster; }

void Picture::Paint(QPainter& painter, const QRectF& target, bool keepAspect) const
{
    const Cache& c = Decoded();
    if (!c.vector && c.raster.isNull())
        return;
    QRectF box = target;
    const QSizeF own = c.sizeMm;
    if (keepAspect && own.width() > 0 && own.height() > 0) {
        // The largest box of the picture's own proportions that fits, centred: 40 by 20 in a 100
        // by 100 target becomes 100 by 50, with 25 free above and below.
        const QSizeF fitted = own.scaled(target.size(), Qt::KeepAspectRatio);
        box = QRectF(target.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    // Must be tested before vector, which is true for drawings too; they have no svg to render.
    if (c.drawing) {
        PaintDrawingPicture(painter, *c.drawing, c.sizeMm, box);
    } else if (c.vector) {
        c.svg->Render(painter, box);
    } else {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(box, c.raster);
        painter.restore();
    }
}

} // namespace drawctl
