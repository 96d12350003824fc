/*
 * Checks two small windows against the active drawing: one zooms as its slider moves, the other
 * sets the grid spacing and the show and snap flags. Both report through callbacks supplied by the
 * fixture, which records the rates, text and flags it is told. The zoom window acts at each slider
 * step, while the grid dialog holds its input until OK and changes nothing when that input is
 * refused. The grid dialog disables its parent widget while it is open, so the tests also check
 * that the parent is enabled again after closing.
 */
#include "editor/frmSetGrid.h"
#include "editor/frmZoomCustom.h"
#include "support/active_canvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

using namespace drawctl;

namespace {

class ZoomAndGrid : public ActiveCanvasTest {
protected:
    // The main window's side: zooms the canvas and records what it was told.
    frmZoomCustom::MainWindowCalls Calls()
    {
        // The callbacks capture the fixture, so a window built with them must not call them after
        // the test has ended.
        return {[this](double zr) {
                    zoomRates.append(zr);
                    canvas.ActiveWindow().Environment().setZoom(zr);
                },
                [this](const QString& text) { zoomText = text; }};
    }

    frmSetGrid::GridMarks Marks()
    {
        return [this](bool show, bool snap) { marks = {show, snap}; };
    }

    QWidget mainWindow;
    // Holds every rate in the order received, so an empty list proves that no zoom was asked for.
    QList<double> zoomRates;
    QString zoomText;
    // Empty until the grid dialog reports, which tells "never called" apart from "called with
    // false, false".
    std::optional<std::pair<bool, bool>> marks;
};

} // namespace

TEST_F(ZoomAndGrid, ZoomWindowStartsFromTheActiveZoom)
{
    canvas.ActiveWindow().Environment().setZoom(150);
    frmZoomCustom zoom(Calls());
    EXPECT_EQ(zoom.windowTitle(), QStringLiteral("Zoom"));
    EXPECT_EQ(zoom.Slider1->minimum(), 25);
    EXPECT_EQ(zoom.Slider1->maximum(), 400);
    EXPECT_EQ(zoom.Slider1->singleStep(), 1);
    EXPECT_EQ(zoom.Slider1->pageStep(), 5);
    EXPECT_EQ(zoom.Slider1->value(), 150);
    EXPECT_EQ(zoom.Zoomlb->text(), QStringLiteral("Zoom: 150%"));
    EXPECT_TRUE(zoomRates.isEmpty());
}

TEST_F(ZoomAndGrid, ZoomWindowRoundsHalvesToEvenAndKeepsAnOutsideZoom)
{
    // 112.5 lies midway between 112 and 113. Halves go to the even neighbour, so the slider shows
    // 112 where rounding up would give 113.
    canvas.ActiveWindow().Environment().setZoom(112.5);
    frmZoomCustom halves(Calls());
    EXPECT_EQ(halves.Slider1->value(), 112);

    // 800 is above the slider's maximum of 400. The slider and label stop at 400, but the drawing
    // must keep its 800 until the user moves the slider.
    canvas.ActiveWindow().Environment().setZoom(800);
    frmZoomCustom beyond(Calls());
    EXPECT_EQ(beyond.Slider1->value(), 400);
    EXPECT_EQ(beyond.Zoomlb->text(), QStringLiteral("Zoom: 400%"));
    // Opening does not zoom.
    EXPECT_TRUE(zoomRates.isEmpty());
    EXPECT_EQ(canvas.ActiveWindow().Environment().Zoom(), 800);
}

TEST_F(ZoomAndGrid, SliderZoomsAtEachStep)
{
    canvas.ActiveWindow().Environment().setZoom(100);
    // Starts the mode at 0 so that the change to 1 after the first step can be seen.
    canvas.ActiveWindow().Environment().setZoomMode(0);
    frmZoomCustom zoom(Calls());
    QTest::keyClick(zoom.Slider1, Qt::Key_Right);
    EXPECT_EQ(zoomRates, (QList<double>{101}));
    EXPECT_EQ(zoomText, QStringLiteral("101%"));
    EXPECT_EQ(zoom.Zoomlb->text(), QStringLiteral("Zoom: 101%"));
    EXPECT_EQ(canvas.ActiveWindow().Environment().ZoomMode(), 1);
    // A page step is 5, so Page Up goes from 101 to 106.
    QTest::keyClick(zoom.Slider1, Qt::Key_PageUp);
    EXPECT_EQ(zoomRates.last(), 106);
    EXPECT_EQ(zoomText, QStringLiteral("106%"));
}

TEST_F(ZoomAndGrid, ZoomWindowClosesWhenItLosesTheFocus)
{
    mainWindow.show();
    // The window deletes itself after closing, so it is held by a QPointer, which turns null
    // instead of dangling.
    QPointer<frmZoomCustom> zoom = frmZoomCustom::ShowZoomCustom(Calls(), &mainWindow);
    // The window must be active first, otherwise activating the main window would take no focus
    // away from it and nothing would close.
    ASSERT_TRUE(QTest::qWaitForWindowActive(zoom));
    // A second opening brings the same window forward.
    EXPECT_EQ(frmZoomCustom::ShowZoomCustom(Calls(), &mainWindow), zoom.data());
    mainWindow.activateWindow();
    // Closing and deletion run through the event loop, so the window may be hidden or already gone
    // when this looks. The next line waits for the deletion itself.
    QTRY_VERIFY(zoom.isNull() || !zoom->isVisible());
    QTRY_VERIFY(zoom.isNull());
}

TEST_F(ZoomAndGrid, GridDialogStartsFromTheDrawing)
{
    // Both values are halves and both go to the even neighbour: 2.5 shows as 2 and 3.5 as 4.
    // Rounding up would show 3 for the first.
    DrawAdapter::pdPage.setGridSpacingX(2.5);
    DrawAdapter::pdPage.setGridSpacingY(3.5);
    DrawAdapter::pdEnv.setShowGrid(false);
    DrawAdapter::pdEnv.setSnapToGrid(true);
    frmSetGrid grid(&mainWindow, Marks());
    EXPECT_EQ(grid.windowTitle(), QStringLiteral("Setting Grid"));
    EXPECT_EQ(grid.Text1->text(), QStringLiteral("2"));
    EXPECT_EQ(grid.Text2->text(), QStringLiteral("4"));
    EXPECT_FALSE(grid.chkShow->isChecked());
    EXPECT_TRUE(grid.chkSnap->isChecked());
    EXPECT_EQ(grid.lblNote->text(), QStringLiteral("Grid values have to be integer and at least one milimeter"));
}

TEST_F(ZoomAndGrid, GridDialogAcceptsWholeMillimetres)
{
    mainWindow.show();
    DrawAdapter::pdEnv.setShowGrid(true);
    DrawAdapter::pdEnv.setSnapToGrid(false);
    QPointer<frmSetGrid> grid = frmSetGrid::ShowSetGrid(&mainWindow, Marks());
    EXPECT_FALSE(mainWindow.isEnabled());
    grid->Text1->setText(QStringLiteral("5"));
    // Only the leading number counts, so "5mm" is read as 5 and accepted.
    grid->Text2->setText(QStringLiteral("5mm"));
    grid->chkShow->setChecked(false);
    grid->chkSnap->setChecked(true);
    grid->btnOK->click();

    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(DrawAdapter::pdPage.GridSpacingX(), 5);
    EXPECT_EQ(DrawAdapter::pdPage.GridSpacingY(), 5);
    EXPECT_FALSE(DrawAdapter::pdEnv.ShowGrid());
    EXPECT_TRUE(DrawAdapter::pdEnv.SnapToGrid());
    // Fails as well if the callback never ran, since an empty optional is not equal to a pair.
    EXPECT_EQ(marks, std::make_optional(std::pair{false, true}));
    EXPECT_TRUE(mainWindow.isEnabled());
    QTRY_VERIFY(grid.isNull());
}

TEST_F(ZoomAndGrid, GridDialogRefusesWhatIsNotAWholeMillimetre)
{
    const struct {
        const char* x;
        const char* y;
    } refused[] = {{"0.5", "5"}, {"1.5", "5"}, {"", "5"}, {"5", ""}, {"0", "5"}, {"-3", "5"}, {"abc", "5"}, {"5", "2.25"}};
    for (const auto& c : refused) {
        // One fixture serves every case, so the earlier message has to go before the count of one
        // can be checked.
        prompts.messages.clear();
        DrawAdapter::pdPage.setGridSpacingX(3);
        DrawAdapter::pdPage.setGridSpacingY(3);
        DrawAdapter::pdEnv.setShowGrid(true);
        QPointer<frmSetGrid> grid = frmSetGrid::ShowSetGrid(&mainWindow, Marks());
        grid->Text1->setText(QString::fromLatin1(c.x));
        grid->Text2->setText(QString::fromLatin1(c.y));
        // A valid change made beside the bad spacing. It must not be applied either, so ShowGrid
        // stays true below.
        grid->chkShow->setChecked(false);
        grid->btnOK->click();

        ASSERT_EQ(prompts.messages.size(), 1) << c.x << "/" << c.y;
        EXPECT_EQ(prompts.messages[0].prompt, frmSetGrid::GridMessage);
        EXPECT_EQ(prompts.messages[0].style, Prompts::vbOKOnly);
        ASSERT_FALSE(grid.isNull());
        EXPECT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->Text1->text(), QString::fromLatin1(c.x));
        EXPECT_EQ(grid->Text2->text(), QString::fromLatin1(c.y));
        EXPECT_EQ(DrawAdapter::pdPage.GridSpacingX(), 3);
        EXPECT_EQ(DrawAdapter::pdPage.GridSpacingY(), 3);
        EXPECT_TRUE(DrawAdapter::pdEnv.ShowGrid());
        EXPECT_FALSE(marks.has_value());
        // A refusal leaves the dialog open with the typed text, so the parent stays disabled until
        // the dialog is closed.
        EXPECT_FALSE(mainWindow.isEnabled());
        grid->close();
        EXPECT_TRUE(mainWindow.isEnabled());
    }
}

TEST_F(ZoomAndGrid, GridSpacingTheDrawingRefusesChangesNothing)
{
    DrawAdapter::pdPage.setGridSpacingX(3);
    DrawAdapter::pdPage.setGridSpacingY(3);
    QPointer<frmSetGrid> grid = frmSetGrid::ShowSetGrid(&mainWindow, Marks());
    grid->Text1->setText(QStringLiteral("4"));
    // 1e300 is whole and at least one, so it passes the dialog's own check, and it is the drawing
    // that refuses it. That gives a critical message instead of the plain one.
    grid->Text2->setText(QStringLiteral("1e300"));
    grid->btnOK->click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].style & 0x70, Prompts::vbCritical);
    // 4 would be valid by itself, yet X is still 3: the two spacings change together or not at
    // all.
    EXPECT_EQ(DrawAdapter::pdPage.GridSpacingX(), 3);
    EXPECT_EQ(DrawAdapter::pdPage.GridSpacingY(), 3);
    ASSERT_FALSE(grid.isNull());
    EXPECT_TRUE(grid->isVisible());
    grid->close();
}

TEST_F(ZoomAndGrid, GridCancelAndEscapeChangeNothing)
{
    DrawAdapter::pdPage.setGridSpacingX(3);
    for (bool escape : {false, true}) {
        QPointer<frmSetGrid> grid = frmSetGrid::ShowSetGrid(&mainWindow, Marks());
        grid->Text1->setText(QStringLiteral("7"));
        if (escape)
            QTest::keyClick(grid, Qt::Key_Escape);
        else
            grid->btnCancel->click();
        EXPECT_EQ(DrawAdapter::pdPage.GridSpacingX(), 3);
        EXPECT_FALSE(marks.has_value());
        EXPECT_TRUE(mainWindow.isEnabled());
        // Waits for the first dialog to be deleted before the second round opens another.
        QTRY_VERIFY(grid.isNull());
    }
}

TEST_F(ZoomAndGrid, WithoutAnActiveDrawingTheLoadsAreReported)
{
    DrawAdapter::FreeObjects();
    {
        // The inner block destroys both windows before the count, so the two messages cover their
        // closing as well as their loading.
        frmZoomCustom zoom(Calls());
        frmSetGrid grid(&mainWindow, Marks());
    }
    ASSERT_EQ(prompts.messages.size(), 2);
    const QString log = app.read(QStringLiteral("error.log"));
    EXPECT_TRUE(log.contains(QStringLiteral("frmZoomCustom.Form_Load")));
    EXPECT_TRUE(log.contains(QStringLiteral("frmSetGrid.Form_Load")));
}
