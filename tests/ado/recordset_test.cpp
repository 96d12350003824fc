// Record sets on a table: value kinds through a fresh connection, copies
// between fields, names without regard to case, row order, moving at the
// edges, Requery, long values in pieces and values a field refuses.

#include "ado_fixture.h"

#include <QDateTime>

using namespace ADODB;

namespace {

// Id comes first, so loops that leave out the counter start at index 1. "Any" is declared without
// a type, and the bytes put into it are expected back as bytes.
const char* kKindsTable = R"(
CREATE TABLE "Kinds" (
  "Id" COUNTER, "Small" SMALLINT, "Long" INTEGER, "Dbl" DOUBLE, "Money" CURRENCY(2),
  "Txt" VARCHAR(50), "Memo" LONGTEXT, "Bin" LONGBINARY, "Flag" BIT, "When" DATETIME, "Any"
);)";

// The type held by the QVariant is part of the expectation, not just its value.
struct KindCase {
    const char* field;
    QVariant value;
};

// One value of every kind, and values easily mistaken for null.
std::vector<KindCase> KindCases()
{
    // Values at the edges: the lowest 16-bit and the highest 32-bit integer, a sum that is not
    // exactly 0.3, letters outside ASCII and a long memo. The bytes of Bin begin with a zero, so
    // their length of 4 is given; taken as a C string they would be empty.
    return {
        {"Small", QVariant(int(-32768))},
        {"Long", QVariant(int(2147483647))},
        {"Dbl", QVariant(0.1 + 0.2)},
        {"Money", QVariant(1234.5)},
        {"Txt", QVariant(QStringLiteral("Größe 10 ½"))},
        {"Memo", QVariant(QString(3000, QLatin1Char('m')))},
        {"Bin", QVariant(QByteArray("\0\1\2\xff", 4))},
        {"Flag", QVariant(true)},
        {"When", QVariant(QDateTime(QDate(2003, 12, 31), QTime(23, 59, 58)))},
        {"Any", QVariant(QByteArray("raw"))},
    };
}

// Zero, false, an empty text and empty bytes must each come back as a value of their own type and
// not as null.
const std::vector<KindCase> kEmptyCases = {
    {"Small", QVariant(int(0))},
    {"Dbl", QVariant(0.0)},
    {"Txt", QVariant(QString(""))},
    {"Bin", QVariant(QByteArray(""))},
    {"Flag", QVariant(false)},
};

// Walks the whole set from its first row and leaves it past the last one, so callers must move
// before they read a field again. An empty set gives an empty list. A null would appear as an
// empty string, the same as an empty text.
QStringList Column(Recordset& rs, const char* field)
{
    QStringList values;
    if (rs.RecordCount() == 0)
        return values;
    rs.MoveFirst();
    while (!rs.EndOfFile()) {
        values << rs.Fields()[field].Value().toString();
        rs.MoveNext();
    }
    return values;
}

// Columns other than the named one stay unset, apart from a counter, which numbers itself.
// Afterwards the set stands on the new row.
void AddRow(Recordset& rs, const char* field, const QVariant& value)
{
    rs.AddNew();
    rs.Fields()[field] = value;
    rs.Update();
}

} // namespace

class RecordsetTest : public AdoTest {};

TEST_F(RecordsetTest, EveryValueKindAndNullSurviveAFreshConnection)
{
    const QString path = MakeDatabase("kinds.mdb", kKindsTable);
    {
        Connection cnn = Open(path);
        Recordset rs;
        rs.Open("Kinds", cnn, adOpenKeyset, adLockOptimistic, adCmdTable);
        // Three rows are written: one with a value of every kind, one with nothing set, and one
        // with the empty values. The second half of the test reads them in that order.
        rs.AddNew();
        for (const auto& c : KindCases())
            rs.Fields()[c.field] = c.value;
        rs.Update();
        rs.AddNew();  // every field left unset
        rs.Update();
        rs.AddNew();
        for (const auto& c : kEmptyCases)
            rs.Fields()[c.field] = c.value;
        rs.Update();
        // Set and connection are closed before reading, so that nothing held in memory can answer
        // for the file.
        rs.Close();
        cnn.Close();
    }
    Connection cnn = Open(path);
    Recordset rs;
    rs.Open("Kinds", cnn);
    ASSERT_EQ(rs.RecordCount(), 3);
    rs.MoveFirst();
    for (const auto& c : KindCases()) {
        const QVariant back = rs.Fields()[c.field].Value();
        // The type is compared by itself because QVariant's == also finds numbers of different
        // types equal, such as int 0 and double 0.0.
        EXPECT_EQ(back.metaType(), c.value.metaType()) << c.field;
        EXPECT_EQ(back, c.value) << c.field;
    }
    rs.MoveNext();
    for (int i = 1; i < rs.Fields().Count(); ++i) {  // all but the counter
        EXPECT_FALSE(rs.Fields()[i].Value().isValid()) << rs.Fields()[i].Name().toStdString();
        // A null field has an actual size of 0.
        EXPECT_EQ(rs.Fields()[i].ActualSize(), 0);
    }
    rs.MoveNext();
    for (const auto& c : kEmptyCases) {
        const QVariant back = rs.Fields()[c.field].Value();
        // Stops here on a null, since the comparisons below would then say little about what went
        // wrong.
        ASSERT_TRUE(back.isValid()) << c.field << " is empty, not null";
        EXPECT_EQ(back.metaType(), c.value.metaType()) << c.field;
        EXPECT_EQ(back, c.value) << c.field;
    }
}

TEST_F(RecordsetTest, CopyingAFieldValueKeepsItsKindNullIncluded)
{
    const QString source = MakeDatabase("a.mdb", kKindsTable);
    const QString target = MakeDatabase("b.mdb", kKindsTable);
    Connection a = Open(source), b = Open(target);
    Recordset from, to;
    from.Open("Kinds", a);
    from.AddNew();
    for (const auto& c : KindCases())
        from.Fields()[c.field] = c.value;
    from.Update();
    // The second source row has nothing but its counter, so the copy meets a null in every other
    // column.
    from.AddNew();
    from.Update();

    to.Open("Kinds", b);
    from.MoveFirst();
    while (!from.EndOfFile()) {
        to.AddNew();
        // Starts at 0, so the counter column is copied as well: the target accepts the given Id in
        // place of one of its own.
        for (int i = 0; i < from.Fields().Count(); ++i)
            to.Fields()[i] = from.Fields()[i].Value();
        to.Update();
        from.MoveNext();
    }
    // The target is closed and read through a fresh connection, while the source set stays open
    // and is rewound for the comparison.
    to.Close();
    b.Close();

    Connection fresh = Open(target);
    to.Open("Kinds", fresh);
    ASSERT_EQ(to.RecordCount(), 2);
    from.MoveFirst();
    to.MoveFirst();
    while (!from.EndOfFile()) {
        // Both sets keep the order of insertion, so moving them in step pairs each row with its
        // copy. Validity is checked first to tell a lost null from a changed value.
        for (int i = 0; i < from.Fields().Count(); ++i) {
            const QVariant original = from.Fields()[i].Value(), copy = to.Fields()[i].Value();
            EXPECT_EQ(copy.isValid(), original.isValid()) << from.Fields()[i].Name().toStdString();
            EXPECT_EQ(copy.metaType(), original.metaType()) << from.Fields()[i].Name().toStdString();
            EXPECT_EQ(copy, original) << from.Fields()[i].Name().toStdString();
        }
        from.MoveNext();
        to.MoveNext();
    }
}

TEST_F(RecordsetTest, FieldsAreFoundByNameWithoutRegardToCaseAndByPosition)
{
    const QString path = MakeDatabase("p.lbl", R"(CREATE TABLE "PicTable" ("ID" COUNTER, "Name" VARCHAR(255), "Picture" LONGBINARY);)");
    Connection cnn = Open(path);
    Recordset rs;
    rs.Open("pictable", cnn);  // the table's name, too
    // The set was opened as "pictable", and Source() gives the table's own spelling.
    EXPECT_EQ(rs.Source(), QStringLiteral("PicTable"));
    rs.AddNew();
    rs.Fields()["NAME"] = QStringLiteral("Label1");
    rs.Update();
    for (const char* name : {"name", "Name", "NAME", "nAmE"}) {
        EXPECT_EQ(rs.Fields()[name].Value().toString(), QStringLiteral("Label1")) << name;
        EXPECT_EQ(rs.Fields()[name].Name(), QStringLiteral("Name")) << "reports the column's own spelling";
    }
    EXPECT_EQ(rs.Fields()[1].Name(), QStringLiteral("Name"));
    EXPECT_EQ(rs.Fields().Count(), 3);

    // Three lookups that must fail: an unknown name, position 3, which is one past the last of
    // three columns, and a negative position. The lookup itself raises the error; no value is
    // read.
    for (auto lookup : std::vector<std::function<void()>>{[&] { rs.Fields()["Names"]; }, [&] { rs.Fields()[3]; },
                                                          [&] { rs.Fields()[-1]; }})
        EXPECT_EQ(ErrorOf(lookup).Number(), Err::ItemNotFound);
    EXPECT_TRUE(ErrorOf([&] { rs.Fields()["Names"]; }).Description().contains("Names"));
}

TEST_F(RecordsetTest, RowsKeepTheOrderOfInsertionAcrossAddsAndDeletes)
{
    const QString path = MakeDatabase("order.mdb", R"(CREATE TABLE "T" ("Id" COUNTER, "V" VARCHAR(10));)");
    Connection cnn = Open(path);
    Recordset rs;
    rs.Open("T", cnn);
    for (const char* v : {"a", "b", "c", "d"})
        AddRow(rs, "V", QString::fromLatin1(v));
    EXPECT_EQ(rs.Fields()["V"].Value().toString(), QStringLiteral("d")) << "Update stands on the new row";

    // Two moves lead to "b", which is then deleted.
    rs.MoveFirst();
    rs.MoveNext();
    rs.Delete();
    rs.Update();  // nothing pending: no effect, as the program's loops call it
    // The count falls at once, but the set still stands on the deleted row: it is not at the end,
    // and reading a field there raises an error.
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_FALSE(rs.EndOfFile());
    const RuntimeError onDeleted = ErrorOf([&] { rs.Fields()["V"].Value(); });
    EXPECT_EQ(onDeleted.Number(), Err::NoCurrentRecord);
    EXPECT_TRUE(onDeleted.Description().contains("deleted"));
    // From the place of the deleted "b" the next row is "c", and going back from "c" leads to "a".
    rs.MoveNext();
    EXPECT_EQ(rs.Fields()["V"].Value().toString(), QStringLiteral("c"));
    rs.MovePrevious();
    EXPECT_EQ(rs.Fields()["V"].Value().toString(), QStringLiteral("a")) << "moving skips the deleted row";

    // The row of the last delete's place is not reused for order: new rows go last.
    rs.MoveLast();
    // Deletes "d", the last row, so that "e" is added right after the end of the table has become
    // free.
    rs.Delete();
    AddRow(rs, "V", QStringLiteral("e"));
    // AddNew, then a move without Update, writes the row as Update would.
    rs.AddNew();
    rs.Fields()["V"] = QStringLiteral("f");
    // This move writes the pending "f". Requery, by contrast, refuses to run while a new row is
    // pending.
    rs.MoveFirst();
    // Of a, b, c, d the rows b and d were deleted, then e and f were added.
    EXPECT_EQ(Column(rs, "V"), (QStringList{"a", "c", "e", "f"}));

    Connection fresh = Open(path);
    Recordset again;
    again.Open("T", fresh);
    EXPECT_EQ(Column(again, "V"), (QStringList{"a", "c", "e", "f"}));

    // The program's way of emptying a table: delete, update, move next.
    again.MoveFirst();
    // Delete leaves the set on the deleted row, so EndOfFile() stays false until MoveNext. Without
    // that move the next round would delete a row that is already gone.
    while (!again.EndOfFile()) {
        again.Delete();
        again.Update();
        again.MoveNext();
    }
    EXPECT_TRUE(again.BOF() && again.EndOfFile());
    EXPECT_EQ(again.RecordCount(), 0);
    // The rows were deleted through another connection; Requery makes this set read the table
    // anew.
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 0);
}

TEST_F(RecordsetTest, MovingAtTheEdges)
{
    const QString path = MakeDatabase("edges.mdb", R"(CREATE TABLE "T" ("V" INTEGER);)");
    Connection cnn = Open(path);
    Recordset rs;
    rs.Open("T", cnn);

    // Empty: both ends at once; MoveFirst and MoveLast are harmless, the
    // others and any field access need a row.
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.EndOfFile());
    // On an empty set these two do nothing and raise nothing, so a caller may use them without
    // looking at the count first.
    rs.MoveFirst();
    rs.MoveLast();
    EXPECT_TRUE(rs.BOF() && rs.EndOfFile());
    const RuntimeError read = ErrorOf([&] { rs.Fields()["V"].Value(); });
    EXPECT_EQ(read.Number(), Err::NoCurrentRecord);
    // The full text is compared, so a change of its wording fails here.
    EXPECT_EQ(read.Description(),
              QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. Requested operation "
                             "requires a current record."));
    // Assigning to a field needs a current row just as reading does; on an empty set AddNew has to
    // come first.
    for (auto call : std::vector<std::function<void()>>{[&] { rs.MoveNext(); }, [&] { rs.MovePrevious(); },
                                                        [&] { rs.Fields()["V"] = 1; }, [&] { rs.Delete(); }})
        EXPECT_EQ(ErrorOf(call).Number(), Err::NoCurrentRecord);

    AddRow(rs, "V", 1);
    AddRow(rs, "V", 2);
    rs.MoveFirst();
    EXPECT_FALSE(rs.BOF());
    // One step before the first row is allowed and sets BOF. A second step raises an error, and
    // MoveNext from there returns to the first row.
    rs.MovePrevious();
    EXPECT_TRUE(rs.BOF());
    EXPECT_FALSE(rs.EndOfFile());
    EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }).Number(), Err::NoCurrentRecord);
    rs.MoveNext();
    EXPECT_EQ(rs.Fields()["V"].Value(), QVariant(1));
    rs.MoveLast();
    // The same at the other end: one step past the last row sets EndOfFile, the next one fails,
    // and MovePrevious returns to the last row.
    rs.MoveNext();
    EXPECT_TRUE(rs.EndOfFile());
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }).Number(), Err::NoCurrentRecord);
    rs.MovePrevious();
    EXPECT_EQ(rs.Fields()["V"].Value(), QVariant(2));
}

TEST_F(RecordsetTest, RequeryShowsRowsAddedElsewhere)
{
    const QString path = MakeDatabase("rq.mdb", R"(CREATE TABLE "LinkDB" ("Id" COUNTER, "ObjID" INTEGER, "DbFieldname" VARCHAR(255));)");
    Connection cnn = Open(path);
    Recordset live, other;
    // Both sets share one connection, and still each sees its own additions and not those of the
    // other until it is queried again.
    live.Open("LinkDB", cnn);
    other.Open("LinkDB", cnn);
    AddRow(live, "ObjID", 3);
    AddRow(other, "ObjID", 7);
    EXPECT_EQ(live.RecordCount(), 1) << "a keyset does not see rows added by another set";
    live.MoveLast();
    // The row with 7 is already in the table, but this set ends after its own row with 3.
    live.MoveNext();
    EXPECT_TRUE(live.EndOfFile());

    // The program: add, update, requery, move to the last row.
    AddRow(live, "ObjID", 9);
    live.Requery();
    // The rows are 3, 7 and 9 in order of insertion, with Id 1, 2 and 3. Before Requery this set
    // knew 3 and 9.
    EXPECT_EQ(live.RecordCount(), 3);
    EXPECT_EQ(live.Fields()["ObjID"].Value(), QVariant(3)) << "Requery stands on the first row";
    live.MoveLast();
    EXPECT_EQ(live.Fields()["ObjID"].Value(), QVariant(9));
    EXPECT_EQ(live.Fields()["Id"].Value(), QVariant(3)) << "counters number the rows";

    // A row deleted by another set reads as deleted, and is gone after Requery.
    other.Requery();
    other.MoveFirst();
    other.Delete();
    // The set still holds the place of the row deleted elsewhere, so MoveFirst lands on it and
    // reading fails. A row that a set deletes itself is skipped instead.
    live.MoveFirst();
    EXPECT_EQ(ErrorOf([&] { live.Fields()["ObjID"].Value(); }).Number(), Err::NoCurrentRecord);
    live.Requery();
    EXPECT_EQ(Column(live, "ObjID"), (QStringList{"7", "9"}));

    // AddNew without Update leaves a row pending, and Requery raises an error rather than lose it.
    live.AddNew();
    EXPECT_EQ(ErrorOf([&] { live.Requery(); }).Number(), Err::IllegalOperation) << "a pending row is not dropped";
}

TEST_F(RecordsetTest, LongValuesInPiecesOf16384Bytes)
{
    const QString path = MakeDatabase("chunks.tmp", R"(CREATE TABLE "PicCollection" ("PicId" COUNTER, "LabelId" SMALLINT, "OBJId" SMALLINT, "Picture" LONGBINARY);)");
    Connection cnn = Open(path);
    Recordset rs;
    rs.Open("PicCollection", cnn);
    const int piece = 16384;

    // Three lengths for three paths: exactly one piece, so no head; 33768 bytes, a head of 1000
    // and two whole pieces; and a single byte, which is all head.
    for (const int length : {piece, 2 * piece + 1000, 1}) {
        // The pattern repeats every 251 bytes, which does not divide 16384, so two whole pieces
        // differ and a swapped or doubled one would show. Adding the length gives each file its
        // own starting byte.
        QByteArray file(length, '\0');
        for (int i = 0; i < length; ++i)
            file[i] = char((i * 7 + length) % 251);
        // As a picture is stored: L mod 16384 bytes first, then whole pieces.
        rs.AddNew();
        rs.Fields()["OBJId"] = 5;
        // For 33768 bytes the head is 1000, and the loop then appends from 1000 and from 17384.
        // For 16384 the head is 0 and its call is skipped, so the loop's first append begins the
        // value.
        const int head = length % piece;
        if (head)
            rs.Fields()["Picture"].AppendChunk(file.left(head));
        for (int at = head; at < length; at += piece)
            rs.Fields()["Picture"].AppendChunk(file.mid(at, piece));
        rs.Update();

        // The bytes are checked through a second connection while the first stays open. Each round
        // adds a row, so the newest one is last.
        Connection fresh = Open(path);
        Recordset back;
        back.Open("PicCollection", fresh);
        back.MoveLast();
        // The Field is kept across the MoveLast below and goes on serving the current row.
        Field picture = back.Fields()["Picture"];
        ASSERT_EQ(picture.ActualSize(), length);
        EXPECT_EQ(picture.GetChunk(length).toByteArray(), file) << "one chunk of the whole size";
        // An invalid QVariant marks the end of the value, and the reading loop below stops on it.
        EXPECT_FALSE(picture.GetChunk(piece).isValid()) << "nothing left";

        back.MoveLast();  // a move starts reading from the beginning again
        QByteArray pieces;
        // Reading cuts the value differently from writing: 33768 bytes come back as 16384, 16384
        // and 1000, though the 1000 were written first. Joined, they must give the same bytes.
        for (QVariant chunk = picture.GetChunk(piece); chunk.isValid(); chunk = picture.GetChunk(piece))
            pieces += chunk.toByteArray();
        EXPECT_EQ(pieces, file) << length;
    }

    // A first AppendChunk replaces the value; touching another field ends
    // the sequence, so the next AppendChunk replaces again.
    rs.MoveFirst();
    rs.Fields()["Picture"].AppendChunk(QByteArray("ab"));
    rs.Fields()["Picture"].AppendChunk(QByteArray("cd"));
    // Between "abcd" and "xy" another field is set. That ends the run of chunks, so the value
    // stored is "xy" and not "abcdxy".
    rs.Fields()["LabelId"] = 2;
    rs.Fields()["Picture"].AppendChunk(QByteArray("xy"));
    rs.Update();
    EXPECT_EQ(rs.Fields()["Picture"].Value().toByteArray(), QByteArray("xy"));
    EXPECT_EQ(rs.Fields()["PicId"].Value(), QVariant(1));
}

TEST_F(RecordsetTest, FieldsConvertWhatTheyCanAndRefuseTheRest)
{
    const QString path = MakeDatabase("conv.mdb", R"(
      CREATE TABLE "T" ("Qty" INTEGER, "Small" SMALLINT, "Price" CURRENCY(2), "Due" DATETIME,
                        "Name" VARCHAR(5), "Flag" BIT, "Picture" LONGBINARY);)");
    Connection cnn = Open(path);
    Recordset rs;
    rs.Open("T", cnn);
    // All assignments below go to this one pending row. A value is converted when it is assigned,
    // so it can be read back before Update.
    rs.AddNew();

    struct Accepted {
        const char* field;
        QVariant given, stored;
    };
    // Text is trimmed before it becomes a number, and true becomes -1 in an integer field. Price
    // is declared with 2 decimals and still keeps 0.1235, so that figure does not round the value.
    // "abcde" just fills the five characters of Name.
    const Accepted accepted[] = {
        {"Qty", QStringLiteral(" 1000 "), QVariant(1000)},
        {"Qty", QVariant(2.5), QVariant(2)},  // to the nearest, halves to even
        {"Qty", QVariant(true), QVariant(-1)},
        {"Price", QStringLiteral("1,234.50"), QVariant(1234.5)},
        {"Price", QVariant(0.123456), QVariant(0.1235)},  // currency keeps four decimals
        {"Due", QVariant(0), QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0)))},
        {"Due", QStringLiteral("2003-12-31"), QVariant(QDateTime(QDate(2003, 12, 31), QTime(0, 0)))},
        {"Due", QVariant(QDate(2020, 2, 29)), QVariant(QDateTime(QDate(2020, 2, 29), QTime(0, 0)))},
        {"Name", QVariant(12), QStringLiteral("12")},
        {"Name", QStringLiteral("abcde"), QStringLiteral("abcde")},
        {"Flag", QStringLiteral("True"), QVariant(true)},
        {"Flag", QVariant(0), QVariant(false)},
    };
    for (const auto& c : accepted) {
        rs.Fields()[c.field] = c.given;
        EXPECT_EQ(rs.Fields()[c.field].Value(), c.stored) << c.field << " " << c.given.toString().toStdString();
    }

    struct Refused {
        const char* field;
        QVariant given;
    };
    // Out of range are 3e9 for a 32-bit integer and 40000 for a 16-bit one. The six letters of
    // "abcdef" are refused for Name, not cut to five. Text does not become bytes, nor do bytes
    // become a number.
    const Refused refused[] = {
        {"Qty", QStringLiteral("abc")},        {"Qty", QVariant(3e9)},
        {"Small", QVariant(40000)},            {"Due", QStringLiteral("31/31/2003")},
        {"Name", QStringLiteral("abcdef")},    {"Flag", QStringLiteral("maybe")},
        {"Picture", QStringLiteral("text")},   {"Qty", QVariant(QByteArray("1"))},
    };
    for (const auto& c : refused) {
        // The assignment itself raises the error, before Update, and the description names the
        // field.
        const RuntimeError error = ErrorOf([&] { rs.Fields()[c.field] = c.given; });
        EXPECT_EQ(error.Number(), Err::MultipleStep) << c.field << " " << c.given.toString().toStdString();
        EXPECT_TRUE(error.Description().contains(QString::fromLatin1(c.field))) << error.Description().toStdString();
    }
    // The row is still pending and can be written after eight refusals, with the values accepted
    // last.
    rs.Update();
    EXPECT_EQ(rs.Fields()["Name"].Value(), QVariant(QStringLiteral("abcde"))) << "refused values changed nothing";
}

TEST_F(RecordsetTest, AReadOnlyRecordSetRefusesChanges)
{
    const QString path = MakeDatabase("ro.mdb", R"(CREATE TABLE "T" ("V" INTEGER); INSERT INTO "T" VALUES (1);)");
    Connection cnn = Open(path);
    Recordset rs;
    rs.Open("T", cnn, adOpenKeyset, adLockReadOnly);
    rs.MoveFirst();
    // A set opened read-only refuses each of these at the call itself. On a connection opened with
    // Mode=Read the error comes at Update, with a different number.
    for (auto call : std::vector<std::function<void()>>{[&] { rs.AddNew(); }, [&] { rs.Fields()["V"] = 2; },
                                                        [&] { rs.Delete(); }})
        EXPECT_EQ(ErrorOf(call).Number(), Err::NotUpdatable);
    EXPECT_EQ(rs.Fields()["V"].Value(), QVariant(1));
}

TEST_F(RecordsetTest, NamesWithQuotesBlanksAndKeywordsAreNames)
{
    const QString path = MakeDatabase("names.mdb", "");
    ADOX::Catalog cat;
    // The catalog takes a connection string here and opens its own connection, which the record
    // set below borrows.
    cat.SetActiveConnection(JetConnect(path));
    // Each name would upset a statement in which it was not quoted properly: a keyword, quotes
    // inside a name, a blank, text that would end the name and start a DROP TABLE, brackets,
    // apostrophes, and something that looks like a parameter.
    const QStringList names = {QStringLiteral("Select"), QStringLiteral("my \"field\""), QStringLiteral("a b"),
                               QStringLiteral("x\"); DROP TABLE \"keep\"; --"), QStringLiteral("[Größe]"),
                               QStringLiteral("'quoted'"), QStringLiteral("?1")};
    {
        // This is the table that the DROP and the DELETE inside the names speak of; the count at
        // the end shows that it is still there.
        ADOX::Table keep;
        keep.SetName("keep");
        keep.Columns().Append("v", adInteger);
        cat.Tables().Append(keep);
    }
    ADOX::Table table;
    table.SetName(QStringLiteral("Größe \"table\"; DELETE FROM keep"));
    for (const QString& name : names)
        table.Columns().Append(name, adVarWChar, 100);
    cat.Tables().Append(table);

    Recordset rs;
    rs.Open(table.Name(), cat.ActiveConnection());
    rs.AddNew();
    // The values carry quotes and a comment sign too, as in "Select'); --", so values are tested
    // along with names.
    for (const QString& name : names)
        rs.Fields()[name] = name + QStringLiteral("'); --");
    rs.Update();

    Connection fresh = Open(path);
    Recordset back;
    // Letter case is disregarded outside ASCII as well: the "Ö" given here has to find the "ö" of
    // the table's name.
    back.Open(QStringLiteral("GRÖßE \"TABLE\"; delete from KEEP"), fresh);
    ASSERT_EQ(back.Fields().Count(), names.size());
    back.MoveFirst();
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(back.Fields()[i].Name(), names[i]);
        EXPECT_EQ(back.Fields()[names[i]].Value().toString(), names[i] + QStringLiteral("'); --"));
    }
    EXPECT_EQ(cat.Tables().Count(), 2) << "nothing was dropped";
}

TEST_F(RecordsetTest, TransactionsKeepOrDropABatchOfRows)
{
    const QString path = MakeDatabase("tx.mdb", R"(CREATE TABLE "T" ("V" INTEGER);)");
    Connection cnn = Open(path);
    Recordset rs;
    rs.Open("T", cnn);
    // BeginTrans returns the depth of nesting: 1 for the outer transaction, 2 for the one inside
    // it.
    EXPECT_EQ(cnn.BeginTrans(), 1);
    AddRow(rs, "V", 1);
    EXPECT_EQ(cnn.BeginTrans(), 2);
    AddRow(rs, "V", 2);
    // Ends the inner transaction and drops the row with 2. The commit below then ends the outer
    // one and keeps the row with 1, so a further commit finds nothing open.
    cnn.RollbackTrans();
    cnn.CommitTrans();
    EXPECT_EQ(ErrorOf([&] { cnn.CommitTrans(); }).Number(), Err::NoTransaction);

    // An outermost transaction rolled back takes its row with it, so 3 does not reach the file
    // either.
    cnn.BeginTrans();
    AddRow(rs, "V", 3);
    cnn.RollbackTrans();

    Connection fresh = Open(path);
    Recordset back;
    back.Open("T", fresh);
    EXPECT_EQ(Column(back, "V"), QStringList{"1"});
}

TEST_F(RecordsetTest, ClosingTheConnectionClosesItsRecordSets)
{
    const QString path = MakeDatabase("close.mdb", R"(CREATE TABLE "T" ("V" INTEGER);)");
    Connection cnn = Open(path);
    Recordset rs;
    rs.Open("T", cnn);
    AddRow(rs, "V", 1);
    // The record set is closed along with its connection, without a Close() of its own. Using it,
    // opening it on the closed connection and closing the connection again each raise a different
    // kind of error or refuse in their own way.
    cnn.Close();
    EXPECT_EQ(rs.State(), adStateClosed);
    EXPECT_EQ(ErrorOf([&] { rs.MoveFirst(); }).Number(), Err::ObjectClosed);
    EXPECT_EQ(ErrorOf([&] { rs.Open("T", cnn); }).Number(), Err::ConnectionNotUsable);
    EXPECT_EQ(ErrorOf([&] { cnn.Close(); }).Number(), Err::ObjectClosed);
    // Reopened, the same objects work again.
    cnn.Open(JetConnect(path));
    // The row added before the close is found again, so closing the connection did not lose it.
    rs.Open("T", cnn);
    EXPECT_EQ(rs.RecordCount(), 1);
}

TEST_F(RecordsetTest, RowsReadAheadGiveWayToChangesThroughTheConnection)
{
    const QString path = MakeDatabase("ahead.mdb", R"(CREATE TABLE "T" ("V" INTEGER);)");
    Connection cnn = Open(path);
    Recordset walker, writer;
    walker.Open("T", cnn);
    for (int v = 1; v <= 40; ++v)
        AddRow(walker, "V", v);
    // Opened after the 40 rows are added, so that it holds them all; a set does not see rows added
    // later by another one.
    writer.Open("T", cnn);

    walker.MoveFirst();
    // Ten moves from the first row leave the walker on row 11. The value is read at each step so
    // that rows are really fetched.
    for (int i = 0; i < 10; ++i) {  // reading on reads rows ahead
        walker.Fields()["V"].Value();
        walker.MoveNext();
    }
    writer.MoveFirst();
    // Twelve moves from the first row lead to row 13.
    for (int i = 0; i < 12; ++i)
        writer.MoveNext();
    writer.Fields()["V"] = 130;  // row 13, ahead of the walker
    writer.Update();
    writer.MovePrevious();
    writer.Delete();             // row 12
    // The walker still has a place for row 12, since another set deleted it. It lands there and
    // must find the row deleted, not the 12 it may have read before.
    walker.MoveNext();  // from row 11 to row 12
    EXPECT_EQ(ErrorOf([&] { walker.Fields()["V"].Value(); }).Number(), Err::NoCurrentRecord);
    walker.MoveNext();
    // Row 13 held 13 when the walker passed through the rows before it; the new value has to be
    // seen.
    EXPECT_EQ(walker.Fields()["V"].Value(), QVariant(130));

    // A rolled-back batch is not read from what was read ahead before.
    cnn.BeginTrans();
    writer.MoveLast();
    writer.Fields()["V"] = -1;
    writer.Update();
    // A change not yet committed is visible to the other set, as both use one connection.
    walker.MoveLast();
    EXPECT_EQ(walker.Fields()["V"].Value(), QVariant(-1));
    cnn.RollbackTrans();
    // The walker has not moved since it read -1. The rollback alone must make it read the row
    // again and give 40.
    EXPECT_EQ(walker.Fields()["V"].Value(), QVariant(40));
}

TEST_F(RecordsetTest, CopiesOfARecordSetAreTheSameRecordSet)
{
    const QString path = MakeDatabase("handles.mdb", R"(
      CREATE TABLE "Wide" ("A" INTEGER, "B" INTEGER, "C" INTEGER); INSERT INTO "Wide" VALUES (1, 2, 3);
      CREATE TABLE "Narrow" ("A" INTEGER); INSERT INTO "Narrow" VALUES (9);)");
    Connection cnn = Open(path);
    Recordset rs;
    // Copied before the set is opened, so the two share later changes of state too, not just what
    // was there at the time of the copy.
    Recordset same = rs;  // as an object variable set to another
    same.Open("Wide", cnn);
    EXPECT_EQ(rs.State(), adStateOpen);
    rs.MoveFirst();
    // Taken from the opening of "Wide", where C is the third column. "Narrow" has a single one.
    Field c = rs.Fields()["C"];
    EXPECT_EQ(c.Value(), QVariant(3));

    same.Close();
    EXPECT_EQ(rs.State(), adStateClosed);
    // The set was closed through its copy, so closing it here is a second Close and raises an
    // error.
    EXPECT_EQ(ErrorOf([&] { rs.Close(); }).Number(), Err::ObjectClosed);
    rs.Open("Narrow", cnn);
    // A field of the earlier opening does not read the new table's columns.
    EXPECT_EQ(ErrorOf([&] { c.Value(); }).Number(), Err::ObjectClosed);
    // No move comes before this read: Open leaves the set on its first row.
    EXPECT_EQ(same.Fields()[0].Value(), QVariant(9));
}
