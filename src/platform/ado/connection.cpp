/*
 * Turns a connection string into settings, opens the database file with them and drives its
 * transactions as nested levels. Open passes the string through ParseConnectionString, checks the
 * provider, and stores the resulting Internal::Database in the shared Impl. Methods that need the
 * open file reach it through Impl::OpenDatabase, which throws when there is none. The transaction
 * level is kept in the Database rather than in the Connection, so whoever shares that database
 * shares the count.
 */
#include "ado/connection.h"

#include "ado/sqlite_db.h"

#include <QRegularExpression>

namespace ADODB {

namespace {

const QString kClosedMessage = QStringLiteral("Operation is not allowed when the object is closed.");

// No name at all is accepted too, so a string that gives only a path still opens.
bool IsOurProvider(const QString& provider)
{
    const QString name = provider.trimmed();
    return name.isEmpty() || name.compare(QLatin1String("Microsoft.Jet.OLEDB.4.0"), Qt::CaseInsensitive) == 0;
}

// A keyword that can start a part of a connection string, followed by "=".
const QRegularExpression& KeywordPattern()
{
    // Keywords whose values are ignored, such as "password", must stay in this list.
    // UnquotedValueEnd ends a value only before a listed keyword, so one left out would be
    // swallowed by an unquoted value in front of it.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(provider|data source|mode|durable commits|persist security info|user id|password|)"
                       R"(extended properties|locale identifier|prompt|jet oledb:[^=;]*)\s*=)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Where the unquoted value starting at `from` ends: at a ";" that is followed
// by another keyword or by the end, so that a path may itself contain ";".
qsizetype UnquotedValueEnd(const QString& text, qsizetype from)
{
    // In "Data Source=C:\a;b.mdb;Mode=Read" the first ";" is followed by "b.mdb", which is no
    // keyword, so the search goes on. The second is followed by "Mode=" and ends the value, giving
    // "C:\a;b.mdb".
    for (qsizetype i = text.indexOf(QLatin1Char(';'), from); i >= 0; i = text.indexOf(QLatin1Char(';'), i + 1)) {
        const QString rest = text.mid(i + 1);
        if (rest.trimmed().isEmpty() || KeywordPattern().match(rest).hasMatch())
            return i;
    }
    return text.size();
}

} // namespace

// Never fails: parts that are not given keep their defaults, and when a keyword is repeated the
// last one wins.
ConnectionStringParts ParseConnectionString(const QString& connectionString)
{
    ConnectionStringParts parts;
    const QString text = connectionString;
    // Only the start of the string is tested, so a plain path is taken whole, with any ";" or "="
    // in it.
    if (!KeywordPattern().match(text).hasMatch()) {
        parts.dataSource = text.trimmed();
        return parts;
    }
    qsizetype pos = 0;
    while (pos < text.size()) {
        // The pattern is anchored with "^", so it is matched against the rest of the text.
        // Captured lengths therefore count from pos.
        const auto match = KeywordPattern().match(text.mid(pos));
        qsizetype valueStart = pos;
        QString keyword;
        if (match.hasMatch()) {
            keyword = match.captured(1).toLower();
            valueStart = pos + match.capturedLength(0);
        } else {
            // A part without a known keyword: skip it.
            const qsizetype next = text.indexOf(QLatin1Char(';'), pos);
            // Reached for an empty part, or for an unknown one after a quoted value. Moving past
            // the ";" keeps the loop advancing.
            pos = next < 0 ? text.size() : next + 1;
            continue;
        }
        while (valueStart < text.size() && text.at(valueStart).isSpace())
            ++valueStart;
        QString value;
        qsizetype end;
        // An empty value at the very end of the text gives a null QChar, which matches neither
        // quote.
        const QChar quote = valueStart < text.size() ? text.at(valueStart) : QChar();
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            qsizetype i = valueStart + 1;
            while (i < text.size()) {
                if (text.at(i) == quote) {
                    // A doubled quote stands for one quote character: 'it''s' gives it's.
                    if (i + 1 < text.size() && text.at(i + 1) == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    break;
                }
                value += text.at(i++);
            }
            // Text between the closing quote and the next ";" is dropped. If the quote is never
            // closed, i is already at the end and the value runs to there.
            end = text.indexOf(QLatin1Char(';'), i);
            if (end < 0)
                end = text.size();
        } else {
            end = UnquotedValueEnd(text, valueStart);
            value = text.mid(valueStart, end - valueStart).trimmed();
        }
        if (keyword == QLatin1String("provider")) {
            parts.provider = value;
        } else if (keyword == QLatin1String("data source")) {
            parts.dataSource = value;
        } else if (keyword == QLatin1String("mode")) {
            // As a number, bit 1 means read and bit 2 write: 1 is read-only, while 0, 2 and 3 are
            // not. As words, "Read" is read-only but "Read|Write" is not, because "write" is
            // looked for first.
            bool numeric = false;
            const int bits = value.toInt(&numeric);
            if (numeric)
                parts.readOnly = (bits & 2) == 0 && (bits & 1) != 0;
            else
                parts.readOnly = !value.contains(QLatin1String("write"), Qt::CaseInsensitive) &&
                                 value.contains(QLatin1String("read"), Qt::CaseInsensitive);
        } else if (keyword == QLatin1String("durable commits")) {
            static const QStringList no{QStringLiteral("false"), QStringLiteral("no"), QStringLiteral("0")};
            // Any value other than these three, even an empty one, leaves commits durable.
            parts.durableCommits = !no.contains(value.toLower());
        }
        pos = end + 1;
    }
    return parts;
}

struct Connection::Impl {
    QString connectionString;
    QString provider;
    CursorLocationEnum cursorLocation = adUseServer;
    std::shared_ptr<Internal::Database> database;

    Internal::Database& OpenDatabase() const
    {
        // The pointer is null before the first Open and after Close. IsOpen is tested as well
        // because the Database is shared and can be closed through another holder.
        if (!database || !database->IsOpen())
            throw RuntimeError(Err::ObjectClosed, kClosedMessage);
        return *database;
    }
};

Connection::Connection() : d(std::make_shared<Impl>()) {}

void Connection::Open(const QString& connectionString, const QString& userId, const QString& password, long options)
{
    if (State() == adStateOpen)
        throw RuntimeError(Err::ObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
    // An empty argument falls back to the remembered string, so a connection can be closed and
    // opened again without repeating it.
    const QString text = connectionString.isEmpty() ? d->connectionString : connectionString;
    const ConnectionStringParts parts = ParseConnectionString(text);
    // A provider named in the string wins over one set with SetProvider.
    const QString provider = parts.provider.isEmpty() ? d->provider : parts.provider;
    if (!IsOurProvider(provider))
        throw RuntimeError(Err::ProviderNotFound,
                           QStringLiteral("Provider cannot be found. It may not be properly installed. (%1)").arg(provider));
    d->database = Internal::Database::OpenExisting(parts.dataSource, parts.readOnly);
    if (!parts.durableCommits && !parts.readOnly)
        d->database->SetScratch();
    // Remembered only once the file is open, so a throw from OpenExisting leaves the earlier
    // string and provider in place.
    d->connectionString = text;
    if (!parts.provider.isEmpty())
        d->provider = parts.provider;
}

void Connection::Close()
{
    // Closed explicitly because reset only drops this reference, and other holders could keep the
    // file open. Closing twice throws Err::ObjectClosed.
    d->OpenDatabase().Close();
    d->database.reset();
}

ObjectStateEnum Connection::State() const
{
    return d->database && d->database->IsOpen() ? adStateOpen : adStateClosed;
}

QString Connection::ConnectionString() const
{
    return d->connectionString;
}

void Connection::SetConnectionString(const QString& connectionString)
{
    if (State() == adStateOpen)
        throw RuntimeError(Err::ObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
    d->connectionString = connectionString;
}

QString Connection::Provider() const
{
    return d->provider.isEmpty() ? QStringLiteral("Microsoft.Jet.OLEDB.4.0") : d->provider;
}

// The name is only stored here; an unknown one is refused later, by Open.
void Connection::SetProvider(const QString& provider)
{
    if (State() == adStateOpen)
        throw RuntimeError(Err::ObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
    d->provider = provider;
}

CursorLocationEnum Connection::CursorLocation() const
{
    return d->cursorLocation;
}

void Connection::SetCursorLocation(CursorLocationEnum location)
{
    d->cursorLocation = location;
}

// SQLite does not nest BEGIN, so inner levels are savepoints named after their level: three calls
// run BEGIN, SAVEPOINT level2 and SAVEPOINT level3, and return 1, 2 and 3.
long Connection::BeginTrans()
{
    Internal::Database& db = d->OpenDatabase();
    if (db.transactionLevel == 0)
        db.Exec("BEGIN");
    else
        db.Exec("SAVEPOINT level" + QByteArray::number(db.transactionLevel + 1));
    // Counted only after the statement has run, so if Exec throws, the level still matches the
    // real nesting.
    return ++db.transactionLevel;
}

void Connection::CommitTrans()
{
    Internal::Database& db = d->OpenDatabase();
    if (db.transactionLevel == 0)
        throw RuntimeError(Err::NoTransaction,
                           QStringLiteral("You tried to commit or rollback a transaction without first beginning a transaction."));
    // Only the outermost commit makes the changes permanent. RELEASE merges an inner level into
    // the one around it, whose rollback still undoes it.
    if (db.transactionLevel == 1)
        db.Exec("COMMIT");
    else
        db.Exec("RELEASE level" + QByteArray::number(db.transactionLevel));
    --db.transactionLevel;
}

void Connection::RollbackTrans()
{
    Internal::Database& db = d->OpenDatabase();
    if (db.transactionLevel == 0)
        throw RuntimeError(Err::NoTransaction,
                           QStringLiteral("You tried to commit or rollback a transaction without first beginning a transaction."));
    if (db.transactionLevel == 1) {
        db.Exec("ROLLBACK");
    } else {
        const QByteArray name = "level" + QByteArray::number(db.transactionLevel);
        // ROLLBACK TO undoes the changes but leaves the savepoint in place. The RELEASE removes
        // it, so that the name and the level are free for the next BeginTrans.
        db.Exec("ROLLBACK TO " + name + "; RELEASE " + name);
    }
    --db.transactionLevel;
}

QString Connection::DataSource() const
{
    return d->OpenDatabase().Path();
}

void Connection::SetRowChangeHandler(std::function<void()> handler)
{
    d->OpenDatabase().SetRowChangeHandler(std::move(handler));
}

// Unlike DataSource, this does not check the state: the result is null on a connection that was
// never opened.
std::shared_ptr<Internal::Database> Connection::Database() const
{
    return d->database;
}

// The provider stays empty, which Provider reports as the default engine.
Connection Connection::Adopt(std::shared_ptr<Internal::Database> database, const QString& connectionString)
{
    Connection connection;
    connection.d->database = std::move(database);
    connection.d->connectionString = connectionString;
    return connection;
}

} // namespace ADODB
