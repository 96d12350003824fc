#include "printing/preview_sheet.h"
#include "runtime/conversion.h"
#include "runtime/runtime_error.h"

namespace {

// 16-bit arithmetic: every result is checked.
int16_t add(int a, int b) { return Runtime::CInt(double(a) + double(b)); }
int16_t sub(int a, int b) { return Runtime::CInt(double(a) - double(b)); }
int16_t mul(int a, int b) { return Runtime::CInt(double(a) * double(b)); }

// Integer division and remainder, truncating toward zero.
int16_t quotient(int16_t a, int16_t b)
{
    if (b == 0)
        throw RuntimeError(ErrNo::DivisionByZero);
    return Runtime::CInt(a / b);
}

int16_t remainder(int16_t a, int16_t b)
{
    if (b == 0)
        throw RuntimeError(ErrNo::DivisionByZero);
    return static_cast<int16_t>(a % b);
}

// A length in millimetres as whole pixels of the sheet image.
int16_t pixels(double mm)
{
    return Runtime::CInt(mm * PreviewPixelsPerMm);
}

} // namespace

PrintRunState SheetStartState(int16_t pageid, const PrintRunSettings& settings, int16_t labelPerSheet)
{
    PrintRunState state;
    if (pageid < 2) {
        state.record = settings.intStartRecord;
        state.label = settings.intFirstLabel;
        state.slot = sub(settings.intStartPosition, 1);
        return state;
    }
    // The first sheet holds the labels from the start position on; every
    // sheet after it is full.
    const int16_t onFirstSheet = add(sub(labelPerSheet, settings.intStartPosition), 1);
    state.placed = add(mul(labelPerSheet, sub(pageid, 2)), onFirstSheet);
    state.record = add(settings.intStartRecord, quotient(state.placed, settings.intLabelsPerSet));
    state.label = add(settings.intFirstLabel, remainder(state.placed, settings.intLabelsPerSet));
    state.slot = 0;
    state.serialCount = state.placed;
    return state;
}

void AdvanceToNextLabel(PrintRunState& state, const PrintRunSettings& settings)
{
    if (settings.intPrintMode == PrintRunSettings::AllLabels) {
        state.label = add(state.label, 1);
        if (state.label > sub(settings.intLastLabel, 1)) {
            state.label = settings.intFirstLabel;
            state.record = Runtime::CLng(double(state.record) + 1);
        }
    } else {
        state.record = Runtime::CLng(double(state.record) + 1);
    }
}

int16_t SheetCount(const PrintRunSettings& settings, int16_t labelPerSheet)
{
    const int16_t n = settings.intStartPosition < 2
                          ? settings.intPrintTotal
                          : sub(add(settings.intStartPosition, settings.intPrintTotal), 1);
    int16_t count = quotient(n, labelPerSheet);
    if (remainder(n, labelPerSheet) != 0)
        count = add(count, 1);
    return count;
}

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
    const int16_t column = remainder(slot, l.intNumCol);
    const int16_t row = quotient(slot, l.intNumCol);
    const int16_t x = add(mul(pixels(l.dblSpaceCol + l.dblLabelW), column), pixels(l.dblOffsetCol));
    const int16_t y = add(mul(pixels(l.dblSpaceRow + l.dblLabelH), row), pixels(l.dblOffsetRow));
    return QRect(x, y, pixels(l.dblLabelW), pixels(l.dblLabelH));
}
