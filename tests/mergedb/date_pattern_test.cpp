// Reading texts with a locale's date and time patterns: each kind of group
// the patterns use, and the texts that name no real moment.

#include "mergedb/date_pattern.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const char* pattern;
    const char* text;
    const char* moment; // ISO date and time; nullptr: refused
};

QString Read(const QLocale& locale, const char* pattern, const char* text)
{
    const std::optional<QDateTime> moment = DatePattern(QString::fromUtf8(pattern), locale).Read(QString::fromUtf8(text));
    return moment ? moment->toString(Qt::ISODateWithMs) : QStringLiteral("<refused>");
}

void Check(const QLocale& locale, const std::initializer_list<ReadCase>& cases)
{
    for (const ReadCase& c : cases)
        EXPECT_EQ(Read(locale, c.pattern, c.text).toStdString(), c.moment ? c.moment : "<refused>")
            << c.pattern << " / " << c.text;
}

} // namespace

TEST(DatePattern, ReadsEachGroupAsQLocaleDoes)
{
    Check(QLocale(QLocale::English, QLocale::UnitedStates),
          {
              {"M/d/yyyy", "5/17/2024", "2024-05-17T00:00:00.000"},
              {"MM/dd/yyyy", "05/07/2024", "2024-05-07T00:00:00.000"},
              {"M/d/yy", "5/17/24", "2024-05-17T00:00:00.000"},
              {"M/d/yy", "5/17/29", "2029-05-17T00:00:00.000"},
              {"M/d/yy", "5/17/30", "1930-05-17T00:00:00.000"},
              {"M/d/yy", "2/29/00", "2000-02-29T00:00:00.000"},
              {"M/d/yy", "5/17/2024", nullptr},
              {"M/d/yyyy", "5/17/24", nullptr},
              {"dddd, MMMM d, yyyy", "Friday, May 17, 2024", "2024-05-17T00:00:00.000"},
              {"dddd, MMMM d, yyyy", "friday, may 17, 2024", "2024-05-17T00:00:00.000"},
              {"ddd, MMM d, yyyy", "Fri, Sep 6, 2024", "2024-09-06T00:00:00.000"},
              // A weekday the date does not fall on.
              {"dddd, MMMM d, yyyy", "Monday, May 17, 2024", nullptr},
              {"dddd", "Friday", nullptr},
              {"h:mm:ss AP", "9:30:05 PM", "1899-12-30T21:30:05.000"},
              {"h:mm AP", "12:30 AM", "1899-12-30T00:30:00.000"},
              {"h:mm AP", "12:30 pm", "1899-12-30T12:30:00.000"},
              {"h:mm AP", "0:30 AM", nullptr},
              {"h:mm AP", "13:30 PM", nullptr},
              // "H" is the hour of the day, with a marker or without.
              {"H:mm AP", "13:30 PM", "1899-12-30T13:30:00.000"},
              {"h:mm", "21:05", "1899-12-30T21:05:00.000"},
              {"HH:mm:ss", "24:00:00", nullptr},
              {"HH:mm:ss", "23:60:00", nullptr},
              // The fraction of a second after its point.
              {"H:mm:ss.z", "9:30:01.5", "1899-12-30T09:30:01.500"},
              {"H:mm:ss.zzz", "9:30:01.050", "1899-12-30T09:30:01.050"},
              {"yyyy-MM-dd HH:mm", "2024-05-17 09:30", "2024-05-17T09:30:00.000"},
              {"yyyy-MM-ddTHH:mm:ss", "2024-05-17T09:30:00", "2024-05-17T09:30:00.000"},
              {"yyyy-MM-dd", "2024-02-30", nullptr},
              {"yyyy-MM-dd", "2024-05-17 ", nullptr},
              {"'Due' d MMM yyyy", "due 17 May 2024", "2024-05-17T00:00:00.000"},
              {"d 'o''clock' yyyy-M", "5 o'clock 2024-3", "2024-03-05T00:00:00.000"},
              {"h 'o''clock' AP", "5 o'clock PM", "1899-12-30T17:00:00.000"},
          });
}

TEST(DatePattern, NamesAndMarkersOfOtherLocales)
{
    Check(QLocale(QLocale::German, QLocale::Germany),
          {
              {"dddd, d. MMMM yyyy", "Freitag, 17. Mai 2024", "2024-05-17T00:00:00.000"},
              {"dd.MM.yy", "17.05.24", "2024-05-17T00:00:00.000"},
          });
    // Spanish writes its markers with a no-break space: a plain blank typed
    // in its place reads the same.
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    ASSERT_TRUE(spanish.amText().contains(QChar(0x00a0))) << "the markers have changed";
    Check(spanish, {
                       {"h:mm AP", "9:30 p. m.", "1899-12-30T21:30:00.000"},
                       {"h:mm AP", "9:30 a. m.", "1899-12-30T09:30:00.000"},
                   });
}
