#pragma once
// A picture as the drawing keeps it: the bytes of the file it came from
// (BMP, JPEG, GIF, PNG, SVG, WMF, EMF, or a drawing picture of our own, as
// drawing_picture.h writes it), decoded on first use and recognised by their
// content, whatever the file is called. Metafiles are painted as the SVG
// they turn into (metafile_picture.h). Copies share the decoded form, so a
// picture pasted or kept by the undo stack is decoded once.

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;
class QRectF;
class QImage;

namespace drawctl {

class Picture {
public:
    Picture() = default;

    // Takes the bytes as they stand; nothing is decoded yet.
    static Picture FromBytes(const QByteArray& bytes);

    // Reads a picture file; a file that is missing or holds no picture we can
    // read fails with "Invalid picture" (481) or "File not found" (53).
    static Picture LoadFile(const QString& path);

    bool IsNull() const { return m_bytes.isEmpty(); }
    const QByteArray& Bytes() const { return m_bytes; }
    // Scalable: SVG, a metafile or a drawing picture.
    bool IsVector() const;
    // Whether the bytes decode to a picture at all.
    bool IsValid() const;

    // The picture's own size, in hundredths of a millimetre: from the file's
    // resolution for raster pictures (96 dpi when it names none), from the
    // root element's width and height for SVG, the placeable box or the
    // frame for a metafile that names one, the area shown for a drawing
    // picture.
    qint32 Width() const;
    qint32 Height() const;
    QSizeF SizeMm() const;

    // Paints the picture into `target` (painter units); keepAspect centres it
    // at its own proportions, otherwise it is stretched to the box. A drawing
    // picture is painted by the renderer at the painter's resolution and
    // clipped to its area.
    void Paint(QPainter& painter, const QRectF& target, bool keepAspect) const;

    // The decoded raster, or a null image for scalable and unreadable bytes.
    const QImage& Raster() const;

    bool operator==(const Picture& other) const { return m_bytes == other.m_bytes; }

private:
    struct Cache;
    const Cache& Decoded() const;

    QByteArray m_bytes;
    std::shared_ptr<Cache> m_cache;
};

} // namespace drawctl
