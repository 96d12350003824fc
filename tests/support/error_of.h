#pragma once
// The error number a call fails with, 0 when it succeeds.

#include "runtime/runtime_error.h"

#include <functional>

// The error a call fails with, number 0 when it succeeds.
inline RuntimeError RaisedBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RuntimeError& e) {
        return e;
    }
    return RuntimeError(0, QStringLiteral("no error"));
}

inline int ErrorOf(const std::function<void()>& call)
{
    return RaisedBy(call).Number();
}
