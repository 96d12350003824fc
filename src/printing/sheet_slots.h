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
