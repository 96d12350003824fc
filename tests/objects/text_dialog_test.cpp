/*
 * Drives frmInsertText with simulated mouse and key input, then checks the text object it adds or
 * edits, MainModule::currentFont and the callbacks it makes. Open() gives the dialog its mode and
 * object id and shows it; Click() presses one of its buttons and clears away closed windows, after
 * which the dialog pointer tells whether the dialog is still there. Prompts and drawEnable calls
 * are recorded by the fixture, so a test can also check that nothing happened.
 */
#include "drawing_fixture.h"
#include "objects/frmInsertText.h"

#include "colorpicker/ColorPicker.h"
#include "core/screen_fonts.h"
#include "support/palette_cell.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

class TextDialogTest : public ActiveDrawingTest {
protected:
    TextDialogTest()
    {
        fonts = ScreenFonts::ScalableFamilies();
        // currentFont outlives a single test, so it is set again for each one; otherwise a font
        // confirmed in one test would be the starting font of the next.
        MainModule::currentFont = {fonts.value(0), 18, false, false, false};
    }

    frmInsertText* Open(const QString& type = QString(), drawctl::ObjectId editId = 0)
    {
        dialog = new frmInsertText(drawEnable, [this] { ++formatBarShown; }, &mainWindow);
        // The mode and the id are set before the dialog is shown, because it fills its fields from
        // them as it loads.
        dialog->insertTextType = type;
        dialog->insertEditId = editId;
        Show(dialog);
        return dialog;
    }

    // Closed windows are deleted before this returns, so a null dialog right afterwards means the
    // button closed it.
    void Click(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        DeleteClosedWindows();
    }

    // Clicks the toolbar's button for the action instead of triggering the action, so the way from
    // the mouse to the style is covered too.
    void Press(QAction* style)
    {
        QTest::mouseClick(dialog->Toolbar1->widgetForAction(style), Qt::LeftButton);
    }

    // Goes through the line edit with key events, as a user would. The old text is deleted first,
    // or the new keys would be mixed with it.
    static void TypeInto(QComboBox* box, const QString& text)
    {
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(box->lineEdit(), text);
    }

    QStringList fonts;
    // Turns null by itself when the dialog is destroyed.
    QPointer<frmInsertText> dialog;
    // Counts calls of the callback given to the dialog: one for a confirmed dialog, none for a
    // cancelled one.
    int formatBarShown = 0;
};

} // namespace

TEST_F(TextDialogTest, OpensWithItsCaptionsFontsAndSizes)
{
    Open(QStringLiteral("add"));
    EXPECT_EQ(dialog->windowTitle(), "Text Format");
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels.append(label->text());
    EXPECT_EQ(labels, QStringList({"Font Name", "Font Size"}));
    EXPECT_EQ(dialog->btnSelect[0]->text(), "OK");
    EXPECT_EQ(dialog->btnSelect[1]->text(), "Cancel");
    QStringList offered;
    for (int i = 0; i < dialog->Combo1->count(); ++i)
        offered.append(dialog->Combo1->itemText(i));
    EXPECT_EQ(offered, fonts);
    EXPECT_TRUE(dialog->Combo1->isEditable());
    QStringList sizes;
    for (int i = 0; i < dialog->Combo2->count(); ++i)
        sizes.append(dialog->Combo2->itemText(i));
    EXPECT_EQ(sizes, QStringList({"8", "9", "10", "11", "12", "14", "18", "24", "28", "32", "48", "64"}));
    EXPECT_FALSE(mainWindow.isEnabled()) << "the main window waits for the dialog";

    Click(dialog->btnSelect[1]);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(TextDialogTest, AddingWithTheDefaultsGivesText1InTheCurrentFont)
{
    // Left empty, the mode adds just as "add" does.
    for (const QString& mode : {QStringLiteral("add"), QString()}) {
        Open(mode);
        EXPECT_EQ(dialog->Text1->text(), "Text1");
        EXPECT_EQ(dialog->Combo1->currentText(), fonts.value(0));
        EXPECT_EQ(dialog->Combo2->currentText(), "18");
        EXPECT_FALSE(dialog->FBold->isChecked() || dialog->FItalic->isChecked() || dialog->FUnderline->isChecked());
        EXPECT_EQ(dialog->ColorPicker1->Color(), 0x060606u);
        Click(dialog->btnSelect[0]);
        EXPECT_TRUE(dialog.isNull());
    }

    ASSERT_EQ(Objects().Count(), 2);
    for (int i = 1; i <= 2; ++i) {
        const drawctl::DrawObject text = Objects().Item(i);
        EXPECT_EQ(text.TypeCode(), drawctl::ShapeCode::PlainText);
        EXPECT_EQ(text.Text().Value(), "Text1");
        EXPECT_EQ(text.Text().Font().FaceName(), fonts.value(0));
        EXPECT_EQ(text.Text().Font().Size(), 18);
        EXPECT_FALSE(text.Text().Font().Bold() || text.Text().Font().Italic() || text.Text().Font().Underline());
        EXPECT_EQ(text.Fill().FillColor(), 0x060606u);
        EXPECT_EQ(text.Left(), 0);
        EXPECT_EQ(text.Top(), 0);
    }
    EXPECT_EQ(MainModule::currentFont, CurrentFont({fonts.value(0), 18, false, false, false}));
    EXPECT_EQ(formatBarShown, 2);
    // Each confirmed dialog calls drawEnable with false and then with true, so two dialogs leave
    // two pairs.
    EXPECT_EQ(drawEnableCalls, QList<bool>({false, true, false, true}));
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(TextDialogTest, EditingABoldTwelvePointTextStartsFromItAndSetsTheCurrentFont)
{
    const QString face = fonts.value(1);
    // Another text comes first, so a dialog that took the first object instead of the one with the
    // given id would be caught.
    Objects().AddText(QStringLiteral("before"), 5, 5);
    const drawctl::DrawObject text = Objects().AddText(QStringLiteral("Best before"), 10, 20);
    // Face, size and weight all differ from currentFont, which shows that the dialog starts from
    // the text and not from the current font.
    text.Text().Font().setFaceName(face);
    text.Text().Font().setSize(12);
    text.Text().Font().setBold(true);
    text.Fill().setFillColor(0x0000C0);

    Open(QStringLiteral("edit"), text.ObjectId());
    EXPECT_EQ(dialog->Text1->text(), "Best before");
    EXPECT_EQ(dialog->Combo1->currentText(), face);
    EXPECT_EQ(dialog->Combo2->currentText(), "12");
    EXPECT_TRUE(dialog->FBold->isChecked());
    EXPECT_FALSE(dialog->FItalic->isChecked());
    EXPECT_TRUE(dialog->Text1->font().bold());
    EXPECT_FALSE(dialog->Text1->font().italic());
    EXPECT_EQ(dialog->ColorPicker1->Color(), 0x0000C0u);
    // Drawing colours hold red in the lowest byte, so 0x0000C0 is a red of 0xC0 with no green or
    // blue.
    EXPECT_EQ(dialog->Text1->palette().color(QPalette::Text), QColor(0xC0, 0, 0));

    // Italic joins bold; the text box shows both.
    Press(dialog->FItalic);
    EXPECT_TRUE(dialog->Text1->font().bold());
    EXPECT_TRUE(dialog->Text1->font().italic());
    // The number at the start of the entry is used and the letters after it are dropped, giving
    // 10.5.
    TypeInto(dialog->Combo2, QStringLiteral("10.5pt"));
    Click(dialog->btnSelect[0]);

    ASSERT_EQ(Objects().Count(), 2) << "editing adds nothing";
    EXPECT_EQ(text.Text().Font().FaceName(), face);
    EXPECT_EQ(text.Text().Font().Size(), 10.5) << "fractions pass to the text";
    EXPECT_TRUE(text.Text().Font().Bold());
    EXPECT_TRUE(text.Text().Font().Italic());
    EXPECT_EQ(text.Fill().FillColor(), 0x0000C0u);
    EXPECT_EQ(text.Left(), 10) << "an edited text stays where it is";
    // The text keeps its half point while currentFont gets 10; a half goes to the even neighbour,
    // so 11.5 would give 12.
    EXPECT_EQ(MainModule::currentFont, CurrentFont({face, 10, true, true, false})) << "10.5 rounds to even";
    EXPECT_EQ(formatBarShown, 1);
}

TEST_F(TextDialogTest, AChosenColourColoursTheTextBoxAndTheText)
{
    prompts.colorAnswers.enqueue(QColor(0x20, 0x80, 0x40));
    Open(QStringLiteral("add"));
    // The picker's palette, "More Colors...", and the colour dialog's answer.
    ChooseCellWhenPaletteOpens(60);
    // The colour is checked straight after this click, so the palette and the colour dialog are
    // both dealt with inside it. The cell to choose and the colour answer must therefore be
    // prepared beforehand.
    QTest::mouseClick(dialog->ColorPicker1, Qt::LeftButton, {}, dialog->ColorPicker1->SwatchRect().center());
    // The answer's red 0x20, green 0x80 and blue 0x40 in drawing order, blue highest.
    EXPECT_EQ(dialog->ColorPicker1->Color(), 0x408020u);
    EXPECT_EQ(dialog->Text1->palette().color(QPalette::Text), QColor(0x20, 0x80, 0x40));
    Press(dialog->FUnderline);
    Click(dialog->btnSelect[0]);
    ASSERT_EQ(Objects().Count(), 1);
    EXPECT_EQ(Objects().Item(1).Fill().FillColor(), 0x408020u);
    EXPECT_TRUE(Objects().Item(1).Text().Font().Underline());
    EXPECT_TRUE(MainModule::currentFont.blFontUnder);
}

TEST_F(TextDialogTest, ASizeThatIsNoPositiveNumberIsRefusedAndTheDialogStays)
{
    Open(QStringLiteral("add"));
    // "1e999" is too large even to read as a number.
    for (const QString& size : {QStringLiteral("big"), QStringLiteral("0"), QStringLiteral("-4"),
                                QStringLiteral("5000"), QStringLiteral("1e999")}) {
        // 5000 is positive but still refused, so sizes have an upper limit as well.
        TypeInto(dialog->Combo2, size);
        Click(dialog->btnSelect[0]);
        // This has to be an assertion: the next round types into the same dialog, which would be
        // null had it closed.
        ASSERT_FALSE(dialog.isNull()) << size.toStdString();
        EXPECT_FALSE(mainWindow.isEnabled());
    }
    EXPECT_EQ(prompts.messages.size(), 5);
    EXPECT_EQ(prompts.messages.value(0).style, Prompts::vbExclamation);
    EXPECT_EQ(prompts.messages.value(4).style, Prompts::vbExclamation);
    EXPECT_EQ(Objects().Count(), 0);
    // A size is refused before drawEnable is first called, so a refusal leaves the drawing
    // untouched.
    EXPECT_TRUE(drawEnableCalls.isEmpty());

    TypeInto(dialog->Combo2, QStringLiteral("24"));
    Click(dialog->btnSelect[0]);
    EXPECT_TRUE(dialog.isNull());
    ASSERT_EQ(Objects().Count(), 1);
    EXPECT_EQ(Objects().Item(1).Text().Font().Size(), 24);
}

TEST_F(TextDialogTest, AFontThatIsNotInstalledIsKeptByName)
{
    Open(QStringLiteral("add"));
    TypeInto(dialog->Combo1, QStringLiteral("Font Nobody Has"));
    Click(dialog->btnSelect[0]);
    ASSERT_EQ(Objects().Count(), 1);
    EXPECT_EQ(Objects().Item(1).Text().Font().FaceName(), "Font Nobody Has");
    EXPECT_EQ(MainModule::currentFont.strFontName, "Font Nobody Has");
}

TEST_F(TextDialogTest, CancelChangesNothing)
{
    const drawctl::DrawObject text = Objects().AddText(QStringLiteral("keep"), 0, 0);
    const CurrentFont before = MainModule::currentFont;
    Open(QStringLiteral("edit"), text.ObjectId());
    // The pending changes cover both the value and a style, so a dialog that wrote either one to
    // the object before OK would fail here.
    dialog->Text1->setText(QStringLiteral("changed"));
    Press(dialog->FBold);
    Click(dialog->btnSelect[1]);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(text.Text().Value(), "keep");
    EXPECT_FALSE(text.Text().Font().Bold());
    EXPECT_EQ(MainModule::currentFont, before);
    EXPECT_EQ(formatBarShown, 0);
    EXPECT_TRUE(drawEnableCalls.isEmpty());
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(TextDialogTest, EditingATextThatHasGoneIsReportedAndCloses)
{
    const drawctl::DrawObject text = Objects().AddText(QStringLiteral("soon gone"), 0, 0);
    // Taken while the object exists, so that the dialog is given an id that no longer leads to
    // anything.
    const drawctl::ObjectId id = text.ObjectId();
    text.Delete();
    // Open() is not used, since this dialog is not expected to stay open for input.
    dialog = new frmInsertText(drawEnable, [this] { ++formatBarShown; }, &mainWindow);
    dialog->insertTextType = QStringLiteral("edit");
    dialog->insertEditId = id;
    dialog->show();
    // Lets the event loop run, so that a close asked for during loading can be carried out before
    // closed windows are deleted.
    QTest::qWait(1);
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].style, Prompts::vbCritical);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains("frmInsertText.Form_Load: <<Error!!>> : "));
    EXPECT_TRUE(mainWindow.isEnabled());
}

// The keys go to the text box, its text selected: typing at once replaces
// "Text1" or the edited text.
TEST_F(TextDialogTest, TypingAtOnceReplacesTheText)
{
    const drawctl::DrawObject edited = Objects().AddText(QStringLiteral("Best before"), 10, 20);
    for (const drawctl::ObjectId editId : {drawctl::ObjectId(0), edited.ObjectId()}) {
        Open(editId ? QStringLiteral("edit") : QStringLiteral("add"), editId);
        ASSERT_EQ(QApplication::focusWidget(), dialog->Text1);
        // The keys go to whichever widget has the focus, not to Text1 by name; that is what proves
        // the user need not click first.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Typed"));
        EXPECT_EQ(dialog->Text1->text(), "Typed");
        Click(dialog->btnSelect[0]);
    }
    // The first round added object 2 and the second changed object 1 in place, so there are two
    // objects and both hold the typed text.
    ASSERT_EQ(Objects().Count(), 2);
    EXPECT_EQ(Objects().Item(1).Text().Value(), "Typed");
    EXPECT_EQ(Objects().Item(2).Text().Value(), "Typed");
}
