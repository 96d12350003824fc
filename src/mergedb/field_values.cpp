#include "mergedb/field_values.h"

#include "mergedb/date_pattern.h"

#include "ado/ado_types.h"
#include "runtime/conversion.h"
#include "runtime/date_format.h"
#include "runtime/runtime_error.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace MergeDb {

namespace {

// A date pattern with its two-digit year widened to four digits.
QString WithFourDigitYear(QString pattern)
{
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    return pattern.replace(twoDigitYear, QStringLiteral("yyyy"));
}

QStringList Distinct(const QStringList& patterns)
{
    QStringList result;
    for (const QString& pattern : patterns)
        if (!pattern.isEmpty() && !result.contains(pattern))
            result.append(pattern);
    return result;
}

// The forms a date is read in, for the user's locale: the stored form, then
// the locale's dates (with and without a time) and times. Taken apart once
// per locale.
const std::vector<DatePattern>& DatePatterns()
{
    static QString localeName;
    static std::vector<DatePattern> patterns;
    const QLocale locale;
    if (!patterns.empty() && localeName == locale.bcp47Name())
        return patterns;
    localeName = locale.bcp47Name();
    patterns.clear();
    for (const char* stored : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"})
        patterns.emplace_back(QString::fromLatin1(stored), locale);
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QStringList dates = Distinct({WithFourDigitYear(shortDate), shortDate, locale.dateFormat(QLocale::LongFormat)});
    const QStringList times =
        Distinct({Runtime::LongTimePattern(locale), locale.timeFormat(QLocale::ShortFormat), QStringLiteral("H:mm:ss"),
                  QStringLiteral("H:mm"), QStringLiteral("h:mm:ss AP"), QStringLiteral("h:mm AP")});
    for (const QString& date : dates) {
        for (const QString& time : times)
            patterns.emplace_back(date + QLatin1Char(' ') + time, locale);
        patterns.emplace_back(date, locale);
    }
    for (const QString& time : times)
        patterns.emplace_back(time, locale);
    return patterns;
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

[[noreturn]] void Refuse(const clsField& field, const QString& text, const QString& what)
{
    throw RuntimeError(ADODB::Err::MultipleStep,
                       QStringLiteral("The value %1 cannot be stored in field '%2', which holds %3.")
                           .arg(Quoted(text), field.FieldName(), what));
}

} // namespace

std::optional<double> ReadNumber(const QString& raw)
{
    QString text = raw.trimmed();
    bool negative = false;
    if (text.size() > 2 && text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        negative = true;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    const QLocale locale;
    const QString symbol = locale.currencySymbol();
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
    if (!text.isEmpty() && isSign(text.front())) {
        sign = text.front();
        text = text.mid(1).trimmed();
    }
    takeSymbol();
    if (sign.isNull() && !text.isEmpty() && isSign(text.back())) {
        sign = text.back();
        text.chop(1);
        text = text.trimmed();
        takeSymbol();
    }
    if (text.isEmpty() || isSign(text.front()) || (negative && !sign.isNull()))
        return std::nullopt;
    bool ok = false;
    double value = locale.toDouble(text, &ok);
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
    const QString text = raw.simplified();
    if (text.isEmpty())
        return std::nullopt;
    for (const DatePattern& pattern : DatePatterns())
        if (std::optional<QDateTime> moment = pattern.Read(text))
            return moment;
    return std::nullopt;
}

QString DateText(const QDateTime& moment)
{
    // The patterns, worked out once per locale.
    static QString localeName;
    static QString datePattern;
    static QString clockPattern;
    const QLocale locale;
    if (localeName != locale.bcp47Name() || datePattern.isEmpty()) {
        localeName = locale.bcp47Name();
        datePattern = WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
        clockPattern = Runtime::LongTimePattern(locale);
    }
    const QString clock = locale.toString(moment.time(), clockPattern);
    if (moment.date() == Runtime::ZeroDate)
        return clock;
    QString text = locale.toString(moment.date(), datePattern);
    if (moment.time() != QTime(0, 0))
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
        if (!number || text.contains(QLatin1Char('.')))
            return std::nullopt;
        return QString::number(Runtime::CLng(*number));
    }
    case clsField::Currency: {
        const std::optional<double> amount = ReadNumber(text);
        if (!amount)
            return std::nullopt;
        return QLocale().toString(*amount, 'f', qMax<int>(0, decimalPlaces));
    }
    case clsField::DateTime:
        if (!ReadDate(text))
            return std::nullopt;
        return text;
    default:
        return text;
    }
}

QVariant StoredValue(const clsField& field, const QString& text)
{
    const int32_t type = field.FieldType();
    if (type == clsField::Number || type == clsField::Currency || type == clsField::DateTime) {
        if (text.isEmpty())
            return QVariant(0);
    }
    switch (type) {
    case clsField::Number: {
        const std::optional<double> number = ReadNumber(text);
        if (!number)
            Refuse(field, text, QStringLiteral("whole numbers"));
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
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return DateText(value.toDateTime());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double: {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(value.toDouble(), 'g', 15);
    }
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

} // namespace MergeDb
