#pragma once
// The current moment as the program reads it. Everything that writes "now"
// into a label asks here, so that a test can stand the clock on a fixed
// moment and put it back afterwards.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <functional>

namespace Runtime {

// The current local date and time, to the second.
QDateTime Now();
// Today's date without a time, and the time of day without a date.
QDate Today();
QTime TimeOfDay();

// Makes Now() read the given clock; ResetClock goes back to the system's.
void SetClock(std::function<QDateTime()> clock);
void ResetClock();

// Names the system's time zone in TZ when nothing names it, before any
// thread starts. Without a name the C library looks at the zone file again
// at every conversion to or from local time, and a table of dates converts
// thousands; named, it reads the file once. The zone is the same either way.
void SettleTimeZone();

} // namespace Runtime
