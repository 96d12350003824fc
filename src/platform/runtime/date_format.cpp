#include "date_format.h"

#include <QLocale>
#include <QRegularExpression>

namespace Runtime {

namespace {
// The locale's long time pattern names the time zone ("t"); a general date
// carries only the clock time.
QString longTimePattern(const QLocale& locale)
{
    QString pattern = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    pattern.replace(zone, QStringLiteral(" "));
    return pattern.trimmed();
}
} // namespace

QString GeneralDate(const QDateTime& moment)
{
    const QLocale locale;
    QString text = locale.toString(moment.date(), QLocale::ShortFormat);
    if (moment.time() != QTime(0, 0))
        text += u' ' + locale.toString(moment.time(), longTimePattern(locale));
    return text;
}

} // namespace Runtime
