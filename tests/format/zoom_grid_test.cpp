// Zoom, fit and grid of the main window, on the master of an open project.

#include "format_fixture.h"

#include "editor/frmSetGrid.h"
#include "editor/frmZoomCustom.h"
#include "runtime/conversion.h"
#include "support/shown_windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

using ZoomAndGrid = FormatFixture;

// This reads the zoom from the canvas itself, so a test can tell what was applied from what the
// zoom box merely shows.
double zoomOf(drawctl::DrawCtl* canvas)
{
    return canvas->ActiveWindow().Environment().Zoom();
}

} // namespace

TEST_F(ZoomAndGrid, TypedZoomBetween1And800IsTakenByBothCanvases)
{
    struct Case {
        const char* typed;
        double zoom;
        const char* shown;
    };
    // Both ends of the range are accepted, the percent sign may be typed or left out, and a
    // fraction is kept. The box is rewritten with the sign in each case.
    const Case accepted[] = {
        {"800", 800, "800%"}, {"1", 1, "1%"}, {"150%", 150, "150%"}, {"12.5", 12.5, "12.5%"},
    };
    for (const Case& c : accepted) {
        typeAndEnter(window->Combo1, QString::fromLatin1(c.typed));
        EXPECT_EQ(zoomOf(window->DrawCtl1), c.zoom) << c.typed;
        EXPECT_EQ(zoomOf(window->DrawCtl2), c.zoom) << c.typed;
        EXPECT_EQ(window->Combo1->currentText(), QString::fromLatin1(c.shown)) << c.typed;
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(ZoomAndGrid, TypedZoomOutOfRangeIsRefusedAndNothingChanges)
{
    // A valid zoom of 120 is set first; it differs from the refused values, so any of them getting
    // through would show on a canvas.
    typeAndEnter(window->Combo1, QStringLiteral("120"));
    // 801 is just above the range and 0.5 just below it. Text without a number and an empty box
    // are refused with the same message as a number out of range.
    for (const char* typed : {"801", "0", "0.5", "-5", "zoom", ""}) {
        prompts.messages.clear();
        typeAndEnter(window->Combo1, QString::fromLatin1(typed));
        ASSERT_EQ(prompts.messages.size(), 1) << typed;
        EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("Zoom range must be between 1 to 800"));
        EXPECT_EQ(prompts.messages[0].style, Prompts::vbOKOnly);
        EXPECT_EQ(prompts.messages[0].title, Prompts::AppTitle());
        EXPECT_EQ(zoomOf(window->DrawCtl1), 120) << typed;
        EXPECT_EQ(zoomOf(window->DrawCtl2), 120) << typed;
        // The refused text stays in the box, so there the box and the canvases differ.
        EXPECT_EQ(window->Combo1->currentText(), QString::fromLatin1(typed));
    }
}

TEST_F(ZoomAndGrid, ZoomBoxEntriesZoomAndCustomOpensTheSlider)
{
    // The first entry is 25%, so the eight key presses below step through entries 1 to 8, and the
    // ninth press reaches "Custom".
    window->Combo1->setCurrentIndex(0);
    for (double expected : {33, 50, 75, 100, 150, 200, 300, 400}) {
        QTest::keyClick(window->Combo1, Qt::Key_Down);
        EXPECT_EQ(zoomOf(window->DrawCtl1), expected);
        EXPECT_EQ(zoomOf(window->DrawCtl2), expected);
    }
    QTest::keyClick(window->Combo1, Qt::Key_Down);
    EXPECT_EQ(window->Combo1->currentText(), QStringLiteral("Custom"));
    // The key press has already returned while the dialog is still open, so the test can work with
    // it directly and needs no timer.
    frmZoomCustom* custom = ShownWindow<frmZoomCustom>();
    ASSERT_NE(custom, nullptr);
    // Opening the dialog changes no zoom; its slider takes over the 400 reached by the last entry.
    EXPECT_EQ(zoomOf(window->DrawCtl2), 400);
    EXPECT_EQ(custom->Slider1->value(), 400);

    // The slider zooms both canvases and writes the box as it moves.
    custom->Slider1->setValue(260);
    EXPECT_EQ(zoomOf(window->DrawCtl1), 260);
    EXPECT_EQ(zoomOf(window->DrawCtl2), 260);
    EXPECT_EQ(custom->Zoomlb->text(), QStringLiteral("Zoom: 260%"));
    EXPECT_EQ(window->Combo1->currentText(), QStringLiteral("260%"));
    custom->close();
}

TEST_F(ZoomAndGrid, ViewMenuZoomsAndSelectsTheBoxEntry)
{
    struct Case {
        const char* item;
        double zoom;
        int entry;
    };
    // The entry numbers follow the order of the box, where 33% holds place 1. No menu item here
    // leads to it, so the numbers go from 0 to 2.
    const Case cases[] = {{"mnuViewZoom200", 200, 6}, {"mnuViewZoom150", 150, 5}, {"mnuViewZoom100", 100, 4},
                          {"mnuViewZoom75", 75, 3},   {"mnuViewZoom50", 50, 2},   {"mnuViewZoom25", 25, 0}};
    for (const Case& c : cases) {
        action("mnuViewFitToPage")->trigger(); // the box shows some other percentage first
        action(c.item)->trigger();
        EXPECT_EQ(zoomOf(window->DrawCtl1), c.zoom) << c.item;
        EXPECT_EQ(zoomOf(window->DrawCtl2), c.zoom) << c.item;
        // An editable box can show a text that differs from its current entry, so the index and
        // the text are checked separately.
        EXPECT_EQ(window->Combo1->currentIndex(), c.entry) << c.item;
        EXPECT_EQ(window->Combo1->currentText(), window->Combo1->itemText(c.entry)) << c.item;
    }
    action("mnuViewZoomCustom")->trigger();
    frmZoomCustom* custom = ShownWindow<frmZoomCustom>();
    ASSERT_NE(custom, nullptr);
    // The last row of the table left the zoom at 25, and the slider must start there; another last
    // row changes this number.
    EXPECT_EQ(custom->Slider1->value(), 25);
    EXPECT_EQ(zoomOf(window->DrawCtl2), 25);
    custom->close();
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(ZoomAndGrid, FitShowsTheRoundedPercentageAndLeavesTheOtherCanvas)
{
    // This sets both canvases to 100, and the label view must still have that value after each
    // fit.
    window->ZoomRate(100);
    for (const char* item : {"mnuViewFitToPage", "mnuViewFitToWidth", "mnuViewFitToHeight", "mnuViewFitToSelection"}) {
        // The master alone is put back to 100 before each fit. Otherwise a fit that did nothing
        // could pass on the result of the one before.
        window->DrawCtl2->ActiveWindow().Environment().setZoom(100);
        // Only the fit to the selection needs a selected object, and it comes last in the list.
        if (QString::fromLatin1(item).endsWith(QStringLiteral("Selection")))
            pick(box);
        action(item)->trigger();
        const double fitted = zoomOf(window->DrawCtl2);
        EXPECT_NE(fitted, 100) << item;
        // The canvas keeps the exact zoom and the box shows it rounded: a fit of 87.6 reads "88%".
        EXPECT_EQ(window->Combo1->currentText(), QStringLiteral("%1%").arg(Runtime::CLng(fitted))) << item;
        EXPECT_EQ(zoomOf(window->DrawCtl1), 100) << item;
    }
    // The box's text is a whole percentage even when the fit is not.
    EXPECT_FALSE(window->Combo1->currentText().contains(QLatin1Char('.')));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(ZoomAndGrid, GridMenuMarksShowHideAndSnap)
{
    // The environment is a handle on the canvas, not a copy of its settings, so the checks below
    // see what the menu items change.
    const drawctl::Environment env = window->DrawCtl2->ActiveWindow().Environment();
    QAction* show = action("mnuViewGridShow");
    QAction* hide = action("mnuViewGridHide");
    QAction* snap = action("mnuViewGridSnap");
    // The marks start from the master's own grid.
    ASSERT_EQ(show->isChecked(), env.ShowGrid());
    ASSERT_EQ(hide->isChecked(), !env.ShowGrid());
    ASSERT_EQ(snap->isChecked(), env.SnapToGrid());

    hide->trigger();
    EXPECT_FALSE(env.ShowGrid());
    EXPECT_TRUE(hide->isChecked());
    EXPECT_FALSE(show->isChecked());
    // A plain checkable item would lose its mark on the second choice; this one must behave as one
    // of a pair.
    hide->trigger(); // chosen again, it stays chosen
    EXPECT_TRUE(hide->isChecked());
    show->trigger();
    EXPECT_TRUE(env.ShowGrid());
    EXPECT_TRUE(show->isChecked());
    EXPECT_FALSE(hide->isChecked());

    // The starting state is not assumed. It is stored here, the first choice must differ from it,
    // and the second must bring it back.
    const bool snapping = env.SnapToGrid();
    snap->trigger();
    EXPECT_NE(env.SnapToGrid(), snapping);
    EXPECT_EQ(snap->isChecked(), env.SnapToGrid());
    snap->trigger();
    EXPECT_EQ(env.SnapToGrid(), snapping);
    EXPECT_EQ(snap->isChecked(), snapping);
}

TEST_F(ZoomAndGrid, GridDialogFromTheMenuSetsTheGridAndTheMarks)
{
    const drawctl::Environment labelView = window->DrawCtl1->ActiveWindow().Environment();
    // The values are copied out now, because the handle would read the settings as they are after
    // the dialog.
    const bool labelGrid = labelView.ShowGrid();
    const bool labelSnap = labelView.SnapToGrid();
    action("mnuViewGridSet")->trigger();
    frmSetGrid* grid = ShownWindow<frmSetGrid>();
    ASSERT_NE(grid, nullptr);
    // The main window is disabled while the dialog is open and must be enabled again once it has
    // closed.
    EXPECT_FALSE(window->isEnabled());
    // The two spacings differ, so swapping across and down would show, and so do the two check
    // boxes below.
    grid->Text1->setText(QStringLiteral("5"));
    grid->Text2->setText(QStringLiteral("4"));
    grid->chkShow->setChecked(false);
    grid->chkSnap->setChecked(true);
    QTest::mouseClick(grid->btnOK, Qt::LeftButton);
    // Events that the click left waiting are run first, so that the dialog is gone before it is
    // looked for.
    QApplication::processEvents();
    EXPECT_EQ(ShownWindow<frmSetGrid>(), nullptr);
    EXPECT_TRUE(window->isEnabled());

    const drawctl::Page page = window->DrawCtl2->ActivePage();
    EXPECT_EQ(page.GridSpacingX(), 5);
    EXPECT_EQ(page.GridSpacingY(), 4);
    EXPECT_FALSE(window->DrawCtl2->ActiveWindow().Environment().ShowGrid());
    EXPECT_TRUE(window->DrawCtl2->ActiveWindow().Environment().SnapToGrid());
    EXPECT_FALSE(action("mnuViewGridShow")->isChecked());
    EXPECT_TRUE(action("mnuViewGridHide")->isChecked());
    EXPECT_TRUE(action("mnuViewGridSnap")->isChecked());
    // The label view keeps its own grid.
    EXPECT_EQ(labelView.ShowGrid(), labelGrid);
    EXPECT_EQ(labelView.SnapToGrid(), labelSnap);
}

TEST_F(ZoomAndGrid, TheGridMarksFollowTheGridStoredWithTheProject)
{
    // Snapping on and the grid hidden, saved with the project.
    const drawctl::Environment env = window->DrawCtl2->ActiveWindow().Environment();
    env.setSnapToGrid(true);
    env.setShowGrid(false);
    action("mnuFileSave")->trigger();
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    // The project is closed while its window still exists, so the new window starts with none
    // open.
    ASSERT_TRUE(window->closeProject(0));

    // The program started again, the project opened.
    window = std::make_unique<frmMain>();
    window->show();
    // The mark is off before the project is opened, which proves that the later mark comes from
    // the stored grid and not from the start of the program.
    EXPECT_FALSE(action("mnuViewGridSnap")->isChecked());
    // The file name must be queued before the menu item runs, since the dialog asks for it during
    // the call.
    prompts.fileAnswers.enqueue(app.file(QStringLiteral("shelf.lbl")));
    action("mnuFileOpen")->trigger();
    ASSERT_TRUE(MainModule::blProjectOpen);
    // The canvas is checked before the menu, so a grid that was not stored fails here and is not
    // mistaken for a wrong mark.
    ASSERT_TRUE(window->DrawCtl2->ActiveWindow().Environment().SnapToGrid());
    EXPECT_TRUE(action("mnuViewGridSnap")->isChecked());
    EXPECT_FALSE(action("mnuViewGridShow")->isChecked());
    EXPECT_TRUE(action("mnuViewGridHide")->isChecked());
}
