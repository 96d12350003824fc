#pragma once
// A connection to one database file.
//
//   ADODB::Connection cnn;
//   cnn.Open("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;"
//            "Data Source=" + path + ";Mode=Read|Write");
//
// The connection string is a list of "keyword=value" parts separated by ";".
// "Provider" names the engine: "Microsoft.Jet.OLEDB.4.0" (or none) selects this
// layer's SQLite engine, any other provider fails with Err::ProviderNotFound.
// "Data Source" is the file's path; it may contain ";" and may be quoted. A
// string without any keyword is taken as the path itself. "Mode" is
// "Read" for read-only, anything with "Write" (or none) for reading and
// writing. User name and password are accepted and not kept; the files carry
// no accounts. "Durable Commits=False" is for scratch files that nobody needs
// after a crash: commits do not wait for the disk and the rollback journal is
// kept in memory, so writing is much faster, but a crash or a power cut can
// leave such a file damaged. Without it (or with True) every commit is on
// disk when it returns.
//
// Opening never creates a file: a path that does not exist, a folder, or a
// file that is not a database fails with Err::Unspecified (&H80004005) and a
// description that names the file.
//
// Connection objects are handles: copies refer to the same connection, as
// the program's object variables do. A default-constructed one is a new,
// closed connection.
//
// Every change made through a record set is written to the file when its
// Update (or Delete) returns. Each such write is a transaction of its own and
// waits for the disk; callers that write many rows in one go wrap them in
// BeginTrans/CommitTrans, which also makes the whole batch all-or-nothing.

#include "ado/ado_types.h"

#include <QString>
#include <functional>
#include <memory>

namespace ADODB {

namespace Internal {
class Database;
}

class Connection {
public:
    Connection();

    void Open(const QString& connectionString = QString(), const QString& userId = QString(),
              const QString& password = QString(), long options = -1);
    // Closes the file; record sets still open on it are closed with it and
    // an open transaction is rolled back.
    void Close();
    ObjectStateEnum State() const;

    QString ConnectionString() const;
    void SetConnectionString(const QString& connectionString);
    QString Provider() const;
    void SetProvider(const QString& provider);
    // Accepted for the program's settings; every cursor of this layer is a
    // keyset over the table's rows.
    CursorLocationEnum CursorLocation() const;
    void SetCursorLocation(CursorLocationEnum location);

    // Transactions, nested up to any depth; BeginTrans returns the new level.
    long BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    // The path of the open file.
    QString DataSource() const;

    // Calls `handler` for every row that a record set on this connection
    // adds, changes or deletes, as the row is written: it only takes note
    // and must not use the connection. Set on an open connection; it lasts
    // until the connection closes, an empty handler ends it sooner.
    void SetRowChangeHandler(std::function<void()> handler);

    // For the layer's own classes.
    std::shared_ptr<Internal::Database> Database() const;
    // A connection on a file the layer has just created (Catalog::Create).
    static Connection Adopt(std::shared_ptr<Internal::Database> database, const QString& connectionString);

private:
    struct Impl;
    std::shared_ptr<Impl> d;
};

// The parts of a connection string that the layer uses.
struct ConnectionStringParts {
    QString provider;
    QString dataSource;
    bool readOnly = false;
    bool durableCommits = true;
};
ConnectionStringParts ParseConnectionString(const QString& connectionString);

// Whether the file at path is a database this layer created (it carries our
// mark), or an empty file, as a creation stopped at its start leaves it.
bool IsDatabaseCreatedHere(const QString& path);

} // namespace ADODB
