/*
 * Checks the text a SerialField gives for a label's count, with numbers and with character codes.
 * numbers() fills in a field and run() asks it for consecutive counts, from zero unless told
 * otherwise. Counts past the stop are expected as empty texts, not as errors.
 */
#include "objects/serial_field.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

SerialField numbers(int16_t start, int16_t stop, int32_t increase, const char* format = "")
{
    SerialField field;
    field.Start = start;
    field.Stop = stop;
    field.Increase = increase;
    field.NumFormat = QString::fromLatin1(format);
    return field;
}

QStringList run(const SerialField& field, int labels, int16_t firstCount = 0)
{
    QStringList texts;
    for (int i = 0; i < labels; ++i)
        texts.append(field.TextFor(static_cast<int16_t>(firstCount + i)));
    return texts;
}

} // namespace

TEST(SerialField, CountsToStopThenGivesEmptyTexts)
{
    SerialField field = numbers(1, 3, 1, "000");
    field.Prefix = QStringLiteral("No. ");
    EXPECT_EQ(run(field, 5), QStringList({"No. 001", "No. 002", "No. 003", "", ""}));

    // Counting down: 10, 7, 4 and 1, then -2, which lies beyond Stop.
    EXPECT_EQ(run(numbers(10, 1, -3), 5), QStringList({"10", "7", "4", "1", ""}));
    EXPECT_EQ(run(numbers(7, 7, 1, ""), 2), QStringList({"7", ""}));
    EXPECT_EQ(run(numbers(-2, 2, 2, "00"), 4), QStringList({"-02", "00", "02", ""}));

    SerialField letters = numbers('A', 'E', 2);
    letters.Type = SerialField::CharacterSerial;
    letters.Suffix = QStringLiteral(")");
    EXPECT_EQ(run(letters, 4), QStringList({"A)", "C)", "E)", ""}));
}

TEST(SerialField, AStepOfZeroFollowsTheSignRule)
{
    // A step of zero repeats Start and is held to the counting-down test: 5 and 9 are not below
    // Stop, 5 against 9 is.
    EXPECT_EQ(run(numbers(5, 5, 0), 3), QStringList({"5", "5", "5"}));
    EXPECT_EQ(run(numbers(5, 9, 0), 3), QStringList({"", "", ""}));
    EXPECT_EQ(run(numbers(9, 5, 0), 3), QStringList({"9", "9", "9"}));
}

TEST(SerialField, CodesBeyondSixteenBitsAreEmptyNotErrors)
{
    // The second value is 33760; cut to 16 bits it would be -31776 and seem to lie before Stop.
    EXPECT_EQ(run(numbers(32760, 32767, 1000), 3), QStringList({"32760", "", ""}));
    EXPECT_EQ(run(numbers(-32760, -32768, -1000), 3), QStringList({"-32760", "", ""}));
    // The largest count times the largest step is computed exactly.
    EXPECT_EQ(numbers(0, 32767, 2147483647).TextFor(32767), QString());
    EXPECT_EQ(numbers(32767, -32768, -2147483647 - 1).TextFor(32767), QString());
    EXPECT_EQ(numbers(0, 32767, 1).TextFor(32767), QStringLiteral("32767"));
    EXPECT_EQ(numbers(-32768, 32767, 1).TextFor(-1), QString()) << "before the first label";
}

TEST(SerialField, CharacterCodesOutsideTheCodePageAreEmpty)
{
    SerialField up = numbers(250, 300, 5);
    up.Type = SerialField::CharacterSerial;
    EXPECT_EQ(run(up, 3), QStringList({QString(QChar(250)), QString(QChar(255)), ""}));
    SerialField down = numbers(3, -5, -3);
    down.Type = SerialField::CharacterSerial;
    // 3, 0, then -3: Stop is not reached, yet no character has a negative code.
    EXPECT_EQ(run(down, 3), QStringList({QString(QChar(3)), QString(QChar(0)), ""}));
}
