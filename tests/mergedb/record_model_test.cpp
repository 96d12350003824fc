// The merge data in memory: fields, records, the cursor, shared fields and
// the collection's own error reports.

#include "merge_fixture.h"

#include "support/error_of.h"
#include "mergedb/clsFields.h"

using Model = MergeDbTest;

namespace {

// Three text fields A, B, C.
clsFields ThreeFields()
{
    return MakeFields({{"A"}, {"B"}, {"C"}});
}

QStringList Names(const clsFields& fields)
{
    QStringList names;
    for (const FieldRef& field : fields.AllFields())
        names << field->FieldName();
    return names;
}

// One field with the records a, b, c.
clsFields Abc()
{
    clsFields table = MakeFields({{"Name"}});
    for (const char* value : {"a", "b", "c"}) {
        // AddNewDummy appends one record, so RecordCount is then the number of the new one. It
        // does not move the cursor, which is still 0 in the returned table.
        table.AddNewDummy();
        table.MyField(1)->SetFieldData(table.RecordCount(), QString::fromLatin1(value));
    }
    return table;
}

} // namespace

TEST_F(Model, NewFieldHasItsDefaultsAndNoValues)
{
    clsField field;
    EXPECT_EQ(field.FieldName(), QString());
    EXPECT_EQ(field.FieldType(), 0);
    EXPECT_EQ(field.FieldLength(), 50);
    EXPECT_EQ(field.FieldDecimalPlaces(), 0);
    // A new field has room for no record at all, so even record 1 is out of range until DataSize
    // makes room.
    EXPECT_EQ(ErrorOf([&] { field.FieldData(1); }), ErrNo::SubscriptOutOfRange);
    field.DataSize(2);
    EXPECT_EQ(field.FieldData(2), QString());
    EXPECT_EQ(ErrorOf([&] { field.FieldData(3); }), ErrNo::SubscriptOutOfRange);
}

TEST_F(Model, DataSizeKeepsOrDropsValues)
{
    clsField field;
    field.DataSize(3);
    for (int i = 1; i <= 3; ++i)
        field.SetFieldData(i, QString::number(i));
    // Growing from 3 to 5 keeps values 1 to 3 and adds empty ones. Shrinking to 1 drops the rest,
    // and reading them is an error, not an empty string.
    field.DataSize(5);
    EXPECT_EQ(field.FieldData(3), "3");
    EXPECT_EQ(field.FieldData(5), "");
    field.DataSize(1);
    EXPECT_EQ(field.FieldData(1), "1");
    EXPECT_EQ(ErrorOf([&] { field.FieldData(2); }), ErrNo::SubscriptOutOfRange);
}

TEST_F(Model, AddNewDummyAddsAnEmptyRecordAndLeavesTheCursor)
{
    // Records are counted even when there is no field to hold values, so the count cannot be taken
    // from the fields.
    clsFields noFields;
    noFields.AddNewDummy();
    EXPECT_EQ(noFields.RecordCount(), 1);

    clsFields table = ThreeFields();
    table.AddNewDummy();
    EXPECT_EQ(table.RecordCount(), 1);
    // Cursor 0 means that no record is current; a move is needed to reach the record just added.
    EXPECT_EQ(table.CurrentRecord(), 0);
    EXPECT_EQ(table.MyField(3)->FieldData(1), "");
    table.MoveLast();
    EXPECT_EQ(table.CurrentRecord(), 1);
}

TEST_F(Model, CursorStaysWithinTheRecords)
{
    clsFields empty = ThreeFields();
    empty.MoveFirst();
    // An empty table keeps the cursor at 0. With records, moves keep it between 1 and the count.
    EXPECT_EQ(empty.CurrentRecord(), 0);
    empty.MoveLast();
    EXPECT_EQ(empty.CurrentRecord(), 0);

    clsFields table = Abc();
    table.MoveFirst();
    table.MovePrevious();
    EXPECT_EQ(table.CurrentRecord(), 1);
    table.MoveLast();
    table.MoveNext();
    EXPECT_EQ(table.CurrentRecord(), 3);
    table.MovePrevious();
    EXPECT_EQ(table.CurrentRecord(), 2);
}

TEST_F(Model, DeleteRecordMovesTheLaterRecordsUp)
{
    clsFields table = Abc();
    table.MoveLast();
    table.DeleteRecord(2);
    EXPECT_EQ(Records(table), QStringList({"a", "c"}));
    // The cursor was on 3, which no longer exists, so it comes back to 2, where "c" now is.
    EXPECT_EQ(table.CurrentRecord(), 2);

    // Number 0 is ignored without a message, unlike a number past the last record, which is
    // reported.
    table.DeleteRecord(0);
    EXPECT_EQ(Records(table), QStringList({"a", "c"}));

    // Deleting number 1 twice removes "a" and then "c", which has moved up. The last deletion
    // takes the cursor to 0.
    table.DeleteRecord(1);
    table.DeleteRecord(1);
    EXPECT_EQ(table.RecordCount(), 0);
    EXPECT_EQ(table.CurrentRecord(), 0);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(Model, SwapRecordExchangesEveryField)
{
    clsFields table = MakeFields({{"A"}, {"B"}});
    table.ResizeRecords(2);
    table.MyField(1)->SetFieldData(1, "a1");
    table.MyField(2)->SetFieldData(1, "b1");
    table.MyField(1)->SetFieldData(2, "a2");
    table.MyField(2)->SetFieldData(2, "b2");
    table.SwapRecord(1, 2);
    // Both columns must change places together; a swap of A alone would give "a2|b1".
    EXPECT_EQ(Records(table), QStringList({"a2|b2", "a1|b1"}));
}

TEST_F(Model, SwapFieldsExchangesNeighbours)
{
    clsFields first = ThreeFields();
    first.SwapFields(1, 2);
    EXPECT_EQ(Names(first), QStringList({"B", "A", "C"}));
    clsFields second = ThreeFields();
    second.SwapFields(2, 3);
    EXPECT_EQ(Names(second), QStringList({"A", "C", "B"}));
}

TEST_F(Model, RemoveFieldAndRemoveAllFields)
{
    clsFields table = ThreeFields();
    table.AddNewDummy();
    table.MoveFirst();
    table.RemoveField(2);
    EXPECT_EQ(Names(table), QStringList({"A", "C"}));
    // The table still has a record and a cursor on it here, so the zeros below show that removing
    // the fields resets both.
    table.RemoveAllFields();
    EXPECT_EQ(table.FieldCount(), 0);
    EXPECT_EQ(table.RecordCount(), 0);
    EXPECT_EQ(table.CurrentRecord(), 0);
}

// The collection reports its own failures in a message box titled with the
// member's name and writes nothing to the error log.
TEST_F(Model, FailuresAreReportedUnderTheMembersName)
{
    clsFields table = ThreeFields();
    // Each call uses a number just outside the table of three fields and no records. None of them
    // throws: the member shows its message and returns, leaving the table as it was.
    table.RemoveField(4);
    table.SwapFields(3, 4);
    table.SwapRecord(1, 2);
    table.DeleteRecord(1);
    ASSERT_EQ(prompts.messages.size(), 4);
    QStringList titles;
    for (const ShownMessage& message : prompts.messages) {
        titles << message.title;
        EXPECT_EQ(message.style, Prompts::vbCritical);
        EXPECT_EQ(message.prompt, StandardMessage(ErrNo::SubscriptOutOfRange));
    }
    EXPECT_EQ(titles, QStringList({"RemoveField", "SwapFields", "SwapRecord", "DeleteRecord"}));
    EXPECT_EQ(Names(table), QStringList({"A", "B", "C"}));
    EXPECT_EQ(table.RecordCount(), 0);
    EXPECT_EQ(app.read("error.log"), QString());
}

TEST_F(Model, CloneSharesTheFieldsNotTheRecords)
{
    clsFields source = Abc();
    source.MoveLast();
    clsFields copy;
    // The copy refers to the same field objects but starts with record count and cursor at 0, even
    // though the shared field still holds three values.
    Clone(copy, source);
    EXPECT_EQ(copy.FieldCount(), 1);
    EXPECT_EQ(copy.RecordCount(), 0);
    EXPECT_EQ(copy.CurrentRecord(), 0);

    // A rename through either table shows in both, because there is only one field object.
    copy.MyField(1)->SetFieldName("Renamed");
    EXPECT_EQ(source.MyField(1)->FieldName(), "Renamed");
    // This drops the copy's references only; the field and its values live on in the source.
    copy.RemoveAllFields();
    EXPECT_EQ(source.FieldCount(), 1);
    EXPECT_EQ(Records(source), QStringList({"a", "b", "c"}));
}
