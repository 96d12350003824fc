/*
 * Turns a sheet layout in millimetres into preview geometry: the page size in unrounded twips, and
 * a label's rectangle in whole pixels, slots counted row by row from 0.
 */
#include "printing/preview_sheet.h"
#include "printing/int16_arithmetic.h"
#include "runtime/conversion.h"
#include "runtime/runtime_error.h"

namespace {

// A length in millimetres as whole pixels of the sheet image.
int16_t pixels(double mm)
{
    return Runtime::CInt(mm * PreviewPixelsPerMm);
}

} // namespace

double PageWidthTwips(const SheetLayout& l)
{
    return (l.intNumCol * l.dblLabelW + 2 * l.dblOffsetCol + (l.intNumCol - 1) * l.dblSpaceCol)
           * PreviewPixelsPerMm * 15;
}

double PageHeightTwips(const SheetLayout& l)
{
    return (l.intNumRow * l.dblLabelH + 2 * l.dblOffsetRow + (l.intNumRow - 1) * l.dblSpaceRow)
           * PreviewPixelsPerMm * 15;
}

QRect SlotPixels(int16_t slot, const SheetLayout& l)
{
    const int16_t column = Int16::Mod(slot, l.intNumCol);
    const int16_t row = Int16::Div(slot, l.intNumCol);
    // The pitch is rounded before multiplying, so columns are evenly spaced: 66 mm gives 247.5,
    // rounded to 248, and column 2 starts 496 pixels past the margin, not 495.
    const int16_t x = Int16::Add(Int16::Mul(pixels(l.dblSpaceCol + l.dblLabelW), column), pixels(l.dblOffsetCol));
    const int16_t y = Int16::Add(Int16::Mul(pixels(l.dblSpaceRow + l.dblLabelH), row), pixels(l.dblOffsetRow));
    return QRect(x, y, pixels(l.dblLabelW), pixels(l.dblLabelH));
}
