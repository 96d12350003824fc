#pragma once
// The sheet image of the print preview: 3.75 pixels per millimetre, its
// size, and where the labels lie on it. Lengths are whole 16-bit pixels: a
// length past 32767 fails with Overflow (6), a sheet without columns with
// Division by zero (11).

#include "core/sheet_layout.h"

#include <QRect>
#include <cstdint>

// Pixels per millimetre of the sheet image.
inline constexpr double PreviewPixelsPerMm = 3.75;

// The sheet's width and height in twips at that scale: its labels, the gaps
// between them, and its left and top margins twice (the right margin is
// taken equal to the left one, the bottom one to the top one).
double PageWidthTwips(const SheetLayout& layout);
double PageHeightTwips(const SheetLayout& layout);

// The label of `slot` on the sheet image, in whole pixels (each length
// rounded to the nearest, halves to even): its left and top edges and its
// width and height.
QRect SlotPixels(int16_t slot, const SheetLayout& layout);
