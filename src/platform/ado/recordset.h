#pragma once
// A record set on one table, opened by the table's name:
//
//   ADODB::Recordset rs;
//   rs.Open("PicTable", cnn, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
//   rs.MoveFirst();
//   while (!rs.EndOfFile()) {
//       const QVariant name = rs.Fields()["Name"].Value();
//       rs.MoveNext();
//   }
//   rs.AddNew();
//   rs.Fields()["ID"] = 1;
//   rs.Fields()["Picture"] = other.Fields()["Picture"].Value();
//   rs.Update();          // the row is in the file; rs stands on it
//   rs.Close();
//
// The cursor is a keyset: opening (and Requery) takes the table's rows in the
// order they were added; rows added through this record set join at the end,
// rows added by other record sets appear at the next Requery. Values are read
// from the file when the cursor comes to a row, a batch of rows at a time
// while it walks on; any change made through the same connection drops the
// batch, so every record set on a connection sees its changes at once. A
// change made through another connection to the same file shows from the
// next batch (within a few hundred rows) or the next Requery.
//
// Moving: MoveFirst and MoveLast on an empty set leave it with both BOF and
// EOF true and raise nothing; MoveNext at EOF and MovePrevious at BOF raise
// Err::NoCurrentRecord. Moving (or AddNew) while a row is being added or
// edited writes it first, as Update would.
//
// Field values are QVariants: an invalid QVariant is null (unset); integers,
// doubles, text (QString), bytes (QByteArray), truth values (bool) and dates
// (QDateTime) are kept apart. A value given to a field is converted to the
// field's type at once (text "12" becomes 12 in a number field) or refused
// with Err::MultipleStep. Reading or writing a field with no current row
// raises Err::NoCurrentRecord.
//
// Recordset, Fields and Field are handles: copies refer to the same object.

#include "ado/ado_types.h"
#include "ado/connection.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace ADODB {

namespace Internal {
struct RecordsetData;
}

class Field {
public:
    QString Name() const;
    DataTypeEnum Type() const;
    // Characters for text of a defined size, otherwise bytes.
    long DefinedSize() const;
    // As declared for the column; the number of digits for other numbers.
    unsigned char Precision() const;
    unsigned char NumericScale() const;
    // Bytes of a binary value, characters of a text; 0 for null.
    long ActualSize() const;

    QVariant Value() const;
    // Sets the value of the current row (or of the row being added).
    void SetValue(const QVariant& value);
    Field& operator=(const QVariant& value)
    {
        SetValue(value);
        return *this;
    }
    // Assigning one Field to another would only copy the handle; copy
    // values with `a = b.Value()`.
    Field(const Field&) = default;
    Field& operator=(const Field&) = delete;

    // Long values in pieces. GetChunk returns the next `length` bytes (or
    // characters) of the value, continuing where the last call on this field
    // left off, and null once nothing is left. The first AppendChunk on a field
    // replaces its value, the following ones add to it; touching another field
    // or moving ends the sequence.
    QVariant GetChunk(long length) const;
    void AppendChunk(const QVariant& data);

private:
    friend class Fields;
    Field(std::shared_ptr<Internal::RecordsetData> data, int index);
    // The record set's state, checked to be the opening this field came from.
    Internal::RecordsetData& Data() const;
    std::shared_ptr<Internal::RecordsetData> d;
    int m_index;
    quint64 m_opening;
};

class Fields {
public:
    long Count() const;
    // By name without regard to letter case, or by 0-based position; a name
    // or position the table does not have raises Err::ItemNotFound.
    Field Item(const QString& name) const;
    Field Item(int index) const;
    Field operator[](const QString& name) const { return Item(name); }
    Field operator[](const char* name) const { return Item(QString::fromUtf8(name)); }
    Field operator[](int index) const { return Item(index); }

private:
    friend class Recordset;
    explicit Fields(std::shared_ptr<Internal::RecordsetData> data) : d(std::move(data)) {}
    std::shared_ptr<Internal::RecordsetData> d;
};

class Recordset {
public:
    Recordset();

    // Opens the table of that name (without regard to letter case) on an open
    // connection. Every cursor is a keyset; a read-only lock refuses changes.
    // A table that does not exist raises Err::NoSuchTable naming it; SQL text
    // as the source raises Err::InvalidArgument.
    void Open(const QString& tableName, const Connection& activeConnection,
              CursorTypeEnum cursorType = adOpenKeyset, LockTypeEnum lockType = adLockOptimistic,
              long options = adCmdTable);
    // Discards a row being added or edited and not yet updated.
    void Close();
    ObjectStateEnum State() const;

    QString Source() const;
    CursorTypeEnum CursorType() const;
    LockTypeEnum LockType() const;
    EditModeEnum EditMode() const;

    // Rows in the set, not counting rows deleted through it.
    long RecordCount() const;
    bool BOF() const;
    bool EndOfFile() const;

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    // Starts a new row; its fields are null until set. Update writes it and
    // leaves the record set on it; counter fields left unset fill themselves.
    void AddNew();
    // Writes the row being added or edited; does nothing when there is none.
    void Update();
    void CancelUpdate();
    // Removes the current row from the file at once; the record set stays on
    // the removed row (no field can be read there) until it is moved.
    void Delete(AffectEnum affectRecords = adAffectCurrent);
    // Takes the table's rows afresh and stands on the first one.
    void Requery(long options = -1);

    ADODB::Fields Fields() const;

private:
    std::shared_ptr<Internal::RecordsetData> d;
};

} // namespace ADODB
