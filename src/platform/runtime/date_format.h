#pragma once
// Date and time texts in the user's locale.

#include <QDateTime>
#include <QString>

namespace Runtime {

// The general date form: the locale's short date, a blank and its long time;
// the time is left out when it is exactly midnight.
QString GeneralDate(const QDateTime& moment);

} // namespace Runtime
