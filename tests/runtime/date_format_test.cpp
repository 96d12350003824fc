/*
 * Formats fixed moments and compares the texts. FormatDatePattern takes a pattern of letter
 * groups; FormatDateTime also knows names such as "Long Date" and reads a text that is no such
 * name as a pattern. The cases pass their locale, so the machine's settings do not matter, except
 * in the last test, which changes the default locale to see that it is used when none is given.
 */
#include "runtime/date_format.h"

#include <gtest/gtest.h>

using namespace Runtime;

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);

QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

struct PatternCase {
    QDateTime moment;
    const char* pattern;
    const char* expected;
};

} // namespace

TEST(DatePattern, WritesEachGroup)
{
    const QDateTime sample = at(2003, 1, 1, 8, 0);
    // The month is m and the minute is n, so "dd/mm/yyyy h:nn" needs no guessing from the
    // neighbouring groups. "yy" keeps its leading zero: 1905 gives "05".
    const PatternCase cases[] = {
        {sample, "d", "1"},         {sample, "dd", "01"},          {sample, "ddd", "Wed"},
        {sample, "dddd", "Wednesday"}, {sample, "ddd d", "Wed 1"}, {sample, "dddd dd", "Wednesday 01"},
        {sample, "m", "1"},         {sample, "mm", "01"},          {sample, "mmm", "Jan"},
        {sample, "mmmm", "January"}, {sample, "yy", "03"},         {sample, "yyyy", "2003"},
        {sample, "h:Nn", "8:00"},   {sample, "Hh:Nn", "08:00"},    {sample, "h:Nn AM/PM", "8:00 AM"},
        {sample, "Hh:Nn AM/PM", "08:00 AM"},
        {at(2003, 12, 25, 17, 45), "dd/mm/yyyy h:nn", "25/12/2003 17:45"},
        {at(2009, 6, 7), "dddd d mmmm yy", "Sunday 7 June 09"},
        {at(1905, 3, 4), "yy", "05"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(FormatDatePattern(c.moment, QString::fromUtf8(c.pattern), English), QString::fromUtf8(c.expected))
            << c.pattern;
}

TEST(DatePattern, LettersInEitherCase)
{
    const QDateTime sample = at(2003, 1, 1, 8, 5);
    // The marker is written as "AM" however its letters are typed in the pattern.
    const PatternCase cases[] = {
        {sample, "DDDD D MMMM YYYY", "Wednesday 1 January 2003"},
        {sample, "DdD mMm yY", "Wed Jan 03"},
        {sample, "HH:NN am/pm", "08:05 AM"},
        {sample, "h:nN Am/pM", "8:05 AM"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(FormatDatePattern(c.moment, QString::fromUtf8(c.pattern), English), QString::fromUtf8(c.expected))
            << c.pattern;
}

TEST(DatePattern, TwelveHourClockWithTheMarker)
{
    // With the marker hour 0 is written as 12 and 13 as 1; without it hours run from 0 to 23. In
    // "AM/PM h" and "h:nn AM/PM" alike the hour depends on the marker, so the whole pattern has to
    // be searched before the first hour is written.
    const PatternCase cases[] = {
        {at(2003, 1, 1, 0, 5), "h:nn AM/PM", "12:05 AM"}, {at(2003, 1, 1, 0, 5), "h:nn", "0:05"},
        {at(2003, 1, 1, 11, 59), "h:nn AM/PM", "11:59 AM"}, {at(2003, 1, 1, 12, 0), "h:nn AM/PM", "12:00 PM"},
        {at(2003, 1, 1, 13, 0), "hh:nn AM/PM", "01:00 PM"}, {at(2003, 1, 1, 23, 59), "hh:nn", "23:59"},
        // The marker anywhere in the pattern switches the clock.
        {at(2003, 1, 1, 17, 45), "AM/PM h", "PM 5"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(FormatDatePattern(c.moment, QString::fromUtf8(c.pattern), English), QString::fromUtf8(c.expected))
            << c.pattern << " at " << c.moment.toString().toStdString();
}

TEST(DatePattern, CopiesWhatIsNoGroup)
{
    const QDateTime sample = at(2003, 1, 1, 8, 0);
    // From the left the longest group is taken and the rest is read anew: "ddddd" is "dddd" and
    // "d", "hhh" is "hh" and "h", which gives "08" and "8". A single "y" or "n" is no group and is
    // copied. "AM/P" is not the whole marker, so its M is read as the month and gives "A1/P".
    const PatternCase cases[] = {
        {sample, "d.m.yyyy", "1.1.2003"}, {sample, "ddddd", "Wednesday1"}, {sample, "mmmmm", "January1"},
        {sample, "y", "y"},               {sample, "yyy", "03y"},          {sample, "n", "n"},
        {sample, "hhh", "088"},           {sample, "at: x!", "at: x!"},    {sample, "", ""},
        {sample, "AM/P", "A1/P"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(FormatDatePattern(c.moment, QString::fromUtf8(c.pattern), English), QString::fromUtf8(c.expected))
            << c.pattern;
}

TEST(DatePattern, NamesComeFromTheLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(FormatDatePattern(at(2003, 1, 1), QStringLiteral("dddd d mmmm"), german), QStringLiteral("Mittwoch 1 Januar"));
}

TEST(NamedDateFormat, FollowsTheLocale)
{
    const QDateTime date = at(2003, 1, 1);
    // 30 December 1899 is day zero of OLE dates, the date that a time without a date carries
    // there.
    const QDateTime morning = at(1899, 12, 30, 8, 0);
    const QDateTime evening = at(1899, 12, 30, 17, 45, 30);
    // "General Date" leaves the time out at midnight and writes it otherwise. "Medium Time" uses
    // the twelve-hour clock without seconds, "Short Time" the 24-hour one even in English. Names
    // match in either case of letters. In "Custom" the m is a month group, hence "Custo1".
    const PatternCase cases[] = {
        {date, "General Date", "1/1/03"},
        {at(2003, 1, 1, 17, 45), "General Date", "1/1/03 5:45:00 PM"},
        {date, "Long Date", "Wednesday, January 1, 2003"},
        {date, "Medium Date", "01-Jan-03"},
        {date, "Short Date", "1/1/03"},
        {morning, "Long Time", "8:00:00 AM"},
        {morning, "Medium Time", "08:00 AM"},
        {evening, "Medium Time", "05:45 PM"},
        {morning, "Short Time", "08:00"},
        {evening, "Short Time", "17:45"},
        {evening, "short time", "17:45"},
        {evening, "LONG TIME", "5:45:30 PM"},
        // A text that names no format is a pattern.
        {date, "Custom", "Custo1"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(FormatDateTime(c.moment, QString::fromUtf8(c.pattern), English), QString::fromUtf8(c.expected))
            << c.pattern;

    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(FormatDateTime(date, QStringLiteral("Short Date"), german), QStringLiteral("01.01.03"));
    // The shape stays day, month, year with hyphens; only the short month name comes from the
    // locale, and the German one ends in a point.
    EXPECT_EQ(FormatDateTime(date, QStringLiteral("Medium Date"), german), QStringLiteral("01-Jan.-03"));
}

TEST(NamedDateFormat, TheDefaultIsTheUsersLocale)
{
    // Takes the current default, so it has to be made before setDefault.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = FormatDateTime(at(2003, 1, 1), QStringLiteral("Long Date"));
    // The default holds for the whole process, so the tests that run later need it put back.
    QLocale::setDefault(previous);
    EXPECT_EQ(text, QStringLiteral("Mittwoch, 1. Januar 2003"));
}
