#pragma once
// Pictures for print tests: a box painted black edge to edge, so that where it
// lands on paper can be measured exactly.

#include "printctl/picture.h"

#include <QPainter>

class BlackBox final : public printctl::Picture {
public:
    QSizeF Size() const override { return QSizeF(100, 100); }
    void Paint(QPainter& painter, const QRectF& target) const override { painter.fillRect(target, Qt::black); }
};

// A raster of one colour.
inline std::shared_ptr<printctl::RasterPicture> SolidRaster(QSize size, QColor colour = Qt::black)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return std::make_shared<printctl::RasterPicture>(image);
}
