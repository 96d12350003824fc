/*
 * Checks the texts a RuntimeError carries and how a caught exception is turned into one. The
 * message follows from the number alone, while the description can be given by the caller, falls
 * back to the message and is what what() returns. ToRuntimeError keeps a RuntimeError as it is and
 * gives other exceptions a number.
 */
#include "runtime/runtime_error.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(RuntimeError, StandardMessagesAndDescriptions)
{
    // 30003 stands for a number without a text of its own, which gets the general message.
    const std::pair<int, const char*> cases[] = {
        {ErrNo::Overflow, "Overflow"},
        {ErrNo::TypeMismatch, "Type mismatch"},
        {ErrNo::SubscriptOutOfRange, "Subscript out of range"},
        {ErrNo::FileNotFound, "File not found"},
        {ErrNo::PathNotFound, "Path not found"},
        {ErrNo::DivisionByZero, "Division by zero"},
        {ErrNo::InvalidProcedureCall, "Invalid procedure call or argument"},
        {30003, "Application-defined or object-defined error"},
    };
    for (auto [number, message] : cases) {
        const RuntimeError plain(number);
        EXPECT_EQ(plain.Message(), QString::fromUtf8(message));
        EXPECT_EQ(plain.Description(), plain.Message()) << "description defaults to the message";
        const RuntimeError described(number, QStringLiteral("Invalid Parameter"));
        EXPECT_EQ(described.Message(), QString::fromUtf8(message));
        EXPECT_EQ(described.Description(), QStringLiteral("Invalid Parameter"));
        EXPECT_STREQ(described.what(), "Invalid Parameter");
    }
}

TEST(RuntimeError, OtherExceptionsBecomeErrorValues)
{
    // The conversion runs inside the handler because std::current_exception() is null outside it.
    // A thrower that does not throw gives number 0, which the checks below refuse.
    auto caught = [](auto thrower) {
        try {
            thrower();
        } catch (...) {
            return ToRuntimeError(std::current_exception());
        }
        return RuntimeError(0);
    };
    const RuntimeError kept = caught([] { throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("x.lbl")); });
    EXPECT_EQ(kept.Number(), ErrNo::FileNotFound);
    EXPECT_EQ(kept.Description(), QStringLiteral("x.lbl"));

    const RuntimeError wrapped = caught([] { throw std::runtime_error("disk went away"); });
    EXPECT_EQ(wrapped.Number(), ErrNo::InternalError);
    EXPECT_EQ(wrapped.Description(), QStringLiteral("disk went away"));

    // Running out of memory has its own number and is not reported as an internal error.
    const RuntimeError memory = caught([] { throw std::bad_alloc(); });
    EXPECT_EQ(memory.Number(), ErrNo::OutOfMemory);
}
