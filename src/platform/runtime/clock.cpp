/*
 * Reads the time through one replaceable function shared by the whole process, so Now, Today and
 * TimeOfDay all follow SetClock.
 */
#include "runtime/clock.h"

#include <QtGlobal>
#include <ctime>

namespace Runtime {

namespace {

QDateTime systemNow()
{
    QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    now.setTime(QTime(t.hour(), t.minute(), t.second()));
    return now;
}

std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> current = systemNow;
    return current;
}

} // namespace

QDateTime Now()
{
    return clock()();
}

QDate Today()
{
    // Reads the clock anew; for the date and time of one moment, take both from a single Now.
    return Now().date();
}

QTime TimeOfDay()
{
    return Now().time();
}

void SetClock(std::function<QDateTime()> newClock)
{
    // An empty function selects the system clock, since calling it would throw.
    clock() = newClock ? std::move(newClock) : std::function<QDateTime()>(systemNow);
}

void ResetClock()
{
    clock() = systemNow;
}

void SettleTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // ":" and a path: the zone file the C library reads when TZ is unset.
    qputenv("TZ", ":/etc/localtime");
    // Makes the C library take up the new TZ at once.
    tzset();
}

} // namespace Runtime
