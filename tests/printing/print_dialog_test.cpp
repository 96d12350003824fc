// The print dialog on an open project: what it offers when it opens, the
// settings it computes, its boxes and arrows, and its buttons.

#include "print_run_fixture.h"

#include "mergedb/merge_state.h"
#include "objects/up_down.h"
#include "printctl/printctl.h"
#include "printing/frmPageCustom.h"
#include "printing/frmPrint.h"
#include "printing/MDIPrintPreview.h"
#include "printing/print_commands.h"
#include "printing/print_preview.h"
#include "printing/print_run.h"
#include "project/label_project.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include "support/shown_windows.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the dialog through the menu, the mouse and the keyboard, so that the signals between its
// boxes, arrows and buttons run as they do for a user.
class PrintDialogTest : public PrintRunTest {
protected:
    // Goes through the menu action rather than constructing the dialog, so an instance that is
    // already loaded is shown again with its choices.
    frmPrint& Open()
    {
        window->findChild<QAction*>(QStringLiteral("mnuFilePrint"))->trigger();
        frmPrint* dialog = frmPrint::Loaded();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // The live settings, not a copy: a test that compares before and after has to copy them first.
    const PrintRunSettings& settings() const { return PrintSettings::settings; }
    // Selecting the old text makes the typed text replace it. keyClicks sends nothing for an empty
    // text, so Delete is pressed to clear the box.
    static void Type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
    }
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

} // namespace

TEST_F(PrintDialogTest, AProjectWithoutLabelsOffersTheMasterAloneAndCopies)
{
    OpenProject({{{"Shop"}}});
    frmPrint& d = Open();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Print"));
    EXPECT_FALSE(window->isEnabled());

    ASSERT_EQ(d.Combo1->count(), 1);
    EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("PDF"));
    EXPECT_EQ(d.strDefaultPrinter, QStringLiteral("PDF"));
    // The only printer in the list has index 1, so this index counts from 1, unlike the combo
    // box's own.
    EXPECT_EQ(d.intPrinterIndex, 1);
    EXPECT_EQ(d.Label1[5]->text(), QStringLiteral("Default Printer Ready"));
    EXPECT_EQ(d.Label1[6]->text(), pdfFile());
    EXPECT_EQ(d.Label1[7]->text(), QStringLiteral("PDF file"));

    EXPECT_TRUE(d.Option1[0]->isChecked());
    EXPECT_FALSE(d.Option1[1]->isEnabled());
    EXPECT_FALSE(d.Option1[2]->isEnabled());
    // Without merge data the record range is off and the copies are on; merge data turns this
    // round.
    EXPECT_FALSE(d.fraDatabase->isEnabled());
    EXPECT_FALSE(d.Text2[0]->isEnabled());
    EXPECT_TRUE(d.fraCopies->isEnabled());
    EXPECT_TRUE(d.Text2[2]->isEnabled());
    EXPECT_TRUE(d.Option2[0]->isChecked());
    for (QLineEdit* box : d.Text2)
        EXPECT_EQ(box->text(), QStringLiteral("1"));
    // The start position can be any slot of the default 3 x 7 sheet.
    EXPECT_EQ(d.UpDown1[3]->Max(), 21);
    EXPECT_EQ(d.UpDown1[2]->Max(), 2500);

    // The opening computed the settings: one master label.
    EXPECT_EQ(settings().intPrintMode, 0);
    EXPECT_EQ(settings().intFirstLabel, 0);
    EXPECT_EQ(settings().intLastLabel, 0);
    EXPECT_EQ(settings().intLabelsPerSet, 1);
    EXPECT_EQ(settings().intPrintTotal, 1);
    EXPECT_EQ(settings().intStartPosition, 1);

    Click(d.btnOK[1]);
    DeleteClosedWindows();
    EXPECT_EQ(frmPrint::Loaded(), nullptr);
    EXPECT_TRUE(window->isEnabled());
    // Cancel stores settings but starts no run, so no file appears.
    EXPECT_FALSE(QFile::exists(pdfFile()));
}

TEST_F(PrintDialogTest, ChoicesAreKeptFromOneOpeningToTheNext)
{
    OpenProject({{{"Shop"}}, {{"A"}}, {{"B"}}});
    frmPrint& d = Open();
    // With numbered labels, "Master Label Only" opens as the current label.
    EXPECT_TRUE(d.Option1[1]->isChecked());
    EXPECT_TRUE(d.Option1[2]->isEnabled());
    // The master tab is shown: the current label is the master.
    EXPECT_EQ(settings().intFirstLabel, 0);
    EXPECT_EQ(settings().intLastLabel, 0);

    // Option1 picks the print mode, here 2 for all designed labels, and Option2 the unit of the
    // copies, here sheets.
    Click(d.Option1[2]);
    Click(d.Option2[1]);
    Type(d.Text2[2], QStringLiteral("3"));
    Type(d.Text2[3], QStringLiteral("5"));
    Click(d.btnOK[1]);   // Cancel stores the choices too
    DeleteClosedWindows();
    EXPECT_EQ(settings().intPrintMode, 2);
    EXPECT_EQ(settings().intFirstLabel, 1);
    // One past the last label: the two numbered labels are 1 and 2, and 3 - 1 gives the 2 labels
    // per set checked below.
    EXPECT_EQ(settings().intLastLabel, 3);
    EXPECT_EQ(settings().intLabelsPerSet, 2);
    EXPECT_EQ(settings().intCopies, 3);
    EXPECT_EQ(settings().intCopyUnit, 1);
    EXPECT_EQ(settings().intPrintTotal, 63);   // 3 sheets of 21
    // The start position does not shorten the run: the total above stays 63 though the first 4
    // slots are skipped.
    EXPECT_EQ(settings().intStartPosition, 5);

    frmPrint& again = Open();
    EXPECT_TRUE(again.Option1[2]->isChecked());
    EXPECT_TRUE(again.Option2[1]->isChecked());
    EXPECT_EQ(again.Text2[2]->text(), QStringLiteral("3"));
    EXPECT_EQ(again.Text2[3]->text(), QStringLiteral("5"));

    // "Master Label Only" used once: the next opening offers the current label.
    Click(again.Option1[0]);
    Click(again.btnOK[1]);
    DeleteClosedWindows();
    EXPECT_EQ(settings().intPrintMode, 0);
    EXPECT_TRUE(Open().Option1[1]->isChecked());
}

TEST_F(PrintDialogTest, TotalsOfCopiesAndOfRecords)
{
    SheetSpec sheet;
    sheet.cols = 2;
    sheet.rows = 5;
    OpenProject({{{"Shop"}}}, sheet);
    frmPrint& d = Open();
    // 3 copies counted in sheets on a 2 x 5 sheet.
    Type(d.Text2[2], QStringLiteral("3"));
    // 3 sheets of 2 x 5 labels are 30 labels; counted in labels, the same box gives 3.
    Click(d.Option2[1]);
    ASSERT_TRUE(d.GetUserPrintDetail());
    EXPECT_EQ(settings().intPrintTotal, 30);
    Click(d.Option2[0]);
    ASSERT_TRUE(d.GetUserPrintDetail());
    EXPECT_EQ(settings().intPrintTotal, 3);
    // Text that does not begin with a number reads 0.
    for (const QString& text : {QStringLiteral("abc"), QString()}) {
        Type(d.Text2[2], text);
        Type(d.Text2[3], text);
        // GetUserPrintDetail takes the zeros without complaint. Refusing them is left to the range
        // check behind the Print and Preview buttons.
        ASSERT_TRUE(d.GetUserPrintDetail());
        EXPECT_EQ(settings().intCopies, 0) << text.toStdString();
        EXPECT_EQ(settings().intPrintTotal, 0);
        EXPECT_EQ(settings().intStartPosition, 0);
    }
    // Without merge data the run stands on record 1 alone, whatever the copies say.
    EXPECT_EQ(settings().intStartRecord, 1);
    EXPECT_EQ(settings().intEndRecord, 1);
}

TEST_F(PrintDialogTest, MergeDataInUseCountsRecordsAndKeepsTheRange)
{
    OpenProject({{{"Shop"}}});
    AddMergeField(QStringLiteral("Name"), 2, 20);
    QList<QStringList> records;
    for (int i = 1; i <= 40; ++i)
        records.append({QStringLiteral("N%1").arg(i)});
    SetMergeData({QStringLiteral("Name")}, records);

    frmPrint& d = Open();
    EXPECT_TRUE(d.fraDatabase->isEnabled());
    EXPECT_TRUE(d.Check1->isEnabled());
    // "Print All Records" starts out checked, which keeps the Start and End boxes disabled and
    // makes the range 1 to 40.
    EXPECT_TRUE(d.Check1->isChecked());
    EXPECT_FALSE(d.Text2[0]->isEnabled());
    EXPECT_FALSE(d.UpDown1[1]->isEnabled());
    EXPECT_FALSE(d.lblStart->isEnabled());
    EXPECT_FALSE(d.fraCopies->isEnabled());
    EXPECT_FALSE(d.Text2[2]->isEnabled());
    EXPECT_EQ(settings().intStartRecord, 1);
    EXPECT_EQ(settings().intEndRecord, 40);
    EXPECT_EQ(settings().intPrintTotal, 40);

    // Clearing the check box is what enables the range. The typing below depends on it, as a
    // disabled box takes no keys.
    Click(d.Check1);
    EXPECT_TRUE(d.Text2[0]->isEnabled());
    EXPECT_TRUE(d.UpDown1[1]->isEnabled());
    EXPECT_TRUE(d.lblEnd->isEnabled());
    Type(d.Text2[0], QStringLiteral("5"));
    Type(d.Text2[1], QStringLiteral("12"));
    ASSERT_TRUE(d.GetUserPrintDetail());
    // Both ends count: 12 - 5 + 1 = 8.
    EXPECT_EQ(settings().intPrintTotal, 8);
    EXPECT_EQ(settings().intPrintAllRecords, 0);
    // An end below the start: nothing, or less.
    Type(d.Text2[1], QStringLiteral("3"));
    ASSERT_TRUE(d.GetUserPrintDetail());
    // From 5 to 3 there is nothing to print. The test asks only for a total that is not positive,
    // so an exact value is not part of the rule.
    EXPECT_LE(settings().intPrintTotal, 0);
    // Put back before Cancel, because Cancel stores the boxes and the next opening is expected to
    // show 5 and 12.
    Type(d.Text2[1], QStringLiteral("12"));
    Click(d.btnOK[1]);
    DeleteClosedWindows();

    frmPrint& again = Open();
    EXPECT_TRUE(again.Check1->isEnabled());
    EXPECT_FALSE(again.Check1->isChecked());
    EXPECT_TRUE(again.Text2[0]->isEnabled());
    EXPECT_EQ(again.Text2[0]->text(), QStringLiteral("5"));
    EXPECT_EQ(again.Text2[1]->text(), QStringLiteral("12"));
}

// The arrows and their boxes: either sets the other; a typed value beyond
// the arrows' range stays in the box and in the settings.
TEST_F(PrintDialogTest, BoxesAndArrowsFollowEachOther)
{
    OpenProject({{{"Shop"}}});
    AddMergeField(QStringLiteral("Name"), 2, 20);
    SetMergeData({QStringLiteral("Name")}, {{"a"}, {"b"}, {"c"}});
    frmPrint& d = Open();
    Click(d.Check1);

    Click(d.UpDown1[0]->UpButton());
    Click(d.UpDown1[0]->UpButton());
    EXPECT_EQ(d.Text2[0]->text(), QStringLiteral("3"));
    // The end record cannot go below the start.
    EXPECT_EQ(d.UpDown1[1]->Min(), 3);
    Click(d.UpDown1[1]->DownButton());
    EXPECT_EQ(d.Text2[1]->text(), QStringLiteral("1"));   // the box was not stepped: the arrows were at 3 already
    Click(d.UpDown1[1]->UpButton());
    // The step goes from the arrows' 3, not from the 1 in the box. With only three records it
    // still reaches 4, so the arrows are not held to the record count.
    EXPECT_EQ(d.Text2[1]->text(), QStringLiteral("4"));

    // The arrows hold whole numbers, so a typed fraction is rounded for them.
    Type(d.Text2[0], QStringLiteral("7.5"));
    EXPECT_EQ(d.UpDown1[0]->Value(), 8);   // halves to even

    // Beyond the start position's maximum (the labels per sheet, 21).
    Type(d.Text2[3], QStringLiteral("25"));
    // The arrows stop at their maximum while the box keeps what was typed, and the settings are
    // read from the box.
    EXPECT_EQ(d.UpDown1[3]->Value(), 21);
    EXPECT_EQ(d.Text2[3]->text(), QStringLiteral("25"));
    ASSERT_TRUE(d.GetUserPrintDetail());
    EXPECT_EQ(settings().intStartPosition, 25);
    Click(d.UpDown1[3]->DownButton());
    // One step down from the arrows' 21 gives 20; counting from the typed 25 would have given 24.
    EXPECT_EQ(d.Text2[3]->text(), QStringLiteral("20"));
}

// A box beyond what a run can take is refused before anything starts, with
// a message naming the box and its range; the dialog stays for the user to
// mend it, and the settings keep their values.
TEST_F(PrintDialogTest, ABoxBeyondItsRangeIsRefusedNamingTheBoxAndItsRange)
{
    OpenProject({{{"Shop"}}}, TwoByFive());
    AddCalibration(QStringLiteral("PDF"), {});
    AddMergeField(QStringLiteral("Name"), 2, 20);
    SetMergeData({QStringLiteral("Name")}, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
    // Each arg() fills the lowest marker left, so the box's name has to be given first and then
    // the two ends of its range.
    const QString records = QStringLiteral("The box \"%1\" takes a record number from %2 to %3.");
    const QString positions = QStringLiteral("The box \"Start Position\" takes a label position from 1 to 10.");
    const QString copies = QStringLiteral("The box \"Copies\" takes a number from 1 to %1.");
    // The values are the indexes of the boxes in Text2, so their order has to follow the dialog's.
    enum Box { Start = 0, End = 1, Copies = 2, StartPosition = 3 };
    // Each case spoils one box of an otherwise good dialog. The lowest End is the 3 held by Start.
    // Copies counted in sheets stop at 3276, since 3276 x 10 = 32760 labels fit into 16 bits and
    // 3277 x 10 = 32770 do not. 32768 is the first number past 16 bits, and 1e400 is past what a
    // double can hold.
    const struct {
        bool merge;
        bool sheets;
        Box box;
        QString text;
        QString refused;
    } cases[] = {
        {true, false, End, QStringLiteral("20"), records.arg(QStringLiteral("End")).arg(3).arg(5)},
        {true, false, Start, QStringLiteral("-1"), records.arg(QStringLiteral("Start")).arg(1).arg(5)},
        {true, false, Start, QStringLiteral("32767"), records.arg(QStringLiteral("Start")).arg(1).arg(5)},
        {true, false, Start, QStringLiteral("abc"), records.arg(QStringLiteral("Start")).arg(1).arg(5)},
        {true, false, End, QStringLiteral("32768"), records.arg(QStringLiteral("End")).arg(3).arg(5)},
        {true, false, End, QStringLiteral("1e9"), records.arg(QStringLiteral("End")).arg(3).arg(5)},
        {true, false, End, QStringLiteral("2"), records.arg(QStringLiteral("End")).arg(3).arg(5)},
        {true, false, StartPosition, QStringLiteral("32768"), positions},
        {true, false, StartPosition, QStringLiteral("0"), positions},
        {true, false, StartPosition, QStringLiteral("11"), positions},
        {false, false, Copies, QStringLiteral("1e9"), copies.arg(32767)},
        {false, false, Copies, QStringLiteral("0"), copies.arg(32767)},
        {false, true, Copies, QStringLiteral("3277"), copies.arg(3276)},
        {false, false, StartPosition, QStringLiteral("1e400"), positions},
    };
    // The message comes up over the dialog, which stays where it is.
    // (Held by the fixture's prompts beyond this test's end.)
    const auto up = std::make_shared<QList<bool>>();
    QList<bool>& dialogUp = *up;
    // Runs while a message is up. Checking the dialog after the click would not show whether it
    // had been hidden meanwhile.
    prompts.whileShown = [up](const ShownMessage&) {
        up->append(frmPrint::Loaded() && frmPrint::Loaded()->isVisible());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("box %1 holding %2").arg(int(c.box)).arg(c.text).toStdString());
        dialogUp.clear();
        // Switches the merge data off and on for a case without writing it again. It is set before
        // the dialog opens, which decides then which boxes are enabled.
        MergeDb::blDbConnected = c.merge;
        frmPrint& d = Open();
        // The choice is kept from case to case, so the box is cleared only where it is still
        // checked; a second click would check it again.
        if (c.merge && d.Check1->isChecked())
            Click(d.Check1);
        Click(d.Option2[c.sheets ? 1 : 0]);
        // In the order of Text2: Start 3, End 5, Copies 2, Start Position 1.
        const QStringList fine = {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("1")};
        for (int i = 0; i < 4; ++i)
            Type(d.Text2[i], fine[i]);
        // The dialog has to be acceptable at this point, so that the refusal below can come only
        // from the one box changed afterwards.
        ASSERT_TRUE(d.RangeProblem().isEmpty()) << d.RangeProblem().toStdString();
        ASSERT_TRUE(d.GetUserPrintDetail());
        // A copy, as settings() refers to the live values and would otherwise be compared with
        // itself.
        const PrintRunSettings before = settings();
        Type(d.Text2[c.box], c.text);

        Click(d.btnOK[0]);
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0].prompt, c.refused);
        // The mask keeps the icon bits of the message style and drops those for the buttons; 48 is
        // 0x30.
        EXPECT_EQ(prompts.messages[0].style & 0xF0, 48);   // exclamation
        // The preview is refused alike.
        Click(d.cmdPreview);
        ASSERT_EQ(prompts.messages.size(), 2);
        EXPECT_EQ(prompts.messages[1].prompt, c.refused);
        EXPECT_EQ(window->Previewing->Window(), nullptr);
        EXPECT_EQ(frmPrint::Loaded(), &d);
        EXPECT_TRUE(d.isVisible());
        // One entry for Print and one for Preview: the dialog was up during both messages.
        EXPECT_EQ(dialogUp, QList<bool>({true, true}));
        // The range is checked before the settings are computed, so a refused value never reaches
        // them.
        EXPECT_EQ(settings().intStartRecord, before.intStartRecord);
        EXPECT_EQ(settings().intEndRecord, before.intEndRecord);
        EXPECT_EQ(settings().intCopies, before.intCopies);
        EXPECT_EQ(settings().intStartPosition, before.intStartPosition);
        EXPECT_EQ(settings().intPrintTotal, before.intPrintTotal);
        // Cleared so that the check after Cancel sees only what Cancel itself brings up, and the
        // next case counts from zero.
        prompts.messages.clear();

        // Cancel keeps what it can, and says nothing.
        Click(d.btnOK[1]);
        DeleteClosedWindows();
        EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
        EXPECT_EQ(frmPrint::Loaded(), nullptr);
    }
    // Refusals are ordinary messages. An entry in the error log would mean that a number
    // overflowed somewhere before it was checked.
    EXPECT_TRUE(ErrorLogLines(app).isEmpty()) << ErrorLogLines(app).join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(pdfFile()));
}

// More records than one run can print: the dialog opens as ever; printing
// them all is refused, naming the check box, and a part of them prints.
TEST_F(PrintDialogTest, AMillionRecordsOpenTheDialogAndPrintInParts)
{
    OpenProject({{{"Shop"}}}, TwoByFive());
    AddCalibration(QStringLiteral("PDF"), {});
    AddMergeField(QStringLiteral("Name"), 2, 20);
    QList<QStringList> records;
    records.reserve(1000000);
    for (int i = 1; i <= 1000000; ++i)
        records.append({QString::number(i)});
    SetMergeData({QStringLiteral("Name")}, records);
    records.clear();

    // Opening computes the settings for all records, and a million is far past 16 bits, so this is
    // where an unchecked count would show.
    frmPrint& d = Open();
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    EXPECT_TRUE(ErrorLogLines(app).isEmpty());
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Check1->isChecked());

    Click(d.btnOK[0]);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt,
              QStringLiteral("\"Print All Records\" would print 1000000 labels, and one run prints at most 32767. "
                             "Clear it and print the records part by part, with \"Start\" and \"End\" from 1 "
                             "to 1000000."));
    EXPECT_TRUE(d.isVisible());
    prompts.messages.clear();

    // The main window's Print Preview is refused alike.
    window->findChild<QAction*>(QStringLiteral("mnuFilePrintPreview"))->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].prompt.startsWith(QStringLiteral("\"Print All Records\" would print")));
    // The refusal comes before any preview window is made.
    EXPECT_EQ(window->Previewing->Window(), nullptr);
    prompts.messages.clear();

    Click(d.Check1);
    Type(d.Text2[0], QStringLiteral("999999"));
    Type(d.Text2[1], QStringLiteral("1000000"));
    // Both boxes are out of range here and Start is the one reported. Its limit is 32767, not the
    // record count, because record numbers are held in 16 bits.
    EXPECT_EQ(d.RangeProblem(), QStringLiteral("The box \"Start\" takes a record number from 1 to 32767."));
    Type(d.Text2[0], QStringLiteral("32766"));
    // The lower end of this range follows the Start box, which now holds 32766.
    EXPECT_EQ(d.RangeProblem(), QStringLiteral("The box \"End\" takes a record number from 32766 to 32767."));
    Type(d.Text2[1], QStringLiteral("32767"));
    Click(d.btnOK[0]);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    // The last two record numbers a run can reach, 32767 - 32766 + 1 = 2, without the count
    // running over on the final one.
    EXPECT_EQ(settings().intPrintTotal, 2);
    QStringList words;
    for (const PdfWord& word : PdfWords(pdfFile()))
        words << word.text;
    // Sorted, so the comparison does not depend on the order in which the PDF yields its words.
    words.sort();
    // The serial field counts the labels of the run and not the records, so record 32766 is
    // printed with A-001.
    EXPECT_EQ(words, (QStringList{QStringLiteral("32766"), QStringLiteral("32767"), QStringLiteral("A-001"),
                                  QStringLiteral("A-002")}));
}

TEST_F(PrintDialogTest, PrintRunsTheRunAndUnloadsTheDialog)
{
    OpenProject({{{"Shop"}}});
    AddCalibration(QStringLiteral("PDF"), {});
    frmPrint& d = Open();
    Type(d.Text2[2], QStringLiteral("2"));
    Click(d.btnOK[0]);
    // The closed dialog is deleted here, before the test checks that none is loaded.
    DeleteClosedWindows();
    EXPECT_EQ(frmPrint::Loaded(), nullptr);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(QFile::exists(pdfFile()));
    // The settings outlive the dialog: the total of the two copies can still be read after it has
    // been unloaded.
    EXPECT_EQ(settings().intPrintTotal, 2);
}

// The preview commands compute the settings without showing the dialog; the
// Print command then shows it as it stands.
TEST_F(PrintDialogTest, SettingsWithoutTheDialogLoadItUnseen)
{
    OpenProject({{{"Shop"}}, {{"A"}}});
    ASSERT_EQ(frmPrint::Loaded(), nullptr);
    // Loads the dialog to read its boxes but leaves it hidden and the main window enabled, so a
    // preview command does not block the editor.
    EXPECT_TRUE(PrintCommands::GetUserPrintDetail(*window->Printing));
    frmPrint* unseen = frmPrint::Loaded();
    ASSERT_NE(unseen, nullptr);
    EXPECT_FALSE(unseen->isVisible());
    EXPECT_TRUE(window->isEnabled());
    // The project has a numbered label, so the dialog starts on the current label, mode 1.
    EXPECT_EQ(settings().intPrintMode, 1);
    // Changed on the hidden dialog to show below that the Print command presents this very
    // instance and does not set its choices anew.
    unseen->Option1[2]->setChecked(true);

    frmPrint& shown = Open();
    EXPECT_EQ(&shown, unseen);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(shown.Option1[2]->isChecked());

    // Its Print Preview button goes to the preview.
    Click(shown.cmdPreview);
    EXPECT_TRUE(prompts.messages.isEmpty());
    ASSERT_TRUE(window->Previewing->Window());
    EXPECT_TRUE(window->Previewing->Window()->isVisible());
    // The dialog stays open beside the preview, and the main window remains disabled for as long
    // as either needs it to be.
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(window->isEnabled());

    // The preview's Close unloads it.
    window->Previewing->Window()->Command1[3]->trigger();
    // Checked without DeleteClosedWindows: the dialog no longer counts as loaded as soon as the
    // preview's Close returns.
    EXPECT_EQ(frmPrint::Loaded(), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

// The File menu's Print Setup and Page Custom work on the main window's
// print control.
TEST_F(PrintDialogTest, PrintSetupAndPageCustomFromTheFileMenu)
{
    OpenProject({{{"Shop"}}});
    const QString chosen = app.file(QStringLiteral("out/sheets"));
    // The answer is queued before the command runs, because the file prompt takes it from the
    // queue while the trigger call is still under way.
    prompts.fileAnswers.enqueue(chosen);
    window->findChild<QAction*>(QStringLiteral("mnuFilePrintSetup"))->trigger();
    EXPECT_EQ(prompts.fileCaptions.last(), QStringLiteral("PDF File"));
    // The chosen name has no extension, so ".pdf" is added to it.
    EXPECT_EQ(window->PrintCtl1->PdfFileName(), chosen + QStringLiteral(".pdf"));

    window->findChild<QAction*>(QStringLiteral("mnuFilePrintCustom"))->trigger();
    // The calibration window is left open when the trigger call returns, so it can be looked up,
    // checked and closed from here.
    frmPageCustom* calibration = ShownWindow<frmPageCustom>();
    ASSERT_NE(calibration, nullptr);
    EXPECT_EQ(calibration->Combo1->currentText(), QStringLiteral("PDF"));
    EXPECT_FALSE(window->isEnabled());
    calibration->close();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(prompts.messages.isEmpty());
}
