/*
 * Writes dates and times as text, either in the locale's own forms or by scanning a pattern.
 * FormatDateTime is the widest entry: it compares the format with the known names and hands
 * whatever is not a name to FormatDatePattern. Two of the locale forms share LongTimePattern, so
 * that neither shows a time zone. Nothing is kept between calls.
 */
#include "runtime/date_format.h"

#include <QRegularExpression>

namespace Runtime {

QString LongTimePattern(const QLocale& locale)
{
    QString pattern = locale.timeFormat(QLocale::LongFormat);
    // The blanks around the zone go with it and one blank takes their place; trimming then drops
    // that blank at either end: "HH:mm:ss t" -> "HH:mm:ss " -> "HH:mm:ss".
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    pattern.replace(zone, QStringLiteral(" "));
    return pattern.trimmed();
}

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// How many of the letter (in either case) stand at `at`.
qsizetype runOf(const QString& pattern, qsizetype at, QChar letter)
{
    qsizetype n = 0;
    // Only the pattern's side is lowered, so the letter must be passed in lower case.
    while (at + n < pattern.size() && pattern[at + n].toLower() == letter)
        ++n;
    return n;
}

const QString AmPm = QStringLiteral("am/pm");

} // namespace

QString GeneralDate(const QDateTime& moment, const QLocale& locale)
{
    QString text = locale.toString(moment.date(), QLocale::ShortFormat);
    // Compared to the millisecond: one millisecond past midnight already writes the time.
    if (moment.time() != QTime(0, 0))
        text += u' ' + locale.toString(moment.time(), LongTimePattern(locale));
    return text;
}

QString FormatDatePattern(const QDateTime& moment, const QString& pattern, const QLocale& locale)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Searched for before the scan, because the hours usually stand before the marker and must
    // already know of it.
    const bool twelveHours = pattern.contains(AmPm, Qt::CaseInsensitive);
    int hour = time.hour();
    if (twelveHours) {
        // 0 -> 12, 12 -> 0 -> 12, 13 -> 1.
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }

    QString text;
    qsizetype i = 0;
    while (i < pattern.size()) {
        // Tested before the letters; otherwise the "m" in the marker would be read as a month.
        // Near the end of the pattern mid() gives a shorter piece, which simply does not match.
        if (QStringView(pattern).mid(i, AmPm.size()).compare(AmPm, Qt::CaseInsensitive) == 0) {
            // Takes the hour from the time itself, as the local one may already be folded to 1 to
            // 12.
            text += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += AmPm.size();
            continue;
        }
        const QChar letter = pattern[i].toLower();
        const qsizetype run = runOf(pattern, i, letter);
        qsizetype used = 0;
        if (letter == u'd') {
            used = std::min<qsizetype>(run, 4);
            switch (used) {
            case 1: text += QString::number(date.day()); break;
            case 2: text += twoDigits(date.day()); break;
            case 3: text += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat); break;
            default: text += locale.dayName(date.dayOfWeek(), QLocale::LongFormat); break;
            }
        } else if (letter == u'm') {
            used = std::min<qsizetype>(run, 4);
            switch (used) {
            case 1: text += QString::number(date.month()); break;
            case 2: text += twoDigits(date.month()); break;
            case 3: text += locale.monthName(date.month(), QLocale::ShortFormat); break;
            default: text += locale.monthName(date.month(), QLocale::LongFormat); break;
            }
        } else if (letter == u'y' && run >= 2) {
            // Three letters count as two, and the third is copied: "yyy" in 2003 -> "03y".
            used = run >= 4 ? 4 : 2;
            text += used == 4 ? QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))
                              : twoDigits(date.year() % 100);
        } else if (letter == u'h') {
            used = std::min<qsizetype>(run, 2);
            text += used == 2 ? twoDigits(hour) : QString::number(hour);
        } else if (letter == u'n' && run >= 2) {
            used = 2;
            text += twoDigits(time.minute());
        }
        if (used == 0) {
            // Copies from the pattern, not the lowered letter, so its case is kept. Setting used
            // to 1 keeps the loop moving.
            text += pattern[i];
            used = 1;
        }
        i += used;
    }
    return text;
}

QStringList NamedDateFormats()
{
    return {QStringLiteral("General Date"), QStringLiteral("Long Date"),   QStringLiteral("Medium Date"),
            QStringLiteral("Short Date"),   QStringLiteral("Long Time"),   QStringLiteral("Medium Time"),
            QStringLiteral("Short Time")};
}

QString FormatDateTime(const QDateTime& moment, const QString& format, const QLocale& locale)
{
    // Lowered for the comparison only; the pattern call at the end gets the format as given, so
    // copied characters keep their case.
    const QString name = format.toLower();
    if (name == u"general date")
        return GeneralDate(moment, locale);
    if (name == u"long date")
        return locale.toString(moment.date(), QLocale::LongFormat);
    if (name == u"medium date")
        return FormatDatePattern(moment, QStringLiteral("dd-mmm-yy"), locale);
    if (name == u"short date")
        return locale.toString(moment.date(), QLocale::ShortFormat);
    if (name == u"long time")
        return locale.toString(moment.time(), LongTimePattern(locale));
    if (name == u"medium time")
        return FormatDatePattern(moment, QStringLiteral("hh:nn AM/PM"), locale);
    if (name == u"short time")
        return FormatDatePattern(moment, QStringLiteral("hh:nn"), locale);
    // An empty format ends here too and gives an empty text.
    return FormatDatePattern(moment, format, locale);
}

} // namespace Runtime
