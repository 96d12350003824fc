// The control's format dialogs, driven through their controls while they run.

#include "drawctl/widgets/dialogs/format_dialog.h"
#include "drawctl/widgets/dialogs/textures.h"
#include "canvas_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace drawctl;

namespace {

using Driver = std::function<void(QDialog&)>;

// Runs `drive` on the modal dialog that `open` shows, as soon as it is up.
bool WhileOpen(const std::function<bool()>& open, const Driver& drive, const QString& expectedName = QString())
{
    // A modal dialog blocks open() in its own event loop, so the timer is started first and fires
    // inside that loop. The driver must close the dialog, or open() does not return. The result is
    // whatever open() returned.
    bool driven = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || driven)
            return;
        // Set and stopped before driving: the driver may open a second dialog, whose event loop
        // would otherwise fire this timer again and drive that one too.
        driven = true;
        poll.stop();
        if (!expectedName.isEmpty()) {
            EXPECT_EQ(dialog->objectName(), expectedName);
        }
        drive(*dialog);
    });
    poll.start();
    const bool result = open();
    // Only a caller that names a dialog requires one; without a name, no dialog at all is a valid
    // outcome.
    EXPECT_TRUE(driven || expectedName.isEmpty()) << "no dialog came up";
    return result;
}

// Clicks the real button, so the dialog closes through its own OK or Cancel handling.
void PressButton(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QPushButton* button = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttons"))->button(which);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Looks the control up by type and object name together, so a control of that name but another
// type counts as missing and is reported by name.
template <typename T>
T* Control(QDialog& dialog, const char* name)
{
    T* control = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

class DialogTest : public CanvasTest {
protected:
    void SetUp() override
    {
        // The base sets the scale and connects the signals, so it must come before any object is
        // added.
        CanvasTest::SetUp();
        Objects objects = canvas.ActivePage().Objects();
        rect = AddRect(10, 10, 20, 10);
        ellipse = objects.AddShape(ShapeCode::Ellipse, 35, 10, 15, 15).ObjectId();
        // The order matters: rect is the first selected object, and the dialogs take their
        // starting values from it.
        doc().SetSelection({rect, ellipse});
    }
    // Also reaches objects inside groups. The result is dereferenced unchecked, so the id must
    // exist in the document.
    const ObjectData& Find(ObjectId id) { return *doc().Find(id); }
    ObjectId rect = 0, ellipse = 0;
};

// One dialog to test: its object name, the call that opens it, the change made in its controls,
// and a check that an object shows that change. The check must be false for an untouched object,
// or it would pass even if the dialog did nothing.
struct DialogCase {
    const char* name;
    bool (DrawCtl::*open)();
    Driver set;
    std::function<bool(const ObjectData&)> applied;
};

const QList<DialogCase>& Cases()
{
    // Built on the first call and kept, so the returned reference stays valid for the loops that
    // use it.
    static const QList<DialogCase> cases = {
        {"LineStyleDialog", &DrawCtl::ShowLineStyleDialog,
         [](QDialog& d) {
             Control<QDoubleSpinBox>(d, "lineWidth")->setValue(1.5);
             Control<QComboBox>(d, "dashStyle")->setCurrentIndex(2);
         },
         [](const ObjectData& o) { return o.line.width == 1.5 && o.line.dash == 2; }},
        {"LineArrowDialog", &DrawCtl::ShowLineArrowDialog,
         [](QDialog& d) {
             Control<QComboBox>(d, "beginArrow")->setCurrentIndex(1);
             Control<QComboBox>(d, "endArrow")->setCurrentIndex(4);
         },
         [](const ObjectData& o) { return o.line.beginArrow == 1 && o.line.endArrow == 4; }},
        {"FillShadeDialog", &DrawCtl::ShowFillShadeDialog,
         [](QDialog& d) {
             // Blue, as the low byte is red.
             Control<ColorButton>(d, "toColor")->SetColor(0xFF0000);
             Control<QComboBox>(d, "shadeStyle")->setCurrentIndex(4);
         },
         [](const ObjectData& o) {
             // Choosing a shade must set the fill type and switch the fill on as well, not only
             // store the colour and style.
             return o.fill.fillType == 1 && o.fill.shadeStyle == 4 && o.fill.shadeColor == 0xFF0000 && o.fill.filled;
         }},
        {"FillPatternDialog", &DrawCtl::ShowFillPatternDialog,
         [](QDialog& d) { Control<QListWidget>(d, "pattern")->setCurrentRow(9); },
         [](const ObjectData& o) { return o.fill.fillType == 2 && o.fill.pattern == 9; }},
        {"FillTextureDialog", &DrawCtl::ShowFillTextureDialog,
         [](QDialog& d) { Control<QListWidget>(d, "texture")->setCurrentRow(3); },
         [](const ObjectData& o) { return o.fill.fillType == 3 && o.fill.picture == Textures()[3].picture; }},
        {"ShadowStyleDialog", &DrawCtl::ShowShadowStyleDialog,
         [](QDialog& d) {
             // The offset alone would not do, as the check also wants the shadow visible.
             Control<QCheckBox>(d, "shadowVisible")->setChecked(true);
             Control<QDoubleSpinBox>(d, "offsetX")->setValue(2);
         },
         [](const ObjectData& o) { return o.shadow.visible && o.shadow.offsetX == 2; }},
        {"TransparencyDialog", &DrawCtl::ShowTransparencyDialog,
         [](QDialog& d) { Control<QSlider>(d, "transparency")->setValue(40); },
         [](const ObjectData& o) { return o.transparency == 40; }},
    };
    return cases;
}

} // namespace

TEST_F(DialogTest, EachDialogPreviewsOnTheSelectionKeepsItOnOkAsOneStep)
{
    const DrawingSnapshot start = Snapshot(doc());
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const int steps = doc().UndoStack().index();
        bool previewed = false;
        const bool changed = WhileOpen([&] { return (canvas.*c.open)(); }, [&](QDialog& d) {
            c.set(d);
            // Evaluated after the controls change but before OK is pressed, so it sees the preview
            // and not the final result.
            previewed = c.applied(Find(rect)) && c.applied(Find(ellipse));
            PressButton(d, QDialogButtonBox::Ok);
        }, QString::fromLatin1(c.name));
        EXPECT_TRUE(previewed) << "the selection shows the change while the dialog is open";
        EXPECT_TRUE(changed);
        EXPECT_TRUE(c.applied(Find(rect)));
        EXPECT_TRUE(c.applied(Find(ellipse)));
        // Several controls changed on two objects, with previews in between, still make a single
        // undo step.
        EXPECT_EQ(doc().UndoStack().index(), steps + 1);
        EXPECT_FALSE(doc().UndoStack().canRedo());
        canvas.Undo();
        EXPECT_TRUE(Snapshot(doc()) == start);
        canvas.Redo();
        EXPECT_TRUE(c.applied(Find(rect)));
        // Takes the redone change back, so the next dialog starts from the same drawing and the
        // comparison with start holds for it too.
        canvas.Undo();
    }
}

TEST_F(DialogTest, CancelRestoresTheSelectionAndLeavesNothingToRedo)
{
    canvas.ActivePage().Objects().ItemById(rect).PlaceAt(12, 12);   // something to undo afterwards
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const DrawingSnapshot before = Snapshot(doc());
        // The count includes steps that were undone but can still be redone, so a preview that was
        // merely undone on Cancel would show up here.
        const int steps = doc().UndoStack().count();
        const bool changed = WhileOpen([&] { return (canvas.*c.open)(); }, [&](QDialog& d) {
            c.set(d);
            PressButton(d, QDialogButtonBox::Cancel);
        }, QString::fromLatin1(c.name));
        EXPECT_FALSE(changed);
        EXPECT_TRUE(Snapshot(doc()) == before);
        EXPECT_EQ(doc().UndoStack().count(), steps);
        EXPECT_FALSE(doc().UndoStack().canRedo());
    }
    // The step before the dialogs is still the one Undo takes back.
    canvas.Undo();
    // Undo reaches the move from (10, 10) to (12, 12), so the cancelled dialogs left no step on
    // top of it.
    EXPECT_EQ(Find(rect).box.topLeft(), QPointF(10, 10));
}

TEST_F(DialogTest, TheControlsStartFromTheFirstSelectedObject)
{
    // Only rect gets these values. The ellipse is selected too, so a dialog reading the wrong
    // object would show different ones.
    DrawObject first = canvas.ActivePage().Objects().ItemById(rect);
    first.Line().setWidth(0.75);
    first.Line().setDashStyle(3);
    first.setTransparency(25);
    WhileOpen([&] { return canvas.ShowLineStyleDialog(); }, [&](QDialog& d) {
        EXPECT_DOUBLE_EQ(Control<QDoubleSpinBox>(d, "lineWidth")->value(), 0.75);
        EXPECT_EQ(Control<QComboBox>(d, "dashStyle")->currentIndex(), 3);
        PressButton(d, QDialogButtonBox::Ok);
    }, QStringLiteral("LineStyleDialog"));
    WhileOpen([&] { return canvas.ShowTransparencyDialog(); }, [&](QDialog& d) {
        EXPECT_EQ(Control<QSlider>(d, "transparency")->value(), 25);
        PressButton(d, QDialogButtonBox::Cancel);
    }, QStringLiteral("TransparencyDialog"));
}

TEST_F(DialogTest, ColoursArePickedWithTheColourDialog)
{
    WhileOpen([&] { return canvas.ShowLineStyleDialog(); }, [&](QDialog& d) {
        // Nested on purpose: the click on the colour button returns only when the colour dialog
        // has closed, so it serves as the inner open(). The outer timer is already stopped by
        // then.
        WhileOpen([&] {
            QTest::mouseClick(Control<ColorButton>(d, "lineColor"), Qt::LeftButton);
            return true;
        }, [](QDialog& colours) {
            auto& picker = static_cast<QColorDialog&>(colours);
            picker.setCurrentColor(QColor(255, 0, 0));
            picker.accept();
        }, QStringLiteral("colorDialog"));
        PressButton(d, QDialogButtonBox::Ok);
    }, QStringLiteral("LineStyleDialog"));
    // QColor(255, 0, 0) is stored as 0x0000FF, and it reaches both selected objects.
    EXPECT_EQ(Find(rect).line.color, 0x0000FFu);
    EXPECT_EQ(Find(ellipse).line.color, 0x0000FFu);
}

TEST_F(DialogTest, GroupMembersTakeTheStyleAndTextKeepsItsColour)
{
    canvas.ActivePage().Selection().Items().Group();
    const ObjectId text = canvas.ActivePage().Objects().AddText(QStringLiteral("Label"), 5, 30).ObjectId();
    // After grouping, the group is the only top-level object and the text is added behind it, so
    // first() is the group.
    doc().SetSelection({doc().Objects().first().id, text});
    WhileOpen([&] { return canvas.ShowFillPatternDialog(); }, [&](QDialog& d) {
        Control<QListWidget>(d, "pattern")->setCurrentRow(5);
        PressButton(d, QDialogButtonBox::Ok);
    }, QStringLiteral("FillPatternDialog"));
    // The style goes to the members inside the group, found here by their own ids.
    EXPECT_EQ(Find(rect).fill.pattern, 5);
    EXPECT_EQ(Find(ellipse).fill.fillType, 2);
    // The text was selected as well, but a pattern leaves its fill type and colour alone.
    EXPECT_EQ(Find(text).fill.fillType, 0);
    EXPECT_EQ(Find(text).fill.fillColor, 0u);
}

TEST_F(DialogTest, WithNothingSelectedNoDialogOpens)
{
    doc().SetSelection({});
    bool opened = false;
    // No name is passed, so a dialog that stays away is not an error. The driver is there only so
    // that a dialog opening after all fails the test instead of blocking it.
    EXPECT_FALSE(WhileOpen([&] { return canvas.ShowFillShadeDialog(); }, [&](QDialog& d) {
        opened = true;
        d.reject();
    }));
    EXPECT_FALSE(opened);
}

TEST(Textures, EverySeamlessTileIsAPictureOfItsOwn)
{
    ASSERT_GE(Textures().size(), 8);
    for (const Texture& t : Textures()) {
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_TRUE(t.picture.IsValid());
        EXPECT_NEAR(t.picture.SizeMm().width(), 8, 0.01);
        // Seamless: the first and last columns are neighbours when tiled.
        const QImage tile = t.picture.Raster();
        int jumps = 0;
        for (int y = 0; y < tile.height(); ++y) {
            const QColor a = tile.pixelColor(0, y), b = tile.pixelColor(tile.width() - 1, y);
            // Adds 1 for a row whose two edge pixels differ by more than 160 in red and green
            // together: differences of 100 and 70 count, 100 and 50 do not. Blue is not looked at.
            jumps += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) > 160;
        }
        // Some contrast at the edge is normal in a pattern, so up to a quarter of the rows may
        // jump: in a tile 64 high, 15 pass and 16 fail.
        EXPECT_LT(jumps, tile.height() / 4);
    }
}

TEST_F(DialogTest, UnderADecimalCommaLocaleLengthsAreTypedWithACommaOrAPoint)
{
    // Holds the default locale in force before the next line replaces it. The default applies to
    // the whole process, so it is put back at the end for the tests that follow.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const char* typed;
        double width;
    };
    // In German the comma is the decimal sign and the point separates thousands, so 1.5 is the
    // input that could be misread. The widths differ, so the second case cannot pass on the value
    // left by the first.
    for (const Case& c : {Case{"1.5", 1.5}, Case{"0,75", 0.75}}) {
        WhileOpen([&] { return canvas.ShowLineStyleDialog(); }, [&](QDialog& d) {
            auto* width = Control<QDoubleSpinBox>(d, "lineWidth");
            width->setFocus();
            // Selects the old text, so the typed characters replace it instead of being added to
            // it.
            width->selectAll();
            QTest::keyClicks(width, QString::fromLatin1(c.typed));
            PressButton(d, QDialogButtonBox::Ok);
        }, QStringLiteral("LineStyleDialog"));
        EXPECT_DOUBLE_EQ(Find(rect).line.width, c.width) << c.typed;
    }
    QLocale::setDefault(previous);
}
