/*
 * Checks that zeros in a pattern pad a whole number to at least that many digits, not counting the
 * sign, and that a longer number is kept whole.
 */
#include "runtime/number_format.h"

#include <gtest/gtest.h>
#include <limits>

TEST(NumberFormat, ZerosGiveTheLeastNumberOfDigits)
{
    struct Case {
        int64_t value;
        const char* pattern;
        const char* expected;
    };
    // The smallest 64-bit value has no positive counterpart, so negating it to get its digits
    // would overflow.
    const Case cases[] = {
        {7, "000", "007"},       {-7, "000", "-007"},  {1234, "00", "1234"}, {0, "0", "0"},
        {0, "000", "000"},       {7, "", "7"},         {-32768, "", "-32768"}, {32767, "00000000", "00032767"},
        {7, "0#0", "7"},         {-1, "0", "-1"},
        {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Runtime::FormatNumber(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
            << c.value << " with \"" << c.pattern << '"';
}
