#pragma once
// The master drawings of the shipped projects: the blank master of each
// product, and the pre-designed labels that data/predesigns.json describes.

#include "label_sheet.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The stored form of a product's blank master: a page of the label's size.
// A disc label's master carries the guides of its outer edge (object 1) and
// of its hole (object 3); the print run leaves those two off the labels.
QByteArray BlankMasterDrawing(const LabelSheet& sheet);

struct PreDesign {
    QString group;     // the folder under Template/Pre-Design
    QString name;      // the base name of its .lbl and .jpg
    LabelSheet sheet;  // the product it is laid out for
    QByteArray drawing;
    QImage thumbnail;
};

// Reads the design file and builds every design with the drawing control.
// Unknown products, object kinds or colours throw RuntimeError.
QList<PreDesign> BuildPreDesigns(const QString& jsonPath, const QList<LabelSheet>& sheets);
