#pragma once
// Where a print run stands while it places labels, how it goes from one
// label to the next, and where each of its sheets begins. The preview
// renders only the sheet asked for: the sheets before it are not replayed,
// their effect on the run is computed.
//
// Counts are 16-bit as the run keeps them: a product or sum past 32767
// fails with Overflow (6), a sheet without labels or a set without labels
// with Division by zero (11).

#include "printing/print_settings.h"

#include <cstdint>

struct PrintRunState {
    int16_t placed = 0;      // labels placed so far
    int32_t record = 0;      // merge record of the label being composed
    int16_t label = 0;       // label being composed: 0 the master, k page k + 1
    int16_t slot = 0;        // 0-based position on the sheet, row by row
    int16_t serialCount = 0; // labels counted for the serial fields

    bool operator==(const PrintRunState&) const = default;
};

// After a label is placed: the next slot, one more label placed, and the
// next label of the set, or, past the last one (and in the modes that print
// one label per record), the next record. Where a sheet ends is the
// caller's.
void AfterLabelPlaced(PrintRunState& state, const PrintRunSettings& settings);

// The state the run holds when it reaches sheet `pageid` (1-based).
PrintRunState SheetStartState(int16_t pageid, const PrintRunSettings& settings, int16_t labelPerSheet);

// The sheets a run fills: its labels counted from the first slot of the first
// sheet, the empty slots before the start position included.
int16_t SheetCount(const PrintRunSettings& settings, int16_t labelPerSheet);

// A run starts on a slot of the sheet: 1 to labelPerSheet. Another start
// position fails with Invalid procedure call (5) and says so.
void CheckStartPosition(int16_t startPosition, int16_t labelPerSheet);
