#include "printing/label_picture.h"

#include <QPainter>

void LabelPicture::Paint(QPainter& painter, const QRectF& target) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_picture.Paint(painter, target, false);
    painter.restore();
}

std::shared_ptr<const printctl::Picture> LoadPicture(const QString& path)
{
    return std::make_shared<LabelPicture>(drawctl::Picture::LoadFile(path));
}
