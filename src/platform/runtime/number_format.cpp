#include "runtime/number_format.h"

#include <algorithm>

namespace Runtime {

QString FormatNumber(int64_t value, const QString& pattern)
{
    const bool zeros = std::all_of(pattern.begin(), pattern.end(), [](QChar c) { return c == u'0'; });
    // The magnitude as unsigned, so that the smallest 64-bit value has one.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    QString digits = QString::number(magnitude);
    if (zeros && digits.size() < pattern.size())
        digits.prepend(QString(pattern.size() - digits.size(), u'0'));
    return value < 0 ? u'-' + digits : digits;
}

} // namespace Runtime
