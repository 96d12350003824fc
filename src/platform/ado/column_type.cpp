/*
 * Converts values between the program's QVariants and SQLite's storage, guided by the type each
 * column declares in the file. ParseDeclaredType and DeclaredType translate between declared names
 * and type codes. On the way in, Coerce turns a value into the kind its column holds or raises
 * Err::MultipleStep, and Bind hands a value to a statement without checking it against the column.
 * On the way out, Read rebuilds the value. Dates are stored as text of a fixed form and truth
 * values as 0 or 1, so Bind and Read have to agree on both.
 */
#include "ado/column_type.h"

#include "runtime/conversion.h"
#include "runtime/date_format.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace ADODB::Internal {

namespace {

// Groups the many QVariant types into the few cases the conversions tell apart. Widths are dropped
// here: a short and a 64-bit integer are both Integer.
enum class Kind { Null, Integer, Double, Boolean, Text, Bytes, Date, Other };

Kind KindOf(const QVariant& value)
{
    // Tested first, since a null QVariant can still carry a type such as int, which the switch
    // would take for a value.
    if (IsNull(value))
        return Kind::Null;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return Kind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return Kind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Double;
    case QMetaType::QString:
    case QMetaType::QChar:
        return Kind::Text;
    case QMetaType::QByteArray:
        return Kind::Bytes;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return Kind::Date;
    default:
        return Kind::Other;
    }
}

using Runtime::ZeroDate;
constexpr qint64 kMsPerDay = 86400000;

// A day number counted from 30 December 1899, the fraction being the time of
// day (also for days before it: -1.25 is 29 December, 06:00).
QDateTime FromDayNumber(double value)
{
    // Truncation splits -1.25 into day -1 and a quarter of a day, 21600000 ms or 06:00. Rounding
    // down instead would give day -2.
    const double whole = std::trunc(value);
    qint64 ms = std::llround(std::fabs(value - whole) * double(kMsPerDay));
    // Rounding to milliseconds can fill a whole day: the fraction of 1.9999999999 rounds to
    // 86400000 ms, which is carried over to make day 2 at 00:00.
    qint64 days = qint64(whole) + ms / kMsPerDay;
    ms %= kMsPerDay;
    return QDateTime(ZeroDate.addDays(days), QTime(0, 0).addMSecs(int(ms)));
}

// The inverse of FromDayNumber. Before the zero date the fraction is subtracted, so 29 December
// 1899, 06:00, is day -1 less 0.25, or -1.25.
double ToDayNumber(const QDateTime& moment)
{
    const qint64 days = ZeroDate.daysTo(moment.date());
    const double fraction = double(moment.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

// Expects a value of Kind::Date. A time alone is put on the zero date, so its day number is just
// the fraction: 06:00 gives 0.25.
QDateTime AsDateTime(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return QDateTime(ZeroDate, value.toTime());
    default: {
        // The file keeps wall-clock time, as the program's dates have no zone.
        const QDateTime moment = value.toDateTime();
        return moment.timeSpec() == Qt::LocalTime ? moment : moment.toLocalTime();
    }
    }
}

// Milliseconds are written only when there are some. With four-digit years and leading zeros,
// these texts sort in the order of time.
QString StoredDateText(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Years outside 1 to 9999 do not fit the four digits written below, so they go through
    // toString, as does an invalid date or time.
    if (date.year() < 1 || date.year() > 9999 || !time.isValid())
        return moment.toString(time.msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                           : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Written by hand: a table of dates is written at a time, and
    // QDateTime::toString takes its pattern apart for every value.
    char text[24];
    // The longest form takes 23 characters. No end mark is written, because the length is passed
    // to fromLatin1.
    char* at = text;
    auto put = [&](int value, int digits) {
        // Fills the digits from the right, which gives the leading zeros: put(7, 2) writes 07.
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            at[i] = char('0' + value % 10);
        at += digits;
    };
    put(date.year(), 4);
    *at++ = '-';
    put(date.month(), 2);
    *at++ = '-';
    put(date.day(), 2);
    *at++ = ' ';
    put(time.hour(), 2);
    *at++ = ':';
    put(time.minute(), 2);
    *at++ = ':';
    put(time.second(), 2);
    if (time.msec()) {
        *at++ = '.';
        put(time.msec(), 3);
    }
    return QString::fromLatin1(text, at - text);
}

// The stored form "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss" or with ".zzz"; read
// by hand, as QDateTime::fromString with a format is slow for whole tables.
QDateTime FromStoredDateText(const QString& text)
{
    // Reads exactly count digits and sets *value only on success. The length test also catches
    // text that breaks off early, such as "2024-05-01 12:3".
    auto digits = [&](qsizetype at, int count, int* value) {
        if (at + count > text.size())
            return false;
        int number = 0;
        for (int i = 0; i < count; ++i) {
            // Compares with 0 to 9 directly, as QChar::isDigit would also accept the digits of
            // other scripts.
            const QChar c = text.at(at + i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            number = number * 10 + (c.unicode() - '0');
        }
        *value = number;
        return true;
    };
    auto is = [&](qsizetype at, char c) { return at < text.size() && text.at(at) == QLatin1Char(c); };
    int year, month, day, hour = 0, minute = 0, second = 0, ms = 0;
    if (!digits(0, 4, &year) || !is(4, '-') || !digits(5, 2, &month) || !is(7, '-') || !digits(8, 2, &day))
        return {};
    if (text.size() > 10) {
        if (!is(10, ' ') || !digits(11, 2, &hour) || !is(13, ':') || !digits(14, 2, &minute) || !is(16, ':') ||
            !digits(17, 2, &second))
            return {};
        // Past the seconds only a point and exactly three digits are accepted, so text of 20 to 22
        // characters is refused.
        if (text.size() > 19 && (!is(19, '.') || text.size() != 23 || !digits(20, 3, &ms)))
            return {};
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, ms);
    // Digits in the right places may still name no real day, such as 2023-02-30. The invalid
    // result tells callers that the text is not in the stored form.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

// Text given for a date column: the stored form, or a date, a date and time,
// or a time in the user's locale.
QDateTime ParseDateText(const QString& raw)
{
    const QString text = raw.trimmed();
    // The stored form comes first, so text written by StoredDateText is read the same in every
    // locale.
    QDateTime moment = FromStoredDateText(text);
    if (moment.isValid())
        return moment;
    const QLocale locale;
    // Within each format the fuller readings come first: date and time, then a date alone, which
    // gets midnight, then a time alone, which gets the zero date.
    for (auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        moment = locale.toDateTime(text, format);
        if (moment.isValid())
            return moment;
        // Joins the date form to the long time form with a blank, which for the short date is a
        // mix of the two formats.
        moment = locale.toDateTime(text, locale.dateFormat(format) + QLatin1Char(' ') +
                                             locale.timeFormat(QLocale::LongFormat));
        if (moment.isValid())
            return moment;
        const QDate date = locale.toDate(text, format);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
        const QTime time = locale.toTime(text, format);
        if (time.isValid())
            return QDateTime(ZeroDate, time);
    }
    return {};
}

// Text given for a number column, in the user's locale or with "." as the
// decimal point; thousands separators are accepted.
bool ParseNumberText(const QString& raw, double* number)
{
    // The user's locale has the first say. Where the comma is the decimal point, "1.234" is read
    // as 1234, while "1234.56" fails there and is read as 1234.56 by the C locale. The number may
    // be written even on failure, so callers go by the result.
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return false;
    bool ok = false;
    *number = QLocale().toDouble(text, &ok);
    if (!ok)
        *number = QLocale::c().toDouble(text, &ok);
    // QLocale also reads words for infinity and "nan" as numbers; these are refused here.
    return ok && std::isfinite(*number);
}

// Words the value to fit after "The value" in the message of Refuse. Long text is cut to 40
// characters, and bytes are given only by their count.
QString Describe(const QVariant& value)
{
    switch (KindOf(value)) {
    case Kind::Text: {
        QString text = value.toString();
        if (text.size() > 40)
            text = text.left(40) + QStringLiteral("...");
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    case Kind::Bytes:
        return QStringLiteral("of %1 bytes").arg(value.toByteArray().size());
    case Kind::Date:
        return StoredDateText(AsDateTime(value));
    case Kind::Other:
        return QStringLiteral("of type %1").arg(QString::fromLatin1(value.typeName()));
    default:
        return value.toString();
    }
}

QString TypeWord(DataTypeEnum type)
{
    switch (type) {
    case adSmallInt: return QStringLiteral("a 16-bit integer");
    case adInteger: return QStringLiteral("a 32-bit integer");
    case adUnsignedTinyInt: return QStringLiteral("a byte");
    case adSingle:
    case adDouble: return QStringLiteral("a number");
    case adCurrency: return QStringLiteral("a currency amount");
    case adDate: return QStringLiteral("a date");
    case adBoolean: return QStringLiteral("a truth value");
    case adVarWChar:
    case adLongVarWChar: return QStringLiteral("text");
    case adLongVarBinary: return QStringLiteral("binary data");
    default: return QStringLiteral("a value");
    }
}

// Text "abc" for a 16-bit field named Size gives: The value "abc" cannot be stored in field
// 'Size', which holds a 16-bit integer: the text is not a number. As it does not return, the
// switches that end in it need no value after it.
[[noreturn]] void Refuse(const ColumnInfo& column, const QVariant& value, const QString& reason = QString())
{
    // The three parts go in through one arg call, so a "%1" inside the value's own text is not
    // taken for a place to fill.
    QString text = QStringLiteral("The value %1 cannot be stored in field '%2', which holds %3")
                       .arg(Describe(value), column.name, TypeWord(column.type));
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    throw RuntimeError(Err::MultipleStep, text + QLatin1Char('.'));
}

// The common way to a number for the numeric columns and, in part, for truth values. Bytes and
// other kinds are refused.
double NumberOf(const ColumnInfo& column, const QVariant& value)
{
    switch (KindOf(value)) {
    case Kind::Integer:
    case Kind::Double:
        return value.toDouble();
    case Kind::Boolean:
        // True counts as -1 here, so a truth value put into an integer column is stored as -1,
        // although Bind writes 1 for a value that is still a Boolean.
        return value.toBool() ? -1.0 : 0.0;
    case Kind::Date:
        return ToDayNumber(AsDateTime(value));
    case Kind::Text: {
        double number = 0;
        if (!ParseNumberText(value.toString(), &number))
            Refuse(column, value, QStringLiteral("the text is not a number"));
        return number;
    }
    default:
        Refuse(column, value);
    }
}

QVariant CoerceInteger(const ColumnInfo& column, const QVariant& value)
{
    qint64 whole = 0;
    if (KindOf(value) == Kind::Integer) {
        bool ok = false;
        whole = value.toLongLong(&ok);
        if (!ok)
            Refuse(column, value, QStringLiteral("it is out of range"));
    } else {
        // Other kinds go through a double and are rounded, so a fraction is not a reason to refuse
        // a value.
        const double rounded = Runtime::RoundHalfEven(NumberOf(column, value));
        // The limits lie just inside the 64-bit range, beyond which the cast below would be
        // undefined. Written as a negation, the test also catches NaN, for which both comparisons
        // are false.
        if (!(rounded >= -9.2e18 && rounded <= 9.2e18))
            Refuse(column, value, QStringLiteral("it is out of range"));
        whole = qint64(rounded);
    }
    // The 32-bit limits apply unless the column is narrower. A byte column takes 255 and refuses
    // 256 and -1. All three ranges fit an int, so the final cast loses nothing.
    qint64 low = std::numeric_limits<qint32>::min(), high = std::numeric_limits<qint32>::max();
    if (column.type == adSmallInt) {
        low = -32768;
        high = 32767;
    } else if (column.type == adUnsignedTinyInt) {
        low = 0;
        high = 255;
    }
    if (whole < low || whole > high)
        Refuse(column, value, QStringLiteral("it is out of range"));
    return QVariant(int(whole));
}

QString TextOf(const ColumnInfo& column, const QVariant& value)
{
    switch (KindOf(value)) {
    case Kind::Text:
        return value.toString();
    case Kind::Integer:
        return QString::number(value.toLongLong());
    case Kind::Double:
        // Fifteen significant digits hide the last bits of binary fractions: 0.1 + 0.2 becomes
        // "0.3". The decimal point is "." whatever the user's locale.
        return QString::number(value.toDouble(), 'g', 15);
    case Kind::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Date:
        return StoredDateText(AsDateTime(value));
    default:
        Refuse(column, value);
    }
}

// Goes by how SQLite stored this one value, not by the column's type.
QVariant ReadNative(const Statement& statement, int index)
{
    sqlite3_stmt* stmt = statement.get();
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(stmt, index);
        // Whole numbers that fit come back as int, and only larger ones as 64-bit, so callers that
        // compare types see int in the common case.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return QVariant(int(number));
        return QVariant(qlonglong(number));
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, index));
    case SQLITE_TEXT:
        return QVariant(statement.ColumnText(index));
    case SQLITE_BLOB: {
        const int size = sqlite3_column_bytes(stmt, index);
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, index));
        // SQLite gives a null pointer for bytes of length 0; the empty text keeps the result an
        // empty array and not a null one.
        return QVariant(QByteArray(data ? data : "", size));
    }
    default:
        return {};
    }
}

} // namespace

bool IsNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

// Letter case and spare blanks do not matter. A declaration that is not recognised keeps the type
// a new ColumnInfo starts with.
ColumnInfo ParseDeclaredType(const QString& name, const QString& declared)
{
    ColumnInfo column;
    column.name = name;
    // Takes a name and then, if present, a size and a second number in brackets: "VARCHAR ( 30 )"
    // gives VARCHAR and 30. The second number is accepted but not used. Being static, the pattern
    // is compiled once.
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*([A-Za-z_ ]*?)\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?\s*$)"));
    const auto match = pattern.match(declared);
    if (!match.hasMatch())
        return column;
    const QString base = match.captured(1).toUpper();
    const bool hasSize = match.hasCaptured(2) && !match.captured(2).isEmpty();
    const qint64 size = hasSize ? match.captured(2).toLongLong() : 0;

    if (base == QLatin1String("SMALLINT") || base == QLatin1String("SHORT")) {
        column.type = adSmallInt;
        column.definedSize = 2;
        column.precision = 5;
    } else if (base == QLatin1String("INTEGER") || base == QLatin1String("INT") || base == QLatin1String("LONG") ||
               base == QLatin1String("COUNTER") || base == QLatin1String("AUTOINCREMENT")) {
        column.type = adInteger;
        column.definedSize = 4;
        column.precision = 10;
        // COUNTER is how DeclaredType writes a column that numbers itself, so the flag is
        // recovered from the name alone.
        column.autoIncrement = base == QLatin1String("COUNTER") || base == QLatin1String("AUTOINCREMENT");
    } else if (base == QLatin1String("BYTE") || base == QLatin1String("TINYINT")) {
        column.type = adUnsignedTinyInt;
        column.definedSize = 1;
        column.precision = 3;
    } else if (base == QLatin1String("SINGLE") || base == QLatin1String("REAL")) {
        column.type = adSingle;
        column.definedSize = 4;
        column.precision = 7;
    } else if (base == QLatin1String("DOUBLE") || base == QLatin1String("FLOAT") || base == QLatin1String("NUMBER")) {
        column.type = adDouble;
        column.definedSize = 8;
        column.precision = 15;
    } else if (base == QLatin1String("CURRENCY") || base == QLatin1String("MONEY")) {
        column.type = adCurrency;
        column.definedSize = 8;
        // Only currency takes its precision from the brackets; the scale stays 4, in line with the
        // rounding in Coerce.
        column.precision = hasSize ? int(size) : 19;
        column.numericScale = 4;
    } else if (base == QLatin1String("DATETIME") || base == QLatin1String("DATE") || base == QLatin1String("TIME")) {
        column.type = adDate;
        column.definedSize = 8;
    } else if (base == QLatin1String("BIT") || base == QLatin1String("BOOLEAN") || base == QLatin1String("YESNO")) {
        column.type = adBoolean;
        column.definedSize = 2;
    } else if ((base == QLatin1String("VARCHAR") || base == QLatin1String("TEXT") || base == QLatin1String("CHAR") ||
                base == QLatin1String("NVARCHAR")) && hasSize) {
        // The size decides: TEXT(50) is text of up to 50 characters, while plain TEXT fails the
        // hasSize test and becomes long text in the next branch. The order of the two branches
        // matters for that.
        column.type = adVarWChar;
        column.definedSize = size;
    } else if (base == QLatin1String("VARCHAR") || base == QLatin1String("TEXT") || base == QLatin1String("LONGTEXT") ||
               base == QLatin1String("MEMO") || base == QLatin1String("CLOB")) {
        column.type = adLongVarWChar;
        column.definedSize = 536870910;
    } else if (base == QLatin1String("LONGBINARY") || base == QLatin1String("BLOB") || base == QLatin1String("IMAGE")) {
        column.type = adLongVarBinary;
        column.definedSize = 1073741823;
    }
    return column;
}

// The counterpart of ParseDeclaredType. A name returned here must be one that method knows, or the
// column's type would be lost when the file is read again.
QString DeclaredType(DataTypeEnum type, qint64 definedSize, int precision, bool autoIncrement)
{
    // Handled before the types, as COUNTER takes the place of INTEGER and stands for both the type
    // and the numbering.
    if (autoIncrement) {
        if (type != adInteger)
            throw RuntimeError(Err::CommandError,
                               QStringLiteral("Only a 32-bit integer column can number itself (AutoIncrement)."));
        return QStringLiteral("COUNTER");
    }
    switch (type) {
    case adSmallInt: return QStringLiteral("SMALLINT");
    case adInteger: return QStringLiteral("INTEGER");
    case adUnsignedTinyInt: return QStringLiteral("BYTE");
    case adSingle: return QStringLiteral("SINGLE");
    case adDouble: return QStringLiteral("DOUBLE");
    case adCurrency:
        return precision > 0 ? QStringLiteral("CURRENCY(%1)").arg(precision) : QStringLiteral("CURRENCY");
    case adDate: return QStringLiteral("DATETIME");
    case adBoolean: return QStringLiteral("BIT");
    case adVarWChar:
        // A text column without a size holds up to 255 characters.
        return QStringLiteral("VARCHAR(%1)").arg(definedSize > 0 ? definedSize : 255);
    case adLongVarWChar: return QStringLiteral("LONGTEXT");
    case adLongVarBinary: return QStringLiteral("LONGBINARY");
    default:
        throw RuntimeError(Err::CommandError, QStringLiteral("Columns of type %1 are not supported.").arg(int(type)));
    }
}

// Returns null for a null value, whatever the column, and otherwise a value of the kind the column
// holds. A value that does not fit raises an error and is not cut or clamped.
QVariant Coerce(const ColumnInfo& column, const QVariant& value)
{
    const Kind kind = KindOf(value);
    if (kind == Kind::Null)
        return {};
    if (kind == Kind::Other)
        Refuse(column, value);
    switch (column.type) {
    case adSmallInt:
    case adInteger:
    case adUnsignedTinyInt:
        return CoerceInteger(column, value);
    case adSingle:
        // The detour through float drops the digits a single cannot hold: 0.1 becomes about
        // 0.100000001490116, the value a single has for it.
        return QVariant(double(float(NumberOf(column, value))));
    case adDouble:
        return QVariant(NumberOf(column, value));
    // For 12.34567 the product is 123456.7, which rounds to 123457 and gives 12.3457. Halves are
    // rounded away from zero.
    case adCurrency: {
        // Currency keeps four decimal places.
        const double amount = std::round(NumberOf(column, value) * 10000.0) / 10000.0;
        return QVariant(amount);
    }
    case adBoolean:
        if (kind == Kind::Boolean)
            return value;
        // Text that is neither word goes on to NumberOf below: "0" becomes false, "-1" becomes
        // true, and "abc" is refused there.
        if (kind == Kind::Text) {
            const QString text = value.toString().trimmed();
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return QVariant(true);
            if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return QVariant(false);
        }
        // NumberOf would turn a date into its day number, so a date has to be refused before it
        // gets there.
        if (kind == Kind::Date || kind == Kind::Bytes)
            Refuse(column, value);
        return QVariant(NumberOf(column, value) != 0.0);
    case adDate:
        switch (kind) {
        case Kind::Date:
            return QVariant(AsDateTime(value));
        case Kind::Integer:
        case Kind::Double:
            // A number is taken as a day number: 1.5 is 31 December 1899, 12:00. A truth value is
            // not, and ends in the default case.
            return QVariant(FromDayNumber(value.toDouble()));
        case Kind::Text: {
            const QDateTime moment = ParseDateText(value.toString());
            if (!moment.isValid())
                Refuse(column, value, QStringLiteral("the text is not a date"));
            return QVariant(moment);
        }
        default:
            Refuse(column, value);
        }
    case adVarWChar:
    case adLongVarWChar: {
        const QString text = TextOf(column, value);
        // QString::size counts UTF-16 units, so a character outside the basic plane, such as an
        // emoji, counts as two.
        if (column.type == adVarWChar && text.size() > column.definedSize)
            Refuse(column, value, QStringLiteral("it is longer than the field's %1 characters").arg(column.definedSize));
        return QVariant(text);
    }
    case adLongVarBinary:
        // Text is not turned into bytes, as that would mean choosing an encoding for the caller.
        if (kind != Kind::Bytes)
            Refuse(column, value);
        return value;
    default:
        // Any other column type lets a value keep its own kind and only evens out the variants: an
        // int becomes 64-bit, a float a double, and a date alone a date at midnight.
        switch (kind) {
        case Kind::Integer:
            return QVariant(value.toLongLong());
        case Kind::Double:
            return QVariant(value.toDouble());
        case Kind::Date:
            return QVariant(AsDateTime(value));
        case Kind::Text:
            return QVariant(value.toString());
        default:
            return value;
        }
    }
}

// Chooses the storage by the kind of the value, not by the column, so values meant for a typed
// column should have gone through Coerce first.
void Bind(Statement& statement, int index, const ColumnInfo& column, const QVariant& value)
{
    switch (KindOf(value)) {
    case Kind::Null:
        statement.BindNull(index);
        break;
    case Kind::Integer:
        statement.BindInt64(index, value.toLongLong());
        break;
    case Kind::Double:
        statement.BindDouble(index, value.toDouble());
        break;
    case Kind::Boolean:
        statement.BindInt64(index, value.toBool() ? 1 : 0);
        break;
    case Kind::Date:
        // Uses the form FromStoredDateText reads back; a change to one of them needs the same
        // change in the other, and files already written hold the present form.
        statement.BindText(index, StoredDateText(AsDateTime(value)));
        break;
    case Kind::Bytes:
        statement.BindBlob(index, value.toByteArray());
        break;
    case Kind::Text:
    case Kind::Other:
        statement.BindText(index, value.toString());
        break;
    }
}

// The declared type decides first. SQLite lets most columns hold any kind of value, so one that
// does not suit the type is not an error but goes to ReadNative and comes back as it was stored.
QVariant Read(const Statement& statement, int index, const ColumnInfo& column)
{
    sqlite3_stmt* stmt = statement.get();
    const int storage = sqlite3_column_type(stmt, index);
    if (storage == SQLITE_NULL)
        return {};
    const bool numeric = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    switch (column.type) {
    case adSingle:
    case adDouble:
    case adCurrency:
        // A column declared CURRENCY has numeric affinity in SQLite, which keeps 5.0 as the
        // integer 5. Reading integers as doubles too gives callers the same kind for every number.
        if (numeric)
            return QVariant(sqlite3_column_double(stmt, index));
        break;
    case adBoolean:
        // Any number but 0 is true, which covers the 1 written by Bind as well as -1.
        if (numeric)
            return QVariant(sqlite3_column_double(stmt, index) != 0.0);
        break;
    case adDate:
        // Dates held as numbers are read as day numbers, the same meaning Coerce gives to a number
        // put into a date column.
        if (numeric)
            return QVariant(FromDayNumber(sqlite3_column_double(stmt, index)));
        if (storage == SQLITE_TEXT) {
            // Only the stored form is tried. Reading by locale, as ParseDateText does, would make
            // the same file give different dates to different users; other text is returned as
            // text.
            const QDateTime moment = FromStoredDateText(statement.ColumnText(index));
            if (moment.isValid())
                return QVariant(moment);
        }
        break;
    default:
        break;
    }
    return ReadNative(statement, index);
}

} // namespace ADODB::Internal
