#pragma once
// The one renderer of drawings: the canvas, bitmap export, RenderToDC and
// printing all paint through PaintObjects with a painter whose coordinates
// are millimetres of the drawing.

#include "drawctl/object_data.h"

#include <QImage>
#include <QPainterPath>

class QPainter;

namespace drawctl {

// The outline of a shape in page coordinates (before rotation): the area it
// fills and the line it draws, which differ for arcs and open paths.
struct ShapeOutline {
    QPainterPath area;     // empty for shapes that enclose nothing
    QPainterPath stroke;
    bool open = false;     // a path with two ends, which can carry arrowheads
};
ShapeOutline OutlineOf(const ObjectData& object);

// Paints objects, back to front. The painter is in millimetres; pixelsPerMm
// is how many device pixels one millimetre covers, for lens effects and the
// thinnest lines.
void PaintObjects(QPainter& painter, const QList<ObjectData>& objects, double pixelsPerMm);

// The area (0, 0, width, height) of a drawing at dpi, on white.
QImage RenderImage(const DrawingData& drawing, double widthMm, double heightMm, double dpi);

// The export formats: a drawing picture (drawing_picture.h), which keeps
// everything scalable, and rasters.
inline constexpr int ExportRaster = 2;    // 600 dpi
inline constexpr int ExportVector = 3;

// The resolution ExportBitmap uses for a raster format code: 2 gives 600
// dpi, other rasters 300 dpi.
double ExportDpi(int format);

// Writes the area (0, 0, width, height) of the drawing to a picture file:
// for ExportVector a drawing picture, whatever the file's name; for the
// other formats RenderImage at ExportDpi, of the type the file's suffix
// names (BMP when it names none we know). Fails with 75 "Path/File access
// error" when the file cannot be written and 5 for a size that is not
// positive.
void ExportBitmap(const DrawingData& drawing, double widthMm, double heightMm, const QString& path, int format);

// Paints the area (0, 0, width, height) of the drawing into the painter with
// its top-left corner at x, y; positions in millimetres of the painter's
// device at its logical resolution. The offsets are the label's place on its
// sheet, which the caller has already applied to x and y; they are accepted
// for the caller's convenience and do not move the drawing.
void RenderToDC(QPainter& painter, const DrawingData& drawing, double x, double y, double widthMm,
                double heightMm, double offsetXMm = 0, double offsetYMm = 0);

} // namespace drawctl
