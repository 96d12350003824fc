#pragma once
// A picture that holds a drawing: what ExportBitmap writes for its vector
// format. The picture file is a short header (its own magic, a version and
// the size of the area shown, in millimetres) followed by the drawing in its
// stored form (serialisation.h). A picture of this kind is painted by the
// renderer straight onto whatever device it is painted on, so its text,
// lines and barcodes keep the device's full resolution and text stays text.
//
// Layout (numbers little-endian):
//   magic "MQPICT" 0x0D 0x0A, u16 version, f64 width mm, f64 height mm,
//   then the drawing's stored form up to the end of the file.

#include "drawctl/object_data.h"

#include <QByteArray>
#include <QSizeF>

class QPainter;
class QRectF;

namespace drawctl {

// Whether a side of the area a picture shows is one a label can have: more
// than nothing, and nothing larger than a metre square is a label.
bool IsLabelSide(double mm);

// The area (0, 0, widthMm, heightMm) of a drawing as a picture; fails with
// 5 for a side that is not a label's.
QByteArray EncodeDrawingPicture(const DrawingData& drawing, double widthMm, double heightMm);

// Whether bytes begin as a drawing picture does; says nothing of the rest.
bool IsDrawingPicture(const QByteArray& bytes);

struct DrawingPictureContent {
    DrawingData drawing;
    QSizeF sizeMm;   // the area shown
};

// Throws RuntimeError(ErrDrawCtl::InvalidData) for anything that is not a
// whole, sound drawing picture.
DrawingPictureContent DecodeDrawingPicture(const QByteArray& bytes);

// Paints the area (0, 0, sizeMm) of a drawing stretched into `box` (painter
// units) and clipped to it, at the painter's resolution: how a drawing
// picture is painted, also for a drawing held in memory.
void PaintDrawingPicture(QPainter& painter, const DrawingData& drawing, const QSizeF& sizeMm, const QRectF& box);

} // namespace drawctl
