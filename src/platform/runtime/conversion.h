#pragma once
// Reading numbers out of text and converting them to whole numbers the way
// every number box of the program does.

#include <QString>
#include <cstdint>
#include <optional>

namespace Runtime {

// The numeric prefix of a text: leading blanks are skipped and blanks, tabs and
// line feeds inside the number are ignored; an optional sign, digits, "." as
// the only decimal point, and an exponent (E or D). "&H" and "&O" read hex and
// octal. Text that does not start with a number reads as 0 ("150%" -> 150,
// "abc" -> 0). A value too large for a double raises Overflow.
double Val(const QString& text);
// The number a user typed into a box: Val, with "," read as the decimal
// point as well as "." ("0,5" -> 0.5, "-1,5" -> -1.5), as users whose
// locale writes a decimal comma type it. Every box where a number is typed
// is read through it; what the program stores and writes keeps its own
// form with ".".
double BoxVal(const QString& text);
// BoxVal where a value too large for a double is the user's typing, not an
// error: nothing then.
std::optional<double> ValOfBox(const QString& text);

// Rounds to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// Conversion to a 16-bit and a 32-bit integer, rounding halves to even;
// values outside the range (and NaN) raise Overflow.
int16_t CInt(double value);
int32_t CLng(double value);

// A truth value from its text: "True" or "False" (any letter case, blanks
// around allowed) or a number (not 0 is true); anything else raises
// TypeMismatch.
bool CBool(const QString& text);

// True when the text as a whole reads as a number (blanks around it allowed).
bool IsNumeric(const QString& text);

} // namespace Runtime
