// The print preview window: the sheet it shows, its buttons and zoom box,
// and what it leaves in the editor when it closes.

#include "preview_fixture.h"

#include "core/main_module.h"
#include "core/sheet_layout.h"
#include "core/twips.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "printing/MDIPrintPreview.h"
#include "printing/frmPagePreview.h"
#include "printing/frmProgress.h"
#include "printing/preview_sheet.h"
#include "printing/preview_state.h"
#include "printing/print_preview.h"
#include "printing/print_settings.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <utility>

namespace {

// QRect's bottom() and right() are the last pixels inside, hence the `<=`. The area has to lie
// within the image, and an empty area counts as white.
bool IsWhite(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

using PreviewWindow = PreviewTest;

TEST_F(PreviewWindow, OpensOnTheFirstSheetFittedToTheWindow)
{
    OpenProject();
    PrintSettings::settings = MasterRun();
    StartPreview();
    MDIPrintPreview* shown = Preview();
    ASSERT_TRUE(shown && shown->isVisible());
    EXPECT_TRUE(Preview::state.blPreviewActive);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Print Preview ") + window->windowTitle().mid(9));
    EXPECT_FALSE(window->isEnabled());
    // 4 empty slots and 30 labels take 34 slots, which is two sheets of 21.
    EXPECT_EQ(Status(), QStringLiteral("Preview Page 1 of 2"));
    EXPECT_FALSE(Enabled(Previous));
    EXPECT_TRUE(Enabled(Next));
    EXPECT_TRUE(Enabled(Print));
    EXPECT_TRUE(Enabled(Close));

    // The 3 x 7 sheet spans 297 mm: it fits at 57 %, 9600 twips high.
    EXPECT_DOUBLE_EQ(Preview::state.dblPreviewScale, 3.75);
    EXPECT_NEAR(Preview::state.dblPageHeight, 16706.25, 1e-6);
    // 9600 / 16706.25 = 0.5746; the 9600 twips are the 640 pixels of height checked below.
    EXPECT_NEAR(shown->dblZoom, 0.5746, 1e-4);
    EXPECT_EQ(shown->Combo1->currentText(), QStringLiteral("57%"));
    EXPECT_EQ(SheetWindowSize(), QSize(TwipsToPixels(Preview::state.dblPageWidth * shown->dblZoom), 640));
    EXPECT_EQ(shown->PagePreview->Image1->size(), SheetWindowSize());
    EXPECT_FALSE(shown->Progress->isVisible());
    EXPECT_EQ(MainModule::ScreenMousePointer(), MainModule::vbDefault);

    // The sheet image: 3.75 pixels a millimetre, slots 1 to 4 empty, labels
    // from slot 5 on, every slot outlined in red.
    const QImage sheet = Sheet();
    // 210 mm and 297 mm are 787.5 and 1113.75 pixels, rounded to whole ones.
    ASSERT_EQ(sheet.size(), QSize(788, 1114));
    const SheetLayout& layout = MainModule::sheetLayout;
    for (int16_t s = 0; s < 21; ++s) {
        SCOPED_TRACE(s);
        const QRect slot = SlotPixels(s, layout);
        EXPECT_EQ(sheet.pixel(slot.topLeft()), qRgb(255, 0, 0));
        // The outline's far edges lie one pixel beyond the slot's rectangle, as QRect's
        // bottomRight() is the last pixel inside it.
        EXPECT_EQ(sheet.pixel(slot.bottomRight() + QPoint(1, 1)), qRgb(255, 0, 0));
        // Shrunk by a pixel on each side to leave out the red outline. Only slots 0 to 3 come
        // before start position 5, so only they may be blank.
        EXPECT_EQ(IsWhite(sheet, slot.adjusted(1, 1, -1, -1)), s < 4);
    }
}

TEST_F(PreviewWindow, PreviousAndNextStopAtTheEnds)
{
    OpenProject();
    PrintSettings::settings = MasterRun(60, 5); // 64 slots: 4 sheets
    StartPreview();
    ASSERT_TRUE(Preview());
    EXPECT_EQ(Status(), QStringLiteral("Preview Page 1 of 4"));
    EXPECT_EQ(Preview()->Combo1->itemText(0), QStringLiteral("25%"));
    // The fitted percentage is shown as the box's text without becoming a fifth entry of its list.
    EXPECT_EQ(Preview()->Combo1->count(), 4);

    // Kept to compare by content at the end: going back to sheet 1 has to produce the same image
    // again.
    const QImage first = Sheet();
    for (int page = 2; page <= 4; ++page) {
        Click(Next);
        EXPECT_EQ(Status(), QStringLiteral("Preview Page %1 of 4").arg(page));
        EXPECT_TRUE(Enabled(Previous));
        EXPECT_EQ(Enabled(Next), page < 4);
    }
    // Sheet 4 holds a single label, as 64 slots less 3 x 21 leave one.
    EXPECT_NE(Sheet(), first);
    Click(Next); // disabled: nothing happens
    EXPECT_EQ(Status(), QStringLiteral("Preview Page 4 of 4"));

    for (int page = 3; page >= 1; --page) {
        Click(Previous);
        EXPECT_EQ(Status(), QStringLiteral("Preview Page %1 of 4").arg(page));
        EXPECT_TRUE(Enabled(Next));
        EXPECT_EQ(Enabled(Previous), page > 1);
    }
    EXPECT_EQ(Sheet(), first);
}

TEST_F(PreviewWindow, ASingleSheetHasNoNext)
{
    OpenProject();
    // 21 labels from slot 1 fill the sheet exactly; the full last slot must not open a second
    // sheet.
    PrintSettings::settings = MasterRun(21, 1);
    StartPreview();
    ASSERT_TRUE(Preview());
    EXPECT_EQ(Status(), QStringLiteral("Preview Page 1 of 1"));
    EXPECT_FALSE(Enabled(Next));
    EXPECT_FALSE(Enabled(Previous));
}

TEST_F(PreviewWindow, TheZoomBoxScalesTheSheetImage)
{
    OpenProject();
    PrintSettings::settings = MasterRun();
    StartPreview();
    ASSERT_TRUE(Preview());
    // The cache key identifies the image's data, so the same key after zooming means that the
    // sheet was only scaled.
    const qint64 rendered = Sheet().cacheKey();
    QComboBox* zoom = Preview()->Combo1;
    // Qt emits activated() for a user's choice and not when code sets the index, so the test emits
    // it itself.
    emit zoom->activated(zoom->findText(QStringLiteral("50%")));
    EXPECT_EQ(SheetWindowSize(), QSize(TwipsToPixels(Preview::state.dblPageWidth / 2),
                                       TwipsToPixels(Preview::state.dblPageHeight / 2)));
    EXPECT_EQ(zoom->currentText(), QStringLiteral("50%"));
    emit zoom->activated(zoom->findText(QStringLiteral("100%")));
    // At 100% the window has the pixel size of the sheet image, 788 x 1114.
    EXPECT_EQ(SheetWindowSize(), QSize(788, 1114));
    EXPECT_EQ(Preview()->PagePreview->Image1->size(), QSize(788, 1114));
    EXPECT_EQ(Sheet().cacheKey(), rendered); // not rendered again
}

TEST_F(PreviewWindow, EachSheetHasTheLabelsOfTheRunAtThatSheet)
{
    OpenProject();
    PrintSettings::settings = MasterRun();
    StartPreview();
    ASSERT_TRUE(Preview());
    // The master is rendered itself: its field texts, record by record.
    LabelsOfSheet watched(Preview(), window->DrawCtl2);
    // The trailing "|" comes from the barcode, the master's fourth object, which has no text.
    // Record 18 reads "A-018|Name 18|City 18|".
    auto expected = [](int first, int last) {
        QStringList labels;
        for (int r = first; r <= last; ++r)
            labels.append(QStringLiteral("A-%1|%2|City %3|").arg(r, 3, 10, QChar(u'0')).arg(NameOfRecord(r)).arg(r));
        return labels;
    };
    Click(Next);
    // Start position 5 leaves 17 labels for sheet 1, so sheet 2 has records 18 to 30.
    EXPECT_EQ(watched.Take(), expected(18, 30));
    Click(Previous);
    // Going back renders sheet 1 anew from its own start state, so the serial numbers begin at 1
    // again instead of running on from 30.
    EXPECT_EQ(watched.Take(), expected(1, 17));

    // Afterwards the master shows its fields as placeholders again.
    EXPECT_EQ(Texts(window->DrawCtl2).mid(0, 3), (QStringList{"<A-001>", "<Name>", "<City>"}));
}

TEST_F(PreviewWindow, AllDesignedLabelsTakeTurnsRecordByRecord)
{
    OpenProject();
    PrintSettings::settings = AllLabelsRun(15, 3); // 30 labels from slot 3
    StartPreview();
    ASSERT_TRUE(Preview());
    // In this mode the numbered labels are watched on DrawCtl1, where they are composed with the
    // master's objects.
    LabelsOfSheet watched(Preview(), window->DrawCtl1);
    Click(Next);
    // Sheet 2 starts after 19 labels: label 2 of record 10, serial count 19.
    const QStringList labels = watched.Take();
    // 30 labels less the 19 on sheet 1. The empty text between the city and the label's own text
    // is the barcode.
    ASSERT_EQ(labels.size(), 11);
    EXPECT_EQ(labels.first(), QStringLiteral("A-020|Name 10|City 10||label 2"));
    EXPECT_EQ(labels.at(1), QStringLiteral("A-021|Name 11|City 11||label 1"));
    EXPECT_EQ(labels.last(), QStringLiteral("A-030|Name 15|City 15||label 2"));
}

TEST_F(PreviewWindow, TheShownLabelAndItsDrawingComeBack)
{
    OpenProject();
    window->Project->GoLast(); // label 2, tab 3
    ASSERT_EQ(window->Project->intCurSelectTab, 3);
    // Taken before the preview to be compared after it closes, since the preview puts other texts
    // on this same canvas.
    const QStringList shown = Texts(window->DrawCtl1);
    ASSERT_EQ(shown.last(), QStringLiteral("label 2"));
    PrintSettings::settings = AllLabelsRun(10);
    StartPreview();
    ASSERT_TRUE(Preview());
    // While the preview is open the label is composed from the thumb
    // copies, the master's fields as the rendering reset them.
    EXPECT_EQ(window->Project->intCurSelectTab, 3);
    EXPECT_TRUE(window->DrawCtl1->isVisibleTo(window.get()));
    EXPECT_EQ(Texts(window->DrawCtl1), (QStringList{"A-001", "<Name>", "<City>", "", "label 2"}));

    Click(Close);
    // The closed window is deleted here, so Preview() is null only from this point on.
    DeleteClosedWindows();
    EXPECT_FALSE(Preview());
    EXPECT_FALSE(Preview::state.blPreviewActive);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->Project->intCurSelectTab, 3);
    EXPECT_EQ(Texts(window->DrawCtl1), shown);
    EXPECT_EQ(Texts(window->DrawCtl2).mid(0, 3), (QStringList{"<A-001>", "<Name>", "<City>"}));
    // Drawing and redrawing have to be on again for all three canvases, or the editor would stop
    // showing changes.
    for (drawctl::DrawCtl* canvas : {window->DrawCtl1, window->DrawCtl2, window->DrawCtl3})
        EXPECT_TRUE(canvas->DrawingEnabled() && canvas->RedrawEnabled());

    // The editor goes on where it was: a move to the master flushes label 2.
    window->Project->GoMaster();
    EXPECT_EQ(TableRows(app.file(QStringLiteral("temp/subpak2.tmp")), QStringLiteral("PicTable")).size(), 1);
    EXPECT_TRUE(TableRows(app.file(QStringLiteral("temp/subpak2.tmp")), QStringLiteral("PicTable"))
                    .first()
                    .contains(QStringLiteral("label 2")));
    EXPECT_EQ(Texts(window->DrawCtl2).mid(0, 3), (QStringList{"<A-001>", "<Name>", "<City>"}));
}

TEST_F(PreviewWindow, ALandscapeProjectIsPreviewedTurnedAndItsLayoutRestored)
{
    PreviewProjectSpec spec;
    spec.sheet.landscape = true;
    OpenProject(spec);
    PrintSettings::settings = MasterRun();
    StartPreview();
    ASSERT_TRUE(Preview());
    // 7 columns of 38.1 mm across, 3 rows of 63.5 mm down.
    EXPECT_EQ(Sheet().size(), QSize(1114, 788));
    // A reference to the live layout, so the checks after Click(Next) read it afresh. Rendering
    // turns the sheet, and the project's own 3 x 7 layout has to be back after each sheet.
    const SheetLayout& layout = MainModule::sheetLayout;
    EXPECT_EQ(layout.intNumCol, 3);
    EXPECT_EQ(layout.intNumRow, 7);
    EXPECT_DOUBLE_EQ(layout.dblLabelW, 63.5);
    EXPECT_DOUBLE_EQ(layout.dblOffsetRow, 15.15);
    Click(Next);
    EXPECT_EQ(layout.intNumCol, 3);
    EXPECT_EQ(Sheet().size(), QSize(1114, 788));
}

TEST_F(PreviewWindow, ClosingWhileASheetRendersWaitsForTheSheet)
{
    OpenProject();
    PrintSettings::settings = MasterRun();
    StartPreview();
    ASSERT_TRUE(Preview());
    // Becomes null when the window is deleted, which lets the test check that without touching a
    // dead object.
    QPointer<MDIPrintPreview> shown = Preview();

    // Close, by the button and by the window, while the second sheet renders.
    int labels = 0;
    // The progress bar's first step is a moment inside the rendering loop. Both ways of closing
    // are tried there, so the second also meets a close that is already pending. The window is the
    // connection's context, so the connection ends with it.
    QObject::connect(shown->Progress->ProgressBar1, &QProgressBar::valueChanged, shown, [&](int value) {
        if (value == 1) {
            shown->Command1[Close]->trigger();
            shown->close();
        }
        // Counts the steps of the bar and passes over a reset to 0.
        if (value > 0)
            ++labels;
    });
    Click(Next);
    // 30 labels less the 17 of sheet 1.
    EXPECT_EQ(labels, 13); // the sheet was rendered whole
    DeleteClosedWindows();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(Preview::state.blPreviewActive);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(Texts(window->DrawCtl2).mid(0, 3), (QStringList{"<A-001>", "<Name>", "<City>"}));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(PreviewWindow, AFailedRenderingIsReportedAndLeavesTheLayoutAsItWas)
{
    PreviewProjectSpec spec;
    spec.sheet.landscape = true;
    OpenProject(spec);
    window->Project->GoLast();
    // 15 records of two labels are 30 from slot 1, so there is a second sheet for Next to render.
    PrintSettings::settings = AllLabelsRun(15);
    StartPreview();
    ASSERT_TRUE(Preview());
    ASSERT_TRUE(prompts.messages.isEmpty());

    // Removed only after sheet 1 has been rendered, so the opening succeeds and the failure falls
    // on sheet 2.
    QFile::remove(app.file(QStringLiteral("temp/thumb_2.tmp")));
    Click(Next);
    ASSERT_EQ(prompts.messages.size(), 1);
    // The editor, enabled by the report, has its pages as they are stored.
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->Project->intCurSelectTab, 3);
    // The serial field reads "<A-001>" as stored; the thumb copies shown during a preview have
    // "A-001" there.
    EXPECT_EQ(Texts(window->DrawCtl1), (QStringList{"<A-001>", "<Name>", "<City>", "", "label 2"}));
    EXPECT_TRUE(Preview() && Preview()->isVisible());
    EXPECT_FALSE(Preview()->Progress->isVisible());
    EXPECT_EQ(MainModule::ScreenMousePointer(), MainModule::vbDefault);
    // The failure comes while the landscape sheet is being rendered, and the layout has to be
    // turned back on that path too.
    EXPECT_EQ(MainModule::sheetLayout.intNumCol, 3);
    EXPECT_EQ(MainModule::sheetLayout.intNumRow, 7);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral(": <<Error!!>> : ")));
}

} // namespace

// The preview shows the pages' thumb copies on the editor's canvases; when it
// closes, the pages are back with their undo histories, so an Undo undoes
// the user's own last change.
TEST_F(PreviewWindow, ThePagesComeBackWithTheirUndoHistories)
{
    OpenProject();
    ASSERT_EQ(window->Project->intCurSelectTab, 1);
    drawctl::DrawCtl* master = window->DrawCtl2;
    const drawctl::Objects objects = master->ActivePage().Objects();
    const int count = objects.Count();
    objects.AddShape(drawctl::ShapeCode::Rectangle, 2, 2, 10, 5);
    // One step for the rectangle, which is the user's change that has to outlast the preview.
    ASSERT_EQ(master->document().UndoStack().count(), 1);

    PrintSettings::settings = MasterRun();
    StartPreview();
    ASSERT_TRUE(Preview());
    Click(Next);
    Click(Close);
    DeleteClosedWindows();
    ASSERT_FALSE(Preview());

    EXPECT_EQ(objects.Count(), count + 1);
    // The field texts set while rendering must not leave steps of their own, or Undo would take
    // back one of those instead of the rectangle.
    EXPECT_EQ(master->document().UndoStack().count(), 1);
    master->Undo();
    EXPECT_EQ(objects.Count(), count);
    EXPECT_EQ(Texts(master).mid(0, 3), (QStringList{"<A-001>", "<Name>", "<City>"}));
    EXPECT_TRUE(prompts.messages.isEmpty());
}
