/*
 * Works the serial dialog through its boxes, arrows and buttons, then checks the SerialNum row and
 * the texts a run of labels would show. InsertAndRun presses OK and calls UpdateSNField with label
 * indexes from 0 upwards on the row rs5 stands on; a label past the stop value gets an empty text.
 * The master shows the first text in angle brackets. Number and character mode share the same
 * columns, with character codes as start and stop in the latter.
 */
#include "field_fixture.h"
#include "objects/frmInsertSerial.h"
#include "objects/serial_field.h"
#include "objects/up_down.h"

#include "core/main_module.h"
#include "support/scripted_prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

class SerialDialogTest : public FieldDialogTest {
protected:
    frmInsertSerial* Open()
    {
        dialog = new frmInsertSerial(rs5, printText, &mainWindow);
        Show(dialog);
        return dialog;
    }

    // Clicks OK and gives the texts a run of `labels` labels shows.
    QStringList InsertAndRun(int labels)
    {
        QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
        DeleteClosedWindows();
        EXPECT_TRUE(dialog.isNull()) << "OK closes the dialog";
        QStringList texts;
        // An insert that wrote no row leaves nothing to evaluate, so the run is empty.
        if (rs5.RecordCount() == 0)
            return texts;
        // The count is the label's position in the run: 0 gives the start value, and each further
        // label adds one step.
        for (int16_t count = 0; count < labels; ++count)
            texts.append(UpdateSNField(rs5, count));
        return texts;
    }

    static void Click(UpDown* arrows, bool up, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(up ? arrows->UpButton() : arrows->DownButton(), Qt::LeftButton);
    }

    QPointer<frmInsertSerial> dialog;
};

} // namespace

TEST_F(SerialDialogTest, OpensInNumberModeWithItsCaptions)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Insert Serila Number or Charater");
    EXPECT_EQ(dialog->Option1[0]->text(), "Insert Serial Number");
    EXPECT_EQ(dialog->Option1[1]->text(), "Insert Serila Character");
    EXPECT_TRUE(dialog->Option1[0]->isChecked());
    EXPECT_EQ(dialog->btnSelect[0]->text(), "OK");
    EXPECT_EQ(dialog->btnSelect[1]->text(), "Canael");
    EXPECT_EQ(FrameTitles(dialog), QStringList({"Select Number or Character", "Setting", "Enter Value"}));
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels.append(label->text());
    EXPECT_EQ(labels, QStringList({"Increment", "Number Digit", "Prefix", "Start", "Stop", "Suffix", "Preview"}));
    EXPECT_EQ(dialog->Text1[0]->text(), "1");
    EXPECT_EQ(dialog->Text1[1]->text(), "1");
    EXPECT_EQ(dialog->txtSerial[0]->text(), "1");
    EXPECT_EQ(dialog->txtSerial[1]->text(), "1");
    EXPECT_EQ(dialog->txtPreview->text(), "1");
    EXPECT_TRUE(dialog->txtPreview->isReadOnly());
    EXPECT_TRUE(dialog->Text1[1]->isEnabled());
    EXPECT_FALSE(mainWindow.isEnabled()) << "the main window waits for the dialog";
}

TEST_F(SerialDialogTest, PrefixAndDigitsShowOnTheMasterAndCountUpToStop)
{
    Open();
    TypeInto(dialog->txtPrefix, QStringLiteral("No. "));
    TypeInto(dialog->txtSerial[1], QStringLiteral("3"));
    TypeInto(dialog->Text1[1], QStringLiteral("3"));
    EXPECT_EQ(dialog->txtPreview->text(), "No. 001");

    // The stop value 3 is reached by the third label, so the fourth and fifth stay empty.
    EXPECT_EQ(InsertAndRun(5), QStringList({"No. 001", "No. 002", "No. 003", "", ""}));
    EXPECT_EQ(Texts(&master), QStringList({"<No. 001>"}));
    // After the id come the mode (0 for numbers), start, stop, step, number format, prefix and
    // suffix. Three digits are stored as the format "000".
    EXPECT_EQ(Rows("SerialNum"), QStringList({QStringLiteral("%1|0|1|3|1|000|No. |").arg(MainModule::lngNewObjId)}));
    EXPECT_EQ(rs5.Fields()["SnObjId"].Value().toInt(), MainModule::lngNewObjId) << "rs5 stands on the new row";
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(SerialDialogTest, CountingDownStoresANegativeStep)
{
    Open();
    TypeInto(dialog->txtSerial[0], QStringLiteral("10"));
    TypeInto(dialog->Text1[0], QStringLiteral("3"));
    // The stop is still 1, below the start, so the run goes down: 10, 7, 4, 1, and the next value,
    // -2, lies past the stop. The step is typed as 3, and the dialog gives it its sign when it
    // stores it.
    EXPECT_EQ(InsertAndRun(5), QStringList({"10", "7", "4", "1", ""}));
    EXPECT_EQ(rs5.Fields()["Increase"].Value().toInt(), -3);
    EXPECT_EQ(Texts(&master), QStringList({"<10>"}));
}

TEST_F(SerialDialogTest, CharacterSerialStepsThroughTheAlphabet)
{
    Open();
    QTest::mouseClick(dialog->Option1[1], Qt::LeftButton);
    EXPECT_EQ(dialog->txtSerial[0]->text(), "A");
    EXPECT_EQ(dialog->txtSerial[1]->text(), "A");
    // The digit count has no meaning for characters, so its box, arrows and label are switched off
    // together.
    EXPECT_FALSE(dialog->Text1[1]->isEnabled());
    EXPECT_FALSE(dialog->udSetting[1]->isEnabled());
    EXPECT_FALSE(dialog->lblSetting[1]->isEnabled());
    TypeInto(dialog->txtSerial[1], QStringLiteral("E"));
    TypeInto(dialog->Text1[0], QStringLiteral("2"));
    TypeInto(dialog->txtSuffix, QStringLiteral("-x"));
    EXPECT_EQ(dialog->txtPreview->text(), "A-x");

    EXPECT_EQ(InsertAndRun(4), QStringList({"A-x", "C-x", "E-x", ""}));
    EXPECT_EQ(Texts(&master), QStringList({"<A-x>"}));
    // Mode 1 stores character codes: A is 65 and E is 69. With a step of 2 the labels take 65, 67
    // and 69.
    EXPECT_EQ(Rows("SerialNum"), QStringList({QStringLiteral("%1|1|65|69|2|0||-x").arg(MainModule::lngNewObjId)}));
}

TEST_F(SerialDialogTest, NoDigitsWritesThePlainNumber)
{
    Open();
    TypeInto(dialog->txtSerial[0], QStringLiteral("7"));
    TypeInto(dialog->txtSerial[1], QStringLiteral("9"));
    Click(dialog->udSetting[1], true);
    EXPECT_EQ(dialog->Text1[1]->text(), "2");
    EXPECT_EQ(dialog->txtPreview->text(), "07");
    // With 0 digits there is no padding, so "07" turns into "7" and an empty number format is
    // stored.
    TypeInto(dialog->Text1[1], QStringLiteral("0"));
    EXPECT_EQ(dialog->txtPreview->text(), "7");
    EXPECT_EQ(InsertAndRun(3), QStringList({"7", "8", "9"}));
    EXPECT_EQ(rs5.Fields()["NumFormat"].Value().toString(), QString());
}

TEST_F(SerialDialogTest, NearTheLargestNumberLaterLabelsAreEmpty)
{
    Open();
    TypeInto(dialog->txtSerial[0], QStringLiteral("32760"));
    TypeInto(dialog->txtSerial[1], QStringLiteral("32766"));
    // Three clicks from 32766 would lead to 32769; the value has to stay at the largest 16-bit
    // number.
    Click(dialog->udStartStop[1], true, 3);
    EXPECT_EQ(dialog->txtSerial[1]->text(), "32767") << "the arrows stop at the largest number";
    TypeInto(dialog->Text1[0], QStringLiteral("1000"));
    // The second label would be 33760, past the stop and past the 16-bit range. It has to come out
    // empty and must not wrap round to a negative number.
    EXPECT_EQ(InsertAndRun(3), QStringList({"32760", "", ""}));
}

TEST_F(SerialDialogTest, TypedNumbersAreRoundedAndKeptInRange)
{
    struct Case {
        const char* typed;
        const char* shown;  // in the box once the typing ends
    };
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Text counts up to its first
    // character that is not part of a number, and no number at all gives 0. Values beyond 16 bits
    // end at the nearer limit, even 1e400, which is too large for a double.
    const Case cases[] = {
        {"1.5", "2"},  {"2.5", "2"},     {"3.5", "4"},         {"-5", "-5"},       {"12abc", "12"},
        {"abc", "0"},  {"", "0"},        {"40000", "32767"},   {"-40000", "-32768"}, {"1e400", "32767"},
    };
    Open();
    for (const Case& c : cases) {
        TypeInto(dialog->txtSerial[0], QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog->txtSerial[0]->text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(dialog->txtPreview->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
    TypeInto(dialog->txtSerial[0], QStringLiteral("2.5"));
    TypeInto(dialog->Text1[0], QStringLiteral("-4"));
    EXPECT_EQ(dialog->Text1[0]->text(), "0") << "the step is never negative";
    InsertAndRun(1);
    // Start 2 comes from 2.5, the stop is still 1, and the step is 0. Counting down would turn the
    // sign of the step, but 0 has none to turn.
    EXPECT_EQ(Rows("SerialNum"), QStringList({QStringLiteral("%1|0|2|1|0|0||").arg(MainModule::lngNewObjId)}));
}

TEST_F(SerialDialogTest, TypedCharactersTakeTheFirstCodeOrKeepTheLastOne)
{
    Open();
    QTest::mouseClick(dialog->Option1[1], Qt::LeftButton);
    // Only the first character of a longer text is used.
    TypeInto(dialog->txtSerial[0], QStringLiteral("Cat"));
    EXPECT_EQ(dialog->txtSerial[0]->text(), "C");
    TypeInto(dialog->txtSerial[0], QString());
    EXPECT_EQ(dialog->txtSerial[0]->text(), "C") << "an empty box keeps the character";
    TypeInto(dialog->txtSerial[0], QStringLiteral("\u20ac"));
    EXPECT_EQ(dialog->txtSerial[0]->text(), "C") << "a character without a single-byte code";
    TypeInto(dialog->txtSerial[1], QStringLiteral("\u00e9"));
    EXPECT_EQ(dialog->udStartStop[1]->Value(), 0xe9);
    // 0xe9 is 233, so 40 clicks would lead to 273.
    Click(dialog->udStartStop[1], true, 40);
    EXPECT_EQ(dialog->txtSerial[1]->text(), QString(QChar(255))) << "character codes stop at 255";
    Click(dialog->udStartStop[0], false);
    EXPECT_EQ(dialog->txtSerial[0]->text(), "B");
    EXPECT_EQ(dialog->txtPreview->text(), "B");
    InsertAndRun(1);
    // The kept C went down one step to B, code 66, and the stop is 255.
    EXPECT_EQ(Rows("SerialNum"), QStringList({QStringLiteral("%1|1|66|255|1|0||").arg(MainModule::lngNewObjId)}));
}

TEST_F(SerialDialogTest, EachModeKeepsItsOwnRange)
{
    Open();
    TypeInto(dialog->txtSerial[0], QStringLiteral("5"));
    // A stop below the start is allowed and must come back unchanged after a visit to character
    // mode.
    TypeInto(dialog->txtSerial[1], QStringLiteral("-9"));
    QTest::mouseClick(dialog->Option1[1], Qt::LeftButton);
    EXPECT_EQ(dialog->txtSerial[0]->text(), "A");
    EXPECT_EQ(dialog->txtSerial[1]->text(), "A");
    TypeInto(dialog->txtSerial[1], QStringLiteral("C"));
    QTest::mouseClick(dialog->Option1[0], Qt::LeftButton);
    EXPECT_EQ(dialog->txtSerial[0]->text(), "5");
    EXPECT_EQ(dialog->txtSerial[1]->text(), "-9");
    EXPECT_EQ(dialog->txtPreview->text(), "5");
    EXPECT_TRUE(dialog->Text1[1]->isEnabled());
    QTest::mouseClick(dialog->Option1[1], Qt::LeftButton);
    EXPECT_EQ(dialog->txtSerial[0]->text(), "A");
    EXPECT_EQ(dialog->txtSerial[1]->text(), "C");
    QTest::mouseClick(dialog->Option1[0], Qt::LeftButton);
    // The direction comes from the number range, 5 down to -9, and not from A to C, which was on
    // show just before.
    EXPECT_EQ(InsertAndRun(4), QStringList({"5", "4", "3", "2"}));
}

TEST_F(SerialDialogTest, CancelAddsNothing)
{
    Open();
    TypeInto(dialog->txtPrefix, QStringLiteral("No. "));
    QTest::mouseClick(dialog->btnSelect[1], Qt::LeftButton);
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(printTextCalls, 0);
    EXPECT_TRUE(Texts(&master).isEmpty());
    EXPECT_TRUE(Rows("SerialNum").isEmpty());
    EXPECT_TRUE(mainWindow.isEnabled());

    // A second dialog on the same record set also shows that cancelling left everything ready for
    // another try.
    Open();
    QTest::keyClick(dialog->txtSerial[0], Qt::Key_Escape);
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull()) << "Escape closes it too";
    EXPECT_TRUE(Rows("SerialNum").isEmpty());
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(SerialDialogTest, NoRowWhenNoObjectWasAdded)
{
    // An earlier object's id must not key the new row.
    MainModule::lngNewObjId = 7;
    // Replaced before Open(), because the dialog receives the function in its constructor. This
    // one only counts its calls, so no ObjectAdded signal comes and the id stays at the old 7.
    printText = [this](const QString&, int32_t, int32_t) { ++printTextCalls; };
    Open();
    InsertAndRun(1);
    EXPECT_EQ(printTextCalls, 1);
    EXPECT_TRUE(Rows("SerialNum").isEmpty());
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(SerialDialogTest, AFailedWriteIsReportedAndClosesTheDialog)
{
    // Collects the error message, so the test can read it afterwards.
    ScriptedPrompts prompts;
    Open();
    // Closing the record set under the open dialog makes its write fail when OK is clicked.
    rs5.Close();
    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
    // Opened again so that the fixture's destructor finds it in its usual state.
    rs5.Open(QStringLiteral("SerialNum"), cnn);
    ASSERT_EQ(prompts.messages.size(), 1);
    // The style may combine several flags, so only the critical one is compared.
    EXPECT_EQ(prompts.messages[0].style & Prompts::vbCritical, Prompts::vbCritical);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("frmInsertSerial.btnSelect_Click")));
    EXPECT_TRUE(Rows("SerialNum").isEmpty());
    EXPECT_TRUE(mainWindow.isEnabled());
}
