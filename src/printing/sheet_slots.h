#pragma once
// Where the labels of a run lie on a sheet, and the exchange of the sheet
// layout's column and row values around a run or preview of a landscape
// project. The print run applies the slot arithmetic in millimetres with the
// printer's calibration; the preview applies it without.

#include "core/sheet_layout.h"
#include "printing/printer_calibration.h"

#include <QPointF>
#include <cstdint>

// The top-left corner of the label in `slot` (0-based, counted row by row
// from the top-left label), in millimetres from the paper's corner. The
// width and height corrections widen the pitch between labels, never the
// drawn label. A layout without columns fails with division by zero (11).
QPointF SlotPosition(int16_t slot, const SheetLayout& layout, const PrinterCalibration& corrections = {});

// The printer's corrections, measured on the portrait sheet, as they apply
// to the page of a landscape run, whose layout `exchanged` holds the sheet's
// columns as rows and its rows as columns.
//
// A printer feeds the sheet as it always does and turns a landscape page a
// quarter turn counter-clockwise onto it: the top of the page lies along the
// sheet's left edge, the page's x runs up the sheet and its y across it. That
// is the turn of the Internet Printing Protocol's "landscape", which CUPS
// makes for every printer. A correction belongs to the sheet as it passes
// through the printer, not to the page, so it turns with the page:
// - the left margin correction moves the labels across the sheet, along the
//   page's y, and the top one down the sheet, against the page's x;
// - the pitch corrections of the sheet's columns widen the page's rows and
//   those of its rows the page's columns. The page's first column is the
//   sheet's bottom row, so the columns are moved back by what the widened
//   pitch adds beneath it.
// Every label then lies on the sheet where the portrait run puts it, on the
// sheets with even margins that the exchange of the layout takes for granted.
// A printer that turned the other way would need the margins' signs
// changed; CUPS' filters make this turn for the printers they drive. The
// "PDF" printer's pages are turned so when the file is printed.
PrinterCalibration LandscapeCalibration(const PrinterCalibration& portrait, const SheetLayout& exchanged);

// The sheet layout and the calibration as they were before the landscape
// exchange.
struct SheetLayoutBackup {
    SheetLayout layout;
    PrinterCalibration calibration;
};

namespace SheetSlots {

// The one copy: a second exchange before a restore overwrites it.
inline SheetLayoutBackup sheetLayoutBackup;

void ResetState();

} // namespace SheetSlots

// Keeps the sheet layout and the loaded calibration in sheetLayoutBackup,
// then exchanges each column value with its row value: columns and rows,
// spaces, offsets, label width and height, and the calibration's spaces,
// margins and label corrections. The labels per sheet stay as they are.
void SwapLayoutForLandscape();
// Writes the fourteen values the exchange changes back from
// sheetLayoutBackup.
void RestoreLayout();

// The exchange around one run or rendering of a landscape project: the
// layout exchanged by Exchange is put back by Restore, or, should the run
// fail first, when the exchange goes out of scope; once either way.
class LandscapeExchange {
public:
    LandscapeExchange() = default;
    ~LandscapeExchange() { Restore(); }
    LandscapeExchange(const LandscapeExchange&) = delete;
    LandscapeExchange& operator=(const LandscapeExchange&) = delete;

    void Exchange()
    {
        SwapLayoutForLandscape();
        m_exchanged = true;
    }
    void Restore()
    {
        if (m_exchanged)
            RestoreLayout();
        m_exchanged = false;
    }

private:
    bool m_exchanged = false;
};
