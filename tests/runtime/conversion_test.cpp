/*
 * Runs tables of texts and numbers through the number reading, rounding and numeric check, and
 * compares the results. One table type serves both the plain reading and the box reading, which
 * differ in how they take a comma. Too large a number is expected as a raised RuntimeError, except
 * from ValOfBox, which answers with an empty optional.
 */
#include "runtime/conversion.h"
#include "runtime/runtime_error.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace Runtime;

struct ValCase {
    const char* text;
    double expected;
};

TEST(Val, ReadsTheNumericPrefix)
{
    // Blanks inside the number are skipped, so "1 2 3" reads 123 and "- 4" reads -4. Reading ends
    // at the first character that cannot continue the number, and an exponent without digits is
    // dropped: "1e+" gives 1. D marks an exponent as E does. Four hex digits are read as a signed
    // 16-bit number, hence -1 for &HFFFF.
    const ValCase cases[] = {
        {"150%", 150},   {"12pt", 12},     {"10.5", 10.5},  {"abc", 0},       {"", 0},
        {"1e3", 1000},   {"1E-2", 0.01},   {"2D2", 200},    {"1e", 1},        {"1e+", 1},
        {"  42", 42},    {"-7.25mm", -7.25}, {"+3", 3},     {".5", 0.5},      {"5.", 5},
        {"1 2 3", 123},  {"1,5", 1},       {"- 4", -4},     {"--4", 0},       {".", 0},
        {"&HFF", 255},   {"&HFFFF", -1},   {"&O17", 15},    {"&H", 0},        {"0x10", 0},
        {"3.2.1", 3.2},  {"\t\n9", 9},
    };
    for (const ValCase& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << "Val(\"" << c.text << "\")";
}

TEST(Val, RaisesOverflowBeyondADouble)
{
    try {
        Val(QStringLiteral("1e400"));
        // Without this a Val that returned normally would pass the test.
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), ErrNo::Overflow);
    }
}

TEST(Val, ABoxReadsNothingBeyondADoubleAndItsPrefixOtherwise)
{
    // An empty optional means a number too large; a text without a number still gives 0.0.
    EXPECT_EQ(ValOfBox(QStringLiteral("1e400")), std::nullopt);
    EXPECT_EQ(ValOfBox(QStringLiteral("-1e400")), std::nullopt);
    EXPECT_EQ(ValOfBox(QStringLiteral("12 pt")), 12.0);
    EXPECT_EQ(ValOfBox(QStringLiteral("abc")), 0.0);
}

TEST(Val, ABoxReadsACommaAsTheDecimalPointToo)
{
    // The first comma or point is the decimal one and a second ends the number, so "1.234,5" and
    // "1,234.5" both give 1.234: there is no grouping of thousands.
    const ValCase cases[] = {
        {"0,5", 0.5},      {"-1,5", -1.5},   {"12,5 pt", 12.5}, {",5", 0.5},    {"1,5e2", 150},
        {"150,5%", 150.5}, {"2.25", 2.25},   {"1.234,5", 1.234}, {"1,234.5", 1.234}, {"3,", 3},
        {",", 0},          {"&HFF,5", 255},  {"1 , 5", 1.5},
    };
    for (const ValCase& c : cases) {
        EXPECT_DOUBLE_EQ(BoxVal(QString::fromUtf8(c.text)), c.expected) << "BoxVal(\"" << c.text << "\")";
        EXPECT_EQ(ValOfBox(QString::fromUtf8(c.text)), c.expected) << "ValOfBox(\"" << c.text << "\")";
    }
    EXPECT_THROW(BoxVal(QStringLiteral("1,5e400")), RuntimeError);
    EXPECT_EQ(ValOfBox(QStringLiteral("1,5e400")), std::nullopt);
}

TEST(Rounding, HalvesGoToEven)
{
    // A zero expected here also accepts -0.0, as the two compare equal.
    const std::pair<double, double> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7}, {-1.6, -2},
    };
    for (auto [value, expected] : cases) {
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
        EXPECT_EQ(CInt(value), static_cast<int16_t>(expected)) << value;
        EXPECT_EQ(CLng(value), static_cast<int32_t>(expected)) << value;
    }
}

TEST(Rounding, OutOfRangeIsOverflow)
{
    struct Case {
        double value;
        bool intOverflows;
        bool longOverflows;
    };
    // The range is checked after rounding. 2147483647.5 lies between an odd and an even neighbour,
    // goes to 2147483648 and no longer fits a Long, while -2147483648.5 goes to -2147483648 and
    // does.
    const Case cases[] = {
        {32767, false, false},
        {32767.5, true, false},   // rounds to 32768
        {32767.4, false, false},
        {-32768, false, false},
        {-32768.5, false, false}, // rounds to -32768, the even neighbour
        {-32769, true, false},
        {2147483647.0, true, false},
        {2147483647.5, true, true},
        {-2147483648.5, true, false},
        {-2147483649.0, true, true},
        {std::numeric_limits<double>::quiet_NaN(), true, true},
        {std::numeric_limits<double>::infinity(), true, true},
    };
    // Any other exception type passes through and fails the test.
    auto overflows = [](auto convert, double v) {
        try {
            convert(v);
            return false;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), ErrNo::Overflow);
            EXPECT_EQ(e.Message(), QStringLiteral("Overflow"));
            return true;
        }
    };
    for (const Case& c : cases) {
        EXPECT_EQ(overflows(CInt, c.value), c.intOverflows) << "CInt " << c.value;
        EXPECT_EQ(overflows(CLng, c.value), c.longOverflows) << "CLng " << c.value;
    }
}

TEST(IsNumeric, WholeTextMustBeANumber)
{
    // Blanks around the number are allowed, but "150%", from which Val reads 150, is refused, as
    // is the empty text, which Val reads as 0.
    EXPECT_TRUE(IsNumeric(QStringLiteral("12")));
    EXPECT_TRUE(IsNumeric(QStringLiteral(" 1.5e3 ")));
    EXPECT_TRUE(IsNumeric(QStringLiteral("-4")));
    EXPECT_TRUE(IsNumeric(QStringLiteral("&H1F")));
    EXPECT_FALSE(IsNumeric(QStringLiteral("150%")));
    EXPECT_FALSE(IsNumeric(QStringLiteral("")));
    EXPECT_FALSE(IsNumeric(QStringLiteral("abc")));
}
