// The database wizard: a new database made in three steps, the field panel
// and the field dialog, cancelling, a second pass through the fields, and
// editing the linked database.

#include "merge_fixture.h"

#include "mergedb/frmCreateDB.h"
#include "mergedb/frmEditDB.h"
#include "mergedb/frmEnterFieldParam.h"
#include "mergedb/frmFieldParams.h"
#include "mergedb/merge_link.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"
#include "support/shown_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

using namespace MergeDb;

namespace {

// Looks a control up by its object name anywhere below the window, and by type, so a right name on
// a wrong class also fails. The check is an EXPECT because a fatal assertion cannot be used in a
// function that returns a value; the null pointer is therefore still handed to the caller after
// the failure is logged.
template <typename T>
T* Child(QWidget& window, const char* name)
{
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The click is delivered before the call returns, so a button that opens a modal dialog keeps this
// call waiting until that dialog has closed.
void Click(QWidget& window, const char* button)
{
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

// Fills in the field dialog and confirms it.
ModalDriver::Step Define(const FieldDef& def)
{
    // The definition is captured by value: the step runs long after Define has returned and its
    // argument is gone.
    return [def](QDialog& dialog) {
        Child<QLineEdit>(dialog, "txtFieldName")->setText(def.name);
        // The type constants double as the combo box's row numbers. The type must be set before
        // the length and decimals, because changing it puts their defaults back: with the length
        // set first, a switch of type would turn 30 into 50 again.
        Child<QComboBox>(dialog, "cmbFieldDataType")->setCurrentIndex(def.type);
        if (def.type == clsField::Text)
            Child<QSpinBox>(dialog, "txtFieldLength")->setValue(def.length);
        if (def.type == clsField::Currency || def.type == clsField::Number)
            Child<QSpinBox>(dialog, "txtDecimalPlaces")->setValue(def.decimals);
        Click(dialog, "cmdOK");
    };
}

// Turns each row into one string from columns 1 to 4, leaving out column 0. Empty cells keep their
// slash, so a Text field of length 30 reads "Name/Text/30/", a Number with no decimals
// "Qty/Number//0" and a date "Due/DateTime//".
QStringList PanelRows(QDialog& panel)
{
    QStringList rows;
    auto* list = Child<QTreeWidget>(panel, "lsvFields");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows << QStringList({item->text(1), item->text(2), item->text(3), item->text(4)}).join(u'/');
    }
    return rows;
}

// Selects by a real click instead of setting the current item, so the panel reacts as it would to
// a user. The row counts from 0. The click goes to the viewport because visualItemRect gives its
// rectangle in viewport coordinates.
void SelectPanelRow(QDialog& panel, int row)
{
    auto* list = Child<QTreeWidget>(panel, "lsvFields");
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Types a record's values into the editor, field by field, and adds the
// next record when more follow.
void TypeRecords(QDialog& editor, const QList<QStringList>& records)
{
    // A newly made database opens in the editor with a record ready to fill, so cmdNewRecord is
    // pressed only from the second record on. A record shorter than the field list leaves its last
    // fields untouched: {"Bob", "", "2"} never reaches the fourth field.
    auto* list = Child<QTreeWidget>(editor, "lsvCurrentRecord");
    auto* box = Child<QLineEdit>(editor, "txtModifiedValue");
    for (int r = 0; r < records.size(); ++r) {
        if (r > 0)
            Click(editor, "cmdNewRecord");
        for (int f = 0; f < records[r].size(); ++f) {
            const QRect rect = list->visualItemRect(list->topLevelItem(f));
            // The field has to be chosen before its value is typed, since the one text box serves
            // whichever row is current. Return then enters the value.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            box->setText(records[r][f]);
            QTest::keyClick(box, Qt::Key_Return);
        }
    }
}

// A pixmap does not know which file it came from, so the picture's name is read from a dynamic
// property on the label. If the property was never set, the result is an empty string.
QString Banner(const frmCreateDB& hub)
{
    return hub.Picture1->property("banner").toString();
}

// Runs each wizard test on its own fixture object, with the banner pictures copied into the
// application folder before the test body starts.
class Wizard : public MergeDbTest {
protected:
    Wizard()
    {
        // The banners the build made, in this test's application folder.
        for (const char* banner : {"00.gif", "01.gif", "02.gif", "03.gif", "20.gif"}) {
            // A picture that cannot be opened is reported by name, and the loop goes on to the
            // others, so one run shows every missing banner.
            QFile picture(QStringLiteral(MARQUILL_APP_DIR "/pic/") + QString::fromLatin1(banner));
            EXPECT_TRUE(picture.open(QIODevice::ReadOnly)) << banner;
            app.write(QStringLiteral("pic/") + QString::fromLatin1(banner), picture.readAll());
        }
    }

    // CreateNewDatabase returns while the wizard is still open, so the window is found among those
    // shown. The reference is good only until the wizard closes.
    frmCreateDB& OpenWizard()
    {
        CreateNewDatabase();
        frmCreateDB* hub = ShownWindow<frmCreateDB>();
        EXPECT_NE(hub, nullptr);
        return *hub;
    }

    // Expects 2 or 3: any number other than 2 is answered with the state of the data entry button.
    bool StepEnabled(frmCreateDB& hub, int step)
    {
        return step == 2 ? hub.cmdEnterFieldParam->isEnabled() : hub.cmdEnterData->isEnabled();
    }
};

} // namespace

// One click on the create button carries the run through all three steps: the save prompt, the
// field panel and the record editor. The later step buttons are for going back, and stay disabled
// until a database exists.
TEST_F(Wizard, ANewDatabaseInThreeSteps)
{
    frmCreateDB& hub = OpenWizard();
    EXPECT_EQ(hub.windowTitle(), "Create New Database");
    EXPECT_EQ(Banner(hub), "00.gif");
    EXPECT_FALSE(hub.Picture1->pixmap().isNull());
    EXPECT_FALSE(StepEnabled(hub, 2));
    EXPECT_FALSE(StepEnabled(hub, 3));
    // The wizard does not block its caller, so it is the disabled main window that keeps the user
    // from working behind it.
    EXPECT_FALSE(mainWindow.isEnabled());

    // The answer has no extension on purpose: the file is later expected as customers.mdb, so the
    // wizard must add it.
    prompts.fileAnswers.enqueue(Path("customers"));
    QStringList banners;
    ModalDriver driver;
    // Steps are listed in the order the dialogs open, not the order they close. The panel's step
    // is still running when its Insert clicks open the four field dialogs, so those steps come
    // after it and finish before it does.
    driver
        .Then("frmEnterFieldParam",
              [&](QDialog& panel) {
                  // The banner has to be read while the dialog is up, because the wizard is back
                  // at 00.gif once the run ends.
                  banners << Banner(hub);
                  for (int i = 0; i < 4; ++i)
                      Click(panel, "cmdInsert");
                  // By now all four field dialogs have been confirmed, since each Insert click
                  // returns after its dialog has closed.
                  EXPECT_EQ(PanelRows(panel), QStringList({"Name/Text/30/", "Qty/Number//0", "Price/Currency//2",
                                                           "Due/DateTime//"}));
                  Click(panel, "cmdOK");
              })
        .Then("frmFieldParams", Define({"Name", clsField::Text, 30}))
        .Then("frmFieldParams", Define({"Qty", clsField::Number, 50, 0}))
        .Then("frmFieldParams", Define({"Price", clsField::Currency, 50, 2}))
        .Then("frmFieldParams", Define({"Due", clsField::DateTime}))
        .Then("frmEditDB", [&](QDialog& editor) {
            banners << Banner(hub);
            // Bob's record covers two kinds of missing value: Qty is entered as an empty text, and
            // Due is not visited at all.
            TypeRecords(editor, {{"Ann", "3", "1234.5", "5/17/2024"}, {"Bob", "", "2"}});
            Click(editor, "cmdClose");
        });
    driver.Run([&] { QTest::mouseClick(hub.cmdCreateMDB, Qt::LeftButton); });

    EXPECT_EQ(prompts.fileCaptions, QStringList({"Save Access Database As"}));
    EXPECT_EQ(prompts.fileFilters, QStringList({"Microsoft Access Databases (*.mdb)"}));
    EXPECT_EQ(banners, QStringList({"02.gif", "03.gif"}));
    EXPECT_EQ(Banner(hub), "00.gif");
    const QString path = Path("customers.mdb");
    EXPECT_EQ(hub.lblFileName->text(), "File: " + path);
    // labelid comes first although nobody entered it: the program adds this column itself. The
    // length of 30 typed for Name returns as the second number of its line.
    EXPECT_EQ(Columns(path), QStringList({"labelid 3 4 10", "Name 202 30 0", "Qty 3 4 10", "Price 6 8 2",
                                          "Due 7 8 0"}));
    // The table holds no empty values for these types. Bob's missing Qty becomes 0 and his missing
    // date becomes 1899-12-30, the zero day of the Access date type.
    EXPECT_EQ(Rows(path), QStringList({"Ann|3|1234.5|2024-05-17 00:00:00", "Bob|0|2|1899-12-30 00:00:00"}));
    EXPECT_TRUE(StepEnabled(hub, 2));
    EXPECT_TRUE(StepEnabled(hub, 3));
    EXPECT_TRUE(prompts.messages.isEmpty()) << qPrintable(Messages().join('\n'));

    hub.close();
    EXPECT_EQ(ShownWindow<frmCreateDB>(), nullptr);
    EXPECT_TRUE(mainWindow.isEnabled());
    // No database was linked before the wizard opened, so closing it leaves no field data behind.
    EXPECT_FALSE(objDbFields);
}

// No file answer is queued, which makes the save prompt count as cancelled. No driver is needed,
// as the run must stop before a dialog opens.
TEST_F(Wizard, ACancelledSaveDialogLeavesTheWizardAsItWas)
{
    frmCreateDB& hub = OpenWizard();
    QTest::mouseClick(hub.cmdCreateMDB, Qt::LeftButton);
    EXPECT_EQ(ShownWindow<frmCreateDB>(), &hub);
    EXPECT_FALSE(hub.blOpenOK);
    EXPECT_FALSE(StepEnabled(hub, 2));
    EXPECT_EQ(hub.lblFileName->text(), "");
}

TEST_F(Wizard, AnExistingFileIsReplacedAfterTheQuestion)
{
    const QString path = MakeDatabase("old.mdb", {{"Old"}}, {{"row"}});
    frmCreateDB& hub = OpenWizard();
    prompts.fileAnswers.enqueue(path);
    ModalDriver driver;
    // Cancelling the editor does not undo the step before it: the replaced file and its table
    // remain, only without records.
    driver.Then("frmEnterFieldParam", [](QDialog& panel) { Click(panel, "cmdOK"); })
        .Then("frmEditDB", [](QDialog& editor) { Click(editor, "cmdCancel"); });
    driver.Run([&] { QTest::mouseClick(hub.cmdCreateMDB, Qt::LeftButton); });
    // This must be a fatal check, because the next lines index the first message.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, "Save Access Database As");
    EXPECT_TRUE(prompts.messages[0].prompt.contains("already exists"));
    // Confirmed with no fields: a table with labelid alone, no rows.
    EXPECT_EQ(Columns(path), QStringList({"labelid 3 4 10"}));
    EXPECT_EQ(Rows(path), QStringList());
}

// Two dialogs run in turn on one field list: the first adds a third field, the second edits field
// 2.
TEST_F(Wizard, TheFieldDialogsTypeSwitchAndNameCheck)
{
    clsFields fields = MakeFields({{"Name"}, {"Qty", clsField::Number}});
    ModalDriver driver;
    driver
        .Then("frmFieldParams",
              [](QDialog& dialog) {
                  EXPECT_EQ(dialog.windowTitle(), "Field Parameters");
                  auto* type = Child<QComboBox>(dialog, "cmbFieldDataType");
                  auto* length = Child<QSpinBox>(dialog, "txtFieldLength");
                  auto* decimals = Child<QSpinBox>(dialog, "txtDecimalPlaces");
                  EXPECT_EQ(type->currentText(), "Text");
                  EXPECT_TRUE(length->isEnabled());
                  EXPECT_FALSE(decimals->isEnabled());
                  // 80 is neither the default nor a value the dialog would set itself, so the 50
                  // read after switching to Currency, and again after returning to Text, shows
                  // that a type change resets the length and does not remember it.
                  length->setValue(80);
                  type->setCurrentIndex(clsField::Currency);
                  EXPECT_EQ(length->text(), "50");
                  EXPECT_FALSE(length->isEnabled());
                  EXPECT_EQ(decimals->text(), "2");
                  EXPECT_TRUE(decimals->isEnabled());
                  type->setCurrentIndex(clsField::DateTime);
                  EXPECT_FALSE(length->isEnabled());
                  EXPECT_FALSE(decimals->isEnabled());
                  type->setCurrentIndex(clsField::Text);
                  EXPECT_EQ(length->text(), "50");
                  // Names compare with letter case.
                  Child<QLineEdit>(dialog, "txtFieldName")->setText("name");
                  Click(dialog, "cmdOK");
              })
        .Then("frmFieldParams", [&](QDialog& dialog) {
            // The dialog is editing Qty, so "Name" collides with field 1. The refusal must leave
            // the dialog open for another try, and going back to "Qty" must pass, because a field
            // does not clash with itself.
            Child<QLineEdit>(dialog, "txtFieldName")->setText("Name");
            Click(dialog, "cmdOK");
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Messages(), QStringList({"Marquill: Duplicate Fieldname Error"}));
            // value(0) gives a default message when the list is empty, so a missing prompt fails
            // this check instead of stopping the program.
            EXPECT_EQ(prompts.messages.value(0).style, Prompts::vbOKOnly);
            Child<QLineEdit>(dialog, "txtFieldName")->setText("Qty");
            Click(dialog, "cmdOK");
        });
    // ShowInsert returns once its dialog has closed, so the two steps above meet the dialogs in
    // this order. Field numbers count from 1, and the inserted field goes to the end, which leaves
    // Qty as number 2.
    driver.Run([&] {
        frmFieldParams::ShowInsert(fields);
        frmFieldParams::ShowEdit(fields, 2);
    });
    ASSERT_EQ(fields.FieldCount(), 3);
    EXPECT_EQ(fields.MyField(3)->FieldName(), "name");
    // Renamed to another field's name, then back to its own: kept as it was.
    EXPECT_EQ(fields.MyField(2)->FieldName(), "Qty");
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST_F(Wizard, EditingAFieldWithoutRenamingItIsAccepted)
{
    // Three decimals are used because 2 is what choosing Currency fills in. Loading the field into
    // the dialog must not replace its own value with that default.
    clsFields fields = MakeFields({{"Name", clsField::Text, 30}, {"Price", clsField::Currency, 50, 3}});
    ModalDriver driver;
    driver.Then("frmFieldParams", [](QDialog& dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtFieldName")->text(), "Price");
        EXPECT_EQ(Child<QComboBox>(dialog, "cmbFieldDataType")->currentText(), "Currency");
        EXPECT_EQ(Child<QSpinBox>(dialog, "txtDecimalPlaces")->value(), 3);
        Click(dialog, "cmdOK");
    });
    driver.Run([&] { frmFieldParams::ShowEdit(fields, 2); });
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(fields.MyField(2)->FieldDecimalPlaces(), 3);
}

TEST_F(Wizard, ThePanelsListButtons)
{
    // The panel takes its rows from the shared field data, so this has to be set before the panel
    // is built. The panel is shown without a modal loop, which lets the test click it directly
    // with no driver.
    objDbFields = std::make_shared<clsFields>(MakeFields({{"A"}, {"B"}, {"C"}}));
    frmEnterFieldParam panel(nullptr);
    panel.show();
    EXPECT_EQ(panel.windowTitle(), "Create Database Fields");
    EXPECT_TRUE(panel.chkTagField->isChecked());
    EXPECT_FALSE(panel.chkTagField->isEnabled());
    for (QPushButton* button : {panel.cmdEdit, panel.cmdUp, panel.cmdDown, panel.cmdDelete})
        EXPECT_FALSE(button->isEnabled());

    SelectPanelRow(panel, 0);
    EXPECT_TRUE(panel.cmdEdit->isEnabled() && panel.cmdUp->isEnabled() && panel.cmdDelete->isEnabled());
    // Up on the first row stays enabled but does nothing. The selection is kept, so the Down click
    // that follows still moves A: A, B, C becomes B, A, C, and the current row goes from 0 to 1
    // with it.
    QTest::mouseClick(panel.cmdUp, Qt::LeftButton);
    EXPECT_EQ(PanelRows(panel), QStringList({"A/Text/50/", "B/Text/50/", "C/Text/50/"}));
    QTest::mouseClick(panel.cmdDown, Qt::LeftButton);
    EXPECT_EQ(PanelRows(panel), QStringList({"B/Text/50/", "A/Text/50/", "C/Text/50/"}));
    EXPECT_EQ(panel.lsvFields->currentIndex().row(), 1);
    // The same rule at the other end: C is last, so Down leaves the order alone, and C is still
    // the row that Delete removes.
    SelectPanelRow(panel, 2);
    QTest::mouseClick(panel.cmdDown, Qt::LeftButton);
    EXPECT_EQ(PanelRows(panel), QStringList({"B/Text/50/", "A/Text/50/", "C/Text/50/"}));
    QTest::mouseClick(panel.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(PanelRows(panel), QStringList({"B/Text/50/", "A/Text/50/"}));
    // Deleting clears the selection, so the buttons that act on a row are disabled again until
    // another row is picked.
    EXPECT_FALSE(panel.cmdDelete->isEnabled());
    // The merge data keeps its fields until the panel is confirmed.
    EXPECT_EQ(objDbFields->FieldCount(), 3);

    // Delete All does not depend on a selection; none is left at this point.
    QTest::mouseClick(panel.cmdDelAll, Qt::LeftButton);
    EXPECT_EQ(PanelRows(panel), QStringList());
    for (QPushButton* button : {panel.cmdEdit, panel.cmdUp, panel.cmdDown, panel.cmdDelete})
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(Wizard, CancellingTheFieldsAnsweredNoChangesNothing)
{
    frmCreateDB& hub = OpenWizard();
    prompts.fileAnswers.enqueue(Path("keep.mdb"));
    // The queued No goes to the question that the Cancel click raises. The panel must then still
    // be open, and confirming it carries on to the editor as if Cancel had not been pressed.
    prompts.messageAnswers.enqueue(Prompts::vbNo);
    ModalDriver driver;
    driver.Then("frmEnterFieldParam", [&](QDialog& panel) {
        Click(panel, "cmdCancel");
        EXPECT_TRUE(panel.isVisible());
        Click(panel, "cmdOK");
    }).Then("frmEditDB", [](QDialog& editor) { Click(editor, "cmdCancel"); });
    driver.Run([&] { QTest::mouseClick(hub.cmdCreateMDB, Qt::LeftButton); });
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, "Cancel Create Database");
    // The default button is the second one, No, so pressing Return by habit does not throw the new
    // database away.
    EXPECT_EQ(prompts.messages[0].style, Prompts::vbYesNo + Prompts::vbQuestion + Prompts::vbDefaultButton2);
    EXPECT_EQ(prompts.messages[0].prompt,
              "If you cancel now program will not create database\nDo you really want to cancel?");
    EXPECT_TRUE(QFile::exists(Path("keep.mdb")));
    EXPECT_EQ(ShownWindow<frmCreateDB>(), &hub);
}

TEST_F(Wizard, CancellingTheFieldsDeletesTheNewFileAndClosesTheWizard)
{
    // Cancels the panel from both ways into it: the first run that creates the file, and a later
    // visit through the second step. The wizard closes in each pass, so each pass opens a new one
    // with its own file.
    for (bool fromSecondStep : {false, true}) {
        const QString path = Path(fromSecondStep ? "second.mdb" : "first.mdb");
        frmCreateDB& hub = OpenWizard();
        prompts.fileAnswers.enqueue(path);
        ModalDriver driver;
        if (fromSecondStep) {
            // A full run has to come first here, because the second step's button is disabled
            // until a database has been created. It also proves the file existed before the cancel
            // removes it.
            driver.Then("frmEnterFieldParam", [](QDialog& panel) { Click(panel, "cmdOK"); })
                .Then("frmEditDB", [](QDialog& editor) { Click(editor, "cmdClose"); });
            driver.Run([&] { QTest::mouseClick(hub.cmdCreateMDB, Qt::LeftButton); });
            ASSERT_TRUE(QFile::exists(path));
        }
        QPushButton* start = fromSecondStep ? hub.cmdEnterFieldParam : hub.cmdCreateMDB;
        ModalDriver cancel;
        cancel.Then("frmEnterFieldParam", [](QDialog& panel) { Click(panel, "cmdCancel"); });
        cancel.Run([&] { QTest::mouseClick(start, Qt::LeftButton); });
        // Lets any events still queued by the closing wizard run before the file and the window
        // are checked.
        QApplication::processEvents();
        EXPECT_FALSE(QFile::exists(path)) << fromSecondStep;
        EXPECT_EQ(ShownWindow<frmCreateDB>(), nullptr) << fromSecondStep;
        EXPECT_TRUE(mainWindow.isEnabled());
    }
}

// A second pass through the fields changes the table and keeps its records.
TEST_F(Wizard, ASecondPassThroughTheFieldsKeepsTheRecords)
{
    frmCreateDB& hub = OpenWizard();
    const QString path = Path("twice.mdb");
    prompts.fileAnswers.enqueue(path);
    ModalDriver first;
    // The steps start with two text fields, so that a later change of type has both a value that
    // converts, "3", and one that does not, "x".
    first.Then("frmEnterFieldParam", [](QDialog& panel) {
             Click(panel, "cmdInsert");
             Click(panel, "cmdInsert");
             Click(panel, "cmdOK");
         })
        .Then("frmFieldParams", Define({"Name", clsField::Text, 20}))
        .Then("frmFieldParams", Define({"Qty", clsField::Text, 20}))
        .Then("frmEditDB", [](QDialog& editor) {
            TypeRecords(editor, {{"Ann", "3"}, {"Bob", "x"}});
            Click(editor, "cmdClose");
        });
    first.Run([&] { QTest::mouseClick(hub.cmdCreateMDB, Qt::LeftButton); });
    ASSERT_EQ(Rows(path), QStringList({"Ann|3", "Bob|x"}));

    ModalDriver second;
    second
        .Then("frmEnterFieldParam",
              [](QDialog& panel) {
                  // Traced through: row 1 is Qty, which Edit turns into the Number field Count.
                  // Insert adds City at the end. Name, at row 0, then moves down one, giving
                  // Count, Name, City. The records must follow their fields through both the
                  // renaming and the move.
                  SelectPanelRow(panel, 1);
                  Click(panel, "cmdEdit");
                  Click(panel, "cmdInsert");
                  SelectPanelRow(panel, 0);
                  Click(panel, "cmdDown");
                  Click(panel, "cmdOK");
              })
        .Then("frmFieldParams", Define({"Count", clsField::Number, 50, 0}))
        .Then("frmFieldParams", Define({"City", clsField::Text, 2}))
        .Then("frmEditDB", [](QDialog& editor) {
            // The editor reopens on the first of the two records kept from the first pass.
            // Cancelling it must not lose the converted values.
            EXPECT_EQ(Child<QLineEdit>(editor, "txtCurrentRecord")->text(), "1");
            EXPECT_EQ(Child<QLabel>(editor, "lblTotalRecord")->text(), "of 2");
            Click(editor, "cmdCancel");
        });
    second.Run([&] { QTest::mouseClick(hub.cmdEnterFieldParam, Qt::LeftButton); });
    EXPECT_TRUE(prompts.messages.isEmpty()) << qPrintable(Messages().join('\n'));
    EXPECT_EQ(Columns(path), QStringList({"labelid 3 4 10", "Count 3 4 10", "Name 202 20 0", "City 202 2 0"}));
    // "x" is no number: a value that does not fit the field's new type is
    // left empty, which a Number field stores as 0.
    EXPECT_EQ(Rows(path), QStringList({"3|Ann|", "0|Bob|"}));
    // In memory Bob's Count stays empty; the 0 appears only in the table.
    EXPECT_EQ(Records(*objDbFields), QStringList({"3|Ann|", "|Bob|"}));
}

TEST_F(Wizard, EditModeOpensTheEditorOnTheDataInMemory)
{
    const QString path = MakeDatabase("linked.mdb", {{"Name"}}, {{"from file"}});
    strDbFilename = path;
    RetrieveDataFromDB();
    // Makes the memory differ from the file, so the test can tell which of the two the editor
    // shows. Fields and records both count from 1.
    objDbFields->MyField(1)->SetFieldData(1, "in memory");
    QStringList banners;
    ModalDriver driver;
    driver.Then("frmEditDB", [&](QDialog& editor) {
        banners << Banner(*ShownWindow<frmCreateDB>());
        auto* list = Child<QTreeWidget>(editor, "lsvCurrentRecord");
        EXPECT_EQ(list->topLevelItem(0)->text(1), "in memory");
        Click(editor, "cmdClose");
    });
    driver.Run([&] {
        EditData();
        // Keeps the event loop turning inside the driver's run, so the editor can still open and
        // be handled if EditData returns before it is shown.
        QTest::qWait(50);
    });
    EXPECT_EQ(banners, QStringList({"20.gif"}));
    // Closing the editor writes the records in memory to the linked file, replacing "from file".
    EXPECT_EQ(Rows(path), QStringList({"in memory"}));
    EXPECT_EQ(intDbFormMode, 1);
    frmCreateDB* hub = ShownWindow<frmCreateDB>();
    ASSERT_NE(hub, nullptr);
    // In edit mode the file and field steps are shut, and data entry alone stays available.
    EXPECT_FALSE(hub->fmeCreateDB->isEnabled());
    EXPECT_FALSE(hub->cmdEnterFieldParam->isEnabled());
    EXPECT_TRUE(hub->cmdEnterData->isEnabled());
    hub->close();
    // Editing leaves the database connected with its records.
    EXPECT_TRUE(blDbConnected);
    EXPECT_EQ(Records(*objDbFields), QStringList({"in memory"}));
}

// Making a new database does not disturb the one the project links.
TEST_F(Wizard, ACreateRunLeavesTheLinkedDatabaseAsItWas)
{
    const QString linked = MakeDatabase("linked.mdb", {{"Name"}}, {{"a"}});
    strDbFilename = linked;
    RetrieveDataFromDB();
    // Holds the linked data for the whole test. The comparison at the end is of pointers, so the
    // wizard has to put back this very object and not an equal copy. Keeping a share also stops
    // its address from being reused.
    const std::shared_ptr<clsFields> data = objDbFields;

    frmCreateDB& hub = OpenWizard();
    prompts.fileAnswers.enqueue(Path("other.mdb"));
    ModalDriver driver;
    driver.Then("frmEnterFieldParam", [](QDialog& panel) { Click(panel, "cmdInsert"); Click(panel, "cmdOK"); })
        .Then("frmFieldParams", Define({"Code"}))
        .Then("frmEditDB", [](QDialog& editor) {
            TypeRecords(editor, {{"z"}});
            Click(editor, "cmdClose");
        });
    driver.Run([&] { QTest::mouseClick(hub.cmdCreateMDB, Qt::LeftButton); });
    EXPECT_EQ(Rows(Path("other.mdb")), QStringList({"z"}));
    // The linked state is checked after the wizard has closed, when the field data of the new
    // database must have given way to that of the linked one.
    hub.close();

    EXPECT_TRUE(blDbConnected);
    EXPECT_EQ(strDbFilename, linked);
    EXPECT_EQ(objDbFields, data);
    EXPECT_EQ(Records(*objDbFields), QStringList({"a"}));
    EXPECT_EQ(Rows(linked), QStringList({"a"}));
}
