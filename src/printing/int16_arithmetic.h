#pragma once
// The print run's 16-bit arithmetic: every sum, difference, product,
// quotient and remainder is checked. A result past the 16-bit range fails
// with Overflow (6), a division by zero with Division by zero (11);
// division truncates toward zero.

#include "runtime/conversion.h"
#include "runtime/runtime_error.h"

#include <cstdint>

namespace Int16 {

inline int16_t Add(int a, int b) { return Runtime::CInt(double(a) + double(b)); }
inline int16_t Sub(int a, int b) { return Runtime::CInt(double(a) - double(b)); }
inline int16_t Mul(int a, int b) { return Runtime::CInt(double(a) * double(b)); }

inline int16_t Div(int16_t a, int16_t b)
{
    if (b == 0)
        throw RuntimeError(ErrNo::DivisionByZero);
    return Runtime::CInt(a / b);
}

inline int16_t Mod(int16_t a, int16_t b)
{
    if (b == 0)
        throw RuntimeError(ErrNo::DivisionByZero);
    return static_cast<int16_t>(a % b);
}

} // namespace Int16
