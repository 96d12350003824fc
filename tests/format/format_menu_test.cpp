// The Format and Layout menus on the selection of the master.

#include "format_fixture.h"

#include "core/draw_dialogs.h"
#include "editor/frmShadowLens.h"
#include "support/metafiles.h"
#include "support/shown_windows.h"

#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using FormatMenus = FormatFixture;

// Fill types are read back as plain integers, so the enum values are converted once here for the
// comparisons.
constexpr qint32 Solid = static_cast<qint32>(drawctl::FillType::Solid);
constexpr qint32 PatternFill = static_cast<qint32>(drawctl::FillType::Pattern);
constexpr qint32 PictureFill = static_cast<qint32>(drawctl::FillType::Picture);

} // namespace

TEST_F(FormatMenus, SolidFillCancelledStillMakesTheFillSolidWithItsColour)
{
    // The box starts with a pattern and unfilled, so that both the type and the filled flag have
    // to change for the checks to pass.
    box.Fill().setFillType(PatternFill);
    box.Fill().setFilled(false);
    box.Fill().setFillColor(0x3366CC);
    pick(box);
    // No colour is queued for the dialog, which then answers as if cancelled.
    action("mnuFormatFillSolid")->trigger(); // the colour dialog is cancelled
    EXPECT_EQ(box.Fill().FillType(), Solid);
    EXPECT_TRUE(box.Fill().Filled());
    EXPECT_EQ(box.Fill().FillColor(), 0x3366CCu);

    prompts.colorAnswers.enqueue(QColor(0, 0, 255));
    action("mnuPropFillSolid")->trigger(); // the pop-up menu's item runs the same
    // Blue sits in the third byte of a fill colour, so QColor(0, 0, 255) arrives as 0xFF0000.
    EXPECT_EQ(box.Fill().FillColor(), 0xFF0000u);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FormatMenus, SolidFillWithNothingSelectedWarnsAndAsksNoColour)
{
    window->DrawCtl2->ActivePage().Selection().Clear();
    // This answer is bait: had the dialog been asked, it would have been taken from the queue, and
    // the count below would be 0.
    prompts.colorAnswers.enqueue(QColor(0, 0, 255));
    action("mnuFormatFillSolid")->trigger();
    EXPECT_EQ(shownMessages(), QStringList{"Nothing selected!"});
    EXPECT_EQ(prompts.colorAnswers.size(), 1);
}

TEST_F(FormatMenus, PictureFillAsksForTheFileFirstThenTestsTheSelection)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = app.file(QStringLiteral("stripes.bmp"));
    ASSERT_TRUE(image.save(picture));

    window->DrawCtl2->ActivePage().Selection().Clear();
    prompts.fileAnswers.enqueue(picture);
    action("mnuFormatFillPicture")->trigger();
    // The recorded filter proves that the file dialog was shown although nothing was selected. The
    // solid fill works the other way round and tests the selection first.
    EXPECT_EQ(prompts.fileFilters, QStringList{Draw::QtFilter(Draw::PictureFileFilter())});
    EXPECT_EQ(shownMessages(), QStringList{"Nothing selected!"});

    // Cancelling the file dialog ends it quietly.
    prompts.messages.clear();
    pick(box);
    // The one queued file was used up above, so this time the dialog returns nothing.
    action("mnuFormatFillPicture")->trigger();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_NE(box.Fill().FillType(), PictureFill);

    prompts.fileAnswers.enqueue(picture);
    action("mnuFormatFillPicture")->trigger();
    EXPECT_EQ(box.Fill().FillType(), PictureFill);
    EXPECT_FALSE(box.Fill().Picture().IsNull());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FormatMenus, PictureFillTakesWindowsMetafiles)
{
    // The same box takes each file in turn. From the second file on it already has a picture fill,
    // so it is the comparison of bytes that shows the new picture arrived.
    for (const Metafiles::File& f : Metafiles::TwoShapesFiles()) {
        SCOPED_TRACE(f.name.toStdString());
        app.write(f.name, f.bytes);
        pick(box);
        prompts.fileAnswers.enqueue(app.file(f.name));
        action("mnuFormatFillPicture")->trigger();
        EXPECT_TRUE(prompts.messages.isEmpty());
        EXPECT_EQ(box.Fill().FillType(), PictureFill);
        // The picture keeps the file's bytes as they were, not a converted image.
        EXPECT_EQ(box.Fill().Picture().Bytes(), f.bytes);

        // The box, 20 x 10 mm at (5, 5), shows the red square and the blue circle.
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("master.png"));
        window->DrawCtl2->ExportBitmap(40, 40, path, 2); // 600 dpi
        const QImage page(path);
        const auto at = [&page](double xMm, double yMm) {
            // Millimetres become pixels at 600 dots per 25.4 mm: 10 mm is 236.2, read at pixel
            // 236, and 20 mm is 472.4, read at 472.
            return page.pixelColor(qRound(xMm * 600 / 25.4), qRound(yMm * 600 / 25.4));
        };
        // The box spans 5 to 25 mm across and 5 to 15 mm down, so the two points lie at a quarter
        // and three quarters of its width, at half its height.
        EXPECT_EQ(at(10, 10), Metafiles::Red) << at(10, 10).name().toStdString();
        EXPECT_EQ(at(20, 10), Metafiles::Blue) << at(20, 10).name().toStdString();
    }
}

TEST_F(FormatMenus, APictureThatCannotBeReadIsReportedAndTheFillKept)
{
    // The name has a metafile's ending but the content is plain text, so the failure comes from
    // reading the picture.
    app.write(QStringLiteral("notes.wmf"), "not a picture");
    pick(box);
    const qint32 before = box.Fill().FillType();
    prompts.fileAnswers.enqueue(app.file(QStringLiteral("notes.wmf")));
    action("mnuFormatFillPicture")->trigger();
    EXPECT_EQ(box.Fill().FillType(), before);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].style & Prompts::vbCritical, Prompts::vbCritical);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("mnuFormatFillPicture_Click")));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(FormatMenus, LayoutItemsWithNothingSelectedWarnAndChangeNothing)
{
    window->DrawCtl2->ActivePage().Selection().Clear();
    const char* items[] = {"mnuLayoutBring2Front", "mnuLayoutSend2Back", "mnuLayoutBringForward",
                           "mnuLayoutSendBackward", "mnuLayoutGroup",       "mnuLayoutUnGroup",
                           "mnuFormatShadowEffect"};
    for (const char* item : items) {
        // Clearing for each item makes the check demand exactly one warning from each, not a sum
        // over the loop.
        prompts.messages.clear();
        action(item)->trigger();
        EXPECT_EQ(shownMessages(), QStringList{"Nothing selected!"}) << item;
    }
    // Three objects with the text "Shop" still first mean that nothing was grouped and the first
    // place did not change.
    EXPECT_EQ(master().Count(), 3);
    EXPECT_EQ(master().Item(1).ObjectId(), shop.ObjectId());

    // The lock items ask nothing.
    prompts.messages.clear();
    action("mnuLayoutLock")->trigger();
    action("mnuLayoutUnLock")->trigger();
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FormatMenus, LayoutItemsOrderAndGroupTheSelection)
{
    pick(box);
    // Item 1 is the rearmost object. From shop, sale, box the four steps give box, shop, sale;
    // then shop, box, sale; then shop, sale, box; then shop, box, sale again.
    action("mnuLayoutSend2Back")->trigger();
    EXPECT_EQ(master().Item(1).ObjectId(), box.ObjectId());
    action("mnuLayoutBringForward")->trigger();
    EXPECT_EQ(master().Item(2).ObjectId(), box.ObjectId());
    action("mnuLayoutBring2Front")->trigger();
    EXPECT_EQ(master().Item(3).ObjectId(), box.ObjectId());
    action("mnuLayoutSendBackward")->trigger();
    EXPECT_EQ(master().Item(2).ObjectId(), box.ObjectId());

    // Selecting the first text replaces the selection of the box, so the group takes in two
    // objects and the count falls from 3 to 2.
    shop.Select();
    sale.AddToSelection();
    action("mnuLayoutGroup")->trigger();
    EXPECT_EQ(master().Count(), 2);
    // The new group is left selected by the grouping, so it can be taken apart without being
    // picked first.
    action("mnuLayoutUnGroup")->trigger();
    EXPECT_EQ(master().Count(), 3);

    pick(box);
    action("mnuLayoutLock")->trigger();
    EXPECT_TRUE(box.Protection().Locked());
    // The locked box is still the selection, which is how the unlock reaches it.
    action("mnuLayoutUnLock")->trigger();
    EXPECT_FALSE(box.Protection().Locked());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FormatMenus, ShadowEffectOpensTheLensDialogOverTheSelection)
{
    pick(box);
    bool shown = false;
    // The menu item does not return while the dialog is open, so the timer has to be queued first.
    // It closes the dialog from inside, and the flag stays false if no dialog was found.
    QTimer::singleShot(0, [&] {
        frmShadowLens* lens = ShownWindow<frmShadowLens>();
        shown = lens != nullptr;
        if (lens)
            lens->reject();
    });
    action("mnuFormatShadowEffect")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FormatMenus, FormatTextPicksTheDialogsMode)
{
    window->DrawCtl2->ActivePage().Selection().Clear();
    // The opposite mode is set beforehand, so that "add" can come from the menu item alone.
    window->insertTextType = QStringLiteral("edit");
    action("mnuFormatTxt")->trigger();
    EXPECT_EQ(window->insertTextType, QStringLiteral("add"));

    // The second text is used rather than the first, so that the stored id has to come from the
    // selection.
    pick(sale);
    action("mnuFormatTxt")->trigger();
    EXPECT_EQ(window->insertTextType, QStringLiteral("edit"));
    EXPECT_EQ(window->insertEditId, sale.ObjectId());
}
