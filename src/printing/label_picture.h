#pragma once
// The label picture of a print run ("temp/prnttmp.bmp"): the drawing control
// exports the composed label to it, the run loads it back and the print
// control places it at the label's slot. The print control knows pictures
// only as something with a size that paints itself into a rectangle; this
// is a picture of the drawing control seen that way. A drawing picture (the
// vector export) is painted by the drawing control's renderer straight onto
// the printer or PDF, at the device's full resolution; a raster is drawn
// stretched to the label.

#include "drawctl/picture.h"
#include "printctl/picture.h"

#include <QString>
#include <memory>

class LabelPicture final : public printctl::Picture {
public:
    explicit LabelPicture(drawctl::Picture picture) : m_picture(std::move(picture)) {}

    const drawctl::Picture& DrawingPicture() const { return m_picture; }

    // Millimetres.
    QSizeF Size() const override { return m_picture.SizeMm(); }
    void Paint(QPainter& painter, const QRectF& target) const override;

private:
    drawctl::Picture m_picture;
};

// The picture a file holds, recognised by its content; a missing file fails
// with "File not found" (53), one that holds no picture with "Invalid
// picture" (481).
std::shared_ptr<const printctl::Picture> LoadPicture(const QString& path);
