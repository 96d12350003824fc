/*
 * Turns a composed label into a picture with a size in millimetres, held either as the drawing
 * itself or as a raster; ExportLabelPicture picks the form and Paint follows whichever is present.
 */
#include "printing/label_picture.h"

#include "drawctl/drawing_picture.h"
#include "drawctl/renderer.h"
#include "runtime/runtime_error.h"

#include <QPainter>

LabelPicture::LabelPicture(drawctl::DrawingData drawing, QSizeF sizeMm)
    : m_drawing(std::move(drawing)), m_sizeMm(sizeMm)
{
}

LabelPicture::LabelPicture(QImage raster) : m_raster(std::move(raster))
{
    // A raster without a resolution counts as 96 dpi, which also avoids a division by zero: 960
    // pixels then measure 254 mm.
    const double dpmX = m_raster.dotsPerMeterX() > 0 ? m_raster.dotsPerMeterX() : 96 / 0.0254;
    const double dpmY = m_raster.dotsPerMeterY() > 0 ? m_raster.dotsPerMeterY() : 96 / 0.0254;
    m_sizeMm = QSizeF(m_raster.width() / dpmX * 1000, m_raster.height() / dpmY * 1000);
}

void LabelPicture::Paint(QPainter& painter, const QRectF& target) const
{
    // The saved state keeps the render hints from reaching what the caller paints next.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (m_drawing)
        drawctl::PaintDrawingPicture(painter, *m_drawing, m_sizeMm, target);
    else if (!m_raster.isNull())
        painter.drawImage(target, m_raster);
    painter.restore();
}

std::shared_ptr<const LabelPicture> ExportLabelPicture(const drawctl::DrawingData& drawing, double widthMm,
                                                       double heightMm, int format)
{
    // Both sides are checked before the format is looked at, so neither form is built with a bad
    // size.
    if (!drawctl::IsLabelSide(widthMm) || !drawctl::IsLabelSide(heightMm))
        throw RuntimeError(ErrNo::InvalidProcedureCall);
    if (format == drawctl::ExportVector)
        return std::make_shared<LabelPicture>(drawing, QSizeF(widthMm, heightMm));
    return std::make_shared<LabelPicture>(drawctl::RenderImage(drawing, widthMm, heightMm, drawctl::ExportDpi(format)));
}
