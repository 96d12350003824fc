#pragma once
// Small Windows metafiles written record by record, for tests of pictures.
// Each draws a picture 40 x 20 mm: a red square filling the left half and a
// blue circle filling the right half, on white.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

namespace Metafiles {

inline const QColor Red(255, 0, 0);
inline const QColor Blue(0, 0, 255);

// A WMF; placeable, it names its size (2000 x 1000 units at 1270 to the
// inch), else it has only its window.
QByteArray TwoShapesWmf(bool placeable = true);

// An EMF whose frame is 40 x 20 mm.
QByteArray TwoShapesEmf();

// The placeable WMF and the EMF as files would hold them: "shapes.wmf"
// and "shapes.emf".
struct File {
    QString name;
    QByteArray bytes;
};
QList<File> TwoShapesFiles();

} // namespace Metafiles
