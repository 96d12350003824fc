/*
 * Paints a bitmap scaled into a rectangle, with its pixel dimensions as its size.
 */
#include "printctl/picture.h"

#include <QPainter>

namespace printctl {

RasterPicture::RasterPicture(QImage image) : m_image(std::move(image))
{
}

QSizeF RasterPicture::Size() const
{
    return QSizeF(m_image.size());
}

void RasterPicture::Paint(QPainter& painter, const QRectF& target) const
{
    // Saving and restoring keeps the smoothing hint out of the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
    painter.restore();
}

} // namespace printctl
