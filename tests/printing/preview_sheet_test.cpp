// Where the preview's sheets begin in the print run, how many there are,
// and where the labels lie on the sheet image.

#include "printing/preview_sheet.h"
#include "printing/run_state.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// PrintRunState, outside the unnamed one below. Without it a failed comparison would not show the
// fields by name.
void PrintTo(const PrintRunState& s, std::ostream* out)
{
    *out << "{placed " << s.placed << ", record " << s.record << ", label " << s.label << ", slot " << s.slot
         << ", serial " << s.serialCount << "}";
}

namespace {

// The end record is fixed at 32767, so the cases set the length of a run by its total.
PrintRunSettings Settings(int16_t mode, int16_t first, int16_t last, int16_t perSet, int16_t startRecord,
                     int16_t startPosition, int16_t total)
{
    PrintRunSettings s;
    s.intPrintMode = mode;
    s.intFirstLabel = first;
    s.intLastLabel = last;
    s.intLabelsPerSet = perSet;
    s.intStartRecord = startRecord;
    s.intEndRecord = 32767;
    s.intStartPosition = startPosition;
    s.intPrintTotal = total;
    return s;
}

// One run and what is expected of it: `sheets` for SheetCount, `start` for SheetStartState at the
// sheet `page`, which counts from 1.
struct SheetCase {
    const char* what;
    PrintRunSettings settings;
    int16_t labelPerSheet;
    int16_t sheets;
    int16_t page;
    PrintRunState start; // placed, record, label, slot, serial count
};

// The last label is one past the end: labels 1 to 4 with 3 per set are 1, 2 and 3. In that case 10
// labels fill sheet 1, which is 3 sets and 1 label, so sheet 2 starts at record 5 + 3 = 8 and
// label 1 + 1 = 2. In the last case sheets 1 and 2 take 17 + 21 = 38 labels, 19 sets of 2, which
// gives record 20, label 1.
const SheetCase SheetCases[] = {
    {"start position 4 of 10, 8 labels of the current label", Settings(1, 2, 2, 1, 1, 4, 8), 10, 2, 2, {7, 8, 2, 0, 7}},
    {"the same of the master", Settings(0, 0, 0, 1, 3, 4, 8), 10, 2, 2, {7, 10, 0, 0, 7}},
    {"its first sheet starts at the start position", Settings(0, 0, 0, 1, 3, 4, 8), 10, 2, 1, {0, 3, 0, 3, 0}},
    {"three labels, records 5 to 8, from the first slot", Settings(2, 1, 4, 3, 5, 1, 12), 10, 2, 2, {10, 8, 2, 0, 10}},
    {"one full sheet from the first slot", Settings(0, 0, 0, 1, 1, 1, 10), 10, 1, 1, {0, 1, 0, 0, 0}},
    {"one label past a full sheet", Settings(0, 0, 0, 1, 1, 1, 11), 10, 2, 2, {10, 11, 0, 0, 10}},
    {"sheet 3 of a 3 x 7 run from slot 5", Settings(2, 1, 3, 2, 1, 5, 60), 21, 4, 3, {38, 20, 1, 0, 38}},
};

TEST(PreviewSheets, StartWhereThePrintRunReachesThem)
{
    for (const SheetCase& c : SheetCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SheetCount(c.settings, c.labelPerSheet), c.sheets);
        EXPECT_EQ(SheetStartState(c.page, c.settings, c.labelPerSheet), c.start);
    }
}

// Placing the labels of a sheet one by one from its start state reaches the
// computed start of the next sheet.
TEST(PreviewSheets, EachSheetStartsWhereTheOneBeforeEnded)
{
    const PrintRunSettings settings = Settings(2, 1, 4, 3, 5, 7, 100);
    const int16_t perSheet = 21;
    // 6 empty slots and 100 labels need 6 sheets; the loop ends at sheet 5 because the last one
    // has no successor to compare with.
    for (int16_t page = 1; page < SheetCount(settings, perSheet); ++page) {
        SCOPED_TRACE(page);
        PrintRunState run = SheetStartState(page, settings, perSheet);
        do {
            // The serial count is stepped here, as AfterLabelPlaced is handed a state whose count
            // already includes the label.
            run.serialCount = int16_t(run.serialCount + 1);
            AfterLabelPlaced(run, settings);
        } while (run.placed < settings.intPrintTotal && run.slot < perSheet);
        // The loop leaves the slot at 21, past the end of the sheet, while a later sheet starts at
        // slot 0.
        run.slot = 0;
        EXPECT_EQ(SheetStartState(int16_t(page + 1), settings, perSheet), run);
    }
}

TEST(PreviewSheets, CountsPastSixteenBitsAreAnError)
{
    const PrintRunSettings settings = Settings(0, 0, 0, 1, 1, 1, 30000);
    // 1999 sheets of 21 are 41979 labels, past 32767. The next two overflow by record, 32767 + 21,
    // and by slots, 29999 + 30000.
    EXPECT_EQ(ErrorOf([&] { SheetStartState(2000, settings, 21); }), ErrNo::Overflow);
    EXPECT_EQ(ErrorOf([&] { SheetStartState(2, Settings(0, 0, 0, 1, 32767, 1, 30000), 21); }), ErrNo::Overflow);
    EXPECT_EQ(ErrorOf([&] { SheetCount(Settings(0, 0, 0, 1, 1, 30000, 30000), 21); }), ErrNo::Overflow);
    EXPECT_EQ(ErrorOf([&] { SheetStartState(2, Settings(2, 1, 1, 0, 1, 1, 30), 21); }), ErrNo::DivisionByZero);
    EXPECT_EQ(ErrorOf([&] { SheetCount(settings, 0); }), ErrNo::DivisionByZero);
}

TEST(PreviewSheets, TheSheetImageIsThreePointSevenFivePixelsAMillimetre)
{
    SheetLayout a4; // one label the height of an A4 page
    a4.intNumCol = 1;
    a4.intNumRow = 1;
    a4.dblLabelW = 210;
    a4.dblLabelH = 297;
    // 297 mm x 3.75 is 1113.75 pixels, and at 15 twips a pixel 16706.25.
    EXPECT_DOUBLE_EQ(PageHeightTwips(a4), 16706.25);
    EXPECT_DOUBLE_EQ(PageWidthTwips(a4), 210 * 3.75 * 15);

    SheetLayout sheet; // margins count twice, the gaps once between labels
    sheet.intNumCol = 3;
    sheet.intNumRow = 7;
    sheet.dblLabelW = 63.5;
    sheet.dblLabelH = 38.1;
    sheet.dblOffsetCol = 7.25;
    sheet.dblOffsetRow = 15.15;
    sheet.dblSpaceCol = 2.5;
    // 2 x 7.25 + 3 x 63.5 + 2 x 2.5 = 210 mm, and down the sheet 2 x 15.15 + 7 x 38.1 = 297 mm.
    EXPECT_DOUBLE_EQ(PageWidthTwips(sheet), 210 * 3.75 * 15);
    EXPECT_NEAR(PageHeightTwips(sheet), 16706.25, 1e-9);
}

TEST(PreviewSheets, SlotsLieOnWholePixelsRoundedHalvesToEven)
{
    SheetLayout l;
    l.intNumCol = 2;
    l.intNumRow = 5;
    l.dblLabelW = 50;     // 187.5 px: 188
    l.dblLabelH = 10.2;   // 38.25 px: 38
    l.dblSpaceCol = 0.4;  // pitch 189 px
    l.dblSpaceRow = 0.2;  // pitch 39 px
    l.dblOffsetCol = 1.8; // 6.75 px: 7
    l.dblOffsetRow = 0.4; // 1.5 px: 2
    EXPECT_EQ(SlotPixels(0, l), QRect(7, 2, 188, 38));
    EXPECT_EQ(SlotPixels(1, l), QRect(196, 2, 188, 38));
    // The offset is rounded before the pitch is added: 2 + 39 = 41, whereas 1.5 + 39 = 40.5 would
    // round to 40.
    EXPECT_EQ(SlotPixels(3, l), QRect(196, 41, 188, 38));
    EXPECT_EQ(SlotPixels(8, l), QRect(7, 158, 188, 38));

    l.dblOffsetCol = 1.2; // 4.5 px: 4
    EXPECT_EQ(SlotPixels(0, l).x(), 4);
    l.dblLabelW = 9000; // past 16 bits
    // 9000 mm are 33750 pixels, past 32767.
    EXPECT_EQ(ErrorOf([&] { SlotPixels(0, l); }), ErrNo::Overflow);
    l.intNumCol = 0;
    // The width is still too large here, so this also shows that the slot's column is worked out
    // before the label's size is converted.
    EXPECT_EQ(ErrorOf([&] { SlotPixels(0, l); }), ErrNo::DivisionByZero);
}

} // namespace
