#include "mergedb/date_pattern.h"

namespace {

const QDate kZeroDate(1899, 12, 30);

// The length of the longest of `names` that the text starts with, without
// regard to letter case, and its index; -1 when none does.
int MatchName(QStringView text, const QStringList& names, qsizetype* length)
{
    int found = -1;
    *length = 0;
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
    for (int month = 1; month <= 12; ++month) {
        for (auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            m_monthNames << locale.monthName(month, format) << locale.standaloneMonthName(month, format);
            m_monthOf.push_back(month);
            m_monthOf.push_back(month);
        }
    }
    for (int day = 1; day <= 7; ++day)
        m_dayNames << locale.dayName(day, QLocale::LongFormat) << locale.dayName(day, QLocale::ShortFormat);
    m_am = locale.amText();
    m_pm = locale.pmText();

    auto literal = [&](const QString& text) {
        if (!m_tokens.empty() && m_tokens.back().kind == Kind::Literal)
            m_tokens.back().text += text;
        else
            m_tokens.push_back({Kind::Literal, text});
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
        case 'd':
            if (run >= 3)
                add(Kind::DayName);
            else
                add(Kind::Day);
            break;
        case 'M':
            add(run >= 3 ? Kind::MonthName : Kind::Month);
            break;
        case 'y':
            add(run >= 4 ? Kind::Year4 : Kind::Year2);
            break;
        case 'h':
        case 'H':
            // "h" counts to 12 only beside an AM/PM marker.
            add(Kind::Hour);
            break;
        case 'm':
            add(Kind::Minute);
            break;
        case 's':
            add(Kind::Second);
            break;
        case 'z':
            add(Kind::Milli);
            break;
        case 'A':
        case 'a':
            add(Kind::AmPm);
            m_hasAmPm = true;
            // "AP" and "ap" are one marker.
            if (i + run < pattern.size() && pattern.at(i + run).toLower() == QLatin1Char('p'))
                ++run;
            break;
        default:
            literal(QString(run, c));
            break;
        }
        i += run;
    }
}

std::optional<QDateTime> DatePattern::Read(QStringView text) const
{
    int day = 0, month = 0, year = -1, hour = 0, minute = 0, second = 0, milli = 0;
    bool hasDate = false;
    int ampm = -1; // 0 am, 1 pm
    qsizetype at = 0;
    auto number = [&](int fixedDigits, int maxDigits, int* value) {
        qsizetype digits = 0;
        int result = 0;
        while (at + digits < text.size() && digits < maxDigits && text.at(at + digits).isDigit()) {
            result = result * 10 + text.at(at + digits).digitValue();
            ++digits;
        }
        if (digits == 0 || (fixedDigits > 0 && digits != fixedDigits))
            return false;
        at += digits;
        *value = result;
        return true;
    };
    for (const Token& token : m_tokens) {
        switch (token.kind) {
        case Kind::Literal: {
            const QStringView expected(token.text);
            if (!text.mid(at).startsWith(expected, Qt::CaseInsensitive))
                return std::nullopt;
            at += expected.size();
            break;
        }
        case Kind::DayName: {
            qsizetype length = 0;
            if (MatchName(text.mid(at), m_dayNames, &length) < 0)
                return std::nullopt;
            at += length;
            break;
        }
        case Kind::MonthName: {
            qsizetype length = 0;
            const int index = MatchName(text.mid(at), m_monthNames, &length);
            if (index < 0)
                return std::nullopt;
            month = m_monthOf[size_t(index)];
            at += length;
            hasDate = true;
            break;
        }
        case Kind::Year2:
            if (!number(2, 2, &year))
                return std::nullopt;
            year += year < 30 ? 2000 : 1900;
            hasDate = true;
            break;
        case Kind::Year4:
            if (!number(4, 4, &year))
                return std::nullopt;
            hasDate = true;
            break;
        case Kind::Day:
        case Kind::Month:
        case Kind::Hour:
        case Kind::Minute:
        case Kind::Second:
        case Kind::Milli: {
            // A number of up to two digits (three for milliseconds).
            int* const target = token.kind == Kind::Day      ? &day
                                : token.kind == Kind::Month  ? &month
                                : token.kind == Kind::Hour   ? &hour
                                : token.kind == Kind::Minute ? &minute
                                : token.kind == Kind::Second ? &second
                                                             : &milli;
            if (!number(0, token.kind == Kind::Milli ? 3 : 2, target))
                return std::nullopt;
            hasDate = hasDate || token.kind == Kind::Day || token.kind == Kind::Month;
            break;
        }
        case Kind::AmPm: {
            const QStringView rest = text.mid(at);
            if (!m_am.isEmpty() && rest.startsWith(m_am, Qt::CaseInsensitive)) {
                ampm = 0;
                at += m_am.size();
            } else if (!m_pm.isEmpty() && rest.startsWith(m_pm, Qt::CaseInsensitive)) {
                ampm = 1;
                at += m_pm.size();
            } else {
                return std::nullopt;
            }
            break;
        }
        }
    }
    if (at != text.size())
        return std::nullopt;
    if (m_hasAmPm) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour = hour % 12 + (ampm == 1 ? 12 : 0);
    }
    const QTime time(hour, minute, second, milli);
    if (!time.isValid())
        return std::nullopt;
    if (!hasDate)
        return QDateTime(kZeroDate, time);
    if (year < 0 || day == 0 || month == 0)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}
