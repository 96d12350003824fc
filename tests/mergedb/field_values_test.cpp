// What a typed value means for each field type, and the text a stored value
// loads as, in English conventions.

#include "merge_fixture.h"

#include "mergedb/field_values.h"

#include "runtime/date_format.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace MergeDb;
using FieldValues = MergeDbTest;

namespace {
// A null result stands for a refusal, which keeps it apart from an accepted empty text.
struct CheckCase {
    int32_t type;
    int16_t decimals;
    const char* typed;
    const char* result; // nullptr: refused
};
} // namespace

// Runs each typed text through CheckedValue and compares the text it hands back, which may differ
// from what was typed: "1e3" comes back as "1000" and " 42 " as "42".
TEST_F(FieldValues, TheEditorsCheckByType)
{
    // The decimals count shapes the Currency results: "1234.5" with 2 gives "1,234.50", while
    // "1234.4" with 0 gives "1,234". Brackets mean a negative amount, so "(3.5)" gives "-3.50". A
    // whole Number refuses "12.0" because of its point, though the exponent form "1e3" passes.
    // Accepted dates keep the text as typed.
    const CheckCase cases[] = {
        {clsField::Text, 0, "anything at all 12.0", "anything at all 12.0"},
        {clsField::Number, 0, "12.0", nullptr},
        {clsField::Number, 0, "-7", "-7"},
        {clsField::Number, 0, "1e3", "1000"},
        {clsField::Number, 0, "1,500", "1500"},
        {clsField::Number, 0, " 42 ", "42"},
        {clsField::Number, 0, "abc", nullptr},
        {clsField::Number, 0, "12abc", nullptr},
        {clsField::Currency, 2, "1234.5", "1,234.50"},
        {clsField::Currency, 0, "1234.4", "1,234"},
        {clsField::Currency, 2, "$5", "5.00"},
        {clsField::Currency, 2, "(3.5)", "-3.50"},
        {clsField::Currency, 2, "1,234.50", "1,234.50"},
        {clsField::Currency, 2, "five", nullptr},
        {clsField::DateTime, 0, "31/31/2003", nullptr},
        {clsField::DateTime, 0, "12/31/2003", "12/31/2003"},
        {clsField::DateTime, 0, "2003-12-31 08:15", "2003-12-31 08:15"},
        {clsField::DateTime, 0, "10:30 PM", "10:30 PM"},
        {clsField::DateTime, 0, "tomorrow", nullptr},
    };
    for (const CheckCase& c : cases) {
        // The source strings are UTF-8, so both the typed text and the expected one are decoded
        // the same way before they are compared.
        const std::optional<QString> result = CheckedValue(c.type, c.decimals, QString::fromUtf8(c.typed));
        if (c.result)
            EXPECT_EQ(result.value_or("<refused>"), QString::fromUtf8(c.result)) << c.typed;
        else
            EXPECT_FALSE(result.has_value()) << c.typed << " gave " << qPrintable(result.value_or(""));
    }
    // Empty input is accepted for all four types and stays empty; it is not turned into 0 or a
    // date at this stage.
    for (int32_t type : {clsField::Text, clsField::Number, clsField::Currency, clsField::DateTime})
        EXPECT_EQ(CheckedValue(type, 2, QString()).value_or("<refused>"), QString());
}

// A number that is well formed but too large raises an error instead of coming back as a refusal:
// 3000000000 lies above 2147483647, the largest signed 32-bit value. ADD_FAILURE is reached only
// if nothing was thrown.
TEST_F(FieldValues, AWholeNumberBeyond32BitsOverflows)
{
    try {
        CheckedValue(clsField::Number, 0, "3000000000");
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), ErrNo::Overflow);
    }
}

TEST_F(FieldValues, DatesReadInTheLocaleAndInTheStoredForm)
{
    EXPECT_EQ(ReadDate("5/17/2024")->toString(Qt::ISODate), "2024-05-17T00:00:00");
    // Two-digit years land in different centuries: 24 is read as 2024 here, and 45 as 1945 in the
    // next check.
    EXPECT_EQ(ReadDate("5/17/24 9:30:00 AM")->toString(Qt::ISODate), "2024-05-17T09:30:00");
    EXPECT_EQ(ReadDate("5/17/45")->date(), QDate(1945, 5, 17));
    EXPECT_EQ(ReadDate("2024-05-17 21:05:09")->toString(Qt::ISODate), "2024-05-17T21:05:09");
    EXPECT_EQ(ReadDate("Friday, May 17, 2024")->date(), QDate(2024, 5, 17));
    // A time typed without a date falls on 30 December 1899, the day that stands for "no date".
    EXPECT_EQ(*ReadDate("21:05"), QDateTime(QDate(1899, 12, 30), QTime(21, 5)));
    EXPECT_FALSE(ReadDate("2/30/2024"));
    EXPECT_FALSE(ReadDate(""));
}

// What loads back reads back as the same moment, so a record survives any
// number of write-backs.
TEST_F(FieldValues, LoadedDatesReadBackAsTheSameMoment)
{
    // The moments are picked for what a short form would lose. With a two-digit year, 1925 could
    // come back as 2025 and 2031 as 1931; the 1899 moment is a bare time, and the 1925 one is a
    // bare date at midnight.
    for (const QDateTime& moment :
         {QDateTime(QDate(2024, 5, 17), QTime(9, 30)), QDateTime(QDate(1925, 1, 2), QTime(0, 0)),
          QDateTime(QDate(1899, 12, 30), QTime(18, 45, 12)), QDateTime(QDate(2031, 12, 31), QTime(23, 59, 59))}) {
        const QString text = DateText(moment);
        // Asserted first, because the next line dereferences the optional.
        ASSERT_TRUE(ReadDate(text).has_value()) << qPrintable(text);
        EXPECT_EQ(*ReadDate(text), moment) << qPrintable(text);
    }
    // The year is written in full and the midnight time is left out, so the text is a date alone.
    EXPECT_EQ(DateText(QDateTime(QDate(1925, 1, 2), QTime(0, 0))), "1/2/1925");
}

// Goes from the typed text to the typed variant that is written to the database, so the
// comparisons cover the type as well as the value.
TEST_F(FieldValues, StoredValuesByType)
{
    clsField number;
    number.SetFieldName("Qty");
    number.SetFieldType(clsField::Number);
    // An empty text, which CheckedValue lets through, becomes 0 in a Number field.
    EXPECT_EQ(StoredValue(number, ""), QVariant(0));
    EXPECT_EQ(StoredValue(number, "-7"), QVariant(-7));
    clsField amount;
    amount.SetFieldType(clsField::Currency);
    EXPECT_EQ(StoredValue(amount, "1,234.50"), QVariant(1234.5));
    clsField due;
    due.SetFieldName("Due");
    due.SetFieldType(clsField::DateTime);
    EXPECT_EQ(StoredValue(due, "5/17/2024"), QVariant(QDateTime(QDate(2024, 5, 17), QTime(0, 0))));
    // A text that is no date raises an error that names the field in quotes, so that the user can
    // tell which column was refused.
    try {
        StoredValue(due, "soon");
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), ADODB::Err::MultipleStep);
        EXPECT_TRUE(e.Description().contains("'Due'"));
    }
    // No type is set here; the empty text stays a text, where the Number field above made it 0.
    clsField text;
    EXPECT_EQ(StoredValue(text, ""), QVariant(QString()));
}

// Amounts load in the locale's own form and read back as the same number,
// whatever the locale writes them with.
TEST_F(FieldValues, AmountsLoadAndReadBackInTheLocalesOwnForm)
{
    // Several amounts sit at the edges of a form with 15 significant digits: 123456789012345 just
    // fits, 1e15 already needs an exponent, and 0.1 + 0.2 is written as 0.3. The last one is the
    // smallest positive double.
    const double amounts[] = {0,      1,        -1,       12.25,     1234.5,      -0.0001,        1e15,
                              1e16,   123456789012345.0,  0.1 + 0.2, 1e-5,        -2.5e-7,        7e22,
                              1.0 / 3, 922337203685477.5807, 32767,  -123456.789, 0.000123456789, 5e-324};
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Arabic, QLocale::Egypt),
                                  QLocale::c()}) {
        // LoadedText and ReadNumber take no locale argument, so the default locale is what steers
        // them. The fixture's destructor puts the earlier one back.
        QLocale::setDefault(locale);
        QLocale plain = locale;
        // Amounts load without thousands separators, so the expected text must leave them out too.
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        for (double amount : amounts) {
            const QString text = LoadedText(QVariant(amount));
            EXPECT_EQ(text, plain.toString(amount, 'g', 15)) << qPrintable(locale.name()) << " " << amount;
            if (locale.negativeSign() != QLatin1String("-"))
                continue; // read with a plain minus only
            const std::optional<double> back = ReadNumber(text);
            ASSERT_TRUE(back.has_value()) << qPrintable(locale.name()) << " " << qPrintable(text);
            // Compared with the number the text stands for, not with the amount: 0.1 + 0.2 loads
            // as 0.3, which is a different double.
            EXPECT_EQ(*back, plain.toDouble(text)) << qPrintable(locale.name()) << " " << qPrintable(text);
        }
    }
    // Read as the locale reads them: a German "1.234" is a thousand and more.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // In German the point groups thousands, so "1.234" gives 1234. In "12.25" two digits follow
    // the point, which make no group of thousands, and it is read as a decimal point.
    EXPECT_EQ(ReadNumber("1.234"), 1234);
    EXPECT_EQ(ReadNumber("12,25"), 12.25);
    EXPECT_EQ(ReadNumber("12.25"), 12.25);
    EXPECT_EQ(ReadNumber("-7"), -7);
}

// Dates load as the locale writes them, in every locale's own pattern.
TEST_F(FieldValues, DatesLoadInTheLocalesOwnPattern)
{
    // The year 45 must be written as 0045, not as a year of the last century; the 1899 moment has
    // to load as a clock time alone.
    const QDateTime moments[] = {QDateTime(QDate(2024, 5, 17), QTime(9, 30)),
                                 QDateTime(QDate(2024, 12, 1), QTime(0, 0)),
                                 QDateTime(QDate(1925, 1, 2), QTime(12, 0, 5)),
                                 QDateTime(QDate(2031, 10, 31), QTime(23, 59, 59)),
                                 QDateTime(QDate(1899, 12, 30), QTime(0, 45, 12)),
                                 QDateTime(QDate(45, 3, 4), QTime(13, 1, 2))};
    // Matches a run of exactly two y's. The look-behind and look-ahead leave "yyyy" untouched, so
    // "M/d/yy" becomes "M/d/yyyy" and "dd/MM/yyyy" stays as it is.
    const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::English, QLocale::UnitedKingdom),
          QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
          QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::Korean, QLocale::SouthKorea),
          QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Hungarian, QLocale::Hungary), QLocale::c()}) {
        QLocale::setDefault(locale);
        QString datePattern = locale.dateFormat(QLocale::ShortFormat);
        datePattern.replace(twoDigitYear, QStringLiteral("yyyy"));
        const QString clockPattern = Runtime::LongTimePattern(locale);
        for (const QDateTime& moment : moments) {
            const QString clock = locale.toString(moment.time(), clockPattern);
            QString expected = clock;
            // On the zero date the clock stands alone, even at midnight; on other days the date
            // leads and the clock follows only when it is not midnight.
            if (moment.date() != Runtime::ZeroDate) {
                expected = locale.toString(moment.date(), datePattern);
                if (moment.time() != QTime(0, 0))
                    expected += u' ' + clock;
            }
            EXPECT_EQ(DateText(moment), expected) << qPrintable(locale.name());
        }
    }
}

// The forms follow the locale when it changes, also between locales of one
// language ("C" and "en_US" share the short name "en").
TEST_F(FieldValues, FormsFollowAChangeBetweenLocalesOfOneLanguage)
{
    const QDateTime moment(QDate(2024, 5, 17), QTime(9, 30));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(DateText(moment), "17 May 2024 09:30:00");
    EXPECT_EQ(ReadDate("17 May 2024 09:30:00"), moment);
    EXPECT_EQ(LoadedText(QVariant(1234.5)), "1234.5");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DateText(moment), "5/17/2024 9:30:00 AM");
    EXPECT_EQ(ReadDate("5/17/2024 9:30:00 AM"), moment);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(LoadedText(QVariant(1234.5)), "1234,5");
    // Going back to a locale used before shows that neither the first "C" form nor the German one
    // in between is wrongly kept.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(LoadedText(QVariant(1234.5)), "1234.5");
    // The comma that German reads as a decimal sign is refused here, so reading has followed the
    // change as well as writing.
    EXPECT_EQ(ReadNumber("12,25"), std::nullopt);
}
