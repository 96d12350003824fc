#pragma once
// Internal to the database layer: the open SQLite file shared by a
// connection and its record sets, prepared statements, and the translation
// of SQLite's failures into the layer's errors. Nothing outside this folder
// includes this header.

#include "ado/ado_types.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace ADODB::Internal {

// One open database file. A connection owns it; its record sets share it, so
// a record set never outlives the file handle, and a closed connection is
// seen by every record set on it.
class Database {
public:
    // Opens an existing SQLite file; never creates one.
    static std::shared_ptr<Database> OpenExisting(const QString& path, bool readOnly);
    // Makes a new, empty database file at path (which must not exist yet).
    static std::shared_ptr<Database> CreateNew(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    // From now on commits do not wait for the disk and the journal is kept
    // in memory: for scratch files that are worthless after a crash.
    void SetScratch();
    void Close();
    sqlite3* Handle() const { return m_db; }
    const QString& Path() const { return m_path; }

    // Runs SQL text without results (statements the layer builds itself).
    void Exec(const QByteArray& sql);

    // Runs `handler` for every row a statement on this file adds, changes or
    // deletes, while the statement runs: it must not use the database. An
    // empty handler stops the calls.
    void SetRowChangeHandler(std::function<void()> handler);

    // Throws the layer's error for SQLite result code rc on this database.
    [[noreturn]] void Fail(int rc, const QString& context = QString()) const;

    // Transaction nesting of BeginTrans/CommitTrans/RollbackTrans.
    int transactionLevel = 0;
    // Goes up with every statement run through Exec (transactions, tables),
    // so record sets know that rows they read before may have changed.
    quint64 generation = 0;

private:
    Database(sqlite3* db, const QString& path) : m_db(db), m_path(path) {}
    static void RowChanged(void* database, int, const char*, const char*, sqlite3_int64);

    sqlite3* m_db;
    QString m_path;
    std::function<void()> m_rowChanged;
};

// A prepared statement; finalised with the object.
class Statement {
public:
    Statement(std::shared_ptr<Database> db, const QByteArray& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return m_stmt; }
    // Steps once: true when a row is ready, false when done. Errors throw.
    bool Step();
    void Reset();

    void BindNull(int index);
    void BindInt64(int index, sqlite3_int64 value);
    void BindDouble(int index, double value);
    void BindText(int index, const QString& value);
    void BindBlob(int index, const QByteArray& value);

    QString ColumnText(int column) const;

private:
    void Check(int rc) const;
    std::shared_ptr<Database> m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// "name" with inner quotes doubled: every table and column name goes into
// SQL text this way. Names holding a NUL character are refused.
QByteArray QuoteIdentifier(const QString& name);

} // namespace ADODB::Internal
