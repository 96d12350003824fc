/*
 * Drives the colour palette window with simulated pointer moves, clicks, keys and timer calls, and
 * checks which cell is hot, pressed or chosen and how the window closes. Cells are numbered from
 * 1: the default button, 48 colours from 2, eight custom colours from 50, then the normal, system
 * and more-colours buttons at 58, 59 and 60. The static values of ColorPalette decide what a
 * palette shows, so a test sets them before it makes one. The outcome is read from IsCanceled and
 * SelectedColor after the palette has closed.
 */
#include "colorpicker/frmColorPalette.h"
#include "colorpicker/frmTip.h"
#include "support/palette_cell.h"
#include "support/scripted_prompts.h"
#include "support/temp_app_dir.h"

#include <QTest>
#include <gtest/gtest.h>

using Box = frmColorPalette::CellBox;

namespace {

// The settings and the custom colours are static and outlive every palette, so they are reset on
// both sides of a test: before, against what an earlier test left, and after, so nothing leaks
// into other fixtures.
class Palette : public ::testing::Test {
protected:
    void SetUp() override { ColorPalette::ResetState(); }
    void TearDown() override { ColorPalette::ResetState(); }

    // Opens a palette with the settings as they stand.
    std::unique_ptr<frmColorPalette> Open()
    {
        // The caller owns the palette and keeps it after it closes, since a closed palette is only
        // hidden and still holds the result.
        auto palette = std::make_unique<frmColorPalette>();
        palette->show();
        return palette;
    }

    TempAppDir app;
    // With no colour answer queued, the colour dialog counts as cancelled.
    ScriptedPrompts prompts;
};

} // namespace

TEST_F(Palette, SizeFollowsThePartsShown)
{
    // Each part takes its own height off the full 203: Default 26, custom colours 21, and the
    // system or more-colours row 22. With both of those rows gone another 3 go, so 203 - 47 = 156,
    // and with nothing optional left 203 - 26 - 21 - 47 = 109.
    struct Case {
        bool showDefault, showCustom, showSys, showMore;
        int height;
    } cases[] = {
        {true, true, true, true, 203},
        {false, true, true, true, 177},      // 26 shorter without Default
        {true, false, true, true, 182},
        {true, true, false, true, 181},
        {true, true, true, false, 181},
        {true, true, false, false, 156},
        {false, false, false, false, 109},
    };
    for (const Case& c : cases) {
        ColorPalette::blPalShowDefault = c.showDefault;
        ColorPalette::blPalShowCustom = c.showCustom;
        ColorPalette::blPalShowSys = c.showSys;
        ColorPalette::blPalShowMore = c.showMore;
        // Made inside the loop, after the flags are set, because the size is worked out for a new
        // palette. It need not be shown for that.
        frmColorPalette palette;
        EXPECT_EQ(palette.size(), QSize(143, c.height))
            << c.showDefault << c.showCustom << c.showSys << c.showMore;
    }
}

TEST_F(Palette, CellsLieWhereTheLayoutPutsThem)
{
    // Boxes are left, top, right, bottom. Colour cells step by 17 both ways: cell 9 is the eighth
    // in its row, so its left is 4 + 7 * 17 = 123, and cell 49 is in the sixth row, so its top is
    // 30 + 5 * 17 = 115.
    frmColorPalette palette;
    EXPECT_TRUE((palette.Cell(1) == Box{4, 4, 139, 26}));
    EXPECT_TRUE((palette.Cell(2) == Box{4, 30, 20, 46}));
    EXPECT_TRUE((palette.Cell(9) == Box{123, 30, 139, 46}));
    EXPECT_TRUE((palette.Cell(49) == Box{123, 115, 139, 131}));
    EXPECT_TRUE((palette.Cell(50) == Box{4, 136, 20, 152}));
    EXPECT_TRUE((palette.Cell(57) == Box{123, 136, 139, 152}));
    EXPECT_TRUE((palette.Cell(58) == Box{4, 157, 68, 177}));
    EXPECT_TRUE((palette.Cell(59) == Box{75, 157, 139, 177}));
    EXPECT_TRUE((palette.Cell(60) == Box{4, 179, 139, 199}));

    // Affects palettes made from here on, so the one above keeps its layout.
    ColorPalette::blPalShowDefault = false;
    frmColorPalette withoutDefault;
    EXPECT_TRUE(withoutDefault.Cell(1).IsEmpty());
    // The first colour row moves up by the 26 the Default button took: 30 - 26 = 4.
    EXPECT_EQ(withoutDefault.Cell(2).top, 4);
    // A hidden cell is never hot, also at the corner an empty box lies on.
    QTest::mouseMove(&withoutDefault, QPoint(0, 0));
    EXPECT_EQ(withoutDefault.HotCell(), -1);
}

TEST_F(Palette, NormalColoursRowByRow)
{
    // Colours are stored as 0xBBGGRR, with red in the lowest byte. Colours start at cell 2 with
    // eight to a row, so cell 19 is at offset 17: two full rows and then the second column.
    frmColorPalette palette;
    EXPECT_EQ(palette.CellColor(2), 0xFFFFFFu);
    EXPECT_EQ(palette.CellColor(19), 0x0000FFu);   // pure red, third row
    EXPECT_EQ(palette.CellColor(25), 0xFF00FFu);
    EXPECT_EQ(palette.CellColor(42), 0x000000u);
    EXPECT_EQ(palette.CellColor(49), 0x400040u);
    // Plain colours have no name and so no tip; custom cells and buttons do.
    EXPECT_EQ(palette.CellTip(19), QString());
    EXPECT_EQ(palette.CellTip(50), QStringLiteral("Custom Color 1"));
    EXPECT_EQ(palette.CellTip(57), QStringLiteral("Custom Color 8"));
    EXPECT_EQ(palette.CellTip(60), QStringLiteral("Show Color Dialog"));
}

TEST_F(Palette, ChoosingAColourCellClosesWithIt)
{
    auto palette = Open();
    ClickCell(*palette, 19);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_FALSE(palette->IsCanceled);
    EXPECT_EQ(palette->SelectedColor, 0x0000FFu);
}

TEST_F(Palette, DefaultButtonGivesTheDefaultColour)
{
    ColorPalette::lngPalDefaultColor = 0x123456;
    auto palette = Open();
    ClickCell(*palette, 1);
    EXPECT_FALSE(palette->IsCanceled);
    EXPECT_EQ(palette->SelectedColor, 0x123456u);
}

TEST_F(Palette, SystemModeNamesTheSystemColours)
{
    auto palette = Open();
    ClickCell(*palette, 59);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(palette->SystemMode());
    // A system colour is its index with the top bit set. Cell 2 has index 0, and cell 26 has index
    // 24, which gives 0x80000018.
    EXPECT_EQ(palette->CellColor(2), 0x80000000u);
    EXPECT_EQ(palette->CellTip(2), QStringLiteral("Scroll Bars"));
    EXPECT_EQ(palette->CellTip(5), QStringLiteral("Inactive Titl Bar"));
    EXPECT_EQ(palette->CellColor(26), 0x80000018u);
    EXPECT_EQ(palette->CellTip(26), QStringLiteral("ToolTip"));
    // The names end at cell 26; later cells of the grid are white and have no tip.
    EXPECT_EQ(palette->CellColor(27), 0xFFFFFFu);
    EXPECT_EQ(palette->CellTip(27), QString());

    // "System" again changes nothing; "Normal" goes back.
    ClickCell(*palette, 59);
    EXPECT_TRUE(palette->SystemMode());
    ClickCell(*palette, 58);
    EXPECT_FALSE(palette->SystemMode());
    EXPECT_EQ(palette->CellColor(2), 0xFFFFFFu);

    ClickCell(*palette, 59);
    ClickCell(*palette, 2);
    EXPECT_FALSE(palette->IsCanceled);
    // The choice is the system code itself, not the colour the desktop shows for it.
    EXPECT_EQ(palette->SelectedColor, 0x80000000u);
}

TEST_F(Palette, SystemCellsPastTheTableChooseWhite)
{
    auto palette = Open();
    ClickCell(*palette, 59);
    // Cell 40 would be index 38, but the result is plain white and not 0x80000026.
    ClickCell(*palette, 40);
    EXPECT_EQ(palette->SelectedColor, 0xFFFFFFu);
}

TEST_F(Palette, EscapeAndAReleaseOutsideCloseAsCancelled)
{
    auto palette = Open();
    QTest::keyClick(palette.get(), Qt::Key_Escape);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_TRUE(palette->IsCanceled);

    auto again = Open();
    // The point is left of the window. QTest hands the event to the palette all the same, as a
    // popup that holds the mouse would get it.
    QTest::mousePress(again.get(), Qt::LeftButton, {}, QPoint(-5, 20));
    EXPECT_TRUE(again->isVisible());   // the press alone does not close it
    QTest::mouseRelease(again.get(), Qt::LeftButton, {}, QPoint(-5, 20));
    EXPECT_FALSE(again->isVisible());
    EXPECT_TRUE(again->IsCanceled);

    auto below = Open();
    // The palette is 203 high, so y = 204 is just below it. No press came first: the release is
    // enough to close it.
    QTest::mouseRelease(below.get(), Qt::LeftButton, {}, QPoint(50, 204));
    EXPECT_FALSE(below->isVisible());
}

TEST_F(Palette, OtherKeysDoNothing)
{
    auto palette = Open();
    // Keys that would trigger an ordinary button neither choose a cell nor close the palette.
    QTest::keyClick(palette.get(), Qt::Key_Return);
    QTest::keyClick(palette.get(), Qt::Key_Space);
    EXPECT_TRUE(palette->isVisible());
}

TEST_F(Palette, PressingACellAndReleasingOffItChoosesNothing)
{
    auto palette = Open();
    const QPoint on = CellCentre(*palette, 19);
    // Makes the cell hot before the press; the check on the hot cell further down relies on it.
    QTest::mouseMove(palette.get(), on);
    QTest::mousePress(palette.get(), Qt::LeftButton, {}, on);
    EXPECT_EQ(palette->PressedCell(), 19);
    // Moves are ignored while a cell is pressed.
    const QPoint off = CellCentre(*palette, 30);
    QTest::mouseMove(palette.get(), off);
    EXPECT_EQ(palette->HotCell(), 19);
    // This release is off the pressed cell but inside the window, so the palette stays open,
    // unlike a release outside it.
    QTest::mouseRelease(palette.get(), Qt::LeftButton, {}, off);
    EXPECT_TRUE(palette->isVisible());
    // Stays true as long as nothing has been chosen.
    EXPECT_TRUE(palette->IsCanceled);
    EXPECT_EQ(palette->PressedCell(), -1);
}

TEST_F(Palette, PointerMovesMakeOneCellHot)
{
    auto palette = Open();
    QTest::mouseMove(palette.get(), CellCentre(*palette, 10));
    EXPECT_EQ(palette->HotCell(), 10);
    // The edges belong to the cell.
    const Box b = palette->Cell(11);
    QTest::mouseMove(palette.get(), QPoint(b.right, b.bottom));
    EXPECT_EQ(palette->HotCell(), 11);
    // One pixel on is the next cell; the margin is no cell.
    QTest::mouseMove(palette.get(), QPoint(b.right + 1, b.top + 3));
    // Cell 11 covers x from 21 to 37, so x = 38 is already the left edge of cell 12: neighbours
    // leave no gap.
    EXPECT_EQ(palette->HotCell(), 12);
    // The first column starts at x = 4.
    QTest::mouseMove(palette.get(), QPoint(2, b.top + 3));
    EXPECT_EQ(palette->HotCell(), -1);
}

TEST_F(Palette, NinthCustomColourOverwritesSlotOne)
{
    // All nine answers are queued first, and each palette below takes the next one when its colour
    // dialog is asked for.
    for (int i = 1; i <= 9; ++i)
        prompts.colorAnswers.enqueue(QColor(i, 0, 0));
    for (int i = 1; i <= 9; ++i) {
        auto palette = Open();
        ClickCell(*palette, 60);
        EXPECT_FALSE(palette->isVisible());
        EXPECT_FALSE(palette->IsCanceled);
        // Red is the lowest byte, so QColor(i, 0, 0) comes back as the number i.
        EXPECT_EQ(palette->SelectedColor, static_cast<uint32_t>(i));
    }
    // The index counts slots from 1 and names the one written last, while the list counts from 0.
    // The ninth colour wraps round to index 1, which is element 0.
    EXPECT_EQ(ColorPalette::intCustomColorIdx, 1);
    // Stops the test before a short list is indexed.
    ASSERT_EQ(ColorPalette::lngCustomColors.size(), 8);
    EXPECT_EQ(ColorPalette::lngCustomColors[0], 9u);
    EXPECT_EQ(ColorPalette::lngCustomColors[1], 2u);

    // A new palette takes its custom cells from the static list, cell 50 from element 0 up to cell
    // 57 from element 7, so the colours last from one palette to the next.
    frmColorPalette palette;
    EXPECT_EQ(palette.CellColor(50), 9u);
    EXPECT_EQ(palette.CellColor(51), 2u);
    EXPECT_EQ(palette.CellColor(57), 8u);
}

TEST_F(Palette, CustomCellsNeverFilledAreWhiteAndChooseWhite)
{
    ColorPalette::AddCustomColor(0x0000FF);
    auto palette = Open();
    EXPECT_EQ(palette->CellColor(50), 0x0000FFu);
    EXPECT_EQ(palette->CellColor(51), 0xFFFFFFu);
    // An unfilled slot is still a real choice: it closes with white and is not a cancel.
    ClickCell(*palette, 52);
    EXPECT_FALSE(palette->IsCanceled);
    EXPECT_EQ(palette->SelectedColor, 0xFFFFFFu);
}

TEST_F(Palette, CancellingTheColourDialogClosesAsCancelled)
{
    auto palette = Open();
    ClickCell(*palette, 60);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_TRUE(palette->IsCanceled);
    // All bits set is no plain colour, so it cannot be mistaken for the white 0xFFFFFF.
    EXPECT_EQ(palette->SelectedColor, 0xFFFFFFFFu);
    EXPECT_TRUE(ColorPalette::lngCustomColors.isEmpty());
}

TEST_F(Palette, TipShowsOnTheShowTimerAndHidesOnTheHideTimer)
{
    auto palette = Open();
    // Colour cells have tips only in system mode; in normal mode cell 2 would show none.
    ClickCell(*palette, 59);
    QTest::mouseMove(palette.get(), CellCentre(*palette, 2));
    // References to the palette's own timers, so the later checks see their state at that moment.
    const QTimer& show = palette->ShowTipTimer();
    const QTimer& hide = palette->HideTipTimer();
    EXPECT_TRUE(show.isActive());
    EXPECT_EQ(show.interval(), 1000);
    EXPECT_FALSE(palette->Tip()->isVisible());

    // Calls the timer callback by hand rather than waiting a second; the id tells it which of the
    // two timers is meant.
    ColorPalette::TipTimerProc(0, ColorPalette::WM_TIMER, frmColorPalette::ShowTipTimerId, 0);
    EXPECT_TRUE(palette->Tip()->isVisible());
    EXPECT_EQ(palette->Tip()->Text(), QStringLiteral("Scroll Bars"));
    const QSize textSize = QFontMetrics(palette->Tip()->font()).size(Qt::TextSingleLine, QStringLiteral("Scroll Bars"));
    // The window is the text's size plus 8 across and 6 down.
    EXPECT_EQ(palette->Tip()->size(), textSize + QSize(8, 6));
    EXPECT_FALSE(show.isActive());
    EXPECT_TRUE(hide.isActive());
    EXPECT_EQ(hide.interval(), 4000);

    // After hiding, neither timer runs, so the tip does not come back while the pointer rests on
    // the same cell.
    ColorPalette::TipTimerProc(0, ColorPalette::WM_TIMER, frmColorPalette::HideTipTimerId, 0);
    EXPECT_FALSE(palette->Tip()->isVisible());
    EXPECT_FALSE(show.isActive());
    EXPECT_FALSE(hide.isActive());
}

TEST_F(Palette, TipShowsAfterASecondOfRest)
{
    auto palette = Open();
    QTest::mouseMove(palette.get(), CellCentre(*palette, 60));
    // Uses the real timer: at 700 ms of the 1000 there must be no tip yet, and then it has up to
    // another second to appear.
    QTest::qWait(700);
    EXPECT_FALSE(palette->Tip()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(palette->Tip()->isVisible(), 1000);
    EXPECT_EQ(palette->Tip()->Text(), QStringLiteral("Show Color Dialog"));
}

TEST_F(Palette, NormalColourCellsHaveNoTip)
{
    auto palette = Open();
    QTest::mouseMove(palette.get(), CellCentre(*palette, 19));
    // Even when the show timer fires, a cell with an empty tip text shows nothing.
    ColorPalette::TipTimerProc(0, ColorPalette::WM_TIMER, frmColorPalette::ShowTipTimerId, 0);
    EXPECT_FALSE(palette->Tip()->isVisible());
}

TEST_F(Palette, TipHidesWhenThePointerMovesOnOrPresses)
{
    auto palette = Open();
    QTest::mouseMove(palette.get(), CellCentre(*palette, 58));
    ColorPalette::TipTimerProc(0, ColorPalette::WM_TIMER, frmColorPalette::ShowTipTimerId, 0);
    ASSERT_TRUE(palette->Tip()->isVisible());
    QTest::mouseMove(palette.get(), CellCentre(*palette, 59));
    EXPECT_FALSE(palette->Tip()->isVisible());
    EXPECT_TRUE(palette->ShowTipTimer().isActive());   // started again for the new cell

    // Brings the tip back so that the press has something to hide.
    ColorPalette::TipTimerProc(0, ColorPalette::WM_TIMER, frmColorPalette::ShowTipTimerId, 0);
    ASSERT_TRUE(palette->Tip()->isVisible());
    QTest::mousePress(palette.get(), Qt::LeftButton, {}, CellCentre(*palette, 59));
    EXPECT_FALSE(palette->Tip()->isVisible());

    // Leaving every cell stops the show timer.
    QTest::mouseRelease(palette.get(), Qt::LeftButton, {}, CellCentre(*palette, 59));
    // Starts the show timer again on a cell with a tip; without this the stopped timer below would
    // prove nothing.
    QTest::mouseMove(palette.get(), CellCentre(*palette, 60));
    QTest::mouseMove(palette.get(), QPoint(1, 1));
    EXPECT_FALSE(palette->ShowTipTimer().isActive());
}

TEST_F(Palette, NoTipsWhenTheyAreSwitchedOff)
{
    // Set before the palette opens, so even a cell that has a tip starts no timer.
    ColorPalette::blPalShowTips = false;
    auto palette = Open();
    QTest::mouseMove(palette.get(), CellCentre(*palette, 60));
    EXPECT_FALSE(palette->ShowTipTimer().isActive());
}

TEST_F(Palette, TimerCallbackWithoutAPaletteDoesNothing)
{
    // The callback is static and can be called with no palette there. The test passes if the call
    // simply returns.
    ColorPalette::TipTimerProc(0, ColorPalette::WM_TIMER, frmColorPalette::ShowTipTimerId, 0);
    SUCCEED();
}
