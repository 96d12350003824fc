#pragma once
// Reading a date or time written in a date-format pattern of the kind
// QLocale gives ("M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm:ss AP"): day, month
// (number or name), year of two or four digits, weekday names, 12- and
// 24-hour clocks, minutes, seconds, milliseconds and quoted text. A pattern
// is taken apart once; reading a text with it is a single pass, fast enough
// for whole tables.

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
    // 30..99 1930..1999. Nothing when the text does not fit or names no real
    // date or time.
    std::optional<QDateTime> Read(QStringView text) const;

private:
    enum class Kind { Literal, Day, DayName, Month, MonthName, Year2, Year4, Hour, Minute, Second, Milli, AmPm };
    struct Token {
        Kind kind;
        QString text; // a literal
    };
    std::vector<Token> m_tokens;
    QStringList m_monthNames;    // long then short, with their month in m_monthOf
    std::vector<int> m_monthOf;
    QStringList m_dayNames;
    QString m_am;
    QString m_pm;
    bool m_hasAmPm = false;
};
