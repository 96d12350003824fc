/*
 * Exercises the colour picker control: its defaults, stored properties, events and layout, and the
 * palette it drops down. A release on the control opens the palette and does not return until it
 * has closed, so whatever should happen inside the palette must be arranged before the click. The
 * picker hands its settings to the palette through the static values of ColorPalette, and after
 * closing it takes over the chosen colour and raises Click.
 */
#include "colorpicker/ColorPicker.h"
#include "colorpicker/frmColorPalette.h"
#include "support/palette_cell.h"
#include "support/scripted_prompts.h"
#include "support/shown_windows.h"
#include "support/temp_app_dir.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The picker passes its settings on through static values, so these are reset before and after
// each test to keep tests independent of their order.
class Picker : public ::testing::Test {
protected:
    void SetUp() override
    {
        ColorPalette::ResetState();
        // 21 pixels are 315 twips at 15 twips a pixel, the control's own default height.
        picker.resize(60, 21);
        picker.show();
    }
    void TearDown() override { ColorPalette::ResetState(); }

    // Does `inPalette` with the palette once it has dropped down.
    static void WhenPaletteOpens(std::function<void(frmColorPalette&)> inPalette)
    {
        // A zero timer fires when the event loop next runs, which is inside the palette's loop
        // during the click. Called after the click, this would find no palette.
        QTimer::singleShot(0, [inPalette] {
            frmColorPalette* palette = ShownWindow<frmColorPalette>();
            EXPECT_NE(palette, nullptr);
            if (!palette)
                return;
            inPalette(*palette);
            // A palette the callback left open is closed here, as the click that opened it would
            // otherwise never return.
            if (palette->isVisible())
                palette->hide();
        });
    }

    QPoint OnSwatch() const { return picker.SwatchRect().center(); }
    QPoint OnButton() const { return picker.ButtonRect().center(); }

    TempAppDir app;
    ScriptedPrompts prompts;
    // Declared last and so destroyed first, while the directory and the prompts still exist.
    ColorPicker picker;
};

} // namespace

TEST_F(Picker, NewControlHasTheDefaults)
{
    ColorPicker fresh;
    EXPECT_EQ(fresh.DefaultColor(), 0xFFFFFFu);
    EXPECT_EQ(fresh.Color(), 0xFFFFFFu);
    EXPECT_EQ(fresh.Appearance(), 1);
    EXPECT_EQ(fresh.BackColor(), 0x8000000Cu);
    EXPECT_TRUE(fresh.ShowDefault());
    EXPECT_TRUE(fresh.ShowCustomColors());
    EXPECT_TRUE(fresh.ShowMoreColors());
    EXPECT_EQ(fresh.DefaultCaption(), QStringLiteral("Default"));
    EXPECT_EQ(fresh.MoreColorsCaption(), QStringLiteral("More Colors..."));
    EXPECT_TRUE(fresh.ShowSysColorButton());
    EXPECT_TRUE(fresh.ShowToolTips());
    EXPECT_EQ(fresh.height() * 15, 315);
    EXPECT_EQ(ColorPicker::Description(QStringLiteral("Color")), QStringLiteral("Returns/Sets the selected color"));
    // A property without a description gives an empty text.
    EXPECT_EQ(ColorPicker::Description(QStringLiteral("ShowToolTips")), QString());
}

TEST_F(Picker, LowControlGrowsToTheLeastHeight)
{
    QSignalSpy resized(&picker, &ColorPicker::Resize);
    // The integer division gives 13 pixels, or 195 twips; the control raises itself to 19 pixels,
    // which is 285.
    picker.resize(60, 200 / 15);
    EXPECT_EQ(picker.height() * 15, 285);
    // At least one, because the control's own correction may resize it a second time.
    EXPECT_GE(resized.count(), 1);
}

TEST_F(Picker, StoredPropertiesLeaveOutDefaults)
{
    PropertyBag empty;
    // A property that equals its default writes no key, so an untouched picker leaves the bag
    // empty.
    picker.WriteProperties(empty);
    EXPECT_TRUE(empty.Keys().isEmpty());

    picker.setColor(0x00FF00);
    picker.setShowDefault(false);
    picker.setMoreColorsCaption(QStringLiteral("Other..."));
    PropertyBag bag;
    picker.WriteProperties(bag);
    // The colour is stored under "Value", not under its property name. The keys are expected in
    // alphabetical order, not in the order they were set.
    EXPECT_EQ(bag.Keys(), (QStringList{"MoreColorsCaption", "ShowDefault", "Value"}));

    ColorPicker restored;
    restored.ReadProperties(bag);
    EXPECT_EQ(restored.Color(), 0x00FF00u);
    EXPECT_FALSE(restored.ShowDefault());
    EXPECT_EQ(restored.MoreColorsCaption(), QStringLiteral("Other..."));
    // This key was not in the bag, so reading gave the default.
    EXPECT_TRUE(restored.ShowCustomColors());
}

TEST_F(Picker, BagWithOnlyASizeRestoresEveryDefault)
{
    // Every property is moved off its default first. Any that ReadProperties failed to put back
    // would show up as a key when the picker is written again below.
    picker.setColor(0x123456);
    picker.setDefaultColor(0);
    picker.setAppearance(0);
    picker.setBackColor(0xFFFFFF);
    picker.setShowDefault(false);
    picker.setShowCustomColors(false);
    picker.setShowMoreColors(false);
    picker.setDefaultCaption(QStringLiteral("Automatic"));
    picker.setMoreColorsCaption(QStringLiteral("Other..."));
    picker.setShowSysColorButton(false);
    picker.setShowToolTips(false);

    // Not empty, yet it holds none of the picker's own keys. The sizes are in twips: 900 / 15 = 60
    // and 315 / 15 = 21 pixels.
    PropertyBag sizeOnly;
    sizeOnly.WriteProperty(QStringLiteral("Width"), 900, 0);
    sizeOnly.WriteProperty(QStringLiteral("Height"), 315, 0);
    picker.ReadProperties(sizeOnly);

    PropertyBag written;
    picker.WriteProperties(written);
    // On failure the message lists the properties that were not restored.
    EXPECT_TRUE(written.Keys().isEmpty()) << written.Keys().join(QLatin1Char(',')).toStdString();
}

TEST_F(Picker, SettingAPropertyNamesItsStoredKey)
{
    QSignalSpy changed(&picker, &ColorPicker::PropertyChanged);
    picker.setColor(0xFF);
    picker.setShowToolTips(false);
    ASSERT_EQ(changed.count(), 2);
    // The signal carries the stored key, so a change of colour is announced as "Value".
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("Value"));
    EXPECT_EQ(changed[1][0].toString(), QStringLiteral("ShowToolTips"));
}

TEST_F(Picker, ChoosingAColourSetsColorAndClickFollows)
{
    picker.setColor(0xFFFFFF);
    // Connected after setColor, so that call's own notice is not counted.
    QSignalSpy changed(&picker, &ColorPicker::PropertyChanged);
    QSignalSpy clicked(&picker, &ColorPicker::Click);
    uint32_t colourAtClick = 0;
    // Notes the colour at the moment of the signal, which shows that it was set before Click and
    // not just by the end.
    QObject::connect(&picker, &ColorPicker::Click, [&] { colourAtClick = picker.Color(); });

    // Must come before the click, as the palette is already closed when mouseClick returns.
    ChooseCellWhenPaletteOpens(19);
    QTest::mouseClick(&picker, Qt::LeftButton, {}, OnSwatch());

    EXPECT_EQ(picker.Color(), 0x0000FFu);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(colourAtClick, 0x0000FFu);
    EXPECT_EQ(changed.count(), 0);   // set directly, without a property-changed notice
}

TEST_F(Picker, BlackFromThePaletteIsBlack)
{
    // The host decides what black means for its objects; the picker hands it on.
    picker.setColor(0xFFFFFF);
    ChooseCellWhenPaletteOpens(42);
    QTest::mouseClick(&picker, Qt::LeftButton, {}, OnSwatch());
    // Black is the value 0 and has to arrive as a real choice, not be taken for no colour.
    EXPECT_EQ(picker.Color(), 0u);
}

TEST_F(Picker, EscapeLeavesTheColourAndClickStillRuns)
{
    picker.setColor(0x00FF00);
    QSignalSpy clicked(&picker, &ColorPicker::Click);
    // Click follows the closing of the palette, however it was closed; only the colour depends on
    // a choice.
    WhenPaletteOpens([](frmColorPalette& palette) { QTest::keyClick(&palette, Qt::Key_Escape); });
    QTest::mouseClick(&picker, Qt::LeftButton, {}, OnButton());
    EXPECT_EQ(picker.Color(), 0x00FF00u);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(Picker, PaletteShowsWhatThePickerAsks)
{
    picker.setShowDefault(false);
    picker.setDefaultColor(0x0000FF);
    picker.setMoreColorsCaption(QStringLiteral("Other..."));
    picker.setShowToolTips(false);
    QSize paletteSize;
    // The size is copied while the palette is open, and the helper then closes it without a
    // choice.
    WhenPaletteOpens([&](frmColorPalette& palette) { paletteSize = palette.size(); });
    QTest::mouseClick(&picker, Qt::LeftButton, {}, OnSwatch());
    // The full height of 203 less 26 for the hidden Default button.
    EXPECT_EQ(paletteSize, QSize(143, 177));
    // The static values keep what the picker wrote after the palette has closed, so they can be
    // checked here.
    EXPECT_FALSE(ColorPalette::blPalShowDefault);
    EXPECT_EQ(ColorPalette::lngPalDefaultColor, 0x0000FFu);
    EXPECT_EQ(ColorPalette::strPalMoreCaption, QStringLiteral("Other..."));
    EXPECT_FALSE(ColorPalette::blPalShowTips);
}

TEST_F(Picker, DraggingOffTheButtonReleasesItAndTheSwatchStillOpens)
{
    QTest::mousePress(&picker, Qt::LeftButton, {}, OnButton());
    EXPECT_TRUE(picker.ButtonPressed());
    QTest::mouseMove(&picker, OnSwatch());
    EXPECT_FALSE(picker.ButtonPressed());
    // Coming back does not press it again.
    QTest::mouseMove(&picker, OnButton());
    EXPECT_FALSE(picker.ButtonPressed());

    // Both start at the value that fails, so a callback that never runs cannot pass.
    bool opened = false;
    bool pressedWhileOpen = true;
    WhenPaletteOpens([&](frmColorPalette&) {
        opened = true;
        pressedWhileOpen = picker.ButtonPressed();
    });
    // The press began on the button, but the place of the release decides: it is still on the
    // control, so the palette opens.
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, OnSwatch());
    EXPECT_TRUE(opened);
    EXPECT_FALSE(pressedWhileOpen);
}

TEST_F(Picker, ReleaseOutsideTheControlOpensNothing)
{
    QSignalSpy clicked(&picker, &ColorPicker::Click);
    QTest::mousePress(&picker, Qt::LeftButton, {}, OnSwatch());
    // Five pixels to the right of the control. Such a release drops the click altogether: no
    // palette and no Click.
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, QPoint(picker.width() + 5, 5));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Picker, MouseEventsReportTwips)
{
    QSignalSpy down(&picker, &ColorPicker::MouseDown);
    // Arrives as button 2 with shift state 1, and the position as 4 * 15 = 60 and 6 * 15 = 90
    // twips.
    QTest::mousePress(&picker, Qt::RightButton, Qt::ShiftModifier, QPoint(4, 6));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].toInt(), 2);
    EXPECT_EQ(down[0][1].toInt(), 1);
    EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 60);
    EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 90);
    QTest::mouseRelease(&picker, Qt::RightButton, Qt::ShiftModifier, QPoint(4, 6));
}

TEST_F(Picker, KeysRaiseTheirEventsAndOpenNothing)
{
    QSignalSpy keyDown(&picker, &ColorPicker::KeyDown);
    QSignalSpy keyPress(&picker, &ColorPicker::KeyPress);
    QSignalSpy keyUp(&picker, &ColorPicker::KeyUp);
    QTest::keyClick(&picker, Qt::Key_Down);
    QTest::keyClick(&picker, Qt::Key_A);
    QTest::keyClick(&picker, Qt::Key_Space);
    // All three keys go down and up, but the arrow key makes no character, so it has no KeyPress.
    ASSERT_EQ(keyDown.count(), 3);
    EXPECT_EQ(keyDown[0][0].toInt(), 40);
    EXPECT_EQ(keyPress.count(), 2);
    // The character typed, in lower case as no shift is held, and not the key's code.
    EXPECT_EQ(keyPress[0][0].toInt(), 'a');
    EXPECT_EQ(keyUp.count(), 3);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Picker, PaletteDropsBelowOrAboveNearTheScreenBottom)
{
    const QRect control(100, 200, 60, 21);
    // The palette would end at 200 + 21 + 203 = 424, well above the bottom at 1000, so it hangs
    // from the lower edge at 221.
    EXPECT_EQ(ColorPicker::PalettePosition(control, QSize(143, 203), 1000), QPoint(100, 221));
    const QRect low(100, 900, 60, 21);
    // Below it would reach 921 + 203 = 1124, past the bottom, so it stands on the control's top
    // edge: 900 - 203 = 697.
    EXPECT_EQ(ColorPicker::PalettePosition(low, QSize(143, 203), 1000), QPoint(100, 697));
    // Exactly reaching the bottom still drops down.
    const QRect fits(100, 776, 60, 21);
    // 797 + 203 is exactly 1000, so the limit itself still counts as fitting.
    EXPECT_EQ(ColorPicker::PalettePosition(fits, QSize(143, 203), 1000), QPoint(100, 797));
}

TEST_F(Picker, PartsFollowTheAppearance)
{
    const int r = picker.width();
    const int b = picker.height();
    // Both corners belong to the rectangle. At 60 by 21 the button covers x 45 to 57 and y 2 to
    // 18, and the swatch x 4 to 42 and y 4 to 16.
    EXPECT_EQ(picker.ButtonRect(), QRect(QPoint(r - 15, 2), QPoint(r - 3, b - 3)));
    EXPECT_EQ(picker.SwatchRect(), QRect(QPoint(4, 4), QPoint(r - 18, b - 5)));
    picker.setAppearance(0);
    // Appearance 0 keeps no room for the border, so the button reaches the control's edges.
    EXPECT_EQ(picker.ButtonRect(), QRect(QPoint(r - 15, 0), QPoint(r - 1, b - 1)));
    EXPECT_EQ(picker.SwatchRect(), QRect(QPoint(3, 3), QPoint(r - 18, b - 4)));
}

TEST_F(Picker, SwatchShowsTheColour)
{
    picker.setColor(0x0000FF);
    const QImage image = picker.grab().toImage();
    // The lowest byte is red, so 0x0000FF is painted as pure red.
    EXPECT_EQ(image.pixelColor(picker.SwatchRect().center()), QColor(255, 0, 0));
    // A system colour is painted in the desktop's colour for it.
    picker.setColor(0x80000005);
    const QImage system = picker.grab().toImage();
    EXPECT_EQ(system.pixelColor(picker.SwatchRect().center()), QApplication::palette().color(QPalette::Base));
}
