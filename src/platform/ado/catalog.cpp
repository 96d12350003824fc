/*
 * Builds table definitions in memory, writes them to an SQLite file and reads a file's tables back
 * into the same structures. The public classes are thin handles on shared data, so a change made
 * through one copy shows in the others. An inFile flag marks what the file already holds, and the
 * setters refuse to change such objects, as the change would not reach the file. Tables::Append
 * writes a table with its indexes in one step, and Indexes::Append adds an index to a table
 * already written; both writes need the catalog to have an open connection.
 */
#include "ado/catalog.h"

#include "ado/column_type.h"
#include "ado/sqlite_db.h"

#include <vector>

namespace ADOX {

using ADODB::Connection;
namespace Err = ADODB::Err;
namespace Sql = ADODB::Internal;

namespace Internal {

// Shared by the catalog, its Tables handles and the tables attached to it, so a connection set
// later through the catalog serves all of them.
struct CatalogData {
    Connection connection;

    // Asks the connection anew at each call, so a connection closed in the meantime is noticed.
    // The result is not null and is open.
    std::shared_ptr<Sql::Database> OpenDatabase() const
    {
        std::shared_ptr<Sql::Database> db = connection.Database();
        if (!db || !db->IsOpen())
            throw RuntimeError(Err::ConnectionNotUsable,
                               QStringLiteral("The catalog has no open connection: create a database or set its "
                                              "active connection first."));
        return db;
    }
};

// A definedSize of 0 means that none was given. An adVarWChar column is then written with 255, and
// the field follows once the table is in the file.
struct ColumnData {
    QString name;
    ADODB::DataTypeEnum type = ADODB::adVarWChar;
    long definedSize = 0;
    int precision = 0;
    int numericScale = 0;
    bool autoIncrement = false;
    bool inFile = false;
};

// Columns are held by name, in key order, and not as links to ColumnData.
struct IndexData {
    QString name;
    QStringList columns;
    bool primaryKey = false;
    bool unique = false;
    bool inFile = false;
};

// The table holds its catalog, but the catalog holds no tables, so the shared pointers form no
// cycle. The catalog may be null until the table is written.
struct TableData {
    QString name;
    std::vector<std::shared_ptr<ColumnData>> columns;
    std::vector<std::shared_ptr<IndexData>> indexes;
    std::shared_ptr<CatalogData> catalog;
    bool inFile = false;
};

} // namespace Internal

namespace {

// Being noreturn, it can stand as the last statement of the Item methods, which then need no value
// to return.
[[noreturn]] void NotFound(const QString& what)
{
    throw RuntimeError(Err::ItemNotFound,
                       QStringLiteral("Item cannot be found in the collection corresponding to the requested name "
                                      "or ordinal: %1.").arg(what));
}

// Setters call this before they assign, so a refused call leaves the object as it was.
void RefuseChangeInFile(bool inFile)
{
    if (inFile)
        throw RuntimeError(Err::IllegalOperation,
                           QStringLiteral("Operation is not allowed in this context: the object is already in the file."));
}

// For an index "index" on labelid of label_table this builds CREATE INDEX index ON label_table
// (labelid), with the names passed through QuoteIdentifier. A primary key is written as a UNIQUE
// index, since SQLite cannot add a primary key to an existing table.
QByteArray CreateIndexSql(const Internal::TableData& table, const Internal::IndexData& index)
{
    if (index.name.isEmpty())
        throw RuntimeError(Err::CommandError, QStringLiteral("An index needs a name."));
    if (index.columns.isEmpty())
        throw RuntimeError(Err::CommandError, QStringLiteral("Index '%1' has no columns.").arg(index.name));
    QByteArray columns;
    for (const QString& column : index.columns)
        columns += (columns.isEmpty() ? "" : ", ") + Sql::QuoteIdentifier(column);
    return QByteArray("CREATE ") + (index.unique || index.primaryKey ? "UNIQUE " : "") + "INDEX " +
           Sql::QuoteIdentifier(index.name) + " ON " + Sql::QuoteIdentifier(table.name) + " (" + columns + ")";
}

// Runs statements as one step: all of them or none.
void ExecAtomically(Sql::Database& db, const std::vector<QByteArray>& statements)
{
    // A savepoint also works inside a transaction the caller has already begun, where BEGIN would
    // fail.
    db.Exec("SAVEPOINT adox_change");
    try {
        for (const QByteArray& sql : statements)
            db.Exec(sql);
    } catch (...) {
        // ROLLBACK TO undoes the statements but keeps the savepoint; without the RELEASE it would
        // stay open, and with it the transaction it may have started.
        db.Exec("ROLLBACK TO adox_change; RELEASE adox_change");
        throw;
    }
    db.Exec("RELEASE adox_change");
}

// Builds new TableData at each call from what the file says and marks everything in it as inFile.
// The name is kept as passed, so callers give the file's own spelling.
std::shared_ptr<Internal::TableData> ReadTable(const std::shared_ptr<Internal::CatalogData>& catalog,
                                               const std::shared_ptr<Sql::Database>& db, const QString& name)
{
    auto table = std::make_shared<Internal::TableData>();
    table->name = name;
    table->catalog = catalog;
    table->inFile = true;

    Sql::Statement columns(db, "SELECT name, type FROM pragma_table_info(?1)");
    columns.BindText(1, name);
    while (columns.Step()) {
        const Sql::ColumnInfo info = Sql::ParseDeclaredType(columns.ColumnText(0), columns.ColumnText(1));
        auto column = std::make_shared<Internal::ColumnData>();
        column->name = info.name;
        column->type = info.type;
        // ParseDeclaredType also gives fixed sizes, such as 4 for INTEGER. They are dropped here,
        // so only sized text reports a size: VARCHAR(30) gives 30.
        column->definedSize = info.type == ADODB::adVarWChar ? long(info.definedSize) : 0;
        column->precision = info.precision;
        column->numericScale = info.numericScale;
        column->autoIncrement = info.autoIncrement;
        column->inFile = true;
        table->columns.push_back(column);
    }

    // SQLite lists recent indexes first, so descending seq puts the older ones first. The word
    // unique is quoted because it is an SQL keyword.
    Sql::Statement indexes(db, "SELECT name, \"unique\", origin FROM pragma_index_list(?1) ORDER BY seq DESC");
    indexes.BindText(1, name);
    while (indexes.Step()) {
        auto index = std::make_shared<Internal::IndexData>();
        index->name = indexes.ColumnText(0);
        index->unique = sqlite3_column_int(indexes.get(), 1) != 0;
        // SQLite reports the origin "pk" for an index that comes from a PRIMARY KEY clause in the
        // table definition; an index made by CREATE INDEX has the origin "c".
        index->primaryKey = indexes.ColumnText(2) == QLatin1String("pk");
        index->inFile = true;
        // The order by seqno keeps the columns in key order, which is part of what the index
        // means.
        Sql::Statement parts(db, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno");
        parts.BindText(1, index->name);
        while (parts.Step())
            index->columns << parts.ColumnText(0);
        table->indexes.push_back(index);
    }
    return table;
}

QStringList TableNames(const std::shared_ptr<Sql::Database>& db)
{
    QStringList names;
    // An underscore is a wildcard in LIKE, hence the escape: SQLite's own sqlite_sequence is left
    // out, while a table named sqliteXdata stays in. The positions Tables::Item(int) takes rest on
    // this order.
    Sql::Statement list(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                            "ESCAPE '\\' ORDER BY rowid");
    while (list.Step())
        names << list.ColumnText(0);
    return names;
}

} // namespace

// Property ------------------------------------------------------------------

QString Property::Name() const
{
    return m_name;
}

// AutoIncrement is the one property there is, so the flag is read without a look at the name.
QVariant Property::Value() const
{
    return QVariant(d->autoIncrement);
}

void Property::SetValue(const QVariant& value)
{
    RefuseChangeInFile(d->inFile);
    // QVariant::toBool takes the texts "false", "0" and "" as false and other text as true.
    d->autoIncrement = value.toBool();
}

long Properties::Count() const
{
    return 1;
}

Property Properties::Item(const QString& name) const
{
    if (name.compare(QLatin1String("AutoIncrement"), Qt::CaseInsensitive) != 0)
        NotFound(QLatin1Char('\'') + name + QLatin1Char('\''));
    // The property carries this spelling whatever letter case was asked for.
    return Property(d, QStringLiteral("AutoIncrement"));
}

// Column --------------------------------------------------------------------

Column::Column() : d(std::make_shared<Internal::ColumnData>()) {}

QString Column::Name() const { return d->name; }
void Column::SetName(const QString& name) { RefuseChangeInFile(d->inFile); d->name = name; }
ADODB::DataTypeEnum Column::Type() const { return d->type; }
void Column::SetType(ADODB::DataTypeEnum type) { RefuseChangeInFile(d->inFile); d->type = type; }
long Column::DefinedSize() const { return d->definedSize; }
void Column::SetDefinedSize(long size) { RefuseChangeInFile(d->inFile); d->definedSize = size; }
unsigned char Column::Precision() const { return static_cast<unsigned char>(d->precision); }
void Column::SetPrecision(unsigned char precision) { RefuseChangeInFile(d->inFile); d->precision = precision; }
unsigned char Column::NumericScale() const { return static_cast<unsigned char>(d->numericScale); }
void Column::SetNumericScale(unsigned char scale) { RefuseChangeInFile(d->inFile); d->numericScale = scale; }
// The returned object shares the column's data, which is why setting AutoIncrement through it
// changes the column itself.
ADOX::Properties Column::Properties() const { return ADOX::Properties(d); }

long Columns::Count() const
{
    return long(d->columns.size());
}

// The first match wins. The handle returned refers to the table's own column, so changes through
// it reach the table until that is written.
Column Columns::Item(const QString& name) const
{
    for (const auto& column : d->columns)
        if (column->name.compare(name, Qt::CaseInsensitive) == 0)
            return Column(column);
    NotFound(QLatin1Char('\'') + name + QLatin1Char('\''));
}

Column Columns::Item(int index) const
{
    // The test for a negative index comes first, because the cast to size_t would turn it into a
    // huge number.
    if (index < 0 || size_t(index) >= d->columns.size())
        NotFound(QString::number(index));
    return Column(d->columns[size_t(index)]);
}

// Repetition is checked by object, not by name. Two columns of the same name can both be appended,
// and SQLite then refuses the table when it is created.
void Columns::Append(const Column& column)
{
    if (d->inFile)
        throw RuntimeError(Err::IllegalOperation,
                           QStringLiteral("Columns cannot be added to table '%1', which is already in the file.").arg(d->name));
    for (const auto& existing : d->columns)
        if (existing == column.d)
            throw RuntimeError(Err::ObjectInCollection, QStringLiteral("Object is already in collection. Cannot append."));
    d->columns.push_back(column.d);
}

void Columns::Append(const QString& name, ADODB::DataTypeEnum type, long definedSize)
{
    Column column;
    column.SetName(name);
    column.SetType(type);
    column.SetDefinedSize(definedSize);
    Append(column);
}

// Index ---------------------------------------------------------------------

long IndexColumns::Count() const
{
    return long(d->columns.size());
}

QString IndexColumns::Item(int index) const
{
    if (index < 0 || index >= d->columns.size())
        NotFound(QString::number(index));
    return d->columns.at(index);
}

// The name is only stored here; it is used when the CREATE INDEX statement is built.
void IndexColumns::Append(const QString& columnName)
{
    RefuseChangeInFile(d->inFile);
    d->columns << columnName;
}

Index::Index() : d(std::make_shared<Internal::IndexData>()) {}

QString Index::Name() const { return d->name; }
void Index::SetName(const QString& name) { RefuseChangeInFile(d->inFile); d->name = name; }
IndexColumns Index::Columns() const { return IndexColumns(d); }
bool Index::PrimaryKey() const { return d->primaryKey; }
void Index::SetPrimaryKey(bool primaryKey) { RefuseChangeInFile(d->inFile); d->primaryKey = primaryKey; }
bool Index::Unique() const { return d->unique; }
void Index::SetUnique(bool unique) { RefuseChangeInFile(d->inFile); d->unique = unique; }

long Indexes::Count() const
{
    return long(d->indexes.size());
}

Index Indexes::Item(const QString& name) const
{
    for (const auto& index : d->indexes)
        if (index->name.compare(name, Qt::CaseInsensitive) == 0)
            return Index(index);
    NotFound(QLatin1Char('\'') + name + QLatin1Char('\''));
}

Index Indexes::Item(int index) const
{
    if (index < 0 || size_t(index) >= d->indexes.size())
        NotFound(QString::number(index));
    return Index(d->indexes[size_t(index)]);
}

// Unlike columns, indexes are also refused for a repeated name, without regard to letter case. For
// a table not yet in the file the index is only remembered, and Tables::Append writes it together
// with the table.
void Indexes::Append(const Index& index)
{
    for (const auto& existing : d->indexes)
        if (existing == index.d || existing->name.compare(index.d->name, Qt::CaseInsensitive) == 0)
            throw RuntimeError(Err::ObjectInCollection, QStringLiteral("Object is already in collection. Cannot append."));
    if (d->inFile) {
        if (!d->catalog)
            throw RuntimeError(Err::ConnectionNotUsable, QStringLiteral("The table belongs to no catalog."));
        std::shared_ptr<Sql::Database> db = d->catalog->OpenDatabase();
        // The file is changed before the flag and the list, so if SQLite refuses the index, the
        // table's list stays as it was.
        ExecAtomically(*db, {CreateIndexSql(*d, *index.d)});
        index.d->inFile = true;
    }
    d->indexes.push_back(index.d);
}

// Table ---------------------------------------------------------------------

Table::Table() : d(std::make_shared<Internal::TableData>()) {}

QString Table::Name() const { return d->name; }
void Table::SetName(const QString& name) { RefuseChangeInFile(d->inFile); d->name = name; }
ADOX::Columns Table::Columns() const { return ADOX::Columns(d); }
ADOX::Indexes Table::Indexes() const { return ADOX::Indexes(d); }

// A table can be written without this call, as Tables::Append sets the catalog to the one it
// writes through.
void Table::SetParentCatalog(const Catalog& catalog)
{
    RefuseChangeInFile(d->inFile);
    d->catalog = catalog.d;
}

// The file is asked at each call, so tables created by other means are counted too.
long Tables::Count() const
{
    return long(TableNames(d->OpenDatabase()).size());
}

// Each call reads the table afresh. Two handles got this way do not share data: an index appended
// through one is in the file but not in the other's list.
Table Tables::Item(const QString& name) const
{
    const std::shared_ptr<Sql::Database> db = d->OpenDatabase();
    for (const QString& table : TableNames(db))
        if (table.toCaseFolded() == name.toCaseFolded())
            return Table(ReadTable(d, db, table));
    NotFound(QLatin1Char('\'') + name + QLatin1Char('\''));
}

Table Tables::Item(int index) const
{
    const std::shared_ptr<Sql::Database> db = d->OpenDatabase();
    const QStringList names = TableNames(db);
    if (index < 0 || index >= names.size())
        NotFound(QString::number(index));
    return Table(ReadTable(d, db, names.at(index)));
}

// Checks the definition, builds all the statements, runs them as one step and only then marks the
// objects as written. A table that was refused can therefore be corrected and appended again.
void Tables::Append(const Table& table)
{
    Internal::TableData& data = *table.d;
    if (data.inFile)
        throw RuntimeError(Err::ObjectInCollection, QStringLiteral("Object is already in collection. Cannot append."));
    const std::shared_ptr<Sql::Database> db = d->OpenDatabase();
    if (data.name.isEmpty())
        throw RuntimeError(Err::CommandError, QStringLiteral("A table needs a name."));
    if (data.columns.empty())
        throw RuntimeError(Err::CommandError, QStringLiteral("Table '%1' has no columns.").arg(data.name));

    QByteArray definitions;
    for (const auto& column : data.columns) {
        if (column->name.trimmed().isEmpty())
            throw RuntimeError(Err::CommandError,
                               QStringLiteral("Table '%1' has a column without a name.").arg(data.name));
        // This can raise an error for a type that cannot be stored, which is why it runs before
        // anything is written.
        const QString type = Sql::DeclaredType(column->type, column->definedSize, column->precision,
                                               column->autoIncrement);
        definitions += (definitions.isEmpty() ? "" : ", ") + Sql::QuoteIdentifier(column->name) + ' ' + type.toUtf8();
    }
    // The table has to come first, as the index statements refer to it. An example is CREATE TABLE
    // label_table (labelid COUNTER, Name VARCHAR(30)).
    std::vector<QByteArray> statements{"CREATE TABLE " + Sql::QuoteIdentifier(data.name) + " (" + definitions + ")"};
    for (const auto& index : data.indexes)
        statements.push_back(CreateIndexSql(data, *index));
    ExecAtomically(*db, statements);

    data.inFile = true;
    data.catalog = d;
    for (const auto& column : data.columns) {
        column->inFile = true;
        // Matches the 255 that DeclaredType has just written for a size of 0, so this object
        // reports the same size as one read back from the file.
        if (column->type == ADODB::adVarWChar && column->definedSize <= 0)
            column->definedSize = 255;
    }
    for (const auto& index : data.indexes)
        index->inFile = true;
}

// Catalog -------------------------------------------------------------------

Catalog::Catalog() : d(std::make_shared<Internal::CatalogData>()) {}

// The connection string may leave the provider out. If it names one, it must be the Jet name,
// though the file made is an SQLite one.
Connection Catalog::Create(const QString& connectionString)
{
    const ADODB::ConnectionStringParts parts = ADODB::ParseConnectionString(connectionString);
    if (!parts.provider.isEmpty() &&
        parts.provider.trimmed().compare(QLatin1String("Microsoft.Jet.OLEDB.4.0"), Qt::CaseInsensitive) != 0)
        throw RuntimeError(Err::ProviderNotFound,
                           QStringLiteral("Provider cannot be found. It may not be properly installed. (%1)").arg(parts.provider));
    if (parts.dataSource.isEmpty())
        throw RuntimeError(Err::Unspecified, QStringLiteral("No file name is given for the new database."));
    // The former connection is replaced only after the new file has been made; if that raises an
    // error, the catalog keeps what it had.
    d->connection = Connection::Adopt(Sql::Database::CreateNew(parts.dataSource), connectionString);
    return d->connection;
}

Connection Catalog::ActiveConnection() const
{
    return d->connection;
}

void Catalog::SetActiveConnection(const Connection& connection)
{
    if (connection.State() != ADODB::adStateOpen)
        throw RuntimeError(Err::ConnectionNotUsable,
                           QStringLiteral("The connection cannot be used to perform this operation. It is either "
                                          "closed or invalid in this context."));
    d->connection = connection;
}

// Opens a separate connection first, so an error in Open leaves the catalog on its former one.
void Catalog::SetActiveConnection(const QString& connectionString)
{
    Connection connection;
    connection.Open(connectionString);
    d->connection = connection;
}

ADOX::Tables Catalog::Tables() const
{
    return ADOX::Tables(d);
}

} // namespace ADOX
