#include "recordset.h"

#include "column_type.h"
#include "sqlite_db.h"

#include <QHash>
#include <vector>

namespace ADODB {

namespace Internal {

namespace {

const QString kNoCurrentRecord = QStringLiteral(
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");
const QString kClosedMessage = QStringLiteral("Operation is not allowed when the object is closed.");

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
    QString source;
    QByteArray quotedTable;
    CursorTypeEnum cursorType = adOpenKeyset;
    LockTypeEnum lockType = adLockOptimistic;

    std::vector<ColumnInfo> columns;
    QHash<QString, int> columnByFoldedName;

    std::vector<sqlite3_int64> keys;   // row ids in table order
    std::vector<bool> deleted;         // rows deleted through this set
    long liveCount = 0;
    long position = -1;                // -1 = BOF, keys.size() = EOF

    // Values of the row at `loadedPosition`.
    long loadedPosition = -1;
    bool loaded = false;
    std::vector<QVariant> row;

    EditModeEnum editMode = adEditNone;
    std::vector<QVariant> pending;
    std::vector<bool> changed;

    // Piecewise access to one field at a time.
    int chunkField = -1;
    qint64 chunkReadOffset = 0;
    bool chunkAppending = false;

    std::unique_ptr<Statement> fetchStatement;
    std::unique_ptr<Statement> deleteStatement;
    QHash<QByteArray, std::shared_ptr<Statement>> insertStatements;
    QHash<QByteArray, std::shared_ptr<Statement>> updateStatements;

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
    bool AtBOF() const { return position < 0 || (liveCount == 0 && !OnDeletedRow()); }
    bool AtEOF() const { return position >= Size() || (liveCount == 0 && !OnDeletedRow()); }

    const ColumnInfo& Column(int index) const { return columns[size_t(index)]; }

    void EndChunks(int exceptField)
    {
        if (chunkField != exceptField) {
            chunkField = -1;
            chunkReadOffset = 0;
            chunkAppending = false;
        }
    }

    void LoadKeys()
    {
        keys.clear();
        Statement keyset(db, "SELECT rowid FROM " + quotedTable + " ORDER BY rowid");
        while (keyset.Step())
            keys.push_back(sqlite3_column_int64(keyset.get(), 0));
        deleted.assign(keys.size(), false);
        liveCount = long(keys.size());
        position = keys.empty() ? -1 : 0;
        loaded = false;
    }

    void MoveTo(long newPosition)
    {
        position = newPosition;
        loaded = false;
        EndChunks(-1);
    }

    const std::vector<QVariant>& CurrentRow()
    {
        if (!OnLiveRow())
            NoCurrentRecord();
        if (loaded && loadedPosition == position)
            return row;
        if (!fetchStatement) {
            QByteArray sql = "SELECT ";
            for (size_t i = 0; i < columns.size(); ++i)
                sql += (i ? ", " : "") + QuoteIdentifier(columns[i].name);
            if (columns.empty())
                sql += "NULL";
            sql += " FROM " + quotedTable + " WHERE rowid = ?";
            fetchStatement = std::make_unique<Statement>(db, sql);
        }
        Statement& fetch = *fetchStatement;
        fetch.Reset();
        fetch.BindInt64(1, keys[size_t(position)]);
        if (!fetch.Step()) {
            // Deleted by another record set since the keyset was taken.
            fetch.Reset();
            NoCurrentRecord();
        }
        row.resize(columns.size());
        for (size_t i = 0; i < columns.size(); ++i)
            row[i] = Read(fetch, int(i), columns[i]);
        fetch.Reset();
        loadedPosition = position;
        loaded = true;
        return row;
    }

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
        pending[size_t(index)] = Coerce(Column(index), value);
        changed[size_t(index)] = true;
    }

    Statement& CachedStatement(QHash<QByteArray, std::shared_ptr<Statement>>& cache, const QByteArray& key,
                               const QByteArray& sql)
    {
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.insert(key, std::make_shared<Statement>(db, sql));
        return **it;
    }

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
        // Counter columns left unset take the new row's number.
        QByteArray mask = ChangedMask();
        QByteArray names, values;
        for (size_t i = 0; i < columns.size(); ++i) {
            const bool counter = !changed[i] && columns[i].autoIncrement;
            if (!changed[i] && !counter)
                continue;
            if (counter)
                mask[qsizetype(i)] = 'c';
            names += (names.isEmpty() ? "" : ", ") + QuoteIdentifier(columns[i].name);
            values += values.isEmpty() ? "" : ", ";
            values += counter ? "(SELECT IFNULL(MAX(rowid), 0) + 1 FROM " + quotedTable + ")" : QByteArray("?");
        }
        const QByteArray sql = names.isEmpty()
                                   ? "INSERT INTO " + quotedTable + " DEFAULT VALUES"
                                   : "INSERT INTO " + quotedTable + " (" + names + ") VALUES (" + values + ")";
        Statement& insert = CachedStatement(insertStatements, mask, sql);
        insert.Reset();
        int parameter = 1;
        for (size_t i = 0; i < columns.size(); ++i)
            if (changed[i])
                Bind(insert, parameter++, columns[i], pending[i]);
        insert.Step();
        insert.Reset();
        keys.push_back(sqlite3_last_insert_rowid(db->Handle()));
        deleted.push_back(false);
        ++liveCount;
        editMode = adEditNone;
        MoveTo(Size() - 1);
    }

    void Change()
    {
        const QByteArray mask = ChangedMask();
        if (!mask.contains('1')) {
            editMode = adEditNone;
            return;
        }
        QByteArray assignments;
        for (size_t i = 0; i < columns.size(); ++i)
            if (changed[i])
                assignments += (assignments.isEmpty() ? "" : ", ") + QuoteIdentifier(columns[i].name) + " = ?";
        Statement& update = CachedStatement(updateStatements, mask,
                                            "UPDATE " + quotedTable + " SET " + assignments + " WHERE rowid = ?");
        update.Reset();
        int parameter = 1;
        for (size_t i = 0; i < columns.size(); ++i)
            if (changed[i])
                Bind(update, parameter++, columns[i], pending[i]);
        update.BindInt64(parameter, keys[size_t(position)]);
        update.Step();
        update.Reset();
        if (sqlite3_changes(db->Handle()) == 0)
            throw RuntimeError(Err::RowNotFound,
                               QStringLiteral("Row cannot be located for updating. Some values may have been "
                                              "changed since it was last read."));
        editMode = adEditNone;
        loaded = false;
    }

    void Update()
    {
        CheckOpen();
        if (editMode == adEditAdd)
            Insert();
        else if (editMode == adEditInProgress)
            Change();
        EndChunks(-1);
    }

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

QString Field::Name() const
{
    return d->Column(m_index).name;
}

DataTypeEnum Field::Type() const
{
    return d->Column(m_index).type;
}

long Field::DefinedSize() const
{
    return long(d->Column(m_index).definedSize);
}

unsigned char Field::Precision() const
{
    return static_cast<unsigned char>(d->Column(m_index).precision);
}

unsigned char Field::NumericScale() const
{
    return static_cast<unsigned char>(d->Column(m_index).numericScale);
}

long Field::ActualSize() const
{
    const QVariant value = d->Value(m_index);
    if (Internal::IsNull(value))
        return 0;
    if (value.metaType().id() == QMetaType::QByteArray)
        return long(value.toByteArray().size());
    if (value.metaType().id() == QMetaType::QString)
        return long(value.toString().size());
    return long(d->Column(m_index).definedSize);
}

QVariant Field::Value() const
{
    d->EndChunks(-1);
    return d->Value(m_index);
}

void Field::SetValue(const QVariant& value)
{
    d->EndChunks(-1);
    d->SetValue(m_index, value);
}

QVariant Field::GetChunk(long length) const
{
    d->EndChunks(m_index);
    const QVariant value = d->Value(m_index);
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

void Field::AppendChunk(const QVariant& data)
{
    d->EndChunks(m_index);
    const bool continuing = d->chunkField == m_index && d->chunkAppending;
    const DataTypeEnum type = Type();
    QVariant combined = data;
    if (continuing) {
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

    // A fresh state, so that nothing of an earlier table survives.
    auto data = std::make_shared<RecordsetData>();
    data->db = db;
    data->cursorType = cursorType == adOpenUnspecified ? adOpenKeyset : cursorType;
    data->lockType = lockType == adLockUnspecified ? adLockReadOnly : lockType;

    Internal::Statement lookup(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    lookup.BindText(1, tableName);
    if (!lookup.Step())
        throw RuntimeError(Err::NoSuchTable,
                           QStringLiteral("The database engine cannot find the input table or query '%1'. Make sure "
                                          "it exists and that its name is spelled correctly.").arg(tableName));
    data->source = lookup.ColumnText(0);
    data->quotedTable = Internal::QuoteIdentifier(data->source);

    Internal::Statement info(db, "SELECT name, type FROM pragma_table_info(?1)");
    info.BindText(1, data->source);
    while (info.Step()) {
        Internal::ColumnInfo column = Internal::ParseDeclaredType(info.ColumnText(0), info.ColumnText(1));
        const QString folded = column.name.toCaseFolded();
        if (!data->columnByFoldedName.contains(folded))
            data->columnByFoldedName.insert(folded, int(data->columns.size()));
        data->columns.push_back(column);
    }
    data->LoadKeys();
    data->open = true;
    d = data;
}

void Recordset::Close()
{
    d->CheckOpen();
    d->CancelUpdate();
    // Statements go with the data, so the file can be released.
    d = std::make_shared<RecordsetData>();
}

ObjectStateEnum Recordset::State() const
{
    return d->open && d->db && d->db->IsOpen() ? adStateOpen : adStateClosed;
}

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

long Recordset::RecordCount() const
{
    d->CheckOpen();
    return d->liveCount;
}

bool Recordset::BOF() const
{
    d->CheckOpen();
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
    d->Update();
    long first = 0;
    while (first < d->Size() && d->deleted[size_t(first)])
        ++first;
    d->MoveTo(first < d->Size() ? first : -1);
}

void Recordset::MoveLast()
{
    d->CheckOpen();
    d->Update();
    long last = d->Size() - 1;
    while (last >= 0 && d->deleted[size_t(last)])
        --last;
    d->MoveTo(last);
}

void Recordset::MoveNext()
{
    d->CheckOpen();
    d->Update();
    if (d->AtEOF())
        Internal::NoCurrentRecord();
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
    long previous = d->position - 1;
    while (previous >= 0 && d->deleted[size_t(previous)])
        --previous;
    d->MoveTo(previous);
}

void Recordset::AddNew()
{
    d->CheckOpen();
    d->CheckUpdatable();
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
    if (d->editMode == adEditAdd)
        throw RuntimeError(Err::IllegalOperation, QStringLiteral("Operation is not allowed in this context."));
    if (!d->OnLiveRow())
        Internal::NoCurrentRecord();
    d->CancelUpdate();
    if (!d->deleteStatement)
        d->deleteStatement =
            std::make_unique<Internal::Statement>(d->db, "DELETE FROM " + d->quotedTable + " WHERE rowid = ?");
    Internal::Statement& remove = *d->deleteStatement;
    remove.Reset();
    remove.BindInt64(1, d->keys[size_t(d->position)]);
    remove.Step();
    remove.Reset();
    if (sqlite3_changes(d->db->Handle()) == 0)
        throw RuntimeError(Err::RowNotFound,
                           QStringLiteral("Row cannot be located for updating. Some values may have been changed "
                                          "since it was last read."));
    d->deleted[size_t(d->position)] = true;
    --d->liveCount;
    d->loaded = false;
}

void Recordset::Requery(long options)
{
    d->CheckOpen();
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
