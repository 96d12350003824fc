#pragma once
// The label picture of a print run: the composed label, handed to the print
// control in memory, which places it at the label's slot. The print control
// knows pictures only as something with a size that paints itself into a
// rectangle; this is the composed drawing seen that way. In its drawing
// form (the vector export) the drawing control's renderer paints it straight
// onto the printer or PDF, at the device's full resolution; as a raster
// (the sheets whose labels print as pictures) it is drawn stretched to the
// label.

#include "drawctl/object_data.h"
#include "printctl/picture.h"

#include <QImage>
#include <memory>
#include <optional>

class LabelPicture final : public printctl::Picture {
public:
    // The area (0, 0, sizeMm) of a drawing.
    LabelPicture(drawctl::DrawingData drawing, QSizeF sizeMm);
    // A raster, its size from its resolution.
    explicit LabelPicture(QImage raster);

    // The drawing of a picture in the drawing form; nullptr for a raster.
    const drawctl::DrawingData* Drawing() const { return m_drawing ? &*m_drawing : nullptr; }
    const QImage& Raster() const { return m_raster; }

    // Millimetres.
    QSizeF Size() const override { return m_sizeMm; }
    void Paint(QPainter& painter, const QRectF& target) const override;

private:
    std::optional<drawctl::DrawingData> m_drawing;
    QImage m_raster;
    QSizeF m_sizeMm;
};

// The area (0, 0, widthMm, heightMm) of a drawing as the label picture of an
// export format (drawctl::ExportVector: the drawing itself; a raster format:
// rendered at its resolution, drawctl::ExportDpi). A side that is not a
// label's fails with 5.
std::shared_ptr<const LabelPicture> ExportLabelPicture(const drawctl::DrawingData& drawing, double widthMm,
                                                       double heightMm, int format);
