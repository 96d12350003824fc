#include "mergedb/merge_storage.h"

#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/prompts.h"
#include "mergedb/field_values.h"
#include "mergedb/frmDbNotFound.h"
#include "mergedb/merge_host.h"
#include "mergedb/merge_state.h"
#include "runtime/conversion.h"
#include "runtime/file_system.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

namespace MergeDb {

namespace {

const QString kTable = QStringLiteral("label_table");
const QString kIdColumn = QStringLiteral("labelid");

void OpenTable(ADODB::Recordset& rs, const ADODB::Connection& connection)
{
    rs.Open(kTable, connection, ADODB::adOpenKeyset, ADODB::adLockOptimistic, ADODB::adCmdTable);
}

bool IsTextColumn(ADODB::DataTypeEnum type)
{
    return type == ADODB::adVarWChar || type == ADODB::adLongVarWChar || type == ADODB::adVariant;
}

// The value written for record `record` of a field into its column.
QVariant ColumnValue(const clsField& field, ADODB::DataTypeEnum columnType, int32_t record)
{
    const QString text = field.FieldData(record);
    // A column of another kind that loaded as text gives back null for the
    // empty text it loaded as.
    const bool typed = field.FieldType() == clsField::Number || field.FieldType() == clsField::Currency ||
                       field.FieldType() == clsField::DateTime;
    if (!typed && text.isEmpty() && !IsTextColumn(columnType))
        return QVariant();
    return StoredValue(field, text);
}

// A text column's declared size as a field's length, which counts in 16
// bits; a larger one is named with its column and file.
int16_t ColumnLength(const ADODB::Field& column, const ADODB::Connection& connection)
{
    const long size = column.DefinedSize();
    if (size > std::numeric_limits<int16_t>::max())
        throw RuntimeError(ErrNo::Overflow,
                           QStringLiteral("Overflow: the column '%1' of label_table in '%2' is declared with %3 "
                                          "characters; a field holds at most %4.")
                               .arg(column.Name(), connection.DataSource())
                               .arg(size)
                               .arg(std::numeric_limits<int16_t>::max()));
    return Runtime::CInt(double(size));
}

QString RebuildDraft(const QString& path)
{
    return path + QStringLiteral(".rebuild");
}

} // namespace

void RemoveRebuildLeftovers(const QString& path)
{
    const QString draft = RebuildDraft(path);
    // A file of that name that this program did not make is left alone.
    if (QFileInfo(draft).isSymLink() || (QFileInfo::exists(draft) && !ADODB::IsDatabaseCreatedHere(draft)))
        return;
    QFile::remove(draft);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QFileInfo companion(draft + QLatin1String(suffix));
        if (companion.isFile() && !companion.isSymLink())
            QFile::remove(companion.filePath());
    }
}

void ADOConnect(WhenUnreachable whenUnreachable)
{
    try {
        if (!cnnMergeDb)
            cnnMergeDb = ADODB::Connection();
        cnnMergeDb->SetCursorLocation(ADODB::adUseClient);
        cnnMergeDb->SetProvider(QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
        cnnMergeDb->Open(ConnectionString(strDbFilename), QStringLiteral("Admin"), QString(), -1);
        blDbConnected = true;
    } catch (...) {
        const RuntimeError error = ToRuntimeError(std::current_exception());
        blDbConnected = false;
        const bool offerChoices =
            error.Number() == ADODB::Err::Unspecified && whenUnreachable == WhenUnreachable::OfferLinkChoices;
        if (!offerChoices)
            Prompts::MsgBox(error.Description(), Prompts::vbCritical, QStringLiteral("ADOConnect"));
        EnableMainWindow(true);
        // The window disables the main window again while it is up.
        if (offerChoices)
            frmDbNotFound::ShowWithoutWaiting(strDbFilename, error.Description());
        // The log keeps the error's number, not its description.
        MainModule::WriteErrorLog(ErrorHandler::LogText(QStringLiteral("modADO.ADOConnect"),
                                                        RuntimeError(error.Number(), QString::number(error.Number()))));
    }
}

void ADODisconnect()
{
    try {
        if (cnnMergeDb)
            CloseIfOpen(*cnnMergeDb);
        blDbConnected = false;
    } catch (...) {
        const RuntimeError error = ToRuntimeError(std::current_exception());
        blDbConnected = false;
        Prompts::MsgBox(error.Description(), Prompts::vbCritical, QStringLiteral("ADODisconnect"));
        EnableMainWindow(true);
        MainModule::WriteErrorLog(ErrorHandler::LogText(QStringLiteral("modADO.ADODisconnect"), error));
    }
}

bool LoadMergeDatabase(const QString& path, WhenUnreachable whenUnreachable)
{
    const QString previous = strDbFilename;
    RemoveRebuildLeftovers(path);
    strDbFilename = path;
    RetrieveDataFromDB(whenUnreachable);
    if (!blDbConnected)
        strDbFilename = previous;
    return blDbConnected;
}

void RetrieveDataFromDB(WhenUnreachable whenUnreachable)
{
    Guarded(QStringLiteral("modMain.RetrieveDataFromDB"), ErrorOrigin::Elsewhere, [&] {
        if (blDbConnected)
            ADODisconnect();
        ADOConnect(whenUnreachable);
        if (!blDbConnected)
            return;
        try {
            clsFields loaded;
            NamingFile(strDbFilename, [&] { loaded = ReadLabelTable(*cnnMergeDb); });
            if (!objDbFields)
                objDbFields = std::make_shared<clsFields>();
            *objDbFields = std::move(loaded);
            strFieldsSource = strDbFilename;
        } catch (...) {
            // Records read in part would be written back as the whole table.
            ADODisconnect();
            throw;
        }
    });
}

void DeleteAllRows(ADODB::Recordset& rs)
{
    if (rs.RecordCount() <= 0)
        return;
    rs.MoveFirst();
    while (!rs.EndOfFile()) {
        rs.Delete(ADODB::adAffectCurrent);
        rs.Update();
        rs.MoveNext();
    }
}

ADOX::Catalog CreateMergeDatabase(const QString& path)
{
    if (QFileInfo::exists(path))
        Runtime::Kill(path);
    ADOX::Catalog catalog;
    catalog.Create(ConnectionString(path));
    NoteFileChanged(path);
    return catalog;
}

void CreateLabelTable(const ADOX::Catalog& catalog, const clsFields& fields)
{
    ADOX::Table table;
    table.SetName(kTable);
    table.SetParentCatalog(catalog);
    ADOX::Column id;
    id.SetName(kIdColumn);
    id.SetType(ADODB::adInteger);
    table.Columns().Append(id);
    id.Properties()[QStringLiteral("AutoIncrement")] = true;
    for (const FieldRef& field : fields.AllFields()) {
        ADOX::Column column;
        column.SetName(field->FieldName());
        switch (field->FieldType()) {
        case clsField::Text:
            column.SetType(ADODB::adVarWChar);
            column.SetDefinedSize(field->FieldLength());
            break;
        case clsField::Number:
            column.SetType(ADODB::adInteger);
            break;
        case clsField::Currency:
            column.SetType(ADODB::adCurrency);
            column.SetPrecision(static_cast<unsigned char>(qBound<int>(0, field->FieldDecimalPlaces(), 255)));
            break;
        case clsField::DateTime:
            column.SetType(ADODB::adDate);
            break;
        default:
            break;
        }
        table.Columns().Append(column);
    }
    catalog.Tables().Append(table);
    ADOX::Index index;
    index.SetName(QStringLiteral("index"));
    index.Columns().Append(kIdColumn);
    table.Indexes().Append(index);
}

bool HasLabelTable(const ADOX::Catalog& catalog)
{
    const ADOX::Tables tables = catalog.Tables();
    for (long i = 0; i < tables.Count(); ++i)
        if (tables.Item(int(i)).Name().compare(kTable, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

clsFields ReadLabelTable(const ADODB::Connection& connection)
{
    ADODB::Recordset rs;
    OpenTable(rs, connection);
    const ADODB::Fields columns = rs.Fields();
    clsFields table;
    std::vector<int> fieldColumns;
    int idColumn = -1;
    for (long i = 0; i < columns.Count(); ++i) {
        const ADODB::Field column = columns.Item(int(i));
        if (column.Name() == kIdColumn) {
            idColumn = int(i);
            continue;
        }
        auto field = std::make_shared<clsField>();
        field->SetFieldName(column.Name());
        switch (column.Type()) {
        case ADODB::adInteger:
            field->SetFieldType(clsField::Number);
            break;
        case ADODB::adCurrency: {
            field->SetFieldType(clsField::Currency);
            // A currency column declared without a precision reports the
            // storage's full precision; it was made for no decimal places.
            const int precision = column.Precision();
            field->SetFieldDecimalPlaces(int16_t(precision <= 10 ? precision : 0));
            break;
        }
        case ADODB::adDate:
            field->SetFieldType(clsField::DateTime);
            break;
        case ADODB::adVarWChar:
            field->SetFieldType(clsField::Text);
            field->SetFieldLength(ColumnLength(column, connection));
            break;
        default:
            break;
        }
        table.AddField(field);
        fieldColumns.push_back(int(i));
    }

    // Every row's values as text, with its labelid to put the rows in order.
    struct Row {
        qint64 id;
        QStringList values;
    };
    std::vector<Row> rows;
    if (rs.RecordCount() > 0) {
        rows.reserve(size_t(rs.RecordCount()));
        std::vector<ADODB::Field> sources;
        for (int index : fieldColumns)
            sources.push_back(columns.Item(index));
        rs.MoveFirst();
        while (!rs.EndOfFile()) {
            Row row;
            const QVariant id = idColumn >= 0 ? columns.Item(idColumn).Value() : QVariant();
            row.id = id.isValid() && !id.isNull() ? id.toLongLong() : std::numeric_limits<qint64>::max();
            row.values.reserve(qsizetype(sources.size()));
            for (const ADODB::Field& source : sources)
                row.values.append(LoadedText(source.Value()));
            rows.push_back(std::move(row));
            rs.MoveNext();
        }
    }
    rs.Close();
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.id < b.id; });

    table.ResizeRecords(int32_t(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (int f = 0; f < int(fieldColumns.size()); ++f)
            table.MyField(f + 1)->SetFieldData(int32_t(r) + 1, rows[r].values.at(f));
    table.MoveFirst();
    return table;
}

void WriteLabelTable(const ADODB::Connection& connection, const clsFields& records)
{
    const int32_t count = records.RecordCount();
    if (count > kMaxRecords)
        throw RuntimeError(ErrNo::Overflow,
                           QStringLiteral("A merge database holds at most %1 records; these are %2. Nothing was written.")
                               .arg(kMaxRecords)
                               .arg(count));
    ADODB::Recordset rs;
    OpenTable(rs, connection);
    // Every field's column, found before anything is deleted.
    std::vector<ADODB::Field> targets;
    std::vector<ADODB::DataTypeEnum> types;
    for (const FieldRef& field : records.AllFields()) {
        targets.push_back(rs.Fields()[field->FieldName()]);
        types.push_back(targets.back().Type());
    }

    ADODB::Connection writer = connection;
    writer.BeginTrans();
    try {
        DeleteAllRows(rs);
        const QList<FieldRef>& fields = records.AllFields();
        for (int32_t record = 1; record <= count; ++record) {
            rs.AddNew();
            for (qsizetype f = 0; f < fields.size(); ++f)
                targets[size_t(f)] = ColumnValue(*fields.at(f), types[size_t(f)], record);
            rs.Update();
        }
        writer.CommitTrans();
    } catch (...) {
        rs.Close();
        try {
            writer.RollbackTrans();
        } catch (const RuntimeError&) {
            // A connection that lost its file has nothing to roll back; the
            // first failure is the one to report.
        }
        throw;
    }
    rs.Close();
}

void RebuildLabelTable(const QString& path, const clsFields& records)
{
    const QString draft = RebuildDraft(path);
    // A rebuild stopped half-way (the program killed) left its draft and the
    // draft's journal, which would be played into the new draft.
    RemoveRebuildLeftovers(path);
    if (QFileInfo::exists(draft) || QFileInfo(draft).isSymLink())
        throw RuntimeError(ErrNo::FileAlreadyExists,
                           QStringLiteral("The table of '%1' cannot be rebuilt: the file '%2', which Marquill did "
                                          "not make, is in the place of its draft. Move or rename that file, then "
                                          "try again.")
                               .arg(path, draft));
    try {
        ADOX::Catalog catalog = CreateMergeDatabase(draft);
        try {
            CreateLabelTable(catalog, records);
            WriteLabelTable(catalog.ActiveConnection(), records);
        } catch (...) {
            CloseIfOpen(catalog.ActiveConnection());
            throw;
        }
        CloseIfOpen(catalog.ActiveConnection());
        std::error_code failure;
        std::filesystem::rename(QFile::encodeName(draft).toStdString(), QFile::encodeName(path).toStdString(),
                                failure);
        if (failure)
            throw RuntimeError(ErrNo::PathFileAccessError,
                               QStringLiteral("'%1' cannot be replaced: %2")
                                   .arg(path, QString::fromLocal8Bit(failure.message().c_str())));
    } catch (...) {
        RemoveRebuildLeftovers(path);
        throw;
    }
    NoteFileChanged(path);
}

} // namespace MergeDb
