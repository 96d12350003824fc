/*
 * Converts between text in the user's locale and the values of merge fields, in both directions.
 * ReadNumber and ReadDate do the reading for CheckedValue, which judges typed text, and for
 * StoredValue, which makes the column value; LoadedText and DateText turn stored values back into
 * text. What the locale decides (date patterns, number signs, output patterns) is kept in
 * function-local statics that hold one locale at a time and are rebuilt when the default QLocale
 * differs from the one they were made for. A change to a written form must keep it readable by the
 * matching reader.
 */
#include "mergedb/field_values.h"

#include "mergedb/date_pattern.h"

#include "ado/ado_types.h"
#include "runtime/conversion.h"
#include "runtime/date_format.h"
#include "runtime/runtime_error.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <vector>

namespace MergeDb {

namespace {

// A date pattern with its two-digit year widened to four digits.
QString WithFourDigitYear(QString pattern)
{
    // The look-around admits a run of exactly two: "M/d/yy" becomes "M/d/yyyy", while "yyyy" stays
    // as it is instead of growing to eight letters.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    return pattern.replace(twoDigitYear, QStringLiteral("yyyy"));
}

QStringList Distinct(const QStringList& patterns)
{
    // The first of equal patterns keeps its place, since the order decides which pattern is tried
    // first.
    QStringList result;
    for (const QString& pattern : patterns)
        if (!pattern.isEmpty() && !result.contains(pattern))
            result.append(pattern);
    return result;
}

// The forms a date is read in, for the user's locale: the stored form, then
// the locale's dates (with and without a time) and times. Taken apart once
// per locale; the cache is kept for the locale itself, not its name, as
// locales of one language can share a short name ("C" and "en_US" are both
// "en").
const std::vector<DatePattern>& DatePatterns()
{
    // Empty until the first call, so the comparison below fails then and the patterns are built.
    // The returned reference is to this one vector, whose contents are replaced when a later call
    // finds another locale.
    static std::optional<QLocale> patternsLocale;
    static std::vector<DatePattern> patterns;
    const QLocale locale;
    if (patternsLocale == locale)
        return patterns;
    patternsLocale = locale;
    patterns.clear();
    // The "T" is no pattern letter for DatePattern and so becomes a literal of its own.
    for (const char* stored : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"})
        patterns.emplace_back(QString::fromLatin1(stored), locale);
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    // When the short date already has a four-digit year, the first two entries are equal and
    // Distinct drops one.
    const QStringList dates = Distinct({WithFourDigitYear(shortDate), shortDate, locale.dateFormat(QLocale::LongFormat)});
    const QStringList times =
        Distinct({Runtime::LongTimePattern(locale), locale.timeFormat(QLocale::ShortFormat), QStringLiteral("H:mm:ss"),
                  QStringLiteral("H:mm"), QStringLiteral("h:mm:ss AP"), QStringLiteral("h:mm AP")});
    // A date is combined with each time and also stands alone. DatePattern::Read must use up the
    // whole text, so the order matters just between patterns that both fit it, such as day-first
    // and month-first forms.
    for (const QString& date : dates) {
        for (const QString& time : times)
            patterns.emplace_back(date + QLatin1Char(' ') + time, locale);
        patterns.emplace_back(date, locale);
    }
    for (const QString& time : times)
        patterns.emplace_back(time, locale);
    return patterns;
}

// What the user's locale writes numbers with, asked of the locale once:
// a table's values are read and written thousands at a time, and every
// question put to the system's locale takes a lock and a lookup.
struct NumberConventions {
    std::optional<QLocale> locale;
    QString currencySymbol;
    QChar decimalPoint;
    // Digits 0-9, "-" and "+" for the signs, "e" for the exponent and a
    // one-character decimal point: numbers read and write as in C, the
    // decimal point apart.
    bool plain = false;
};

const NumberConventions& Conventions()
{
    static NumberConventions conventions;
    const QLocale locale;
    if (conventions.locale == locale)
        return conventions;
    conventions.locale = locale;
    conventions.currencySymbol = locale.currencySymbol();
    const QString point = locale.decimalPoint();
    // A decimal point of several characters is kept as a null QChar, which makes PlainNumber
    // accept digits alone and leave the rest to QLocale.
    conventions.decimalPoint = point.size() == 1 ? point.front() : QChar();
    conventions.plain = point.size() == 1 && locale.zeroDigit() == QLatin1String("0") &&
                        locale.negativeSign() == QLatin1String("-") && locale.positiveSign() == QLatin1String("+") &&
                        locale.exponential() == QLatin1String("e");
    return conventions;
}

// Digits, perhaps with the locale's decimal point between them: the form a
// stored number loads as. Read as the locale reads it, without asking it.
std::optional<double> PlainNumber(QStringView text, QChar decimalPoint)
{
    // At most 300 characters keeps the value below 1e300, within the range of a double; longer
    // texts go to QLocale.
    if (text.isEmpty() || text.size() > 300)
        return std::nullopt;
    QByteArray latin(text.size(), Qt::Uninitialized);
    bool point = false;
    // With a decimal comma, "12,5" becomes "12.5", as from_chars takes a "." whatever the locale.
    // One point is allowed, with a character on both sides, so ".5" and "5." are refused here, as
    // are signs, thousands separators and exponents; ReadNumber then asks QLocale. The buffer
    // starts uninitialized, and each pass writes its byte or returns.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            latin[i] = char(c.unicode());
        } else if (!point && !decimalPoint.isNull() && c == decimalPoint && i > 0 && i + 1 < text.size()) {
            point = true;
            latin[i] = '.';
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    if (error != std::errc() || end != latin.constData() + latin.size())
        return std::nullopt;
    return value;
}

// A date or time pattern of numbers, names of months and days, an AM/PM
// marker and punctuation ("M/d/yyyy", "d MMM yyyy", "h:mm:ss AP"), taken
// apart once and written by hand: QLocale takes its pattern apart again for
// every value it writes, and a table's dates are written thousands at a
// time. Any other pattern (quoted text, a zone), or a locale that writes
// other digits than 0-9, is left to QLocale.
class NumericPattern {
public:
    NumericPattern() = default;
    NumericPattern(const QString& pattern, const QLocale& locale) : m_pattern(pattern), m_locale(locale)
    {
        // Once m_plain is false the loop ends and the tokens may be incomplete; Write then does
        // not look at them and hands the whole pattern to QLocale.
        m_plain = locale.zeroDigit() == QLatin1String("0");
        // Looked up before the loop, because the hour comes before its marker in "h:mm AP" and
        // must already know whether it counts to 12.
        const bool twelveHours = pattern.contains(QLatin1Char('a'), Qt::CaseInsensitive);
        for (qsizetype i = 0; i < pattern.size() && m_plain;) {
            const QChar c = pattern[i];
            qsizetype run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c)
                ++run;
            // A character outside Latin-1 becomes 0 here and lands in the default case, where a
            // letter such as the year sign in a Chinese date turns m_plain off.
            const char letter = c.toLatin1();
            Token token{Kind::Literal, int(run), {}};
            switch (letter) {
            case 'd': token.kind = run <= 2 ? Kind::Day : Kind::DayName; break;
            case 'M': token.kind = run <= 2 ? Kind::Month : Kind::MonthName; break;
            case 'y': token.kind = Kind::Year; break;
            case 'h': token.kind = twelveHours ? Kind::Hour12 : Kind::Hour24; break;
            case 'H': token.kind = Kind::Hour24; break;
            case 'm': token.kind = Kind::Minute; break;
            case 's': token.kind = Kind::Second; break;
            case 'A':
            case 'a': {
                const bool upper = letter == 'A';
                token.kind = Kind::AmPm;
                token.text = upper ? locale.amText().toUpper() : locale.amText().toLower();
                token.count = upper ? 1 : 0;
                m_pm = upper ? locale.pmText().toUpper() : locale.pmText().toLower();
                // The marker is taken by itself, together with a following "P" or "p" of the same
                // case, so that this letter is not met as an unknown one in the next pass.
                run = 1;
                if (i + 1 < pattern.size() && pattern[i + 1] == QChar(upper ? u'P' : u'p'))
                    run = 2;
                break;
            }
            default:
                if (c.isLetter() || c == QLatin1Char('\''))
                    m_plain = false;
                token.text = QString(run, c);
                break;
            }
            const bool named = token.kind == Kind::DayName || token.kind == Kind::MonthName;
            const bool counted = token.kind != Kind::Literal && token.kind != Kind::AmPm && !named;
            // Numbers are written by hand for runs of one or two letters, and for four in the case
            // of a year; "MMM" and "MMMM" are names and have their own limit below.
            if (counted && (run > 2 && !(token.kind == Kind::Year && run == 4)))
                m_plain = false;
            if (named && run > 4)
                m_plain = false;
            // Filled once, at the first name token. The layout is short months 0 to 11, short days
            // 12 to 18, long months 19 to 30 and long days 31 to 37; Write computes its indexes
            // from exactly this order.
            if (named && m_names.isEmpty()) {
                // Short names, then long ones: months from January, days from Monday.
                for (QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
                    for (int month = 1; month <= 12; ++month)
                        m_names.append(locale.monthName(month, format));
                    for (int day = 1; day <= 7; ++day)
                        m_names.append(locale.dayName(day, format));
                }
            }
            if (token.kind == Kind::Year && run != 2 && run != 4)
                m_plain = false;
            m_tokens.push_back(token);
            i += run;
        }
    }

    // Writes a date or a time, not both: the caller passes QDate() for a time and QTime() for a
    // date, and the pattern may hold just the tokens of the part given. A valid date is also what
    // tells the QLocale branch which part to write.
    QString Write(const QDate& date, const QTime& time) const
    {
        if (!m_plain || (date.isValid() && (date.year() < 1 || date.year() > 9999)))
            return date.isValid() ? m_locale.toString(date, m_pattern) : m_locale.toString(time, m_pattern);
        QString text;
        text.reserve(24);
        auto number = [&](int value, int digits) {
            if (digits == 2 && value < 10)
                text += QLatin1Char('0');
            text += QString::number(value);
        };
        for (const Token& token : m_tokens) {
            switch (token.kind) {
            case Kind::Literal: text += token.text; break;
            case Kind::Day: number(date.day(), token.count); break;
            // dayOfWeek runs from 1 for Monday, so short Monday is 11 + 1 = 12 and long Monday 19
            // + 12 = 31. In the next case March is 3 - 1 = 2 when short and 21 when long.
            case Kind::DayName: text += m_names.at((token.count == 4 ? 19 : 0) + 11 + date.dayOfWeek()); break;
            case Kind::MonthName: text += m_names.at((token.count == 4 ? 19 : 0) + date.month() - 1); break;
            case Kind::Month: number(date.month(), token.count); break;
            case Kind::Year:
                // 2007 gives 7 and is padded to "07"; in the four-digit form the year 987 becomes
                // "0987".
                if (token.count == 2)
                    number(date.year() % 100, 2);
                else
                    text += QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
                break;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            case Kind::Hour12: number(time.hour() % 12 == 0 ? 12 : time.hour() % 12, token.count); break;
            case Kind::Hour24: number(time.hour(), token.count); break;
            case Kind::Minute: number(time.minute(), token.count); break;
            case Kind::Second: number(time.second(), token.count); break;
            case Kind::AmPm: text += time.hour() < 12 ? token.text : m_pm; break;
            }
        }
        return text;
    }

private:
    enum class Kind { Literal, Day, DayName, Month, MonthName, Year, Hour12, Hour24, Minute, Second, AmPm };
    struct Token {
        Kind kind;
        int count;
        QString text;
    };
    QString m_pattern;
    QLocale m_locale;
    bool m_plain = false;
    std::vector<Token> m_tokens;
    QString m_pm;
    QStringList m_names;
};

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

[[noreturn]] void Refuse(const clsField& field, const QString& text, const QString& what)
{
    // The three texts go into one arg call, so a typed value that itself contains "%2" is not
    // filled in a second time.
    throw RuntimeError(ADODB::Err::MultipleStep,
                       QStringLiteral("The value %1 cannot be stored in field '%2', which holds %3.")
                           .arg(Quoted(text), field.FieldName(), what));
}

} // namespace

std::optional<double> ReadNumber(const QString& raw)
{
    QString text = raw.trimmed();
    bool negative = false;
    // More than two characters are asked for, so "()" is not taken as an amount and fails as a
    // number further down.
    if (text.size() > 2 && text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        negative = true;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    const NumberConventions& conventions = Conventions();
    const QString& symbol = conventions.currencySymbol;
    // Takes off one currency symbol, in front or else behind, with the blanks next to it. It does
    // nothing for a locale without a symbol, since every text starts with an empty one.
    auto takeSymbol = [&] {
        if (symbol.isEmpty())
            return;
        if (text.startsWith(symbol))
            text = text.mid(symbol.size()).trimmed();
        else if (text.endsWith(symbol))
            text = text.left(text.size() - symbol.size()).trimmed();
    };
    auto isSign = [](QChar c) { return c == QLatin1Char('-') || c == QLatin1Char('+'); };
    QChar sign;
    // The leading sign goes before the symbol is looked for, so "-$5" leaves "$5" and then "5".
    if (!text.isEmpty() && isSign(text.front())) {
        sign = text.front();
        text = text.mid(1).trimmed();
    }
    takeSymbol();
    // A sign behind counts only when there was none in front. With it gone a symbol may have
    // become the end of the text, as in "5$-", hence the second takeSymbol.
    if (sign.isNull() && !text.isEmpty() && isSign(text.back())) {
        sign = text.back();
        text.chop(1);
        text = text.trimmed();
        takeSymbol();
    }
    // A sign still in front means a second one ("--5") or one after the symbol ("$-5"); both are
    // refused, and so is "(-5)", where brackets and sign would each make the amount negative.
    if (text.isEmpty() || isSign(text.front()) || (negative && !sign.isNull()))
        return std::nullopt;
    // Three readings, from the quickest to the most lenient: plain digits, the user's locale, then
    // C. The locale must come before C: in German "1.234" is 1234 with a thousands separator,
    // while "1234.56" fails there and is read by C.
    const std::optional<double> plain = PlainNumber(text, conventions.decimalPoint);
    bool ok = plain.has_value();
    double value = plain.value_or(0);
    if (!ok)
        value = conventions.locale->toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    if (negative || sign == QLatin1Char('-'))
        value = -value;
    return value;
}

std::optional<QDateTime> ReadDate(const QString& raw)
{
    // DatePattern expects single plain blanks and none at the ends; its own literals and names
    // were collapsed in the same way.
    const QString text = raw.simplified();
    if (text.isEmpty())
        return std::nullopt;
    // The first pattern that fits decides, so the order set up in DatePatterns settles a text with
    // two meanings.
    for (const DatePattern& pattern : DatePatterns())
        if (std::optional<QDateTime> moment = pattern.Read(text))
            return moment;
    return std::nullopt;
}

QString DateText(const QDateTime& moment)
{
    // The patterns, worked out once per locale.
    static std::optional<QLocale> patternsLocale;
    static NumericPattern datePattern;
    static NumericPattern clockPattern;
    const QLocale locale;
    if (patternsLocale != locale) {
        patternsLocale = locale;
        datePattern = NumericPattern(WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat)), locale);
        clockPattern = NumericPattern(Runtime::LongTimePattern(locale), locale);
    }
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Date, blank and clock use the same two patterns that DatePatterns combines, so text written
    // here has a pattern to be read back with. The clock is worked out first because both returns
    // may need it.
    const QString clock = clockPattern.Write(QDate(), time);
    // On the zero date even midnight is written as a time, so the text is not left empty.
    if (date == Runtime::ZeroDate)
        return clock;
    QString text = datePattern.Write(date, QTime());
    if (time != QTime(0, 0))
        text += QLatin1Char(' ') + clock;
    return text;
}

std::optional<QString> CheckedValue(int32_t type, int16_t decimalPlaces, const QString& text)
{
    if (text.isEmpty())
        return text;
    switch (type) {
    case clsField::Number: {
        const std::optional<double> number = ReadNumber(text);
        // A "." is refused for whole numbers even where ReadNumber accepts it, be it a decimal
        // point ("12.0") or a thousands separator (a German "1.234").
        if (!number || text.contains(QLatin1Char('.')))
            return std::nullopt;
        // The edit box gets the bare number: "(5)" comes back as "-5". An error raised by CLng is
        // not caught here and reaches the caller.
        return QString::number(Runtime::CLng(*number));
    }
    case clsField::Currency: {
        const std::optional<double> amount = ReadNumber(text);
        if (!amount)
            return std::nullopt;
        // The amount is rounded to the field's decimal places, a negative count being taken as 0.
        // In US English "1234.5" with two places becomes "1,234.50", which ReadNumber can read
        // again when StoredValue gets it.
        return QLocale().toString(*amount, 'f', qMax<int>(0, decimalPlaces));
    }
    case clsField::DateTime:
        if (!ReadDate(text))
            return std::nullopt;
        // The date is only tested and stays as typed; StoredValue reads it again when it is
        // written.
        return text;
    default:
        return text;
    }
}

QVariant StoredValue(const clsField& field, const QString& text)
{
    const int32_t type = field.FieldType();
    if (type == clsField::Number || type == clsField::Currency || type == clsField::DateTime) {
        // Just a truly empty text becomes 0. Blanks alone go on to the readers, which find no
        // value in them, and are refused.
        if (text.isEmpty())
            return QVariant(0);
    }
    switch (type) {
    case clsField::Number: {
        const std::optional<double> number = ReadNumber(text);
        if (!number)
            Refuse(field, text, QStringLiteral("whole numbers"));
        // Here the overflow becomes the error that names the field, where CheckedValue lets it
        // through. Refuse does not return, so `number` holds a value at this point.
        try {
            return QVariant(int(Runtime::CLng(*number)));
        } catch (const RuntimeError&) {
            Refuse(field, text, QStringLiteral("whole numbers of 32 bits"));
        }
    }
    case clsField::Currency: {
        const std::optional<double> amount = ReadNumber(text);
        if (!amount)
            Refuse(field, text, QStringLiteral("amounts"));
        return QVariant(*amount);
    }
    case clsField::DateTime: {
        const std::optional<QDateTime> moment = ReadDate(text);
        if (!moment)
            Refuse(field, text, QStringLiteral("dates"));
        return QVariant(*moment);
    }
    default:
        return QVariant(text);
    }
}

QString LoadedText(const QVariant& value)
{
    // Tested before the type, since a null value can still carry one and a null date would
    // otherwise reach DateText. The empty text is not turned back into null: for a Number,
    // Currency or DateTime field StoredValue makes it 0.
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return DateText(value.toDateTime());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double: {
        const double number = value.toDouble();
        const NumberConventions& conventions = Conventions();
        // The quick way needs a locale that differs from C in nothing but the decimal point;
        // infinities, NaN and other locales go to QLocale below.
        if (conventions.plain && std::isfinite(number)) {
            // Fifteen significant digits as the locale writes them, without
            // a thousands separator: C's form with the locale's point.
            char digits[32];
            // Fifteen digits hide the binary remainder: 0.1 + 0.2 gives "0.3". Sign, digits,
            // point, leading zeros and exponent stay well under 32 characters.
            const auto written = std::to_chars(digits, digits + sizeof digits, number, std::chars_format::general, 15);
            if (written.ec == std::errc()) {
                QString text = QString::fromLatin1(digits, written.ptr - digits);
                if (conventions.decimalPoint != QLatin1Char('.'))
                    text.replace(QLatin1Char('.'), conventions.decimalPoint);
                return text;
            }
        }
        // Thousands separators are left out here too, so that both ways give the same form of
        // number.
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(number, 'g', 15);
    }
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

} // namespace MergeDb
