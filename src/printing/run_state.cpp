/*
 * Keeps the position of a print run, either step by step or by calculation. AfterLabelPlaced
 * advances a state by one label, while SheetStartState works out the state at the top of a sheet
 * directly, so a change to the stepping order must be made in both. SheetCount and
 * CheckStartPosition use the same 1-based start position.
 */
#include "printing/run_state.h"
#include "printing/int16_arithmetic.h"
#include "runtime/conversion.h"
#include "runtime/runtime_error.h"

#include <QString>

void AfterLabelPlaced(PrintRunState& state, const PrintRunSettings& settings)
{
    state.slot = Int16::Add(state.slot, 1);
    state.placed = Int16::Add(state.placed, 1);
    if (settings.intPrintMode == PrintRunSettings::AllLabels) {
        state.label = Int16::Add(state.label, 1);
        // intLastLabel is a page count here, so the last id is one less: with first 0 and last 3
        // the set runs 0, 1, 2, then returns to 0 on the next record.
        if (state.label > Int16::Sub(settings.intLastLabel, 1)) {
            state.label = settings.intFirstLabel;
            // Adding in double keeps the largest 32-bit record from wrapping before CLng converts
            // the sum.
            state.record = Runtime::CLng(double(state.record) + 1);
        }
    } else {
        state.record = Runtime::CLng(double(state.record) + 1);
    }
}

PrintRunState SheetStartState(int16_t pageid, const PrintRunSettings& settings, int16_t labelPerSheet)
{
    PrintRunState state;
    if (pageid < 2) {
        state.record = settings.intStartRecord;
        state.label = settings.intFirstLabel;
        state.slot = Int16::Sub(settings.intStartPosition, 1);
        return state;
    }
    // The first sheet holds the labels from the start position on; every
    // sheet after it is full.
    const int16_t onFirstSheet = Int16::Add(Int16::Sub(labelPerSheet, settings.intStartPosition), 1);
    // With 10 labels a sheet, start position 4 and sheet 3, the first sheet holds 7 and one full
    // sheet follows, so 17 are placed. Sets of 3 then give 5 records further on and the third
    // label of the set.
    state.placed = Int16::Add(Int16::Mul(labelPerSheet, Int16::Sub(pageid, 2)), onFirstSheet);
    state.record = Int16::Add(settings.intStartRecord, Int16::Div(state.placed, settings.intLabelsPerSet));
    state.label = Int16::Add(settings.intFirstLabel, Int16::Mod(state.placed, settings.intLabelsPerSet));
    state.slot = 0;
    state.serialCount = state.placed;
    return state;
}

int16_t SheetCount(const PrintRunSettings& settings, int16_t labelPerSheet)
{
    // Start 4 with 20 labels takes 23 slots, which on sheets of 10 makes 3 sheets.
    const int16_t n = settings.intStartPosition < 2
                          ? settings.intPrintTotal
                          : Int16::Sub(Int16::Add(settings.intStartPosition, settings.intPrintTotal), 1);
    int16_t count = Int16::Div(n, labelPerSheet);
    if (Int16::Mod(n, labelPerSheet) != 0)
        count = Int16::Add(count, 1);
    return count;
}

void CheckStartPosition(int16_t startPosition, int16_t labelPerSheet)
{
    // A start position off the sheet would place every label beyond its
    // last slot, off the paper, and never end the sheet.
    if (startPosition < 1 || startPosition > labelPerSheet)
        throw RuntimeError(ErrNo::InvalidProcedureCall,
                           QStringLiteral("The start position %1 is not on the sheet: its labels are 1 to %2.")
                               .arg(startPosition)
                               .arg(labelPerSheet));
}
