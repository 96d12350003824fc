/*
 * Drives the shadow lens dialog against two selected shapes on a test canvas and checks what it
 * shows on opening and what its controls write back. The fixture draws and selects a rectangle and
 * an ellipse before each test, so one choice in the dialog has to reach both objects. The dialog
 * reads the lens while it is constructed, so a test sets the lens first and builds the dialog
 * afterwards. Colour picks are answered from a queue in prompts, which also records the messages
 * shown.
 */
#include "editor/frmShadowLens.h"
#include "support/active_canvas.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

using namespace drawctl;

namespace {

class Lens : public ActiveCanvasTest {
protected:
    void SetUp() override
    {
        first = DrawAdapter::pdObjects.AddShape(ShapeCode::Rectangle, 5, 5, 20, 10);
        second = DrawAdapter::pdObjects.AddShape(ShapeCode::Ellipse, 30, 5, 20, 10);
        DrawAdapter::pdObjects.SelectAll();
    }

    // Goes through the current selection at every call, so a setter on the result writes to both
    // shapes. With the selection cleared it no longer stands for first and second.
    ObjectLens Selected() const { return DrawAdapter::pdSelection.Items().Lens(); }

    static void Choose(frmShadowLens& dialog, const QString& entry)
    {
        // findText gives -1 for an entry that is not listed, which would empty the box instead of
        // failing here, so the text must match the list exactly, case included.
        dialog.cmbLensType->setCurrentIndex(dialog.cmbLensType->findText(entry));
    }

    struct Controls {
        bool slider, start, end;
        bool operator==(const Controls&) const = default;
    };
    static Controls Enabled(const frmShadowLens& dialog)
    {
        return {dialog.sldPercentage->isEnabled(), dialog.btnStartColor->isEnabled(), dialog.btnEndColor->isEnabled()};
    }

    DrawObject first;
    DrawObject second;
};

} // namespace

TEST_F(Lens, ListHoldsTheNineTypesInOrder)
{
    frmShadowLens dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shadow lens settings"));
    ASSERT_EQ(dialog.cmbLensType->count(), 9);
    // The item data carries the lens type code, which differs from the row: row 7 holds code 5.
    // The last row, -1, is "Nothing", the one entry without a type.
    const QList<int> codes = {9, 0, 1, 2, 3, 6, 8, 5, -1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dialog.cmbLensType->itemData(i).toInt(), codes[i]) << i;
    EXPECT_EQ(dialog.cmbLensType->itemText(7), QStringLiteral("Heatmap Palette"));
}

TEST_F(Lens, InactiveLensOpensOnNothingWithEveryControlDisabled)
{
    frmShadowLens dialog;
    EXPECT_EQ(dialog.cmbLensType->currentText(), QStringLiteral("Nothing"));
    EXPECT_EQ(Enabled(dialog), (Controls{false, false, false}));
    EXPECT_EQ(dialog.lblPercentage->text(), QStringLiteral("Effect percentage: 0%"));
    EXPECT_FALSE(Selected().Active());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(Lens, ActiveLensOpensOnItsType)
{
    Selected().setActive(true);
    Selected().Effect().setEffectType(LensType::TintedGrayscale);
    Selected().Effect().setPercent(40);
    frmShadowLens dialog;
    EXPECT_EQ(dialog.cmbLensType->currentText(), QStringLiteral("Tinted Grayscale"));
    EXPECT_EQ(Enabled(dialog), (Controls{false, true, false}));
    // The slider starts at 0 whatever the lens holds.
    EXPECT_EQ(dialog.sldPercentage->value(), 0);
    // Opening writes nothing back: the slider shows 0 while the lens still holds 40. The
    // percentage changes only once the slider is moved.
    EXPECT_EQ(Selected().Effect().Percent(), 40);
}

TEST_F(Lens, ChoosingATypeSetsTheLensAndTheControls)
{
    frmShadowLens dialog;
    // The cases run on one dialog, so each starts from the controls the previous one left. After
    // "Custom Palette" both colour buttons are on, and "Add Color" then has to switch the end
    // colour off as well as the slider on.
    const struct {
        const char* entry;
        int code;
        Controls controls;
    } cases[] = {
        {"Custom Palette", 3, {false, true, true}},  {"Add Color", 1, {true, true, false}},
        {"Limit Color", 2, {true, true, false}},     {"Transparency", 9, {true, false, false}},
        {"Brighten/Darken", 0, {true, false, false}}, {"Invert", 6, {false, false, false}},
        {"Heatmap Palette", 5, {false, false, false}}, {"Tinted Grayscale", 8, {false, true, false}},
    };
    for (const auto& c : cases) {
        Choose(dialog, QString::fromLatin1(c.entry));
        EXPECT_TRUE(first.Lens().Active()) << c.entry;
        EXPECT_TRUE(second.Lens().Active()) << c.entry;
        EXPECT_EQ(first.Lens().Effect().EffectType(), c.code) << c.entry;
        EXPECT_EQ(Enabled(dialog), c.controls) << c.entry;
    }
    // "Nothing" switches the lens off and leaves the controls as they were.
    Choose(dialog, QStringLiteral("Custom Palette"));
    Choose(dialog, QStringLiteral("Nothing"));
    EXPECT_FALSE(first.Lens().Active());
    // The type stays at 3 from "Custom Palette", so the -1 of "Nothing" is not written as an
    // effect type.
    EXPECT_EQ(first.Lens().Effect().EffectType(), 3);
    EXPECT_EQ(Enabled(dialog), (Controls{false, true, true}));
}

TEST_F(Lens, SliderWritesThePercentage)
{
    frmShadowLens dialog;
    Choose(dialog, QStringLiteral("Brighten/Darken"));
    dialog.sldPercentage->setValue(-30);
    EXPECT_EQ(first.Lens().Effect().Percent(), -30);
    EXPECT_EQ(second.Lens().Effect().Percent(), -30);
    EXPECT_EQ(dialog.lblPercentage->text(), QStringLiteral("Effect percentage: -30%"));
    // The slider's page step is 10, so one Page Up takes -30 to -20.
    QTest::keyClick(dialog.sldPercentage, Qt::Key_PageUp);
    EXPECT_EQ(first.Lens().Effect().Percent(), -20);
}

TEST_F(Lens, ColourButtonsAskFromTheLensColours)
{
    Selected().Effect().setStartColor(0x112233);
    Selected().Effect().setEndColor(0x445566);
    frmShadowLens dialog;
    Choose(dialog, QStringLiteral("Custom Palette"));
    // One answer is queued for two clicks. The second colour prompt finds the queue empty, which
    // counts as a cancel.
    prompts.colorAnswers.enqueue(QColor(0, 0, 255));
    dialog.btnStartColor->click();
    // Colours are packed with red in the lowest byte, so pure blue, QColor(0, 0, 255), becomes
    // 0xFF0000.
    EXPECT_EQ(first.Lens().Effect().StartColor(), 0xFF0000u);
    // Cancelled: the colour stays.
    dialog.btnEndColor->click();
    EXPECT_EQ(first.Lens().Effect().EndColor(), 0x445566u);
}

TEST_F(Lens, CancelRestoresEveryValue)
{
    struct Start {
        bool active;
        int type;
        int percent;
        uint32_t startColor, endColor;
    } starts[] = {{false, 0, 0, 0x0000FF, 0xFF0000}, {true, 1, 25, 0x102030, 0x405060}, {true, 5, -70, 0, 0xFFFFFF}};
    for (const Start& s : starts) {
        Selected().setActive(s.active);
        Selected().Effect().setEffectType(s.type);
        Selected().Effect().setPercent(s.percent);
        Selected().Effect().setStartColor(s.startColor);
        Selected().Effect().setEndColor(s.endColor);
        // A copy of the values, taken before the dialog exists, to compare the whole lens with
        // after the cancel.
        const LensData before = first.Data().lens;

        frmShadowLens dialog;
        dialog.show();
        Choose(dialog, QStringLiteral("Custom Palette"));
        prompts.colorAnswers.enqueue(QColor(1, 2, 3));
        prompts.colorAnswers.enqueue(QColor(4, 5, 6));
        dialog.btnStartColor->click();
        dialog.btnEndColor->click();
        Choose(dialog, QStringLiteral("Add Color"));
        dialog.sldPercentage->setValue(90);
        Choose(dialog, QStringLiteral("Nothing"));
        // Proves that there is something to restore. The first case starts and ends switched off,
        // so there the difference comes from the type, percentage and colours.
        ASSERT_NE(first.Data().lens, before);

        dialog.btnCancel->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(first.Data().lens, before) << s.type;
        EXPECT_EQ(second.Data().lens.effectType, s.type);
        EXPECT_EQ(second.Data().lens.active, s.active);
    }
}

TEST_F(Lens, OkKeepsTheChanges)
{
    frmShadowLens dialog;
    dialog.show();
    Choose(dialog, QStringLiteral("Invert"));
    // The controls write to the lens as they are used, so OK has only to close the dialog and
    // leave the values alone.
    dialog.btnOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(first.Lens().Active());
    EXPECT_EQ(first.Lens().Effect().EffectType(), LensType::Invert);
}

TEST_F(Lens, EscapeIsCancel)
{
    frmShadowLens dialog;
    dialog.show();
    Choose(dialog, QStringLiteral("Invert"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(first.Lens().Active());
}

TEST_F(Lens, ActiveLensOfATypeNotListedFailsTheLoad)
{
    Selected().setActive(true);
    // 4 is not among the nine codes in the list, so the load finds no entry to show.
    Selected().Effect().setEffectType(4);
    frmShadowLens dialog;
    ASSERT_EQ(prompts.messages.size(), 1);
    // The mask 0x70 keeps the icon bits of the style, so the choice of buttons does not affect the
    // check.
    EXPECT_EQ(prompts.messages[0].style & 0x70, Prompts::vbCritical);
    EXPECT_EQ(dialog.cmbLensType->currentIndex(), -1);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("frmShadowLens.Form_Load")));
    // Nothing on the drawing changed.
    EXPECT_TRUE(first.Lens().Active());
    EXPECT_EQ(first.Lens().Effect().EffectType(), 4);
}

TEST_F(Lens, NothingSelectedIsReportedAndCancelWritesNothing)
{
    DrawAdapter::pdSelection.Clear();
    frmShadowLens dialog;
    dialog.show();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("frmShadowLens.Form_Load")));
    const LensData before = first.Data().lens;
    // Selecting the shapes again gives the cancel something to write to. The failed load read no
    // starting values, so writing any back now would alter the lens and break the comparison
    // below.
    DrawAdapter::pdObjects.SelectAll();
    dialog.btnCancel->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(first.Data().lens, before);
    EXPECT_EQ(prompts.messages.size(), 1);
}
