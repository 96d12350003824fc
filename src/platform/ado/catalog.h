#pragma once
// Creating a database and its tables, and reading a file's tables back.
//
//   ADOX::Catalog cat;
//   cat.Create("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path);
//   ADOX::Table tbl;
//   tbl.SetName("label_table");
//   tbl.SetParentCatalog(cat);
//   ADOX::Column id;
//   id.SetName("labelid");
//   id.SetType(ADODB::adInteger);
//   tbl.Columns().Append(id);
//   id.Properties()["AutoIncrement"] = true;
//   tbl.Columns().Append("Name", ADODB::adVarWChar, 30);
//   cat.Tables().Append(tbl);                  // the table is now in the file
//   ADOX::Index idx;
//   idx.SetName("index");
//   idx.Columns().Append("labelid");
//   tbl.Indexes().Append(idx);                 // and so is the index
//
// A table is written to the file when it is appended to the catalog's
// tables, with all its columns and indexes at once; an index appended to a
// table already in the file is written at once. Types are those of
// ado_types.h; each is kept in the file as the column's declared type, so
// Tables() and a record set's fields report the types, sizes and precisions
// that were created. The one provider property of a column is
// "AutoIncrement": an integer column that numbers new rows left unset.
//
// All classes are handles: copies refer to the same object, so a column
// changed after it was appended is the appended column.

#include "ado/ado_types.h"
#include "ado/connection.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace ADOX {

namespace Internal {
struct CatalogData;
struct TableData;
struct ColumnData;
struct IndexData;
} // namespace Internal

class Catalog;

class Property {
public:
    QString Name() const;
    QVariant Value() const;
    void SetValue(const QVariant& value);
    Property& operator=(const QVariant& value)
    {
        SetValue(value);
        return *this;
    }
    Property(const Property&) = default;
    Property& operator=(const Property&) = delete;

private:
    friend class Properties;
    Property(std::shared_ptr<Internal::ColumnData> column, QString name) : d(std::move(column)), m_name(std::move(name)) {}
    std::shared_ptr<Internal::ColumnData> d;
    QString m_name;
};

class Properties {
public:
    long Count() const;
    // By name without regard to letter case.
    Property Item(const QString& name) const;
    Property operator[](const QString& name) const { return Item(name); }
    Property operator[](const char* name) const { return Item(QString::fromUtf8(name)); }

private:
    friend class Column;
    explicit Properties(std::shared_ptr<Internal::ColumnData> column) : d(std::move(column)) {}
    std::shared_ptr<Internal::ColumnData> d;
};

class Column {
public:
    // A new column: text (adVarWChar) of 255 characters unless set otherwise.
    Column();

    QString Name() const;
    void SetName(const QString& name);
    ADODB::DataTypeEnum Type() const;
    void SetType(ADODB::DataTypeEnum type);
    long DefinedSize() const;
    void SetDefinedSize(long size);
    unsigned char Precision() const;
    void SetPrecision(unsigned char precision);
    unsigned char NumericScale() const;
    void SetNumericScale(unsigned char scale);
    ADOX::Properties Properties() const;

private:
    friend class Columns;
    friend class Table;
    explicit Column(std::shared_ptr<Internal::ColumnData> data) : d(std::move(data)) {}
    std::shared_ptr<Internal::ColumnData> d;
};

class Columns {
public:
    long Count() const;
    Column Item(const QString& name) const;
    Column Item(int index) const;
    Column operator[](const QString& name) const { return Item(name); }
    Column operator[](const char* name) const { return Item(QString::fromUtf8(name)); }
    Column operator[](int index) const { return Item(index); }
    void Append(const Column& column);
    void Append(const QString& name, ADODB::DataTypeEnum type = ADODB::adVarWChar, long definedSize = 0);

private:
    friend class Table;
    explicit Columns(std::shared_ptr<Internal::TableData> table) : d(std::move(table)) {}
    std::shared_ptr<Internal::TableData> d;
};

// The column names of an index.
class IndexColumns {
public:
    long Count() const;
    QString Item(int index) const;
    void Append(const QString& columnName);

private:
    friend class Index;
    explicit IndexColumns(std::shared_ptr<Internal::IndexData> index) : d(std::move(index)) {}
    std::shared_ptr<Internal::IndexData> d;
};

class Index {
public:
    Index();

    QString Name() const;
    void SetName(const QString& name);
    IndexColumns Columns() const;
    // Both default to false; either makes the index refuse repeated values.
    bool PrimaryKey() const;
    void SetPrimaryKey(bool primaryKey);
    bool Unique() const;
    void SetUnique(bool unique);

private:
    friend class Indexes;
    explicit Index(std::shared_ptr<Internal::IndexData> data) : d(std::move(data)) {}
    std::shared_ptr<Internal::IndexData> d;
};

class Indexes {
public:
    long Count() const;
    Index Item(const QString& name) const;
    Index Item(int index) const;
    Index operator[](const QString& name) const { return Item(name); }
    Index operator[](const char* name) const { return Item(QString::fromUtf8(name)); }
    Index operator[](int index) const { return Item(index); }
    void Append(const Index& index);

private:
    friend class Table;
    explicit Indexes(std::shared_ptr<Internal::TableData> table) : d(std::move(table)) {}
    std::shared_ptr<Internal::TableData> d;
};

class Table {
public:
    Table();

    QString Name() const;
    void SetName(const QString& name);
    ADOX::Columns Columns() const;
    ADOX::Indexes Indexes() const;
    void SetParentCatalog(const Catalog& catalog);

private:
    friend class Tables;
    explicit Table(std::shared_ptr<Internal::TableData> data) : d(std::move(data)) {}
    std::shared_ptr<Internal::TableData> d;
};

class Tables {
public:
    // The tables in the file, in the order they were created.
    long Count() const;
    Table Item(const QString& name) const;
    Table Item(int index) const;
    Table operator[](const QString& name) const { return Item(name); }
    Table operator[](const char* name) const { return Item(QString::fromUtf8(name)); }
    Table operator[](int index) const { return Item(index); }
    // Creates the table in the file. A table the storage refuses (no columns,
    // an empty or repeated column name, a name already in use) raises
    // Err::CommandError and leaves nothing of it in the file.
    void Append(const Table& table);

private:
    friend class Catalog;
    explicit Tables(std::shared_ptr<Internal::CatalogData> catalog) : d(std::move(catalog)) {}
    std::shared_ptr<Internal::CatalogData> d;
};

class Catalog {
public:
    Catalog();

    // Makes a new, empty database file (the path must not exist yet) and
    // stays open on it; returns the connection.
    ADODB::Connection Create(const QString& connectionString);
    ADODB::Connection ActiveConnection() const;
    void SetActiveConnection(const ADODB::Connection& connection);
    void SetActiveConnection(const QString& connectionString);
    ADOX::Tables Tables() const;

private:
    friend class Table;
    std::shared_ptr<Internal::CatalogData> d;
};

} // namespace ADOX
