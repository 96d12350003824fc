#pragma once
// A drawing that holds every kind of object, fill, line and effect the
// control has, for the round-trip, rendering and look-at tests.

#include "drawctl/drawing.h"

#include <QString>

namespace sample {

// Writes small pictures of every format into folder and returns their paths
// by suffix: "bmp", "jpg", "gif", "png", "svg".
QMap<QString, QString> WritePictures(const QString& folder);

// Fills the drawing (page 120 x 80 mm) with one object of each
// kind; pictures are read from folder.
void BuildEveryKind(drawctl::Drawing& drawing, const QString& folder);

} // namespace sample
