// Merge databases on disk: the table the wizard creates, loading it whole,
// and the write-back that replaces its rows in one go.

#include "merge_fixture.h"

#include "ado/database_script.h"
#include "support/error_of.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"
#include "support/shown_windows.h"

#include <QFile>

using namespace MergeDb;
using Storage = MergeDbTest;

namespace {

// One field of each type, in the order name, type, length, decimal places. Values left out take
// the defaults, such as length 50.
const QList<FieldDef> kFourTypes = {
    {"Name", clsField::Text, 30},
    {"Qty", clsField::Number},
    {"Price", clsField::Currency, 50, 2},
    {"Due", clsField::DateTime},
};

// Reads the table on a connection of its own and leaves the global merge data alone. An error
// comes out to the caller instead of turning into a message box.
clsFields Load(const QString& path)
{
    ADODB::Connection cnn;
    cnn.Open(ConnectionString(path));
    clsFields table = ReadLabelTable(cnn);
    cnn.Close();
    return table;
}

// The counterpart of Load. Tests wrap it in ErrorOf to get the number of the error that the
// write-back raises.
void Write(const QString& path, const clsFields& records)
{
    ADODB::Connection cnn;
    cnn.Open(ConnectionString(path));
    WriteLabelTable(cnn, records);
    cnn.Close();
}

// Puts a field on one line as name, type, length and places, so Price with two places reads "Price
// 2 50 2".
QString Definition(const clsField& field)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(field.FieldName())
        .arg(field.FieldType())
        .arg(field.FieldLength())
        .arg(field.FieldDecimalPlaces());
}

} // namespace

TEST_F(Storage, FourTypesAreCreatedAndLoadBack)
{
    const QString path = MakeDatabase("four.mdb", kFourTypes,
                                      {{"Ann", "3", "1,234.50", "5/17/2024 9:30:00 AM"}, {"Bob", "", "", ""}});
    // Text becomes column type 202, Number 3, Currency 6 and DateTime 7. The table also gets
    // labelid in front of the fields.
    EXPECT_EQ(Columns(path), QStringList({"labelid 3 4 10", "Name 202 30 0", "Qty 3 4 10", "Price 6 8 2",
                                          "Due 7 8 0"}));
    // "1,234.50" is stored as a number and loses its separator and last zero. Bob's empty date is
    // stored as 0, which is midnight on 1899-12-30.
    EXPECT_EQ(Rows(path), QStringList({"Ann|3|1234.5|2024-05-17 09:30:00", "Bob|0|0|1899-12-30 00:00:00"}));

    const clsFields table = Load(path);
    QStringList definitions;
    for (const FieldRef& field : table.AllFields())
        definitions << Definition(*field);
    // Only a text column gives its own length back; the other types load with the default 50. The
    // two places of Price do survive.
    EXPECT_EQ(definitions, QStringList({"Name 0 30 0", "Qty 1 50 0", "Price 2 50 2", "Due 3 50 0"}));
    // An empty Number, Currency or DateTime value was stored as 0.
    EXPECT_EQ(Records(table), QStringList({"Ann|3|1234.5|5/17/2024 9:30:00 AM", "Bob|0|0|12:00:00 AM"}));
    // Loading leaves the cursor on the first record when there is one.
    EXPECT_EQ(table.CurrentRecord(), 1);
}

TEST_F(Storage, ATableWithoutFieldsHasLabelidAlone)
{
    const QString path = MakeDatabase("bare.mdb", {});
    EXPECT_EQ(Columns(path), QStringList({"labelid 3 4 10"}));
    const clsFields table = Load(path);
    EXPECT_EQ(table.FieldCount(), 0);
    EXPECT_EQ(table.RecordCount(), 0);
    EXPECT_EQ(table.CurrentRecord(), 0);
}

// A database made by another tool: other column types, rows added out of
// labelid order, empty cells.
TEST_F(Storage, ForeignColumnsLoadAsTextInLabelidOrder)
{
    const QString path = Path("foreign.mdb");
    // The rows go in as 3, 1, 2, so the order checked below can only come from labelid. The NULLs
    // cover one column of each type.
    ADODB::BuildDatabaseFile(path, {QStringLiteral(
        "CREATE TABLE label_table (labelid COUNTER, Paid BIT, Note LONGTEXT, Ratio DOUBLE);"
        "INSERT INTO label_table VALUES (3, 1, 'third', 0.5);"
        "INSERT INTO label_table VALUES (1, 0, NULL, NULL);"
        "INSERT INTO label_table VALUES (2, NULL, 'second', 2);")});
    const clsFields table = Load(path);
    QStringList definitions;
    for (const FieldRef& field : table.AllFields())
        definitions << Definition(*field);
    // Column types outside the four become text fields of length 50.
    EXPECT_EQ(definitions, QStringList({"Paid 0 50 0", "Note 0 50 0", "Ratio 0 50 0"}));
    // A NULL loads as an empty string, and a BIT as the word True or False.
    EXPECT_EQ(Records(table), QStringList({"False||", "|second|2", "True|third|0.5"}));

    // Written back, the empty cells of columns that hold no text are empty
    // (null) again.
    Write(path, table);
    // Empty text is written as an empty string, so the NULL that Note had in the first row is not
    // restored. The empty Ratio and Paid go back to null, not to 0 as in a Number column.
    EXPECT_EQ(Rows(path), QStringList({"false||<null>", "<null>|second|2", "true|third|0.5"}));
}

// Only the column named exactly "labelid" is the storage's own.
TEST_F(Storage, ACounterNamedInOtherLettersIsAField)
{
    const QString path = Path("counter.mdb");
    ADODB::BuildDatabaseFile(path, {QStringLiteral("CREATE TABLE label_table (LabelID COUNTER, Name VARCHAR(10));"
                                                   "INSERT INTO label_table VALUES (7, 'x');")});
    // LabelID differs from "labelid" only in case, yet it loads as a Number field with its value 7
    // and is not taken for the storage's own counter.
    const clsFields table = Load(path);
    ASSERT_EQ(table.FieldCount(), 2);
    EXPECT_EQ(Definition(*table.MyField(1)), "LabelID 1 50 0");
    EXPECT_EQ(Definition(*table.MyField(2)), "Name 0 10 0");
    EXPECT_EQ(Records(table), QStringList({"7|x"}));
}

TEST_F(Storage, WritingNoRecordsEmptiesTheTable)
{
    const QString path = MakeDatabase("two.mdb", kFourTypes, {{"Ann"}, {"Bob"}});
    clsFields table = Load(path);
    // The later record moves up, so deleting number 1 twice removes both. The write-back must then
    // clear the rows even though it has none to put in.
    table.DeleteRecord(1);
    table.DeleteRecord(1);
    Write(path, table);
    EXPECT_EQ(Rows(path), QStringList());
}

TEST_F(Storage, RecordsKeepTheirNumbersAcrossWriteBackAndReload)
{
    const QString path = MakeDatabase("order.mdb", {{"Name"}}, {{"a"}, {"b"}, {"c"}});
    clsFields table = Load(path);
    table.DeleteRecord(1);
    table.AddNewDummy();
    // After the deletion b and c are records 1 and 2, so the new record is number 3. Loading sorts
    // by labelid, so the order only holds if the write-back numbers the rows in record order.
    table.MyField(1)->SetFieldData(3, "d");
    Write(path, table);
    EXPECT_EQ(Records(Load(path)), QStringList({"b", "c", "d"}));
}

// A value its column refuses, part-way through: the table keeps every row
// it had.
TEST_F(Storage, AFailedWriteBackLeavesTheOldRows)
{
    const QString path = MakeDatabase("short.mdb", {{"Code", clsField::Text, 5}, {"Qty", clsField::Number}},
                                      {{"A1", "1"}, {"B2", "2"}, {"C3", "3"}});
    clsFields table = Load(path);
    // X1 fits the 5 characters and comes first, so the failure at record 2 happens with good data
    // ahead of it. Finding A1 in the file afterwards shows that nothing of the attempt stayed.
    table.MyField(1)->SetFieldData(1, "X1");
    table.MyField(1)->SetFieldData(2, "much too long");
    EXPECT_EQ(ErrorOf([&] { Write(path, table); }), ADODB::Err::MultipleStep);
    EXPECT_EQ(Rows(path), QStringList({"A1|1", "B2|2", "C3|3"}));

    table.MyField(1)->SetFieldData(2, "B2");
    // The second attempt fails at the last record, on a word in the Number column, after two
    // records that could be written.
    table.MyField(2)->SetFieldData(3, "three");
    EXPECT_EQ(ErrorOf([&] { Write(path, table); }), ADODB::Err::MultipleStep);
    EXPECT_EQ(Rows(path), QStringList({"A1|1", "B2|2", "C3|3"}));
}

TEST_F(Storage, MoreRecordsThanTheLimitAreRefusedBeforeAnythingChanges)
{
    const QString path = MakeDatabase("limit.mdb", {{"Name"}}, {{"kept"}});
    clsFields table = Load(path);
    // One above the limit is the smallest count that is refused. The added records are empty, so
    // only their number can be the reason.
    table.ResizeRecords(kMaxRecords + 1);
    EXPECT_EQ(ErrorOf([&] { Write(path, table); }), ErrNo::Overflow);
    EXPECT_EQ(Rows(path), QStringList({"kept"}));
}

TEST_F(Storage, AFieldWithoutAColumnIsRefusedBeforeAnythingChanges)
{
    const QString path = MakeDatabase("columns.mdb", {{"Name"}}, {{"kept"}});
    clsFields table = Load(path);
    // The new name exists in memory only and the table has no column for it. The old rows must not
    // be deleted before this is noticed.
    table.MyField(1)->SetFieldName("Other");
    EXPECT_EQ(ErrorOf([&] { Write(path, table); }), ADODB::Err::ItemNotFound);
    EXPECT_EQ(Rows(path), QStringList({"kept"}));
}

// Names and values a user types reach the database as they are.
TEST_F(Storage, NamesWithQuotesAndSemicolonsRoundTrip)
{
    const QString name = QStringLiteral("Cust\"omer'; DROP TABLE label_table; --");
    const QString value = QStringLiteral("O'Brien\"; DELETE FROM label_table; --");
    // The file name has quotes and a semicolon too, because it becomes part of the connection
    // string.
    const QString path = MakeDatabase("it's; odd\".mdb", {{name}, {"Plain"}}, {{value, "x"}});
    const clsFields table = Load(path);
    ASSERT_EQ(table.FieldCount(), 2);
    EXPECT_EQ(table.MyField(1)->FieldName(), name);
    // The table is still there with its row, so the text in the name and the value was not run as
    // commands.
    EXPECT_EQ(Records(table), QStringList({value + "|x"}));
}

TEST_F(Storage, TableNamesTheStorageRefusesLeaveNothingInTheFile)
{
    // The three refusals are an empty name, two names that differ only in case, and a name the
    // table needs for its own counter.
    for (const QList<FieldDef>& fields : {QList<FieldDef>{{""}}, QList<FieldDef>{{"Name"}, {"name"}},
                                           QList<FieldDef>{{"labelid"}}}) {
        const QString path = Path("refused.mdb");
        ADOX::Catalog catalog = CreateMergeDatabase(path);
        const clsFields data = MakeFields(fields);
        EXPECT_EQ(ErrorOf([&] { CreateLabelTable(catalog, data); }), ADODB::Err::CommandError);
        // The failed creation must not leave a half-made label_table behind.
        EXPECT_FALSE(HasLabelTable(catalog));
        // The next round creates a database at the same path, so this connection has to be closed
        // first.
        catalog.ActiveConnection().Close();
    }
}

TEST_F(Storage, RebuildingTheTableKeepsItsRecordsUnderTheNewFields)
{
    const QString path = MakeDatabase("rebuild.mdb", {{"Name"}, {"Qty", clsField::Number}}, {{"a", "1"}, {"b", "2"}});
    clsFields table = Load(path);
    // Values move with their field, so the rows read "1|a" after the rebuild. Swap and rename only
    // change memory until RebuildLabelTable writes them.
    table.SwapFields(1, 2);
    table.MyField(2)->SetFieldName("Customer");
    RebuildLabelTable(path, table);
    EXPECT_EQ(Columns(path), QStringList({"labelid 3 4 10", "Qty 3 4 10", "Customer 202 50 0"}));
    EXPECT_EQ(Rows(path), QStringList({"1|a", "2|b"}));
    // The rebuild works on a draft beside the database, named after it with .rebuild, which must
    // be gone at the end.
    EXPECT_FALSE(QFile::exists(path + ".rebuild"));
}

TEST_F(Storage, ARebuildThatFailsLeavesTheDatabaseAsItWas)
{
    const QString path = MakeDatabase("kept.mdb", {{"Name"}}, {{"a"}});
    clsFields table = Load(path);
    table.MyField(1)->SetFieldLength(0);
    table.MyField(1)->SetFieldName("");
    // Any error will do, as the field now has both an empty name and no length. What matters is
    // that the database is unchanged and the draft removed.
    EXPECT_NE(ErrorOf([&] { RebuildLabelTable(path, table); }), 0);
    EXPECT_EQ(Columns(path), QStringList({"labelid 3 4 10", "Name 202 50 0"}));
    EXPECT_EQ(Rows(path), QStringList({"a"}));
    EXPECT_FALSE(QFile::exists(path + ".rebuild"));
}

TEST_F(Storage, LoadingReplacesTheMergeDataWhole)
{
    const QString path = MakeDatabase("load.mdb", kFourTypes, {{"Ann", "1"}, {"Bob", "2"}});
    strDbFilename = path;
    RetrieveDataFromDB();
    ASSERT_TRUE(objDbFields);
    EXPECT_TRUE(blDbConnected);
    EXPECT_EQ(objDbFields->FieldCount(), 4);
    EXPECT_EQ(objDbFields->RecordCount(), 2);
    EXPECT_EQ(objDbFields->CurrentRecord(), 1);
    // A load also records which file the fields came from; SamePath compares it as a path and not
    // as plain text.
    EXPECT_TRUE(SamePath(strFieldsSource, path));
}

TEST_F(Storage, AMissingDatabaseOffersTheLinkChoicesAndKeepsTheData)
{
    objDbFields = std::make_shared<clsFields>(MakeFields({{"Kept"}}));
    objDbFields->AddNewDummy();
    strDbFilename = Path("missing.mdb");
    // Set to true beforehand, so that finding it false shows the failed load cleared it.
    blDbConnected = true;
    RetrieveDataFromDB();
    EXPECT_FALSE(blDbConnected);
    EXPECT_EQ(objDbFields->MyField(1)->FieldName(), "Kept");
    EXPECT_EQ(objDbFields->RecordCount(), 1);
    // Called without an argument, RetrieveDataFromDB answers a missing file with this dialog in
    // place of a message box, so the prompts stay empty.
    auto* window = ShownWindow<QDialog>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Error Open Database");
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(app.read("error.log").contains("modADO.ADOConnect: <<Error!!>> : "));
    EXPECT_TRUE(app.read("error.log").contains("<<detail>> :-2147467259"));
}

TEST_F(Storage, AMissingTableIsReportedAndKeepsTheData)
{
    const QString path = Path("notable.mdb");
    ADODB::BuildDatabaseFile(path, {QStringLiteral("CREATE TABLE other (x INTEGER);")});
    objDbFields = std::make_shared<clsFields>(MakeFields({{"Kept"}}));
    strDbFilename = path;
    // The file itself opens here; only the table is missing. objDbFields is replaced when a load
    // succeeds, so the earlier fields are still there after the message.
    RetrieveDataFromDB(WhenUnreachable::Report);
    EXPECT_FALSE(blDbConnected);
    EXPECT_EQ(objDbFields->MyField(1)->FieldName(), "Kept");
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].prompt.contains("label_table"));
    EXPECT_TRUE(app.read("error.log").contains("modMain.RetrieveDataFromDB"));
}

// What the storage says about a table it cannot load reaches the user with
// the file's name, and the column's where one is at fault.
TEST_F(Storage, ATableThatCannotBeLoadedIsReportedWithTheFileAndTheColumn)
{
    // 2000 columns is SQLite's default limit, so the table can still be created and it is the load
    // that fails.
    QStringList wide;
    for (int i = 1; i <= 2000; ++i)
        wide << QStringLiteral("c%1 VARCHAR(10)").arg(i);
    // Every text in says must appear in the one message shown for the file.
    struct Case {
        const char* file;
        QString sql;
        QStringList says;
    };
    // The cases fail for different reasons: a declared length too large for a field, too many
    // columns to read, a table made WITHOUT ROWID and so lacking the rowid that the load asks for,
    // and a view where a table is needed.
    const Case cases[] = {
        {"huge.mdb", QStringLiteral("CREATE TABLE label_table (labelid COUNTER, Notes VARCHAR(100000));"),
         {"Overflow", "the column 'Notes' of label_table", "declared with 100000 characters"}},
        {"wide.mdb", QStringLiteral("CREATE TABLE label_table (%1); INSERT INTO label_table (c1) VALUES ('x');")
                          .arg(wide.join(u',')),
         {"too many columns"}},
        {"norowid.mdb",
         QStringLiteral("CREATE TABLE label_table (labelid INTEGER PRIMARY KEY, Name VARCHAR(20)) WITHOUT ROWID;"
                        "INSERT INTO label_table VALUES (1, 'Ann');"),
         {"no such column: rowid"}},
        {"view.mdb",
         QStringLiteral("CREATE TABLE people (Name VARCHAR(20)); CREATE VIEW label_table AS SELECT Name FROM people;"),
         {"cannot find the input table or query 'label_table'"}},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        const QString path = Path(c.file);
        ADODB::BuildDatabaseFile(path, {c.sql});
        // Fresh fields for each file, so the check for "Kept" shows that this load left them
        // alone.
        objDbFields = std::make_shared<clsFields>(MakeFields({{"Kept"}}));
        strDbFilename = path;
        RetrieveDataFromDB(WhenUnreachable::Report);
        EXPECT_FALSE(blDbConnected) << c.file;
        EXPECT_EQ(objDbFields->MyField(1)->FieldName(), "Kept") << c.file;
        ASSERT_EQ(prompts.messages.size(), 1) << c.file;
        const QString& said = prompts.messages[0].prompt;
        EXPECT_TRUE(said.contains(path)) << said.toStdString();
        for (const QString& part : c.says)
            EXPECT_TRUE(said.contains(part)) << said.toStdString();
    }
}

// A rebuild stopped half-way left its draft and the draft's journal beside
// the database; they go when the database is loaded or rebuilt again, and
// files this program did not make stay.
TEST_F(Storage, TheLeftoversOfAStoppedRebuildAreRemovedAndNothingElse)
{
    const QString path = MakeDatabase("shop.mdb", {{"Name"}}, {{"a"}, {"b"}});
    const QString draft = path + ".rebuild";
    // Builds what a stopped rebuild leaves: a real merge database as the draft, which marks it as
    // the program's own, and a journal of 4096 filler bytes.
    const auto leaveDraft = [&] {
        ADOX::Catalog catalog = CreateMergeDatabase(draft);
        CreateLabelTable(catalog, MakeFields({{"Old"}}));
        // The draft is closed before the journal is put beside it, so no open connection is using
        // the pair.
        CloseIfOpen(catalog.ActiveConnection());
        app.write("shop.mdb.rebuild-journal", QByteArray(4096, '\x5a'));
    };

    leaveDraft();
    // With the global name empty, the path can only come from the argument.
    strDbFilename.clear();
    ASSERT_TRUE(LoadMergeDatabase(path, WhenUnreachable::Report));
    EXPECT_FALSE(QFile::exists(draft));
    EXPECT_FALSE(QFile::exists(draft + "-journal"));
    // Ends the connection made by the load, so the database is free for the next steps.
    ADODisconnect();

    // The leftovers are put back, this time to be cleared by the rebuild, which needs the draft's
    // name for itself.
    leaveDraft();
    clsFields table = Load(path);
    table.MyField(1)->SetFieldName("Customer");
    RebuildLabelTable(path, table);
    EXPECT_EQ(Columns(path), QStringList({"labelid 3 4 10", "Customer 202 50 0"}));
    EXPECT_EQ(Rows(path), QStringList({"a", "b"}));
    EXPECT_FALSE(QFile::exists(draft));
    EXPECT_FALSE(QFile::exists(draft + "-journal"));

    // A file of the user's under that name: kept, and the rebuild refused.
    app.write("shop.mdb.rebuild", "my own notes");
    // This rename must not reach the file: the columns checked at the end still say Customer.
    table.MyField(1)->SetFieldName("Client");
    EXPECT_EQ(ErrorOf([&] { RebuildLabelTable(path, table); }), ErrNo::FileAlreadyExists);
    // Unlike the rebuild, a load does not need the draft's name, so it succeeds with the user's
    // file in place and leaves it untouched.
    ASSERT_TRUE(LoadMergeDatabase(path, WhenUnreachable::Report));
    ADODisconnect();
    EXPECT_EQ(app.read("shop.mdb.rebuild"), "my own notes");
    EXPECT_EQ(Columns(path), QStringList({"labelid 3 4 10", "Customer 202 50 0"}));
    EXPECT_EQ(Rows(path), QStringList({"a", "b"}));
}
