#pragma once
// Whole numbers written with a digit pattern, as the serial-number fields
// store it.

#include <QString>
#include <cstdint>

namespace Runtime {

// A pattern of n zeros writes the number with at least n digits, zeros added
// on the left, a minus sign before the digits ("000": 7 -> "007", -7 ->
// "-007"); the empty pattern, or one that is not all zeros, writes the number
// plainly.
QString FormatNumber(int64_t value, const QString& pattern);

} // namespace Runtime
