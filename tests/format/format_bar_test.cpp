// The format bar: font and size boxes, style buttons and the colour picker,
// on the master of an open project.

#include "format_fixture.h"

#include "colorpicker/ColorPicker.h"
#include "colorpicker/frmColorPalette.h"
#include "core/current_font.h"
#include "core/font_families.h"
#include "support/palette_cell.h"

#include <QFontDatabase>
#include <functional>

namespace {

// The palette's cells of black and of pure red.
constexpr int BlackCell = 42;
constexpr int RedCell = 19;

// The palette is called on without an object, so its state belongs to no single window and would
// otherwise pass from one test to the next.
struct FormatBar : FormatFixture {
    void SetUp() override
    {
        // This runs before the window is built, so the picker starts from a reset palette.
        ColorPalette::ResetState();
        FormatFixture::SetUp();
    }
    void TearDown() override
    {
        FormatFixture::TearDown();
        ColorPalette::ResetState();
    }

    // Drops the picker's palette as a click does and chooses a cell in it.
    void pickColour(int cell)
    {
        // The choice has to be arranged before the click, because the palette opens during the
        // click. The callers check the colour as soon as this method returns.
        ChooseCellWhenPaletteOpens(cell);
        ColorPicker* picker = window->ColorPicker1;
        QTest::mouseClick(picker, Qt::LeftButton, {}, picker->SwatchRect().center());
    }

    // Chooses the entry of a box below the one shown, as the arrow key does.
    static void chooseNext(QComboBox* box) { QTest::keyClick(box, Qt::Key_Down); }
};

} // namespace

TEST_F(FormatBar, BoldWithItalicPressedOnATextAppliesBoth)
{
    pick(shop);
    // The click goes through the toolbar button, not the action, so the button, the text's font
    // and the current font must all follow from it.
    clickStyle("chkItalic");
    EXPECT_TRUE(shop.Text().Font().Italic());
    EXPECT_FALSE(shop.Text().Font().Bold());

    clickStyle("chkBold");
    EXPECT_TRUE(action("chkBold")->isChecked());
    EXPECT_TRUE(action("chkItalic")->isChecked());
    EXPECT_TRUE(shop.Text().Font().Bold());
    EXPECT_TRUE(shop.Text().Font().Italic());
    EXPECT_FALSE(shop.Text().Font().Underline());
    // This is a reference, not a copy, so the check after the release further down reads the value
    // as it stands then.
    const CurrentFont& font = MainModule::currentFont;
    EXPECT_TRUE(font.blFontBold);
    EXPECT_TRUE(font.blFontItalic);
    EXPECT_FALSE(font.blFontUnder);

    // Releasing a button takes its style away again.
    clickStyle("chkItalic");
    EXPECT_FALSE(shop.Text().Font().Italic());
    EXPECT_TRUE(shop.Text().Font().Bold());
    EXPECT_FALSE(font.blFontItalic);
}

TEST_F(FormatBar, BoldOnARectangleSpringsBackAndChangesNoFont)
{
    pick(box);
    clickStyle("chkBold");
    EXPECT_FALSE(action("chkBold")->isChecked());
    EXPECT_FALSE(MainModule::currentFont.blFontBold);
    // The unselected text is checked as well, since a style that missed the rectangle could have
    // landed there.
    EXPECT_FALSE(shop.Text().Font().Bold());
    EXPECT_FALSE(box.Text().Font().Bold());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FormatBar, SelectingATextShowsItsFontAndAChangeKeepsItsStyles)
{
    // The styles are set before the text is picked, because the report of the selection is what
    // brings the font to the buttons.
    shop.Text().Font().setBold(true);
    shop.Text().Font().setItalic(true);
    pick(shop);
    EXPECT_TRUE(action("chkBold")->isChecked());
    EXPECT_TRUE(action("chkItalic")->isChecked());
    EXPECT_FALSE(action("chkUnder")->isChecked());

    chooseNext(window->Combo3);
    const QString chosen = window->Combo3->currentText();
    // The expected size is read from the box, so the test does not depend on which sizes the list
    // holds, as long as the entry is a whole number.
    EXPECT_EQ(MainModule::currentFont.lngFontSize, chosen.toInt());
    EXPECT_EQ(shop.Text().Font().Size(), chosen.toDouble());
    EXPECT_TRUE(shop.Text().Font().Bold());
    EXPECT_TRUE(shop.Text().Font().Italic());

    // A rectangle releases the buttons and leaves the boxes as they were.
    pick(box);
    EXPECT_FALSE(action("chkBold")->isChecked());
    EXPECT_FALSE(MainModule::currentFont.blFontBold);
    EXPECT_EQ(window->Combo3->currentText(), chosen);
}

TEST_F(FormatBar, PickerBlackBecomesNearBlackOtherColoursStayAsChosen)
{
    pick(box);
    pickColour(BlackCell);
    // The picker keeps the chosen 0 while the fill gets 0x060606, so the change happens on the way
    // to the object and not in the picker.
    EXPECT_EQ(window->ColorPicker1->Color(), 0u);
    EXPECT_EQ(box.Fill().FillColor(), 0x060606u);

    pickColour(RedCell);
    // Colours hold red in the lowest byte and blue in the third, so 0x0000FF is pure red.
    EXPECT_EQ(box.Fill().FillColor(), 0x0000FFu);
    // The text, not selected, keeps its colour.
    EXPECT_NE(shop.Fill().FillColor(), 0x0000FFu);

    // Selecting an object shows its fill colour in the picker.
    box.Fill().setFillColor(0x00FF00);
    // Setting the fill directly tells the picker nothing. Picking the text and then the box again
    // makes the window report the box afresh with its new colour.
    pick(shop);
    pick(box);
    EXPECT_EQ(window->ColorPicker1->Color(), 0x00FF00u);
}

TEST_F(FormatBar, ADismissedPaletteChangesNothing)
{
    // The picker shows the brown of the text clicked last; then a band takes
    // in every object.
    shop.Fill().setFillColor(0x2A2AA5);
    pick(shop);
    ASSERT_EQ(window->ColorPicker1->Color(), 0x2A2AA5u);
    // Adding to the selection reports nothing to the window, so the picker still shows the brown
    // of the text. If a dismissed palette applied the picker's colour, the other two objects would
    // turn brown and the checks below would show it.
    sale.AddToSelection();
    box.AddToSelection();
    const uint32_t saleColour = sale.Fill().FillColor();
    const uint32_t boxColour = box.Fill().FillColor();

    // The timer is queued before the click and fires in the event loop that runs while the palette
    // is open. It holds the gesture by reference, so it must fire before the click returns.
    const auto dismissWith = [&](const std::function<void(frmColorPalette&)>& dismiss) {
        QTimer::singleShot(0, [&] {
            frmColorPalette* palette = ShownWindow<frmColorPalette>();
            // An assertion inside a lambda leaves just that lambda. Here it keeps a null palette
            // from being used, and the test itself goes on.
            ASSERT_NE(palette, nullptr);
            dismiss(*palette);
            // A palette that the gesture left open is hidden here, so that the click that opened
            // it can return.
            if (palette->isVisible())
                palette->hide();
        });
        ColorPicker* picker = window->ColorPicker1;
        QTest::mouseClick(picker, Qt::LeftButton, {}, picker->SwatchRect().center());
    };
    dismissWith([](frmColorPalette& palette) { QTest::keyClick(&palette, Qt::Key_Escape); });
    dismissWith([](frmColorPalette& palette) {
        // The point is in the palette's own coordinates, 10 pixels past its right edge: with a
        // width of 200, x is 210.
        const QPoint outside(palette.width() + 10, 5);
        QTest::mousePress(&palette, Qt::LeftButton, {}, outside);
        QTest::mouseRelease(&palette, Qt::LeftButton, {}, outside);
    });
    EXPECT_EQ(sale.Fill().FillColor(), saleColour);
    EXPECT_EQ(box.Fill().FillColor(), boxColour);
    EXPECT_EQ(shop.Fill().FillColor(), 0x2A2AA5u);
    EXPECT_EQ(window->ColorPicker1->Color(), 0x2A2AA5u);

    // A colour chosen afterwards reaches all of them.
    pickColour(RedCell);
    for (const drawctl::DrawObject* object : {&shop, &sale, &box})
        EXPECT_EQ(object->Fill().FillColor(), 0x0000FFu);
}

TEST_F(FormatBar, PickerWithNoProjectOpenDoesNothing)
{
    ASSERT_TRUE(window->closeProject(0));
    ASSERT_FALSE(MainModule::blProjectOpen);
    // Messages from closing the project are dropped, so the check below counts those of the picker
    // alone.
    prompts.messages.clear();
    EXPECT_TRUE(window->ColorPicker1->isEnabled());
    pickColour(RedCell);
    // The picker takes the colour for itself even though there is no object to paint.
    EXPECT_EQ(window->ColorPicker1->Color(), 0x0000FFu);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).isEmpty());
}

TEST_F(FormatBar, SizeTypedWithEnterIsReadByItsNumberAndRoundedHalfToEven)
{
    struct Case {
        const char* typed;
        const char* shown;
        int32_t size;
    };
    // Halves go to the even neighbour: 11.5 gives 12, but 12.5 gives 12 and 10.5 gives 10, where
    // rounding up would give 13 and 11. The box keeps the fraction while the font gets the whole
    // number. A leading blank and trailing letters are dropped.
    const Case cases[] = {
        {"12pt", "12", 12}, {"11.5", "11.5", 12}, {"12.5", "12.5", 12}, {"10.5", "10.5", 10}, {" 9", "9", 9},
    };
    pick(shop);
    for (const Case& c : cases) {
        typeAndEnter(window->Combo3, QString::fromLatin1(c.typed));
        EXPECT_EQ(window->Combo3->currentText(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(MainModule::currentFont.lngFontSize, c.size) << c.typed;
        EXPECT_EQ(shop.Text().Font().Size(), c.size) << c.typed;
    }
    EXPECT_TRUE(prompts.messages.isEmpty());

    // Text that is no number reads 0, which is passed on: the text refuses
    // that size, which is reported, and keeps its own.
    typeAndEnter(window->Combo3, QStringLiteral("big"));
    EXPECT_EQ(window->Combo3->currentText(), QStringLiteral("0"));
    EXPECT_EQ(MainModule::currentFont.lngFontSize, 0);
    // The 9 is what the last row of the table left behind, so a new last row changes this number.
    EXPECT_EQ(shop.Text().Font().Size(), 9);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("Combo3_KeyDown")));
}

TEST_F(FormatBar, SizeTooLargeForAWholeNumberIsReportedAndTheSizeKept)
{
    pick(shop);
    // A known size goes in first, so that the refused one has something to leave in place.
    typeAndEnter(window->Combo3, QStringLiteral("24"));
    // The number is above 2147483647, the largest a signed 32-bit integer holds. The conversion
    // fails before anything is stored, so unlike "big" it leaves the current size at 24 and the
    // typed text in the box.
    typeAndEnter(window->Combo3, QStringLiteral("3000000000"));
    EXPECT_EQ(MainModule::currentFont.lngFontSize, 24);
    EXPECT_EQ(shop.Text().Font().Size(), 24);
    EXPECT_EQ(window->Combo3->currentText(), QStringLiteral("3000000000"));
    ASSERT_EQ(prompts.messages.size(), 1);
    // The style is masked because it may carry other bits beside the critical one.
    EXPECT_EQ(prompts.messages[0].style & Prompts::vbCritical, Prompts::vbCritical);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("Combo3_KeyDown: <<Error!!>> : ")));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(FormatBar, AFontChoiceReachesTheSelectionOfAllThreeCanvases)
{
    // A selected text on each canvas; the label view and the hidden one are not shown.
    QList<drawctl::DrawObject> selected;
    for (drawctl::DrawCtl* canvas : {window->DrawCtl1, window->DrawCtl2, window->DrawCtl3}) {
        drawctl::DrawObject text = canvas->ActivePage().Objects().AddText(QStringLiteral("Pears"), 2, 30);
        // The selection is made without a report to the window, so the font choice has to find it
        // on each canvas by itself.
        text.Select();
        // The list holds copies of the handle, which still refer to the object on the canvas and
        // so show its new font later.
        selected.append(text);
    }
    ASSERT_FALSE(window->DrawCtl1->isVisible());
    ASSERT_GE(window->Combo2->count(), 2);
    // Starting at the first entry makes sure that the arrow key has one below it to move to, hence
    // the two entries required above.
    window->Combo2->setCurrentIndex(0);
    chooseNext(window->Combo2);
    const QString face = window->Combo2->currentText();
    EXPECT_EQ(MainModule::currentFont.strFontName, face);
    for (const drawctl::DrawObject& text : selected)
        EXPECT_EQ(text.Text().Font().FaceName(), face);
    // What is not selected keeps its font.
    EXPECT_NE(shop.Text().Font().FaceName(), face);
}

TEST_F(FormatBar, WithNothingSelectedTheBoxesOnlySetTheCurrentFont)
{
    window->DrawCtl2->ActivePage().Selection().Clear();
    const QString before = shop.Text().Font().FaceName();
    chooseNext(window->Combo2);
    EXPECT_EQ(MainModule::currentFont.strFontName, window->Combo2->currentText());
    typeAndEnter(window->Combo3, QStringLiteral("32"));
    EXPECT_EQ(MainModule::currentFont.lngFontSize, 32);
    EXPECT_EQ(shop.Text().Font().FaceName(), before);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FormatBar, TheFontBoxOffersTheScalableFamiliesSorted)
{
    QStringList offered;
    for (int i = 0; i < window->Combo2->count(); ++i)
        offered.append(window->Combo2->itemText(i));
    ASSERT_FALSE(offered.isEmpty());
    for (const QString& family : offered)
        EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(family)) << family.toStdString();
    QStringList sorted = offered;
    // Case is ignored, so "arial" comes before "Courier"; a plain comparison would put the
    // capitals first.
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(offered, sorted);
    EXPECT_EQ(MainModule::intFontTypeFilter, MainModule::FontType::TrueType);
}
