/*
 * Turns typed text into numbers, and numbers into range-checked integers. readNumber does the
 * reading for Val and BoxVal: it takes the numeric prefix and ignores what follows, so text with
 * no number gives 0 instead of an error. CInt and CLng round through RoundHalfEven and then check
 * the range. Values too large raise Overflow, which ValOfBox turns into an empty result.
 */
#include "runtime/conversion.h"
#include "runtime/runtime_error.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Runtime {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Reads a radix prefix number ("&HFF", "&O17"); the value is that of a 32-bit
// signed integer when it fits in 32 bits, as the language's literals are.
double readRadix(const QString& digits, int radix)
{
    qulonglong value = 0;
    bool any = false;
    for (QChar c : digits) {
        if (isBlank(c))
            continue;
        const int d = c.isDigit() ? c.digitValue()
                      : (radix == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F')
                          ? c.toUpper().unicode() - u'A' + 10
                          : -1;
        // The first character that is no digit of the radix ends the number: "&O178" reads as
        // octal 17, which is 15.
        if (d < 0 || d >= radix)
            break;
        value = value * radix + d;
        any = true;
        if (value > 0xFFFFFFFFull)
            throw RuntimeError(ErrNo::Overflow);
    }
    if (!any)
        return 0;
    // Values up to FFFF take the sign of a 16-bit integer: &HFFFF is -1 and &H8000 is -32768,
    // while &H10000 is 65536. Larger ones take a 32-bit sign below, so &HFFFFFFFF is -1 too.
    if (value <= 0xFFFFull)
        return static_cast<double>(static_cast<int16_t>(value));
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

// The numeric prefix of a text, as Val reads it; with decimalComma a ","
// is the decimal point as well as a ".".
double readNumber(const QString& text, bool decimalComma)
{
    int i = 0;
    const int n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;

    if (i + 1 < n && text[i] == u'&') {
        const QChar kind = text[i + 1].toUpper();
        if (kind == u'H')
            return readRadix(text.mid(i + 2), 16);
        if (kind == u'O')
            return readRadix(text.mid(i + 2), 8);
    }

    // Collect the number's characters, leaving out the blanks inside it.
    QByteArray number;
    // Skips blanks before each character it gives, so "1 234" reads as 1234.
    auto next = [&]() -> QChar {
        while (i < n && isBlank(text[i]))
            ++i;
        return i < n ? text[i] : QChar();
    };

    QChar c = next();
    if (c == u'+' || c == u'-') {
        number += static_cast<char>(c.unicode());
        ++i;
        c = next();
    }
    bool digits = false;
    // isDigit also accepts digits of other scripts, which strtod_l cannot read, hence the limit to
    // ASCII.
    while (c.isDigit() && c.unicode() < 128) {
        number += static_cast<char>(c.unicode());
        digits = true;
        ++i;
        c = next();
    }
    // For "1,5" BoxVal gives 1.5, while Val stops at the comma and gives 1. Either mark is stored
    // as "." for strtod_l.
    if (c == u'.' || (decimalComma && c == u',')) {
        number += '.';
        ++i;
        c = next();
        while (c.isDigit() && c.unicode() < 128) {
            number += static_cast<char>(c.unicode());
            digits = true;
            ++i;
            c = next();
        }
    }
    if (!digits)
        return 0;

    if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
        const int save = i;
        // strtod_l does not know "d" as an exponent mark, so "e" is written for both: "1D3" gives
        // 1000.
        QByteArray exponent = "e";
        ++i;
        c = next();
        if (c == u'+' || c == u'-') {
            exponent += static_cast<char>(c.unicode());
            ++i;
            c = next();
        }
        bool expDigits = false;
        while (c.isDigit() && c.unicode() < 128) {
            exponent += static_cast<char>(c.unicode());
            expDigits = true;
            ++i;
            c = next();
        }
        // A mark with no digits after it is left out: "5e+" reads as 5.
        if (expDigits)
            number += exponent;
        else
            i = save;
    }

    // Read in the C locale: the program's "." is the decimal point whatever
    // the user's locale says (strtod alone follows LC_NUMERIC).
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const double value = strtod_l(number.constData(), nullptr, cLocale);
    if (std::isinf(value))
        throw RuntimeError(ErrNo::Overflow);
    return value;
}

} // namespace

double Val(const QString& text)
{
    return readNumber(text, false);
}

double BoxVal(const QString& text)
{
    return readNumber(text, true);
}

std::optional<double> ValOfBox(const QString& text)
{
    try {
        return BoxVal(text);
    } catch (const RuntimeError& e) {
        // Only an overflow gives no value; text without a number still gives 0.
        if (e.Number() != ErrNo::Overflow)
            throw;
        return std::nullopt;
    }
}

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floorValue = std::floor(value);
    const double diff = value - floorValue;
    if (diff > 0.5)
        return floorValue + 1;
    if (diff < 0.5)
        return floorValue;
    // Exactly halfway goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5, whose floor
    // is -3, gives -2.
    return std::fmod(floorValue, 2.0) == 0 ? floorValue : floorValue + 1;
}

namespace {
template <typename T>
T convertChecked(double value)
{
    // Rounding comes before the range check: for int16_t 32767.4 passes as 32767, but 32767.5
    // rounds to 32768 and overflows. NaN compares false with both limits, so it needs its own
    // test.
    const double rounded = RoundHalfEven(value);
    if (std::isnan(rounded) || rounded < static_cast<double>(std::numeric_limits<T>::min())
        || rounded > static_cast<double>(std::numeric_limits<T>::max()))
        throw RuntimeError(ErrNo::Overflow);
    return static_cast<T>(rounded);
}
} // namespace

int16_t CInt(double value)
{
    return convertChecked<int16_t>(value);
}

int32_t CLng(double value)
{
    return convertChecked<int32_t>(value);
}

bool CBool(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Val alone would read "abc" as 0 and so as False; this test sends such text on to
    // TypeMismatch.
    if (IsNumeric(trimmed))
        return Val(trimmed) != 0;
    throw RuntimeError(ErrNo::TypeMismatch);
}

bool IsNumeric(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    // Unlike Val, this needs the whole text to be a number, so "12 mm" fails. QString reads it in
    // the C locale: "1.5" is numeric, "1,5" is not.
    trimmed.toDouble(&ok);
    if (ok)
        return true;
    if (trimmed.startsWith(u'&') && trimmed.size() > 2) {
        const QChar kind = trimmed[1].toUpper();
        const QString digits = trimmed.mid(2);
        if (kind == u'H') {
            digits.toLongLong(&ok, 16);
            return ok;
        }
        if (kind == u'O') {
            digits.toLongLong(&ok, 8);
            return ok;
        }
    }
    return false;
}

} // namespace Runtime
