/*
 * Keeps a table's row ids in memory as a keyset and reads row values from SQLite in batches as the
 * cursor reaches them. Recordset, Fields and Field share one RecordsetData, which holds the state
 * and does most of the work. A change is gathered in pending and changed, then Update writes it as
 * an INSERT or UPDATE, and that write makes the cached batch stale. Open has to succeed before
 * rows can be read or moved over, and every move writes a pending row before it looks at the
 * position.
 */
#include "ado/recordset.h"

#include "ado/column_type.h"
#include "ado/sqlite_db.h"

#include <QHash>
#include <vector>

namespace ADODB {

namespace Internal {

const QString kClosedMessage = QStringLiteral("Operation is not allowed when the object is closed.");

namespace {

const QString kNoCurrentRecord = QStringLiteral(
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");
[[noreturn]] void NoCurrentRecord()
{
    throw RuntimeError(Err::NoCurrentRecord, kNoCurrentRecord);
}

} // namespace

// Everything a record set knows: the table's columns, the keyset of row ids,
// the position, the current row's values and the row being added or edited.
struct RecordsetData {
    std::shared_ptr<Database> db;
    bool open = false;
    // Counts openings, so that a Field taken from an earlier opening is
    // refused instead of reading the columns of another table.
    quint64 opening = 0;
    // The name as the database spells it, which can differ in case from the one given to Open.
    QString source;
    QByteArray quotedTable;
    CursorTypeEnum cursorType = adOpenKeyset;
    LockTypeEnum lockType = adLockOptimistic;

    std::vector<ColumnInfo> columns;
    // When two column names fold to the same text, the first column is the one found here.
    QHash<QString, int> columnByFoldedName;

    std::vector<sqlite3_int64> keys;   // row ids in table order
    // Runs parallel to keys. A deleted row keeps its slot, so the positions of the other rows do
    // not shift.
    std::vector<bool> deleted;         // rows deleted through this set
    long liveCount = 0;
    long position = -1;                // -1 = BOF, keys.size() = EOF

    // Values of rows read ahead: positions cacheStart .. cacheStart + size - 1.
    // Reading a batch costs one read of the file instead of one per row; the
    // batch grows while the cursor walks on and is dropped as soon as
    // anything is written through this connection.
    std::vector<std::vector<QVariant>> cacheRows;
    // False for a position whose row was not found in the file when the batch was read.
    std::vector<bool> cachePresent;
    long cacheStart = 0;
    // Size asked for by the last batch; ReadBatch doubles it while walking.
    long readAhead = 1;
    // The connection's change count when the batch was read; a different count now means the batch
    // is stale.
    sqlite3_int64 cacheChanges = -1;
    quint64 cacheGeneration = 0;

    EditModeEnum editMode = adEditNone;
    // One entry per column, meaningful only while editMode is not adEditNone. An entry of pending
    // counts only where changed is true, which tells a field set to null from one never set.
    std::vector<QVariant> pending;
    std::vector<bool> changed;

    // Piecewise access to one field at a time.
    int chunkField = -1;
    // Bytes or characters of chunkField already handed out by GetChunk.
    qint64 chunkReadOffset = 0;
    bool chunkAppending = false;

    std::unique_ptr<Statement> fetchStatement;
    std::unique_ptr<Statement> deleteStatement;
    // Keyed by a mask with one character per column, so each combination of columns written has
    // its own prepared statement.
    QHash<QByteArray, std::shared_ptr<Statement>> insertStatements;
    QHash<QByteArray, std::shared_ptr<Statement>> updateStatements;

    // Also fails when the connection was closed under an open record set, where open itself is
    // still true.
    void CheckOpen() const
    {
        if (!open || !db || !db->IsOpen())
            throw RuntimeError(Err::ObjectClosed, kClosedMessage);
    }

    void CheckUpdatable() const
    {
        if (lockType == adLockReadOnly)
            throw RuntimeError(Err::NotUpdatable,
                               QStringLiteral("Current Recordset does not support updating. This may be a limitation "
                                              "of the provider, or of the selected locktype."));
    }

    long Size() const { return long(keys.size()); }
    bool OnRow() const { return position >= 0 && position < Size(); }
    bool OnLiveRow() const { return OnRow() && !deleted[size_t(position)]; }
    bool OnDeletedRow() const { return OnRow() && deleted[size_t(position)]; }
    // An empty set is at both ends at once. The exception is the row just deleted: with one row in
    // the set, Delete leaves BOF and EOF false, and the next move makes both true.
    bool AtBOF() const { return position < 0 || (liveCount == 0 && !OnDeletedRow()); }
    bool AtEOF() const { return position >= Size() || (liveCount == 0 && !OnDeletedRow()); }

    const ColumnInfo& Column(int index) const { return columns[size_t(index)]; }

    // Ends a piecewise read or write unless it belongs to exceptField. No field has index -1, so
    // passing -1 ends whichever sequence is running.
    void EndChunks(int exceptField)
    {
        if (chunkField != exceptField) {
            chunkField = -1;
            chunkReadOffset = 0;
            chunkAppending = false;
        }
    }

    // Needs only db and quotedTable, so Open can call it before the set counts as open. Forgets
    // the deleted marks and stands on the first row, or on BOF when the table is empty.
    void LoadKeys()
    {
        keys.clear();
        // Ascending row ids matter beyond the order shown: ReadBatch matches fetched rows against
        // keys in a single forward pass.
        Statement keyset(db, "SELECT rowid FROM " + quotedTable + " ORDER BY rowid");
        while (keyset.Step())
            keys.push_back(sqlite3_column_int64(keyset.get(), 0));
        deleted.assign(keys.size(), false);
        liveCount = long(keys.size());
        position = keys.empty() ? -1 : 0;
        DropCache();
    }

    void DropCache()
    {
        cacheRows.clear();
        cachePresent.clear();
        readAhead = 1;
    }

    // The change count covers all writes made through this connection, so a change by another
    // record set on it also makes the batch stale.
    bool CacheValid() const
    {
        return !cacheRows.empty() && cacheChanges == sqlite3_total_changes64(db->Handle()) &&
               cacheGeneration == db->generation;
    }

    // Takes -1 for BOF and Size() for EOF and checks nothing; callers have already skipped deleted
    // rows. Piecewise access belongs to one row and so ends here.
    void MoveTo(long newPosition)
    {
        position = newPosition;
        EndChunks(-1);
    }

    // The reference points into the cache and holds only until the next batch is read or the cache
    // is dropped.
    const std::vector<QVariant>& CurrentRow()
    {
        if (!OnLiveRow())
            NoCurrentRecord();
        const long cacheEnd = cacheStart + long(cacheRows.size());
        const bool valid = CacheValid();
        // Stepping just past either end of a valid batch counts as walking and lets the batch
        // grow. A jump elsewhere, or a stale batch, starts again with a single row.
        if (!valid || position < cacheStart || position >= cacheEnd)
            ReadBatch(valid && (position == cacheEnd || position == cacheStart - 1));
        if (!cachePresent[size_t(position - cacheStart)])
            NoCurrentRecord();  // deleted by another record set since the keyset was taken
        return cacheRows[size_t(position - cacheStart)];
    }

    // Reads the current row and, walking on from a batch just used, the rows
    // ahead of it in the direction of travel.
    void ReadBatch(bool walking)
    {
        constexpr long kMaxReadAhead = 256;
        constexpr qint64 kMaxBatchBytes = 1 << 20;
        const bool backwards = walking && position < cacheStart;
        // Walking forward from position 0 reads position 0, then 1 to 2, then 3 to 6, doubling up
        // to 256 rows.
        readAhead = walking ? qMin(readAhead * 2, kMaxReadAhead) : 1;
        // Going backwards the batch ends at the current row: at position 99 with a read-ahead of 8
        // it covers 92 to 99. Both ends are clamped to the keyset.
        const long first = backwards ? qMax(0L, position - readAhead + 1) : position;
        const long last = backwards ? position : qMin(Size() - 1, position + readAhead - 1);

        // Prepared once per opening, as the column list and table stay the same. The row id comes
        // first so that rows can be matched to keys.
        if (!fetchStatement) {
            QByteArray sql = "SELECT rowid";
            for (const ColumnInfo& column : columns)
                sql += ", " + QuoteIdentifier(column.name);
            sql += " FROM " + quotedTable + " WHERE rowid >= ?1 AND rowid <= ?2 ORDER BY rowid";
            fetchStatement = std::make_unique<Statement>(db, sql);
        }
        // Taken before the rows are read, so the batch is tied to the state it was read from.
        cacheChanges = sqlite3_total_changes64(db->Handle());
        cacheGeneration = db->generation;
        cacheStart = first;
        cacheRows.assign(size_t(last - first + 1), {});
        // Positions start as absent and are marked only when their row turns up, which is how
        // CurrentRow notices rows that have gone from the file.
        cachePresent.assign(size_t(last - first + 1), false);

        Statement& fetch = *fetchStatement;
        fetch.Reset();
        fetch.BindInt64(1, keys[size_t(first)]);
        fetch.BindInt64(2, keys[size_t(last)]);
        long at = first;
        qint64 bytes = 0;
        while (at <= last && fetch.Step()) {
            const sqlite3_int64 rowid = sqlite3_column_int64(fetch.get(), 0);
            // Skips keys whose rows are gone. With keys 3, 5, 9 and fetched rows 3, 7, 9, row 7
            // moves past key 5 and matches nothing, then row 9 matches the third key, and the
            // position of 5 stays absent.
            while (at <= last && keys[size_t(at)] < rowid)
                ++at;
            if (at > last || keys[size_t(at)] != rowid)
                continue;  // a row of another set, not in this keyset
            std::vector<QVariant>& values = cacheRows[size_t(at - first)];
            values.resize(columns.size());
            for (size_t i = 0; i < columns.size(); ++i) {
                // Result column 0 is the row id, so table column i is result column i + 1.
                values[i] = Read(fetch, int(i) + 1, columns[i]);
                bytes += sqlite3_column_bytes(fetch.get(), int(i) + 1);
            }
            cachePresent[size_t(at - first)] = true;
            // Long values are not read far ahead: stop once the current row is in.
            if (bytes > kMaxBatchBytes && at >= position) {
                // The cache is cut to the rows really read; otherwise the unread positions would
                // look like deleted rows. Going backwards the current row is the last one, so the
                // batch is read in full.
                cacheRows.resize(size_t(at - first + 1));
                cachePresent.resize(size_t(at - first + 1));
                break;
            }
            ++at;
        }
        // A SELECT that stopped early would otherwise stay active and keep its read lock on the
        // file.
        fetch.Reset();
    }

    // A value set but not yet written wins over the file. In a row being added the unset fields
    // are null, while in an edited row they still show the stored values.
    QVariant Value(int index)
    {
        CheckOpen();
        if (editMode != adEditNone && changed[size_t(index)])
            return pending[size_t(index)];
        if (editMode == adEditAdd)
            return {};
        return CurrentRow()[size_t(index)];
    }

    void BeginEdit()
    {
        CheckOpen();
        CheckUpdatable();
        // A row already being added or edited is left alone, so setting a second field keeps the
        // first one's pending value. The checks below concern stored rows and would be wrong for a
        // new one.
        if (editMode != adEditNone)
            return;
        if (!OnLiveRow())
            NoCurrentRecord();
        CurrentRow();  // the row must still exist
        pending.assign(columns.size(), QVariant());
        changed.assign(columns.size(), false);
        editMode = adEditInProgress;
    }

    void SetValue(int index, const QVariant& value)
    {
        BeginEdit();
        // Coerce runs before the column is marked, so a value it refuses leaves the column as it
        // was, though the row stays in edit mode.
        pending[size_t(index)] = Coerce(Column(index), value);
        changed[size_t(index)] = true;
    }

    // The statement kept for key; buildSql gives its text the first time,
    // so a statement used again builds no SQL text.
    template <typename BuildSql>
    Statement& CachedStatement(QHash<QByteArray, std::shared_ptr<Statement>>& cache, const QByteArray& key,
                               BuildSql buildSql)
    {
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.insert(key, std::make_shared<Statement>(db, buildSql()));
        // The reference stays usable after the hash grows, because the hash holds pointers to the
        // statements.
        return **it;
    }

    // With three columns of which only the second was set, the mask is 010.
    QByteArray ChangedMask() const
    {
        QByteArray mask(qsizetype(columns.size()), '0');
        for (size_t i = 0; i < columns.size(); ++i)
            if (changed[i])
                mask[qsizetype(i)] = '1';
        return mask;
    }

    void Insert()
    {
        // Counter columns left unset take the new row's number. The
        // statement is made once for each set of columns given and kept:
        // adding a table's rows binds values, it builds no SQL text.
        QByteArray mask = ChangedMask();
        // Counters get their own letter because they change the SQL text. With an unset counter, a
        // set name and an unset note the mask is c10, which gives two columns but only one bound
        // parameter.
        for (size_t i = 0; i < columns.size(); ++i)
            if (!changed[i] && columns[i].autoIncrement)
                mask[qsizetype(i)] = 'c';
        Statement& insert = CachedStatement(insertStatements, mask, [&]() -> QByteArray {
            QByteArray names, values;
            for (size_t i = 0; i < columns.size(); ++i) {
                const bool counter = mask[qsizetype(i)] == 'c';
                if (!changed[i] && !counter)
                    continue;
                names += (names.isEmpty() ? "" : ", ") + QuoteIdentifier(columns[i].name);
                values += values.isEmpty() ? "" : ", ";
                // The number is worked out inside the INSERT itself: a highest row id of 7 gives
                // 8, and an empty table gives 1.
                values += counter ? "(SELECT IFNULL(MAX(rowid), 0) + 1 FROM " + quotedTable + ")" : QByteArray("?");
            }
            return names.isEmpty() ? "INSERT INTO " + quotedTable + " DEFAULT VALUES"
                                   : "INSERT INTO " + quotedTable + " (" + names + ") VALUES (" + values + ")";
        });
        insert.Reset();
        // Counts the question marks, not the columns: unset columns and counters have none, so the
        // parameter number falls behind the column index. The order must match the one used to
        // build the text.
        int parameter = 1;
        for (size_t i = 0; i < columns.size(); ++i)
            if (changed[i])
                Bind(insert, parameter++, columns[i], pending[i]);
        insert.Step();
        insert.Reset();
        // Has to be read before any other insert on this connection, which would replace it.
        keys.push_back(sqlite3_last_insert_rowid(db->Handle()));
        deleted.push_back(false);
        ++liveCount;
        // Left until the insert is through, so a step that throws keeps the row pending and Update
        // can be tried again or the row cancelled.
        editMode = adEditNone;
        MoveTo(Size() - 1);
    }

    void Change()
    {
        const QByteArray mask = ChangedMask();
        // Happens when BeginEdit ran but no value was accepted. An UPDATE with no assignments
        // would not be valid SQL.
        if (!mask.contains('1')) {
            editMode = adEditNone;
            return;
        }
        Statement& update = CachedStatement(updateStatements, mask, [&]() -> QByteArray {
            QByteArray assignments;
            for (size_t i = 0; i < columns.size(); ++i)
                if (changed[i])
                    assignments += (assignments.isEmpty() ? "" : ", ") + QuoteIdentifier(columns[i].name) + " = ?";
            return "UPDATE " + quotedTable + " SET " + assignments + " WHERE rowid = ?";
        });
        update.Reset();
        int parameter = 1;
        for (size_t i = 0; i < columns.size(); ++i)
            if (changed[i])
                Bind(update, parameter++, columns[i], pending[i]);
        // After the loop parameter is one past the last value, which is the question mark of the
        // WHERE clause: with mask 011 the values are 1 and 2 and the row id is 3.
        update.BindInt64(parameter, keys[size_t(position)]);
        update.Step();
        update.Reset();
        // No row matched, so it has gone from the file. The edit mode is kept on this path, and
        // until CancelUpdate is called the next move tries the same write again.
        if (sqlite3_changes(db->Handle()) == 0)
            throw RuntimeError(Err::RowNotFound,
                               QStringLiteral("Row cannot be located for updating. Some values may have been "
                                              "changed since it was last read."));
        editMode = adEditNone;
    }

    // Needs no check of the lock type, since AddNew and BeginEdit both make it before they set an
    // edit mode.
    void Update()
    {
        CheckOpen();
        if (editMode == adEditAdd)
            Insert();
        else if (editMode == adEditInProgress)
            Change();
        EndChunks(-1);
    }

    // The position is untouched. AddNew does not move the cursor either, so cancelling a new row
    // returns to the row that was current before.
    void CancelUpdate()
    {
        editMode = adEditNone;
        pending.clear();
        changed.clear();
        EndChunks(-1);
    }
};

} // namespace Internal

using Internal::RecordsetData;

// Field ---------------------------------------------------------------------

Field::Field(std::shared_ptr<Internal::RecordsetData> data, int index)
    : d(std::move(data)), m_index(index), m_opening(d->opening)
{
}

// A Field remembers the opening number it was made under. Open and Close each raise that number,
// so a Field kept across either is refused here before its index can be used on other columns.
RecordsetData& Field::Data() const
{
    if (d->opening != m_opening)
        throw RuntimeError(Err::ObjectClosed, Internal::kClosedMessage);
    d->CheckOpen();
    return *d;
}

QString Field::Name() const
{
    return Data().Column(m_index).name;
}

DataTypeEnum Field::Type() const
{
    return Data().Column(m_index).type;
}

long Field::DefinedSize() const
{
    return long(Data().Column(m_index).definedSize);
}

unsigned char Field::Precision() const
{
    return static_cast<unsigned char>(Data().Column(m_index).precision);
}

unsigned char Field::NumericScale() const
{
    return static_cast<unsigned char>(Data().Column(m_index).numericScale);
}

// Leaves piecewise access alone, so the size can be asked for between two chunks. Text counts
// UTF-16 units, and values that are neither text nor bytes report the declared size.
long Field::ActualSize() const
{
    RecordsetData& data = Data();
    const QVariant value = data.Value(m_index);
    if (Internal::IsNull(value))
        return 0;
    if (value.metaType().id() == QMetaType::QByteArray)
        return long(value.toByteArray().size());
    if (value.metaType().id() == QMetaType::QString)
        return long(value.toString().size());
    return long(data.Column(m_index).definedSize);
}

QVariant Field::Value() const
{
    RecordsetData& data = Data();
    // Reading the whole value ends a piecewise sequence, even one on this same field: the next
    // GetChunk starts from the beginning.
    data.EndChunks(-1);
    return data.Value(m_index);
}

void Field::SetValue(const QVariant& value)
{
    RecordsetData& data = Data();
    data.EndChunks(-1);
    data.SetValue(m_index, value);
}

// With a value of 10 bytes and a length of 4, successive calls return 4, 4 and 2 bytes and then
// null. An empty value gives null at once, and a length of zero or less gives null without moving
// the offset.
QVariant Field::GetChunk(long length) const
{
    Data().EndChunks(m_index);
    const QVariant value = d->Value(m_index);
    // Changing from appending to reading on the same field starts at the front of the value built
    // so far.
    if (d->chunkAppending) {
        d->chunkAppending = false;
        d->chunkReadOffset = 0;
    }
    d->chunkField = m_index;
    if (Internal::IsNull(value) || length <= 0)
        return {};
    const qint64 offset = d->chunkReadOffset;
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        if (offset >= text.size())
            return {};
        d->chunkReadOffset += qMin<qint64>(length, text.size() - offset);
        return QVariant(text.mid(offset, length));
    }
    if (value.metaType().id() != QMetaType::QByteArray)
        throw RuntimeError(Err::IllegalOperation,
                           QStringLiteral("Field '%1' holds no long value to read in pieces.").arg(Name()));
    const QByteArray bytes = value.toByteArray();
    if (offset >= bytes.size())
        return {};
    d->chunkReadOffset += qMin<qint64>(length, bytes.size() - offset);
    return QVariant(bytes.mid(offset, length));
}

// Appending ab and then cd leaves abcd pending. Nothing reaches the file until Update, which also
// ends the sequence, so a later append replaces the value again.
void Field::AppendChunk(const QVariant& data)
{
    Data().EndChunks(m_index);
    // Has to be known before the value is set. It is false after a GetChunk on this field, so an
    // append that follows a read starts a new value.
    const bool continuing = d->chunkField == m_index && d->chunkAppending;
    const DataTypeEnum type = Type();
    QVariant combined = data;
    if (continuing) {
        // Earlier pieces are read back from the pending value, so each append joins and converts
        // the whole value again.
        const QVariant sofar = d->Value(m_index);
        if (type == adLongVarWChar || type == adVarWChar)
            combined = QVariant(sofar.toString() + data.toString());
        else
            combined = QVariant(sofar.toByteArray() + data.toByteArray());
    }
    d->SetValue(m_index, combined);
    d->chunkField = m_index;
    d->chunkAppending = true;
    d->chunkReadOffset = 0;
}

// Fields --------------------------------------------------------------------

long Fields::Count() const
{
    d->CheckOpen();
    return long(d->columns.size());
}

Field Fields::Item(const QString& name) const
{
    d->CheckOpen();
    // The keys were folded the same way in Open, so both sides have to keep using toCaseFolded.
    const auto it = d->columnByFoldedName.constFind(name.toCaseFolded());
    if (it == d->columnByFoldedName.constEnd())
        throw RuntimeError(Err::ItemNotFound,
                           QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                          "name or ordinal: '%1'.").arg(name));
    return Field(d, *it);
}

Field Fields::Item(int index) const
{
    d->CheckOpen();
    if (index < 0 || size_t(index) >= d->columns.size())
        throw RuntimeError(Err::ItemNotFound,
                           QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                          "name or ordinal: %1.").arg(index));
    return Field(d, index);
}

// Recordset -----------------------------------------------------------------

Recordset::Recordset() : d(std::make_shared<RecordsetData>()) {}

void Recordset::Open(const QString& tableName, const Connection& activeConnection, CursorTypeEnum cursorType,
                     LockTypeEnum lockType, long options)
{
    // A set whose connection has been closed does not count as open and can be opened again
    // without a Close.
    if (d->open && d->db && d->db->IsOpen())
        throw RuntimeError(Err::ObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
    if (options == adCmdText || options == adCmdStoredProc)
        throw RuntimeError(Err::InvalidArgument,
                           QStringLiteral("A record set is opened on a table by its name, not on a command."));
    std::shared_ptr<Internal::Database> db = activeConnection.Database();
    if (!db || !db->IsOpen())
        throw RuntimeError(Err::ConnectionNotUsable,
                           QStringLiteral("The connection cannot be used to perform this operation. It is either "
                                          "closed or invalid in this context."));

    // A fresh state, so that nothing of an earlier table survives; built
    // apart and moved in, so that a failed Open leaves the object closed.
    RecordsetData fresh;
    RecordsetData* data = &fresh;
    data->db = db;
    data->cursorType = cursorType == adOpenUnspecified ? adOpenKeyset : cursorType;
    // Passing adLockUnspecified gives a read-only set, while leaving the argument out gives the
    // optimistic lock from the declaration.
    data->lockType = lockType == adLockUnspecified ? adLockReadOnly : lockType;

    // Names compare as field names do, without regard to case in any script
    // (SQLite's own NOCASE folds only ASCII letters).
    Internal::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    const QString wanted = tableName.toCaseFolded();
    // Stops at the first table whose folded name matches, and source then holds the stored
    // spelling, which the later statements use.
    while (data->source.isEmpty() && tables.Step()) {
        const QString name = tables.ColumnText(0);
        if (name.toCaseFolded() == wanted)
            data->source = name;
    }
    if (data->source.isEmpty())
        throw RuntimeError(Err::NoSuchTable,
                           QStringLiteral("The database engine cannot find the input table or query '%1' in '%2'. "
                                          "Make sure it exists and that its name is spelled correctly.")
                               .arg(tableName, db->Path()));
    data->quotedTable = Internal::QuoteIdentifier(data->source);

    Internal::Statement info(db, "SELECT name, type FROM pragma_table_info(?1)");
    info.BindText(1, data->source);
    while (info.Step()) {
        Internal::ColumnInfo column = Internal::ParseDeclaredType(info.ColumnText(0), info.ColumnText(1));
        const QString folded = column.name.toCaseFolded();
        // SQLite folds only ASCII, so a table may hold both É and é as columns. The first keeps
        // the name and the other is reached by its index.
        if (!data->columnByFoldedName.contains(folded))
            data->columnByFoldedName.insert(folded, int(data->columns.size()));
        data->columns.push_back(column);
    }
    data->LoadKeys();
    data->open = true;
    // The number carries on from the old state, because a fresh one would start at 0 and could
    // match a Field from an earlier opening. The state is then moved into the shared object, so
    // copies of this Recordset see the new table too.
    fresh.opening = d->opening + 1;
    *d = std::move(fresh);
}

void Recordset::Close()
{
    // A record set whose connection was closed is closed already; closing it
    // again only lets go of the file.
    if (!d->open)
        throw RuntimeError(Err::ObjectClosed, Internal::kClosedMessage);
    // The statements go with the state, so the file can be released.
    const quint64 opening = d->opening;
    *d = RecordsetData();
    // Resetting the state also reset the number, so it is put back one higher. Opening, closing
    // and opening again gives 1, 2, 3, and a Field from the first opening stays refused.
    d->opening = opening + 1;
}

// Becomes closed by itself when the connection closes, without a call to Close.
ObjectStateEnum Recordset::State() const
{
    return d->open && d->db && d->db->IsOpen() ? adStateOpen : adStateClosed;
}

// This and the next three getters do not check for an open set; after Close they return the values
// of a fresh state.
QString Recordset::Source() const
{
    return d->source;
}

CursorTypeEnum Recordset::CursorType() const
{
    return d->cursorType;
}

LockTypeEnum Recordset::LockType() const
{
    return d->lockType;
}

EditModeEnum Recordset::EditMode() const
{
    return d->editMode;
}

// Rows that other record sets delete are still counted until Requery, as only Delete on this set
// lowers the number.
long Recordset::RecordCount() const
{
    d->CheckOpen();
    return d->liveCount;
}

bool Recordset::BOF() const
{
    d->CheckOpen();
    // A row being added counts as current, so neither end is reported even when the table is
    // empty.
    return d->editMode != adEditAdd && d->AtBOF();
}

bool Recordset::EndOfFile() const
{
    d->CheckOpen();
    return d->editMode != adEditAdd && d->AtEOF();
}

void Recordset::MoveFirst()
{
    d->CheckOpen();
    // Writing comes first because inserting a pending row adds a key and moves the position.
    d->Update();
    long first = 0;
    while (first < d->Size() && d->deleted[size_t(first)])
        ++first;
    // With no live row left the position becomes BOF, and AtEOF is true as well because liveCount
    // is 0.
    d->MoveTo(first < d->Size() ? first : -1);
}

void Recordset::MoveLast()
{
    d->CheckOpen();
    d->Update();
    long last = d->Size() - 1;
    while (last >= 0 && d->deleted[size_t(last)])
        --last;
    // The loop ends at -1 when no live row is left, which is already the BOF position.
    d->MoveTo(last);
}

void Recordset::MoveNext()
{
    d->CheckOpen();
    // A pending new row is written and becomes the last row before the end is tested. Moving on
    // from it therefore lands on EOF and raises nothing.
    d->Update();
    if (d->AtEOF())
        Internal::NoCurrentRecord();
    // Works from a deleted row, whose slot is still there, and from BOF, where it finds the first
    // live row.
    long next = d->position + 1;
    while (next < d->Size() && d->deleted[size_t(next)])
        ++next;
    d->MoveTo(next);
}

void Recordset::MovePrevious()
{
    d->CheckOpen();
    d->Update();
    if (d->AtBOF())
        Internal::NoCurrentRecord();
    // From EOF this finds the last live row, and with none before the current one it ends at -1,
    // which is BOF.
    long previous = d->position - 1;
    while (previous >= 0 && d->deleted[size_t(previous)])
        --previous;
    d->MoveTo(previous);
}

void Recordset::AddNew()
{
    d->CheckOpen();
    d->CheckUpdatable();
    // Writes a row still pending before the buffers below are cleared for the new one.
    d->Update();
    d->pending.assign(d->columns.size(), QVariant());
    d->changed.assign(d->columns.size(), false);
    d->editMode = adEditAdd;
    d->EndChunks(-1);
}

void Recordset::Update()
{
    d->Update();
}

void Recordset::CancelUpdate()
{
    d->CheckOpen();
    d->CancelUpdate();
}

void Recordset::Delete(AffectEnum affectRecords)
{
    d->CheckOpen();
    d->CheckUpdatable();
    if (affectRecords != adAffectCurrent)
        throw RuntimeError(Err::InvalidArgument, QStringLiteral("Only the current row can be deleted."));
    // A row being added is not in the file yet, so CancelUpdate is the way to drop it.
    if (d->editMode == adEditAdd)
        throw RuntimeError(Err::IllegalOperation, QStringLiteral("Operation is not allowed in this context."));
    if (!d->OnLiveRow())
        Internal::NoCurrentRecord();
    // Unsaved edits to the row go with it; otherwise the next move would try to update a row that
    // no longer exists.
    d->CancelUpdate();
    if (!d->deleteStatement)
        d->deleteStatement =
            std::make_unique<Internal::Statement>(d->db, "DELETE FROM " + d->quotedTable + " WHERE rowid = ?");
    Internal::Statement& remove = *d->deleteStatement;
    remove.Reset();
    remove.BindInt64(1, d->keys[size_t(d->position)]);
    remove.Step();
    remove.Reset();
    // Thrown before the marks below are set, so the row still counts as live in this set.
    if (sqlite3_changes(d->db->Handle()) == 0)
        throw RuntimeError(Err::RowNotFound,
                           QStringLiteral("Row cannot be located for updating. Some values may have been changed "
                                          "since it was last read."));
    // With keys 5, 6, 7 and the cursor on 6, the position stays 1 and MoveNext goes on to 7.
    d->deleted[size_t(d->position)] = true;
    --d->liveCount;
}

void Recordset::Requery(long options)
{
    d->CheckOpen();
    // LoadKeys moves to another row, and values still pending would then be written to that one.
    if (d->editMode != adEditNone)
        throw RuntimeError(Err::IllegalOperation,
                           QStringLiteral("Operation is not allowed in this context: update or cancel the row "
                                          "being changed first."));
    d->LoadKeys();
    d->EndChunks(-1);
}

ADODB::Fields Recordset::Fields() const
{
    return ADODB::Fields(d);
}

} // namespace ADODB
