#pragma once
// The arithmetic of the print preview: where each sheet of a print run
// begins, how many sheets the run fills, and where the labels lie on the
// sheet image, which shows 3.75 pixels per millimetre. The preview renders
// only the sheet asked for: the sheets before it are not replayed, their
// effect on the run is computed.
//
// Counts are 16-bit as the print run keeps them: a product or sum past
// 32767 fails with Overflow (6), a sheet without columns or labels with
// Division by zero (11).

#include "core/sheet_layout.h"
#include "printing/print_settings.h"

#include <QRect>
#include <cstdint>

// What the print run holds while it places labels.
struct PrintRunState {
    int16_t placed = 0;      // labels placed so far
    int32_t record = 0;      // merge record of the label being composed
    int16_t label = 0;       // label being composed: 0 the master, k page k + 1
    int16_t slot = 0;        // 0-based position on the sheet, row by row
    int16_t serialCount = 0; // labels counted for the serial fields

    bool operator==(const PrintRunState&) const = default;
};

// The state the print run holds when it reaches sheet `pageid` (1-based).
PrintRunState SheetStartState(int16_t pageid, const PrintRunSettings& settings, int16_t labelPerSheet);

// After a label: the next label of the set, or, past the last one (and in
// the modes that print one label per record), the next record.
void AdvanceToNextLabel(PrintRunState& state, const PrintRunSettings& settings);

// The sheets a run fills: its labels counted from the first slot of the first
// sheet, the empty slots before the start position included.
int16_t SheetCount(const PrintRunSettings& settings, int16_t labelPerSheet);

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
