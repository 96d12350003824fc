#include "ado/sqlite_db.h"

#include "ado/connection.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace ADODB::Internal {

// Marks files this layer created ("MQDB"); nothing depends on it but the
// removal of a creation's leftovers.
constexpr int kApplicationId = 0x4D514442;

namespace {

// Waiting this long for another process to release a lock is enough for a
// second instance of the program that is saving its calibration; within one
// process nothing is gained by waiting.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kDamaged = "the file is damaged, or it is not a database";

// The first bytes of every SQLite database file.
const QByteArray& SqliteHeader()
{
    static const QByteArray header("SQLite format 3\0", 16);
    return header;
}

QString NativePath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// Why the file at path cannot be a database, before SQLite sees it: "" when
// it starts as one. An empty file would otherwise be taken for an empty
// database and become one at the first write.
QString NotADatabase(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The file '%1' cannot be read (%2).").arg(path, file.errorString());
    const QByteArray start = file.read(SqliteHeader().size());
    if (start == SqliteHeader())
        return QString();
    return QStringLiteral("Unrecognized database format '%1' (%2).")
        .arg(path, start.isEmpty() ? QStringLiteral("the file is empty") : QString::fromLatin1(kDamaged));
}

// Settings every connection gets: a quoted name that matches no column is an
// error, never the text of the name (SQLite's compatibility default).
void Configure(sqlite3* db)
{
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

} // namespace

std::shared_ptr<Database> Database::OpenExisting(const QString& path, bool readOnly)
{
    // A file behind a folder that may not be entered is there all the same;
    // only a name that leads nowhere is missing.
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (!path.isEmpty() && errno != ENOENT && errno != ENOTDIR)
            throw RuntimeError(Err::Unspecified, QStringLiteral("The file '%1' cannot be reached (%2).")
                                                     .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        throw RuntimeError(Err::Unspecified, QStringLiteral("Could not find file '%1'.").arg(path));
    }
    if (S_ISDIR(status.st_mode))
        throw RuntimeError(Err::Unspecified,
                           QStringLiteral("'%1' is a folder, not a database file.").arg(path));
    // Reading a named pipe or a device could wait for ever.
    if (!S_ISREG(status.st_mode))
        throw RuntimeError(Err::Unspecified,
                           QStringLiteral("'%1' is not an ordinary file (it may be a named pipe or a device), so it "
                                          "cannot be a database.")
                               .arg(path));
    const QString refused = NotADatabase(path);
    if (!refused.isEmpty())
        throw RuntimeError(Err::Unspecified, refused);

    sqlite3* db = nullptr;
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    const int rc = sqlite3_open_v2(NativePath(path).toUtf8().constData(), &db, flags, nullptr);
    std::shared_ptr<Database> result(new Database(db, path));
    if (rc != SQLITE_OK)
        result->Fail(rc);
    Configure(db);
    // Reading the schema proves the file is a usable database.
    Statement probe(result, "SELECT count(*) FROM sqlite_master");
    probe.Step();
    return result;
}

std::shared_ptr<Database> Database::CreateNew(const QString& path)
{
    if (QFileInfo::exists(path))
        throw RuntimeError(Err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(path));
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(NativePath(path).toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::shared_ptr<Database> result(new Database(db, path));
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        result->Close();
        QFile::remove(path);
        throw RuntimeError(Err::Unspecified,
                           QStringLiteral("The database '%1' cannot be created: %2").arg(path, message));
    }
    Configure(db);
    // SQLite writes nothing until the first change; writing the header now
    // makes the new file a database even while it has no tables.
    result->Exec(QByteArray("PRAGMA application_id = ") + QByteArray::number(kApplicationId));
    return result;
}

void Database::SetScratch()
{
    Exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
}

Database::~Database()
{
    Close();
}

void Database::Close()
{
    if (m_db) {
        // Statements still held by record sets keep the handle alive until
        // they are finalised; the file is released then.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    transactionLevel = 0;
}

void Database::Exec(const QByteArray& sql)
{
    ++generation;
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        Fail(rc);
}

void Database::SetRowChangeHandler(std::function<void()> handler)
{
    m_rowChanged = std::move(handler);
    if (m_db)
        sqlite3_update_hook(m_db, m_rowChanged ? &Database::RowChanged : nullptr, this);
}

void Database::RowChanged(void* database, int, const char*, const char*, sqlite3_int64)
{
    static_cast<Database*>(database)->m_rowChanged();
}

void Database::Fail(int rc, const QString& context) const
{
    const QString detail = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const QString prefix = context.isEmpty() ? QString() : context + QStringLiteral(": ");
    switch (rc & 0xff) {
    case SQLITE_READONLY:
        throw RuntimeError(Err::Unspecified,
                           prefix + QStringLiteral("Cannot update. Database or object is read-only ('%1').").arg(m_path));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw RuntimeError(Err::Unspecified,
                           prefix + QStringLiteral("Could not use '%1'; the file is locked by another program. "
                                                   "Close it there, then try again.")
                                        .arg(m_path));
    case SQLITE_FULL:
        throw RuntimeError(Err::Unspecified,
                           prefix + QStringLiteral("The disk is full; '%1' cannot be written.").arg(m_path));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        throw RuntimeError(Err::Unspecified,
                           prefix + QStringLiteral("Unrecognized database format '%1' (%2).")
                                        .arg(m_path, QString::fromLatin1(kDamaged)));
    case SQLITE_CANTOPEN:
        throw RuntimeError(Err::Unspecified, prefix + QStringLiteral("Could not open file '%1'.").arg(m_path));
    case SQLITE_ERROR:
        throw RuntimeError(Err::CommandError, prefix + detail + QStringLiteral(" ('%1')").arg(m_path));
    default:
        throw RuntimeError(Err::Unspecified, prefix + detail + QStringLiteral(" ('%1')").arg(m_path));
    }
}

Statement::Statement(std::shared_ptr<Database> db, const QByteArray& sql) : m_db(std::move(db))
{
    if (!m_db->IsOpen())
        throw RuntimeError(Err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    const int rc = sqlite3_prepare_v2(m_db->Handle(), sql.constData(), int(sql.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        m_db->Fail(rc);
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::Check(int rc) const
{
    if (rc != SQLITE_OK)
        m_db->Fail(rc);
}

bool Statement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(m_stmt);
    m_db->Fail(rc);
}

void Statement::Reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

void Statement::BindNull(int index)
{
    Check(sqlite3_bind_null(m_stmt, index));
}

void Statement::BindInt64(int index, sqlite3_int64 value)
{
    Check(sqlite3_bind_int64(m_stmt, index, value));
}

void Statement::BindDouble(int index, double value)
{
    Check(sqlite3_bind_double(m_stmt, index, value));
}

void Statement::BindText(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    Check(sqlite3_bind_text64(m_stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                              SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::BindBlob(int index, const QByteArray& value)
{
    // A zero-length blob from a null pointer would be bound as NULL.
    if (value.isEmpty())
        Check(sqlite3_bind_zeroblob(m_stmt, index, 0));
    else
        Check(sqlite3_bind_blob64(m_stmt, index, value.constData(), sqlite3_uint64(value.size()),
                                  SQLITE_TRANSIENT));
}

QString Statement::ColumnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(text ? text : "", sqlite3_column_bytes(m_stmt, column));
}

QByteArray QuoteIdentifier(const QString& name)
{
    if (name.contains(QChar(0)))
        throw RuntimeError(Err::InvalidArgument,
                           QStringLiteral("A name cannot contain the character NUL."));
    QByteArray quoted = name.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

} // namespace ADODB::Internal

namespace ADODB {

bool IsDatabaseCreatedHere(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The header of a database: its format text, and the application's
    // number, big-endian, at offset 68.
    const QByteArray header = file.read(72);
    if (header.isEmpty())
        return true;
    if (header.size() < 72 || !header.startsWith(Internal::SqliteHeader()))
        return false;
    const auto byte = [&](int i) { return quint32(quint8(header.at(i))); };
    return (byte(68) << 24 | byte(69) << 16 | byte(70) << 8 | byte(71)) == quint32(Internal::kApplicationId);
}

} // namespace ADODB
