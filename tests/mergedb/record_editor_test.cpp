// The record editor on merge data in memory: moving, adding, duplicating
// and deleting records, the value box and its check, and writing back.

#include "merge_fixture.h"

#include "mergedb/frmEditDB.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace MergeDb;

namespace {

// Editor runs the real form against the global objDbFields. A test fills the merge data first,
// with Data or RetrieveDataFromDB, and then calls Open. Shown, Click, ClickRow and Enter work on
// the form that Open made and do not check for one, so they must not come before it.
class Editor : public MergeDbTest {
protected:
    // The merge data: fields Name, Qty, Price (2 places), Due and the records.
    void Data(const QList<QStringList>& records)
    {
        // Price spells out the length 50 only to reach the 2 decimal places behind it; the other
        // fields take the defaults.
        objDbFields = std::make_shared<clsFields>(MakeFields(
            {{"Name"}, {"Qty", clsField::Number}, {"Price", clsField::Currency, 50, 2}, {"Due", clsField::DateTime}}));
        // The records get their room before the values are stored, because a field only has values
        // for record numbers within its size.
        objDbFields->ResizeRecords(int32_t(records.size()));
        // Fields and records count from 1, the lists from 0, hence the + 1. value(f) gives an
        // empty string past the end of a short list, so {"a"} fills Name and leaves the other
        // three fields empty.
        for (int32_t r = 0; r < int32_t(records.size()); ++r)
            for (int32_t f = 0; f < 4; ++f)
                objDbFields->MyField(f + 1)->SetFieldData(r + 1, records[r].value(f));
        // The cursor starts on record 1. Without records it stays at 0, and opening the editor
        // then adds the first record.
        objDbFields->MoveFirst();
    }

    frmEditDB& Open()
    {
        // A second Open in one test builds the new form before the assignment destroys the old
        // one, so for a moment both exist.
        editor = std::make_unique<frmEditDB>(nullptr);
        // The window has to be shown, since a child such as the value box only counts as visible
        // inside a visible window.
        editor->show();
        return *editor;
    }

    // What the editor shows: "record/total", then "field=value" per row.
    QString Shown() const
    {
        // mid(3) drops the three characters that the label puts before the number, so record 2 of
        // 3 reads "2/3".
        QStringList rows{editor->txtCurrentRecord->text() + u'/' + editor->lblTotalRecord->text().mid(3)};
        for (int i = 0; i < editor->lsvCurrentRecord->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = editor->lsvCurrentRecord->topLevelItem(i);
            rows << item->text(0) + u'=' + item->text(1);
        }
        return rows.join(QStringLiteral(" "));
    }

    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    void ClickRow(int row)
    {
        QTreeWidget* list = editor->lsvCurrentRecord;
        // visualItemRect answers in the coordinates of the viewport, so the click goes to the
        // viewport and not to the tree widget itself.
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Clicks the row, types the value over the old one and presses Enter.
    void Enter(int row, const QString& value)
    {
        ClickRow(row);
        QLineEdit* box = editor->txtModifiedValue;
        // A failed ASSERT leaves only Enter, not the test that called it, so the test goes on to
        // its next step.
        ASSERT_TRUE(box->isVisible());
        // Typing replaces the value, which the box shows selected.
        if (value.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        // An empty value sends no keys here, which is why the Backspace above must first delete
        // the selected text.
        QTest::keyClicks(box, value);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Owned by the fixture and destroyed before its MergeDbTest part.
    std::unique_ptr<frmEditDB> editor;
};

} // namespace

TEST_F(Editor, ANewTableShowsOneEmptyRecord)
{
    // Opening the form changes the data: the count goes from 0 to 1, so there is a record to show
    // and edit.
    Data({});
    Open();
    EXPECT_EQ(Shown(), "1/1 Name= Qty= Price= Due=");
    EXPECT_EQ(objDbFields->RecordCount(), 1);
    EXPECT_FALSE(editor->txtModifiedValue->isVisible());
}

TEST_F(Editor, NavigationStaysWithinTheRecords)
{
    Data({{"a"}, {"b"}, {"c"}});
    Open();
    Click(editor->cmdMoveFirst);
    EXPECT_EQ(Shown(), "1/3 Name=a Qty= Price= Due=");
    // Previous on the first record and Next on the last leave the cursor where it is, without
    // wrapping round.
    Click(editor->cmdMovePrevious);
    EXPECT_EQ(Shown(), "1/3 Name=a Qty= Price= Due=");
    Click(editor->cmdMoveNext);
    EXPECT_EQ(Shown(), "2/3 Name=b Qty= Price= Due=");
    Click(editor->cmdMoveLast);
    Click(editor->cmdMoveNext);
    EXPECT_EQ(Shown(), "3/3 Name=c Qty= Price= Due=");
}

TEST_F(Editor, NewRecordShowsAnEmptyRecordAtTheEnd)
{
    Data({{"a"}, {"b"}, {"c"}});
    Open();
    Click(editor->cmdNewRecord);
    EXPECT_EQ(Shown(), "4/4 Name= Qty= Price= Due=");
}

TEST_F(Editor, DuplicateCopiesTheRecordRightAfterIt)
{
    Data({{"a", "1"}, {"b", "2", "3.00", "5/1/2024"}, {"c", "3"}});
    Open();
    Click(editor->cmdMoveNext);
    Click(editor->cmdDuplicate);
    // The copy becomes record 3 and is the one shown, while "c" moves from 3 to 4.
    EXPECT_EQ(Shown(), "3/4 Name=b Qty=2 Price=3.00 Due=5/1/2024");
    EXPECT_EQ(Records(*objDbFields),
              QStringList({"a|1||", "b|2|3.00|5/1/2024", "b|2|3.00|5/1/2024", "c|3||"}));
}

TEST_F(Editor, DeleteRemovesTheRecordShown)
{
    Data({{"a"}, {"b"}, {"c"}});
    Open();
    Click(editor->cmdMoveLast);
    Click(editor->cmdDelete);
    // With record 3 of 3 gone the cursor falls back to the new last record, 2.
    EXPECT_EQ(Shown(), "2/2 Name=b Qty= Price= Due=");

    Data({{"only"}});
    Open();
    Click(editor->cmdDelete);
    // Deleting the only record leaves one empty record in its place, not an empty table.
    EXPECT_EQ(Shown(), "1/1 Name= Qty= Price= Due=");
}

TEST_F(Editor, TypedValuesAreCheckedAgainstTheFieldsType)
{
    // row counts from 0, so its field is number row + 1. All cases edit the same record one after
    // another; the last one therefore clears a Qty that still holds 1000.
    struct Case {
        int row;
        const char* typed;
        const char* shown; // nullptr: refused
    } cases[] = {
        {1, "12.0", nullptr}, {1, "-7", "-7"},           {1, "1e3", "1000"},
        {2, "1234.5", "1,234.50"}, {3, "31/31/2003", nullptr}, {3, "12/31/2003", "12/31/2003"},
        {0, "12.0", "12.0"},  {1, "", ""},
    };
    Data({{}});
    Open();
    for (const Case& c : cases) {
        // Each case must see only its own messages.
        prompts.messages.clear();
        Enter(c.row, QString::fromLatin1(c.typed));
        QLineEdit* box = editor->txtModifiedValue;
        if (c.shown) {
            EXPECT_FALSE(box->isVisible()) << c.typed;
            EXPECT_EQ(editor->lsvCurrentRecord->topLevelItem(c.row)->text(1), c.shown) << c.typed;
            EXPECT_EQ(objDbFields->MyField(c.row + 1)->FieldData(1), c.shown) << c.typed;
            EXPECT_TRUE(prompts.messages.isEmpty()) << c.typed;
        } else {
            EXPECT_EQ(Messages(), QStringList({"txtModifiedValue_Validate: Data type mismatch"})) << c.typed;
            // value(0) gives a default message when the list is empty, so a missing prompt fails
            // the check instead of reading past the end.
            EXPECT_EQ(prompts.messages.value(0).style, Prompts::vbCritical);
            EXPECT_TRUE(box->isVisible()) << c.typed;
            EXPECT_EQ(box->text(), c.typed);
            // Escape ends the refused edit, so the next case does not start with the bad text
            // still in the box.
            QTest::keyClick(box, Qt::Key_Escape);
        }
    }
}

TEST_F(Editor, AValueIsStoredInTheRecordShownBeforeMoving)
{
    Data({{"a"}, {"b"}});
    Open();
    ClickRow(0);
    // No Enter follows: the click on Next has to store the text itself, and in record 1, before
    // the cursor reaches record 2.
    QTest::keyClicks(editor->txtModifiedValue, "changed");
    Click(editor->cmdMoveNext);
    EXPECT_EQ(Shown(), "2/2 Name=b Qty= Price= Due=");
    EXPECT_EQ(Records(*objDbFields), QStringList({"changed|||", "b|||"}));
}

TEST_F(Editor, ARefusedValueKeepsTheBoxAndTheCommandDoesNotRun)
{
    Data({{"a"}, {"b"}});
    Open();
    ClickRow(1);
    QTest::keyClicks(editor->txtModifiedValue, "lots");
    // The check of the box comes before the move. As it refuses "lots", the cursor stays on record
    // 1 and the typed text stays in the box to be corrected.
    Click(editor->cmdMoveNext);
    EXPECT_EQ(Messages(), QStringList({"txtModifiedValue_Validate: Data type mismatch"}));
    EXPECT_EQ(Shown(), "1/2 Name=a Qty= Price= Due=");
    EXPECT_TRUE(editor->txtModifiedValue->isVisible());
    EXPECT_EQ(editor->txtModifiedValue->text(), "lots");

    // A whole number too large for its field is reported as the failure it is.
    prompts.messages.clear();
    // 3000000000 is a whole number but above 2147483647, the largest signed 32-bit value, so the
    // message is the one for overflow and not the type mismatch.
    editor->txtModifiedValue->setText("3000000000");
    QTest::keyClick(editor->txtModifiedValue, Qt::Key_Return);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt, StandardMessage(ErrNo::Overflow));
    EXPECT_TRUE(editor->txtModifiedValue->isVisible());
    EXPECT_EQ(objDbFields->MyField(2)->FieldData(1), "");
    EXPECT_TRUE(app.read("error.log").contains("frmEditDB.txtModifiedValue_Validate"));
}

TEST_F(Editor, CloseWritesEveryRecordBackAndCancelWritesNothing)
{
    const QString path = MakeDatabase("data.mdb", {{"Name"}, {"Qty", clsField::Number}}, {{"a", "1"}});
    strDbFilename = path;
    RetrieveDataFromDB();
    Open();
    Enter(0, "first");
    Click(editor->cmdNewRecord);
    Enter(0, "second");
    // Cancel skips the write-back but does not undo the edits in memory.
    Click(editor->cmdCancel);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Rows(path), QStringList({"a|1"}));
    // What Cancel left in memory is what the next opening shows and writes.
    EXPECT_EQ(Records(*objDbFields), QStringList({"first|1", "second|"}));

    Open();
    // The cursor was on the new record at Cancel, and opening again keeps it there.
    EXPECT_EQ(Shown(), "2/2 Name=second Qty=");
    Click(editor->cmdClose);
    EXPECT_FALSE(editor->isVisible());
    // The empty Qty of "second" reaches the Number column as 0.
    EXPECT_EQ(Rows(path), QStringList({"first|1", "second|0"}));
    EXPECT_EQ(objDbFields->CurrentRecord(), 2);
}

TEST_F(Editor, AWriteBackTheDatabaseRefusesKeepsTheEditorOpen)
{
    const QString path = MakeDatabase("short.mdb", {{"Code", clsField::Text, 4}}, {{"A1"}, {"B2"}});
    strDbFilename = path;
    RetrieveDataFromDB();
    Open();
    // The 12 characters pass the value box, which does not check the length; only the write-back
    // on Close runs into the column's limit of 4.
    Enter(0, "far too long");
    Click(editor->cmdClose);
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].prompt.contains("longer than the field's 4 characters"));
    // The database and the column that refused are named.
    EXPECT_TRUE(prompts.messages[0].prompt.contains("field 'Code'"));
    EXPECT_TRUE(prompts.messages[0].prompt.contains(path));
    // Neither row has changed, since a refused value stops the write-back as a whole.
    EXPECT_EQ(Rows(path), QStringList({"A1", "B2"}));
    EXPECT_TRUE(app.read("error.log").contains("frmEditDB.AppendData"));

    // The form is still on record 1, so a value that fits can be entered there and Close tried
    // again.
    Enter(0, "OK");
    Click(editor->cmdClose);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Rows(path), QStringList({"OK", "B2"}));
}

// Records that were neither loaded from a database nor entered for it never
// replace its rows.
TEST_F(Editor, RecordsOfAnotherDatabaseAreNeverWrittenOverIt)
{
    const QString path = MakeDatabase("linked.mdb", {{"Name"}}, {{"kept"}});
    strDbFilename = path;
    blDbConnected = true;
    // Data replaces objDbFields without loading from the path, so the connection flag and file
    // name alone must not be enough to let Close overwrite the rows.
    Data({{"stranger"}});
    Open();
    Click(editor->cmdClose);
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].prompt.contains("do not belong"));
    EXPECT_EQ(Rows(path), QStringList({"kept"}));
}
