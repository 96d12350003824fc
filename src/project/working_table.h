#pragma once
// One table of a working database, opened by name with its own connection
// (keyset, optimistic). Closing it closes the record set, then the
// connection; a table that goes out of scope is closed.

#include "ado/ado.h"

#include <QString>

class WorkingTable {
public:
    WorkingTable() = default;
    WorkingTable(const QString& connectionString, const QString& table)
    {
        connection.Open(connectionString, QString(), QString());
        records.Open(table, connection, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
    }
    ~WorkingTable() { Close(); }
    // The handles move; the table left behind is a new, closed one.
    WorkingTable(WorkingTable&& other) : connection(other.connection), records(other.records)
    {
        other.connection = ADODB::Connection();
        other.records = ADODB::Recordset();
    }
    WorkingTable& operator=(WorkingTable&& other)
    {
        if (this != &other) {
            Close();
            connection = other.connection;
            records = other.records;
            other.connection = ADODB::Connection();
            other.records = ADODB::Recordset();
        }
        return *this;
    }
    WorkingTable(const WorkingTable&) = delete;
    WorkingTable& operator=(const WorkingTable&) = delete;

    void Close()
    {
        if (records.State() == ADODB::adStateOpen)
            records.Close();
        if (connection.State() == ADODB::adStateOpen)
            connection.Close();
    }

    ADODB::Connection connection;
    ADODB::Recordset records;
};
