/*
 * Checks how font names are filtered, shortened and listed. EnumFontFamProc is fed by hand with
 * the global intFontTypeFilter set, while EnumFontFamilies runs over the fonts of the desktop and
 * is compared with Qt's own list.
 */
#include "core/font_families.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

using namespace MainModule;

TEST(FontFamilies, OnlyTheFilteredTypeIsKeptAndTheEnumerationGoesOn)
{
    // The type has to equal the filter as a whole: TrueType plus Device is dropped. The filter is
    // global, so the test sets it back to 0 at its end.
    intFontTypeFilter = FontType::TrueType;
    struct Case {
        const char* face;
        int32_t type;
        bool kept;
    };
    const Case cases[] = {
        {"Liberation Sans", FontType::TrueType, true},
        {"Fixed", FontType::Raster, false},
        {"Printer Gothic", FontType::TrueType + FontType::Device, false}, // also a device font
        {"Courier", FontType::Device, false},
    };
    QStringList list;
    for (const Case& c : cases) {
        const qsizetype before = list.size();
        // The result is 1 for a dropped name too, since 0 would end the enumeration.
        EXPECT_EQ(EnumFontFamProc(QString::fromLatin1(c.face), c.type, list), 1) << c.face;
        EXPECT_EQ(list.size() - before, c.kept ? 1 : 0) << c.face;
    }
    // A name ends at its first NUL; no duplicate test.
    EnumFontFamProc(QStringLiteral("DejaVu Sans") + QChar(u'\0') + QStringLiteral("junk"), FontType::TrueType, list);
    EnumFontFamProc(QStringLiteral("DejaVu Sans"), FontType::TrueType, list);
    EXPECT_EQ(list, (QStringList{"Liberation Sans", "DejaVu Sans", "DejaVu Sans"}));
    intFontTypeFilter = 0;
}

TEST(FontFamilies, AFamilyIsNamedWithoutItsFoundry)
{
    EXPECT_EQ(FamilyName(QStringLiteral("Nimbus Sans [urw]")), QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(FamilyName(QStringLiteral("Nimbus Sans [URW ]")), QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(FamilyName(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    // A name that is all brackets stays, as cutting it would leave nothing.
    EXPECT_EQ(FamilyName(QStringLiteral("[Odd]")), QStringLiteral("[Odd]"));
}

TEST(FontFamilies, EveryDesktopFamilyIsReportedOnceWithItsType)
{
    QStringList reported;
    EnumFontFamilies([&](const QString& face, int32_t type) {
        reported.append(face);
        EXPECT_EQ(type == FontType::TrueType, QFontDatabase::isSmoothlyScalable(face)) << face.toStdString();
        return 1;
    });
    QStringList families;
    // Two foundries of one family shorten to the same name and count once, at the place of the
    // first.
    for (const QString& listed : QFontDatabase::families())
        if (!families.contains(FamilyName(listed)))
            families.append(FamilyName(listed));
    EXPECT_EQ(reported, families);
    for (const QString& face : reported)
        EXPECT_FALSE(face.endsWith(QLatin1Char(']'))) << face.toStdString();

    int calls = 0;
    // The comma expression counts the call and returns 0, so the enumeration stops after the first
    // family.
    EnumFontFamilies([&](const QString&, int32_t) { return ++calls, 0; });
    EXPECT_EQ(calls, reported.isEmpty() ? 0 : 1);
}
