#pragma once
// Date and time texts: the general date form of the error log, the pattern
// language of the date and time fields, and the named formats. Day and month
// names and the order of the short and long forms come from a locale: the
// user's own unless one is given.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace Runtime {

// The zero date: day 0 of stored date numbers, and the date a time of day
// alone falls on.
inline const QDate ZeroDate{1899, 12, 30};

// The locale's long time pattern without its time zone ("t"): a date text
// carries only the clock time.
QString LongTimePattern(const QLocale& locale = QLocale());

// The general date form: the locale's short date, a blank and its long time;
// the time is left out when it is exactly midnight.
QString GeneralDate(const QDateTime& moment, const QLocale& locale = QLocale());

// Writes a moment with a pattern. Letter case does not matter; the groups are
//   d dd ddd dddd   day of the month, two digits, short and full weekday name
//   m mm mmm mmmm   month number, two digits, short and full month name
//   yy yyyy         year with two and four digits
//   h hh            hour, without and with a leading zero
//   nn              minute with two digits
//   AM/PM           "AM" before noon, "PM" from noon on; with it anywhere in
//                   the pattern the hours run 1 to 12, else 0 to 23
// A longer run of a letter is read from the left in the longest groups
// ("ddddd" is "dddd" then "d"); every other character, a letter that makes
// no group included, is copied as it stands.
QString FormatDatePattern(const QDateTime& moment, const QString& pattern,
                          const QLocale& locale = QLocale());

// The named formats, in the order the date and time dialog lists them.
QStringList NamedDateFormats();

// Writes a moment with a named format (its name in any letter case):
//   "General Date"  the general date form above
//   "Long Date"     the locale's long date
//   "Medium Date"   day, short month name and two-digit year: "01-Jan-03"
//   "Short Date"    the locale's short date
//   "Long Time"     the locale's long time, hours, minutes and seconds
//   "Medium Time"   12-hour clock with two-digit hours: "08:00 AM"
//   "Short Time"    24-hour clock with two-digit hours: "17:45"
// Any other text is taken as a pattern (FormatDatePattern).
QString FormatDateTime(const QDateTime& moment, const QString& format,
                       const QLocale& locale = QLocale());

} // namespace Runtime
