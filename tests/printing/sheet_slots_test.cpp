// Where a slot lies on the sheet, and the landscape exchange of the layout.

#include "core/sheet_layout.h"
#include "printing/printer_calibration.h"
#include "printing/sheet_slots.h"
#include "runtime/runtime_error.h"
#include "support/error_of.h"
#include "support/temp_app_dir.h"

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic that places a label on the sheet and the swap that turns the layout for
// landscape printing. Both tests start from the two-column, five-row layout built here. The first
// passes layout and calibration to SlotPosition as arguments. The second works on the globals
// MainModule::sheetLayout and Calibration::printerCalibration, which SwapLayoutForLandscape
// changes in place and RestoreLayout puts back, so the exchange has to come before the restore.
SheetLayout TwoColumns()
{
    SheetLayout layout;
    layout.intNumCol = 2;
    layout.intNumRow = 5;
    layout.intLabelPerSheet = 10;
    layout.dblSpaceCol = 5;
    layout.dblSpaceRow = 2;
    layout.dblOffsetCol = 10;
    layout.dblOffsetRow = 12;
    layout.dblLabelW = 50;
    layout.dblLabelH = 25;
    return layout;
}

} // namespace

TEST(SheetSlots, SlotsFillTheSheetRowByRowAndTheCalibrationWidensThePitch)
{
    const SheetLayout layout = TwoColumns();
    EXPECT_EQ(SlotPosition(0, layout), QPointF(10, 12));
    EXPECT_EQ(SlotPosition(1, layout), QPointF(65, 12));
    // Slot 2 wraps to column 0 of row 1, so y grows by one label height and one gap: 12 + 25 + 2 =
    // 39.
    EXPECT_EQ(SlotPosition(2, layout), QPointF(10, 39));
    EXPECT_EQ(SlotPosition(9, layout), QPointF(65, 120));

    PrinterCalibration c;
    c.dblCalSpaceCol = 0.5;
    c.dblCalLabelW = 0.2;
    c.dblCalMarginL = -1;
    c.dblCalSpaceRow = 0.3;
    c.dblCalLabelH = 0.1;
    c.dblCalMarginT = 2;
    // Slot 3 is column 1, row 1. The pitch across is 5 + 50 + 0.5 + 0.2 = 55.7, and the left
    // margin shifts the result by -1, giving 10 + 55.7 - 1 = 64.7.
    const QPointF slot3 = SlotPosition(3, layout, c);
    EXPECT_DOUBLE_EQ(slot3.x(), 64.7);
    EXPECT_DOUBLE_EQ(slot3.y(), (2 + 25 + 0.3 + 0.1) * 1 + 12 + 2);

    // A start position past the sheet: the row goes on below it.
    EXPECT_EQ(SlotPosition(12, layout), QPointF(10, 174));

    SheetLayout noColumns = layout;
    // The column count divides the slot number, so a layout without columns must end in a runtime
    // error instead of a position.
    noColumns.intNumCol = 0;
    EXPECT_EQ(ErrorOf([&] { SlotPosition(0, noColumns); }), ErrNo::DivisionByZero);
}

TEST(SheetSlots, TheLandscapeExchangeSwapsEachPairAndTheRestorePutsAllBack)
{
    TempAppDir app;
    SheetLayout& layout = MainModule::sheetLayout;
    layout = TwoColumns();
    Calibration::printerCalibration.dblCalSpaceCol = 1;
    Calibration::printerCalibration.dblCalSpaceRow = 2;
    Calibration::printerCalibration.dblCalMarginL = 3;
    Calibration::printerCalibration.dblCalMarginT = 4;
    Calibration::printerCalibration.dblCalLabelW = 5;
    Calibration::printerCalibration.dblCalLabelH = 6;

    SwapLayoutForLandscape();
    EXPECT_EQ(layout.intNumCol, 5);
    EXPECT_EQ(layout.intNumRow, 2);
    EXPECT_EQ(layout.intLabelPerSheet, 10);
    EXPECT_EQ(layout.dblSpaceCol, 2);
    EXPECT_EQ(layout.dblSpaceRow, 5);
    EXPECT_EQ(layout.dblOffsetCol, 12);
    EXPECT_EQ(layout.dblOffsetRow, 10);
    EXPECT_EQ(layout.dblLabelW, 25);
    EXPECT_EQ(layout.dblLabelH, 50);
    const PrinterCalibration c = Calibration::printerCalibration;
    EXPECT_EQ(c.dblCalSpaceCol, 2);
    EXPECT_EQ(c.dblCalSpaceRow, 1);
    EXPECT_EQ(c.dblCalMarginL, 4);
    EXPECT_EQ(c.dblCalMarginT, 3);
    EXPECT_EQ(c.dblCalLabelW, 6);
    EXPECT_EQ(c.dblCalLabelH, 5);

    // The calibration loaded after the exchange is what the restore replaces.
    Calibration::printerCalibration.dblCalMarginL = 9;
    RestoreLayout();
    EXPECT_EQ(layout.intNumCol, 2);
    EXPECT_EQ(layout.intNumRow, 5);
    EXPECT_EQ(layout.dblSpaceCol, 5);
    EXPECT_EQ(layout.dblOffsetRow, 12);
    EXPECT_EQ(layout.dblLabelW, 50);
    EXPECT_EQ(Calibration::printerCalibration.dblCalMarginL, 3);
    EXPECT_EQ(Calibration::printerCalibration.dblCalLabelH, 6);

    // One copy: a second exchange before a restore overwrites it.
    SwapLayoutForLandscape();
    // The second exchange saves the swapped layout, with 5 columns, over the first copy; the
    // restore therefore ends at 5 and not at the 2 that TwoColumns set.
    SwapLayoutForLandscape();
    RestoreLayout();
    EXPECT_EQ(layout.intNumCol, 5);
}
