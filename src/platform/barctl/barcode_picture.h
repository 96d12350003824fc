#pragma once
// The barcode as a scalable picture: an SVG document of a frame of a given
// width and height, white, with the barcode and its quiet zones filling it,
// turned by the orientation. The frame's units are pixels at 96 dpi, so
// the human-readable line's size in points keeps its place beside the bars
// however large the picture is drawn. The control paints itself from this
// same document and writes it as its picture file.

#include "barctl/barcode_geometry.h"

#include <QByteArray>
#include <QString>

namespace barctl {

struct PictureStyle {
    double width = 500;      // the frame as drawn, after turning
    double height = 300;
    int orientation = 0;     // 0, 1, 2, 3: turned 0, 90, 180, 270 degrees clockwise
    QString fontName;
    double fontSize = 18;    // points; 0 or less draws no human-readable line
};

QByteArray PictureSvg(const BarcodeGeometry& geometry, const PictureStyle& style);

} // namespace barctl
