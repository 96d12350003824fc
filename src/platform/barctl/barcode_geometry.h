#pragma once
// An encoded barcode as plain shapes, copied out of the encoder's vector
// output: bars, hexagons and rings in the encoder's units (y grows
// downwards), quiet zones included, and the human-readable strings.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace barctl {

struct GeometryText {
    QPointF baseline;      // anchor on the baseline, per alignment
    double size = 0;       // the encoder's text size
    enum Align { Centre, Left, Right } align = Centre;
    QString text;
};

struct GeometryHexagon {
    QPointF centre;
    double diameter = 0;
    int rotation = 0;      // degrees
};

struct GeometryCircle {
    QPointF centre;
    double diameter = 0;
    double lineWidth = 0;  // 0 for a disc
    bool background = false;
};

struct BarcodeGeometry {
    double width = 0;
    double height = 0;
    QList<QRectF> bars;            // foreground
    QList<QRectF> backgroundBars;  // drawn in the background colour over the bars
    QList<GeometryHexagon> hexagons;
    QList<GeometryCircle> circles;
    QList<GeometryText> texts;
    bool fixedRatio = false;       // matrix symbols keep their proportions
    bool twoWidths = false;        // bars and spaces are one or two modules wide
    double moduleWidth = 2;        // the narrowest element

    bool IsEmpty() const { return bars.isEmpty() && hexagons.isEmpty() && circles.isEmpty(); }
};

// Widens the wide elements (bars and spaces two modules wide) of a one-row
// two-width symbol to `ratio` narrow modules; texts follow proportionally.
// A symbol that is not one row of one- and two-module elements is left as
// it is.
BarcodeGeometry WithWideToNarrowRatio(const BarcodeGeometry& geometry, double ratio);

} // namespace barctl
