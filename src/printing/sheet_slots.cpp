/*
 * Turns slot numbers into millimetre positions and exchanges the shared sheet layout and
 * calibration for landscape. SwapLayoutForLandscape saves both before changing them, and
 * RestoreLayout reads that single backup, so the two calls must pair up. LandscapeCalibration
 * changes nothing shared: it returns a turned copy of the corrections it is given.
 */
#include "printing/sheet_slots.h"
#include "printing/int16_arithmetic.h"

#include <utility>

QPointF SlotPosition(int16_t slot, const SheetLayout& layout, const PrinterCalibration& c)
{
    // Slot 7 on a sheet of 3 columns is column 1, row 2, both counted from 0.
    const int16_t column = Int16::Mod(slot, layout.intNumCol);
    const int16_t row = Int16::Div(slot, layout.intNumCol);
    const double x = ((layout.dblSpaceCol + layout.dblLabelW + c.dblCalSpaceCol + c.dblCalLabelW) * column
                      + layout.dblOffsetCol)
                     + c.dblCalMarginL;
    const double y = ((layout.dblSpaceRow + layout.dblLabelH + c.dblCalSpaceRow + c.dblCalLabelH) * row
                      + layout.dblOffsetRow)
                     + c.dblCalMarginT;
    return QPointF(x, y);
}

PrinterCalibration LandscapeCalibration(const PrinterCalibration& portrait, const SheetLayout& exchanged)
{
    PrinterCalibration page;
    page.dblCalSpaceCol = portrait.dblCalSpaceRow;
    page.dblCalLabelW = portrait.dblCalLabelH;
    page.dblCalSpaceRow = portrait.dblCalSpaceCol;
    page.dblCalLabelH = portrait.dblCalLabelW;
    const double rowPitch = portrait.dblCalSpaceRow + portrait.dblCalLabelH;
    // With 5 page columns, a row pitch correction of 0.5 and a top margin of 1, this gives -1 - 4
    // * 0.5 = -3. SlotPosition adds 0.5 per column, so the last column ends up shifted by -1, the
    // top margin alone.
    page.dblCalMarginL = -portrait.dblCalMarginT - (exchanged.intNumCol - 1) * rowPitch;
    page.dblCalMarginT = portrait.dblCalMarginL;
    return page;
}

namespace SheetSlots {

void ResetState()
{
    sheetLayoutBackup = SheetLayoutBackup();
}

} // namespace SheetSlots

void SwapLayoutForLandscape()
{
    SheetLayout& layout = MainModule::sheetLayout;
    SheetLayoutBackup& backup = SheetSlots::sheetLayoutBackup;
    backup = {layout, Calibration::printerCalibration};

    std::swap(layout.intNumCol, layout.intNumRow);
    std::swap(layout.dblSpaceCol, layout.dblSpaceRow);
    std::swap(layout.dblOffsetCol, layout.dblOffsetRow);
    std::swap(layout.dblLabelW, layout.dblLabelH);
    // LandscapeCalibration expects the portrait corrections; after these swaps the backup holds
    // them, not printerCalibration.
    PrinterCalibration& c = Calibration::printerCalibration;
    std::swap(c.dblCalSpaceCol, c.dblCalSpaceRow);
    std::swap(c.dblCalMarginL, c.dblCalMarginT);
    std::swap(c.dblCalLabelW, c.dblCalLabelH);
}

void RestoreLayout()
{
    // Only the exchanged layout values are written back, so other layout fields changed in between
    // keep their new values. Without an earlier exchange this would write the backup's defaults.
    SheetLayout& layout = MainModule::sheetLayout;
    const SheetLayout& kept = SheetSlots::sheetLayoutBackup.layout;
    layout.intNumCol = kept.intNumCol;
    layout.intNumRow = kept.intNumRow;
    layout.dblSpaceCol = kept.dblSpaceCol;
    layout.dblSpaceRow = kept.dblSpaceRow;
    layout.dblOffsetCol = kept.dblOffsetCol;
    layout.dblOffsetRow = kept.dblOffsetRow;
    layout.dblLabelW = kept.dblLabelW;
    layout.dblLabelH = kept.dblLabelH;
    Calibration::printerCalibration = SheetSlots::sheetLayoutBackup.calibration;
}
