#pragma once
// The error number a call fails with, 0 when it succeeds.

#include "runtime/runtime_error.h"

#include <functional>

inline int ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}
