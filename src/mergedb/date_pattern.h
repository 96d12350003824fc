#pragma once
// Reading a date or time written in a date-format pattern of the kind
// QLocale gives ("M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm:ss AP"): day, month
// (number or name), year of two or four digits, weekday names, 12- and
// 24-hour clocks, minutes, seconds, fractions of a second and quoted text,
// read as QLocale reads them. A pattern is taken apart once; reading a text
// with it is a single pass, fast enough for whole tables (QLocale's own
// reading is some forty times slower).

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class DatePattern {
public:
    DatePattern(const QString& pattern, const QLocale& locale);

    // The moment the whole text denotes: a time alone falls on the zero
    // date, a date alone at midnight; a two-digit year 00..29 is 2000..2029,
    // 30..99 1930..1999. Nothing when the text does not fit, names no real
    // date or time, or names a weekday the date does not fall on. Blanks of
    // any kind in the pattern and in the locale's names count as one plain
    // blank each run, as QString::simplified leaves them in the text.
    std::optional<QDateTime> Read(QStringView text) const;

private:
    // "h" is Hour12 when the pattern has an AM/PM marker, else Hour24; "H"
    // is always Hour24. Milli is the fraction of a second after its point.
    enum class Kind { Literal, Day, DayName, Month, MonthName, Year2, Year4, Hour12, Hour24, Minute, Second, Milli, AmPm };
    struct Token {
        Kind kind;
        QString text; // a literal
    };
    std::vector<Token> m_tokens;
    // Four names a month (long, standalone long, short, standalone short),
    // two a weekday (long, short), Monday first.
    QStringList m_monthNames;
    QStringList m_dayNames;
    QString m_am;
    QString m_pm;
};
