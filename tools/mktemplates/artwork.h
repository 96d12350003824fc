#pragma once
// The pictures shipped beside the program: each product's sheet and the
// start screen's backgrounds.

#include "label_sheet.h"

#include <QImage>

// An A4 sheet of the product's labels on their backing, round labels round.
QImage SheetPicture(const LabelSheet& sheet);

// The start screen with its four choices; `highlighted` is the choice drawn
// lit (0 to 3), or -1 for none.
QImage StartScreenPicture(int highlighted);

// Saves a picture as JPEG; a failure throws RuntimeError naming the file.
void SaveJpeg(const QImage& image, const QString& path);
