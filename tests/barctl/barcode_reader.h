#pragma once
// Reading barcodes back from pictures with zbar's command-line reader, as a
// scanner would: what it finds, one "SYMBOLOGY:data" line per symbol.

#include <QImage>
#include <QString>
#include <QStringList>

// The symbols zbarimg finds in an image file; fails the test when the
// reader cannot be run.
QStringList ReadBarcodes(const QString& imagePath);

// The same for an image, written to a temporary file first.
QStringList ReadBarcodes(const QImage& image);

// The image of an SVG picture drawn at widthMm x heightMm and dpi on white,
// stretched to that box as a label draws it.
QImage RenderSvg(const QByteArray& svg, double widthMm, double heightMm, double dpi = 300);

// Readers of our own for symbologies zbarimg does not read, for an image
// of one unturned symbol whose bars stand upright; each gives what it
// finds as zbarimg would, "SYMBOLOGY:data", or nothing.
// PostNet: the digits, its check digit last ("POSTNET:106003"); nothing
// when the frame bars, a digit's two tall bars or the check digit are wrong.
QStringList ReadPostnet(const QImage& image);
// Code 11: the characters between start and stop, check digits included
// ("CODE-11:113").
QStringList ReadCode11(const QImage& image);
