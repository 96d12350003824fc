#pragma once
// What a value typed for a merge field means: the checks the record editor
// makes, the text a stored value loads as, and the value a text is written
// as. The editor and the write-back use the same readings, so a value the
// editor accepts is one the database takes.

#include "mergedb/clsField.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace MergeDb {

// The text as a number in the user's locale: blanks around it, a sign in
// front or behind, brackets for a negative amount, the currency symbol,
// thousands separators and an exponent are accepted; "." is also read as the
// decimal point.
std::optional<double> ReadNumber(const QString& text);

// The text as a date, a date and time, or a time of day, in the user's
// locale (short and long date forms; a two-digit year 00..29 is 2000..2029,
// 30..99 is 1930..1999) or in the stored form yyyy-MM-dd[ HH:mm[:ss]]. A time
// alone falls on the zero date, 30 December 1899.
std::optional<QDateTime> ReadDate(const QString& text);

// A date as it loads into memory: the locale's short date with a four-digit
// year, then the time when it is not midnight; a moment on the zero date
// shows its time only.
QString DateText(const QDateTime& moment);

// The check of a value typed for a field of `type`: the text the edit box
// then holds, or nothing when the value is refused. An empty text is always
// accepted. A whole number outside 32 bits raises Overflow.
std::optional<QString> CheckedValue(int32_t type, int16_t decimalPlaces, const QString& text);

// The value written into the column of a field of `type` for the text held
// in memory: an empty Number, Currency or DateTime value is the number 0;
// a text that is not a value of the type raises an error naming the field.
QVariant StoredValue(const clsField& field, const QString& text);

// A stored value as text: null is "", a date as DateText, a truth value
// "True" or "False", other values in the locale's digits.
QString LoadedText(const QVariant& value);

} // namespace MergeDb
