#pragma once
// What the print control places on the paper: anything that knows its own
// size and can paint itself into a rectangle. The control needs nothing more
// of a picture, so it depends on no particular kind of drawing.

#include <QImage>
#include <QSizeF>

class QPainter;
class QRectF;

namespace printctl {

class Picture {
public:
    virtual ~Picture() = default;

    // The picture's own size, in units of its own (pixels for a raster).
    virtual QSizeF Size() const = 0;

    // Paints the whole picture stretched to `target`, in the painter's
    // units. The painter is left as it was found.
    virtual void Paint(QPainter& painter, const QRectF& target) const = 0;
};

// A raster picture: a bitmap, as read from a picture file.
class RasterPicture final : public Picture {
public:
    explicit RasterPicture(QImage image);

    const QImage& Image() const { return m_image; }

    QSizeF Size() const override;
    void Paint(QPainter& painter, const QRectF& target) const override;

private:
    QImage m_image;
};

} // namespace printctl
