/*
 * Turns a date-format pattern into a row of tokens and then matches texts against that row from
 * left to right. The constructor does the locale lookups and takes apart quotes and runs of
 * letters; Read uses the stored tokens, names and AM/PM texts and changes none of them, so one
 * object serves many texts. Read compares blanks literally, so its caller must pass text already
 * simplified, as ReadDate does. A text either fits to its last character or gives nothing.
 */
#include "mergedb/date_pattern.h"

#include "runtime/date_format.h"

#include <algorithm>

namespace {

// The text with every run of blanks (no-break and narrow ones included)
// made one plain blank, as QString::simplified does inside a text.
QString OneBlankEach(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // A blank at either end stays, where simplified would drop it: the literal " " between a date
    // and a time must survive as a token.
    for (const QChar c : text) {
        if (!c.isSpace())
            result += c;
        else if (!result.endsWith(QLatin1Char(' ')))
            result += QLatin1Char(' ');
    }
    return result;
}

// The index of the longest of `names` that the text starts with, without
// regard to letter case, and its length; -1 when none does.
int MatchName(QStringView text, const QStringList& names, qsizetype* length)
{
    int found = -1;
    *length = 0;
    // The longest name wins, not the first: with "Mar" taken for "March", the "ch" left over would
    // fail the next token. Equal lengths keep the lower index, which is enough for "May": its
    // English entries at 16 to 19 all give 16 / 4 + 1 = 5.
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        if (!name.isEmpty() && name.size() > *length && text.startsWith(name, Qt::CaseInsensitive)) {
            found = i;
            *length = name.size();
        }
    }
    return found;
}

} // namespace

DatePattern::DatePattern(const QString& pattern, const QLocale& locale)
{
    // Read gets the month back as index / 4 + 1 and the weekday as index / 2 + 1, so a month must
    // add exactly four names and a day two, empty ones included; MatchName passes over the empty
    // ones.
    for (int month = 1; month <= 12; ++month)
        for (auto format : {QLocale::LongFormat, QLocale::ShortFormat})
            m_monthNames << OneBlankEach(locale.monthName(month, format))
                         << OneBlankEach(locale.standaloneMonthName(month, format));
    for (int day = 1; day <= 7; ++day)
        m_dayNames << OneBlankEach(locale.dayName(day, QLocale::LongFormat))
                   << OneBlankEach(locale.dayName(day, QLocale::ShortFormat));
    m_am = OneBlankEach(locale.amText());
    m_pm = OneBlankEach(locale.pmText());

    // Neighbouring literals become one token, and the joined text is collapsed again: a quoted
    // blank followed by a plain one must ask for a single blank, since simplified text has no
    // more.
    auto literal = [&](const QString& text) {
        if (!m_tokens.empty() && m_tokens.back().kind == Kind::Literal)
            m_tokens.back().text = OneBlankEach(m_tokens.back().text + text);
        else
            m_tokens.push_back({Kind::Literal, OneBlankEach(text)});
    };
    auto add = [&](Kind kind) { m_tokens.push_back({kind, QString()}); };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text, in which two quotes stand for one; two quotes
            // outside are one as well.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                literal(QStringLiteral("'"));
                i += 2;
                continue;
            }
            QString text;
            qsizetype end = i + 1;
            // An unclosed quote runs to the end of the pattern; i then passes the size and the
            // outer loop stops.
            for (; end < pattern.size(); ++end) {
                if (pattern.at(end) != QLatin1Char('\''))
                    text += pattern.at(end);
                else if (end + 1 < pattern.size() && pattern.at(end + 1) == QLatin1Char('\''))
                    text += pattern.at(++end);
                else
                    break;
            }
            literal(text);
            i = end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        switch (c.unicode()) {
        case 'd': add(run >= 3 ? Kind::DayName : Kind::Day); break;
        case 'M': add(run >= 3 ? Kind::MonthName : Kind::Month); break;
        case 'y': add(run >= 4 ? Kind::Year4 : Kind::Year2); break;
        case 'h': add(Kind::Hour12); break;
        case 'H': add(Kind::Hour24); break;
        case 'm': add(Kind::Minute); break;
        case 's': add(Kind::Second); break;
        case 'z': add(Kind::Milli); break;
        case 'A':
        case 'a':
            add(Kind::AmPm);
            // "AP" and "ap" are one marker.
            if (i + run < pattern.size() && pattern.at(i + run).toLower() == QLatin1Char('p'))
                ++run;
            break;
        default: literal(QString(run, c)); break;
        }
        i += run;
    }
    // "h" counts to 12 only beside an AM/PM marker.
    const bool marker =
        std::any_of(m_tokens.begin(), m_tokens.end(), [](const Token& token) { return token.kind == Kind::AmPm; });
    // Settled after the loop because the marker can follow the hour, as in "h:mm AP".
    if (!marker)
        for (Token& token : m_tokens)
            if (token.kind == Kind::Hour12)
                token.kind = Kind::Hour24;
}

std::optional<QDateTime> DatePattern::Read(QStringView text) const
{
    // Year -1 and day and month 0 stand for parts not read, so a pattern with a weekday or month
    // but no year ends in a refusal below, not in an invented date.
    int day = 0, month = 0, year = -1, weekday = 0, hour = 0, minute = 0, second = 0, milli = 0;
    int pm = -1; // the marker read: 0 AM, 1 PM
    bool twelveHours = false;
    bool hasDate = false;
    qsizetype at = 0;
    // Up to maxDigits digits (exactly that many when `exact`), and how many.
    auto number = [&](int maxDigits, bool exact, int* value, int* count = nullptr) {
        int digits = 0;
        int result = 0;
        while (at + digits < text.size() && digits < maxDigits && text.at(at + digits).isDigit()) {
            result = result * 10 + text.at(at + digits).digitValue();
            ++digits;
        }
        // A failed reading leaves `at` and the value as they were.
        if (digits == 0 || (exact && digits != maxDigits))
            return false;
        at += digits;
        *value = result;
        if (count)
            *count = digits;
        return true;
    };
    for (const Token& token : m_tokens) {
        // Literals, names and markers report the characters they used here; number() moves `at`
        // itself, so for digits this stays 0 and nothing is skipped twice.
        qsizetype length = 0;
        int digits = 0;
        bool fits = true;
        switch (token.kind) {
        case Kind::Literal:
            fits = text.mid(at).startsWith(token.text, Qt::CaseInsensitive);
            length = token.text.size();
            break;
        case Kind::DayName: {
            const int index = MatchName(text.mid(at), m_dayNames, &length);
            fits = index >= 0;
            weekday = index / 2 + 1;
            hasDate = true;
            break;
        }
        case Kind::MonthName: {
            const int index = MatchName(text.mid(at), m_monthNames, &length);
            fits = index >= 0;
            month = index / 4 + 1;
            hasDate = true;
            break;
        }
        case Kind::Day:
            fits = number(2, false, &day);
            hasDate = true;
            break;
        case Kind::Month:
            fits = number(2, false, &month);
            hasDate = true;
            break;
        case Kind::Year2:
            // Exactly two digits: for "3/5/2024" under "M/d/yy" this takes "20", and the "24" left
            // over makes the text fail, which leaves it to a four-digit pattern.
            fits = number(2, true, &year);
            year += year < 30 ? 2000 : 1900;
            hasDate = true;
            break;
        case Kind::Year4:
            fits = number(4, true, &year);
            hasDate = true;
            break;
        case Kind::Hour12:
            fits = number(2, false, &hour);
            twelveHours = true;
            break;
        case Kind::Hour24: fits = number(2, false, &hour); break;
        case Kind::Minute: fits = number(2, false, &minute); break;
        case Kind::Second: fits = number(2, false, &second); break;
        case Kind::Milli:
            // Digits after the second's point: "5" is 500 ms, "05" 50 ms.
            fits = number(3, false, &milli, &digits);
            for (; digits < 3; ++digits)
                milli *= 10;
            break;
        case Kind::AmPm: {
            const QStringView rest = text.mid(at);
            // An empty marker would match any text, so empty ones are passed over.
            if (!m_am.isEmpty() && rest.startsWith(m_am, Qt::CaseInsensitive)) {
                pm = 0;
                length = m_am.size();
            } else if (!m_pm.isEmpty() && rest.startsWith(m_pm, Qt::CaseInsensitive)) {
                pm = 1;
                length = m_pm.size();
            } else {
                fits = false;
            }
            break;
        }
        }
        if (!fits)
            return std::nullopt;
        at += length;
    }
    // Left-over text refuses the whole reading: "3/5/2024 10:30" does not pass as a bare date.
    if (at != text.size())
        return std::nullopt;
    if (twelveHours) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // 12 % 12 is 0, so 12 AM becomes 0 and 12 PM becomes 12; 3 PM becomes 3 + 12 = 15.
        hour = hour % 12 + (pm == 1 ? 12 : 0);
    }
    const QTime time(hour, minute, second, milli);
    if (!time.isValid())
        return std::nullopt;
    if (!hasDate)
        return QDateTime(Runtime::ZeroDate, time);
    const QDate date(year, month, day);
    // Weekday 0 means that the pattern had none, and then there is nothing to compare.
    if (year < 0 || !date.isValid() || (weekday != 0 && date.dayOfWeek() != weekday))
        return std::nullopt;
    return QDateTime(date, time);
}
