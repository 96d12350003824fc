/*
 * Checks the encoder without the control: a request with type, text and options goes into Encode,
 * and the result carries an error number, an error text and the geometry of the symbol. The tests
 * compare error numbers for accepted and refused values, and judge options by how they change
 * widths or bar positions. Where the meaning of the bars matters, the geometry is drawn as SVG and
 * scanned back. Geometry is measured in units of half a module, so one module is 2 units
 * throughout.
 */
#include "barctl/barcode_picture.h"
#include "barcode_reader.h"
#include "barctl/barcode_types.h"
#include "barctl/encoder.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace barctl;

namespace {

EncodeResult EncodeValue(int type, const QString& value, int method = 1)
{
    // Method 1 is the one listed as "Standard". Quiet zones and text keep the defaults of the
    // request.
    EncodeRequest request;
    request.type = type;
    request.text = value;
    request.checkDigitMethod = method;
    return Encode(request);
}

// The bars of a symbol, left to right, as one comparable text.
QString BarsOf(const BarcodeGeometry& g)
{
    // Only position and width are written, so symbols that differ just in bar height compare as
    // equal.
    QStringList bars;
    for (const QRectF& r : g.bars)
        bars << QStringLiteral("%1+%2").arg(r.x()).arg(r.width());
    return bars.join(u' ');
}

} // namespace

TEST(BarcodeTypes, TheControlNumbersItsTypesAndCheckDigitMethods)
{
    const QStringList types = TypeNames();
    // Fatal, because the fixed indexes below would run past the end of a shorter list.
    ASSERT_EQ(types.size(), 76);
    EXPECT_EQ(types[0], "None");
    // The single trailing space is part of the expected name; the loop below refuses only two or
    // more.
    EXPECT_EQ(types[3], "Code 2OF5 Interleaved ");
    EXPECT_EQ(types[13], "EAN-13");
    EXPECT_EQ(types[16], "EAN-128");
    EXPECT_EQ(types[37], "UPC-E");
    EXPECT_EQ(types[58], "QR-Code ");
    EXPECT_EQ(types[61], "Code 128C");
    EXPECT_EQ(types[75], "NVE-18");
    EXPECT_EQ(QSet<QString>(types.begin(), types.end()).size(), 76);
    for (const QString& name : types)
        EXPECT_FALSE(name.endsWith(QStringLiteral("  "))) << name.toStdString();

    const QStringList methods = CheckDigitMethodNames();
    ASSERT_EQ(methods.size(), 22);
    EXPECT_EQ(methods[1], "Standard");
    EXPECT_EQ(methods[4], "Modulo 47 (2 digit)");
    EXPECT_EQ(methods[21], "Mod-11 (W=7)");
}

TEST(BarcodeTypes, TypesWithoutAnEncoderRejectEveryValue)
{
    for (int type : {0, 19, 26, 27, 31, 53, 54, 73}) {
        EXPECT_FALSE(IsTypeAvailable(type)) << type;
        const EncodeResult r = EncodeValue(type, QStringLiteral("12345"));
        EXPECT_EQ(r.errorNo, BarcodeError::InvalidOption) << type;
        // Trimmed because some names end in a space that need not appear in the message.
        EXPECT_TRUE(r.error.contains(TypeNames()[type].trimmed())) << r.error.toStdString();
        EXPECT_TRUE(r.geometry.IsEmpty());
    }
    // Every other type encodes a value of its own kind.
    const struct {
        int type;
        const char* value;
    } samples[] = {{2, "12345"}, {18, "A1234B"}, {23, "Code 16K"}, {32, "1234567890123"}, {46, "12AB"},
                   {47, "1234"}, {48, "12345678901234567"}, {49, "A"}, {52, "123456"}, {55, "PDF417"},
                   {57, "MaxiCode"}, {58, "https://example.org"}, {63, "12345678"}, {69, "9780306406157"},
                   {70, "W1J0TR01"}, {71, "Data Matrix"}, {72, "1234567890123"}, {74, "CODABLOCK"}};
    for (const auto& s : samples) {
        EXPECT_TRUE(IsTypeAvailable(s.type)) << s.type;
        const EncodeResult r = EncodeValue(s.type, QString::fromLatin1(s.value));
        EXPECT_EQ(r.errorNo, 0) << s.type << " " << r.error.toStdString();
        EXPECT_FALSE(r.geometry.IsEmpty()) << s.type;
    }
}

// What each style's rules accept and reject, with the error numbers the
// control reports.
TEST(BarcodeEncoder, ValuesAreCheckedAgainstTheirType)
{
    // Error 0 means accepted, 5 a wrong length, 6 unusable data and 7 a wrong check digit. For
    // EAN-13, 1234567654321 gives 7 because the check digit of its first twelve digits is 4. For
    // UPC-E, 012345678905 gives 6 although its check digit is right: it has no run of zeros to
    // leave out. Add-on digits follow a plus sign or are simply run on, as in 1234567+12 and
    // 123456712.
    const struct {
        int type;
        const char* value;
        int error;
    } cases[] = {
        {13, "123456765432", 0},       {13, "1234567654324", 0},     {13, "12345676543A", 6},
        {13, "1234567", 5},            {13, "1234567654321", 7},     {13, "", 5},
        {10, "1234567", 0},            {10, "12345670", 0},          {10, "12345678", 7},
        {10, "123456", 5},             {34, "69792911003", 0},       {34, "697929110035", 0},
        {34, "697929110", 5},          {34, "6979291100A", 6},       {37, "123456", 0},
        {37, "12345678", 7},           {37, "012345", 0},            {37, "04210000526", 0},
        {37, "042100005264", 0},       {37, "042100005265", 7},      {37, "012345678905", 6},
        {37, "223456789012", 6},       {37, "12345", 5},             {8, "CODE 39", 0},
        {8, "CODE_39", 6},             {9, "CODE 39 Ext", 0},        {20, "Code 128", 0},
        {59, "CODE 128A", 0},          {59, "Code 128A", 6},         {60, "Code 128B", 0},
        {61, "987654321", 0},          {61, "98765432A", 6},         {16, "EAN-128", 0},
        {16, "(01)12345678901231", 0}, {16, "[01]12345678901231", 0}, {16, "(01)123", 6},
        {33, "EAN-128", 6},            {33, "(01)12345678901231", 0}, {40, "10600", 0},
        {41, "106001", 0},             {42, "10600000", 0},          {45, "106001060010", 0},
        {40, "1060A", 6},              {25, "CODE 93", 0},           {1, "1", 0},
        {1, "1-2", 0},                 {1, "1A", 6},                 {11, "1234567+12", 0},
        {11, "123456712", 0},          {11, "1234567+1", 6},         {15, "123456765432+12345", 0},
        {38, "123456+12", 0},
        // Lower case is Code 39 Extended's, never read as capitals by Code 39
        // or Code 93; the Code 128 types take ASCII alone.
        {8, "abc", 6},                 {8, "CODE 39 -.$/+%", 0},     {8, "CODE*39", 6},
        {9, "abc", 0},                 {25, "Code 93", 6},           {25, "CODE 93 -.$/+%", 0},
        {62, "Code 93", 0},            {20, "Caf\xc3\xa9", 6},       {60, "Caf\xc3\xa9", 6},
        {16, "EAN-\xc3\xa9", 6},        {59, "CODE\xc3\x89", 6},        {20, "Code 128 ~!{}", 0},
    };
    for (const auto& c : cases) {
        // The accented samples are written as UTF-8 bytes; read as Latin-1, each would become two
        // other characters.
        const EncodeResult r = EncodeValue(c.type, QString::fromUtf8(c.value));
        EXPECT_EQ(r.errorNo, c.error) << TypeNames()[c.type].toStdString() << " \"" << c.value << "\": "
                                      << r.error.toStdString();
        // Number, text and geometry must agree: a message exactly when there is an error, and a
        // symbol exactly when there is none.
        EXPECT_EQ(r.error.isEmpty(), c.error == 0) << c.value;
        EXPECT_EQ(r.geometry.IsEmpty(), c.error != 0) << c.value;
    }
}

TEST(BarcodeEncoder, EachPostNetTypeTakesTheDigitCountOfItsName)
{
    const struct {
        int type;
        int digits;
    } types[] = {{40, 5}, {41, 6}, {42, 8}, {43, 10}, {44, 11}, {45, 12}};
    for (const auto& t : types) {
        // The lengths include every accepted count and those beside it, so a type that takes its
        // neighbour's count is caught: type 41 accepts 6 digits but not 5 or 7.
        for (int length : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
            const QString value = QString(u'1').repeated(length);
            const EncodeResult r = EncodeValue(t.type, value);
            if (length == t.digits) {
                EXPECT_EQ(r.errorNo, 0) << t.type << " " << length << " " << r.error.toStdString();
            } else {
                EXPECT_EQ(r.errorNo, BarcodeError::WrongLength) << t.type << " " << length;
                EXPECT_EQ(r.error, QStringLiteral("Input wrong length (%1 digits)").arg(t.digits));
                EXPECT_TRUE(r.geometry.IsEmpty());
            }
        }
        // A letter is refused for what it is, whatever the length.
        EXPECT_EQ(EncodeValue(t.type, QString(u'1').repeated(t.digits - 1) + u'A').errorNo, BarcodeError::InvalidData);
    }
}

TEST(BarcodeEncoder, AWarningOfTheEncoderIsNotAnError)
{
    // zint warns that PostNet wants 5, 9 or 11 digits; the barcode is drawn.
    const EncodeResult r = EncodeValue(41, QStringLiteral("106001"));
    EXPECT_EQ(r.errorNo, 0);
    EXPECT_TRUE(r.error.isEmpty());
    // The bars are checked too, since a warning could otherwise leave an empty symbol without an
    // error.
    EXPECT_FALSE(r.geometry.bars.isEmpty());
}

TEST(BarcodeEncoder, AUpcANumberWithSuppressibleZerosIsWrittenAsUpcE)
{
    // 0 42100 00526 4 shortens to 0 425261 4; 10 and 11 digits leave out
    // the number system and the check digit.
    const QString shortForm = BarsOf(EncodeValue(37, QStringLiteral("04252614")).geometry);
    // Without this, encodings that all failed would give equal empty texts and the comparisons
    // below would pass.
    ASSERT_FALSE(shortForm.isEmpty());
    EXPECT_EQ(BarsOf(EncodeValue(37, QStringLiteral("042100005264")).geometry), shortForm);
    EXPECT_EQ(BarsOf(EncodeValue(37, QStringLiteral("04210000526")).geometry), shortForm);
    // Ten digits are taken to have number system 0, so this is 0 42100 00526 without its leading
    // zero.
    EXPECT_EQ(BarsOf(EncodeValue(37, QStringLiteral("4210000526")).geometry), shortForm);
    // Each of the four zero-suppression forms reads back as its UPC-A number.
    const struct {
        const char* upcA;
        const char* read;
    } forms[] = {{"01200000345", "EAN-13:0012000003455"}, {"01230000045", "EAN-13:0012300000451"},
                 {"01234000005", "EAN-13:0012340000053"}, {"01234500007", "EAN-13:0012345000072"}};
    for (const auto& form : forms) {
        const EncodeResult r = EncodeValue(37, QString::fromLatin1(form.upcA));
        ASSERT_EQ(r.errorNo, 0) << form.upcA << r.error.toStdString();
        PictureStyle style;
        style.fontName = QStringLiteral("Liberation Sans");
        EXPECT_EQ(ReadBarcodes(RenderSvg(PictureSvg(r.geometry, style), 37.2, 27)), QStringList{form.read});
    }
}

TEST(BarcodeEncoder, CheckDigitMethodsAddTheOptionalCheckCharacters)
{
    // Check characters are seen only through the width they add, so this works for symbologies
    // whose length grows with the data.
    auto width = [](int type, const char* value, int method) {
        return EncodeValue(type, QString::fromLatin1(value), method).geometry.width;
    };
    // Code 39: modulo 43 adds one character (13 modules, 26 units).
    EXPECT_EQ(width(8, "CODE 39", 3) - width(8, "CODE 39", 1), 26);
    // Code 39 needs no check character, so the standard method adds none.
    EXPECT_EQ(width(8, "CODE 39", 0), width(8, "CODE 39", 1));
    // Code 11: two check digits as standard, one, or none.
    EXPECT_GT(width(1, "123", 8), width(1, "123", 7));
    EXPECT_GT(width(1, "123", 7), width(1, "123", 0));
    // The standard for Code 11 is the two-digit method, so 1 and 8 must come out equally wide.
    EXPECT_EQ(width(1, "123", 1), width(1, "123", 8));
    // MSI: one modulo-10 digit as standard, two, modulo 11, or none.
    EXPECT_GT(width(47, "1234", 1), width(47, "1234", 0));
    EXPECT_GT(width(47, "1234", 11), width(47, "1234", 10));
    EXPECT_EQ(width(47, "1234", 10), width(47, "1234", 2));
    EXPECT_GT(width(47, "1234", 21), width(47, "1234", 0));
    // 2 of 5: a modulo-10 digit on request.
    EXPECT_GT(width(2, "1234", 2), width(2, "1234", 1));
    // EAN-13 always carries its check digit; no method takes it away.
    EXPECT_EQ(BarsOf(EncodeValue(13, "123456765432", 0).geometry), BarsOf(EncodeValue(13, "123456765432", 1).geometry));
    EXPECT_EQ(BarsOf(EncodeValue(13, "123456765432", 3).geometry), BarsOf(EncodeValue(13, "123456765432", 1).geometry));
}

TEST(BarcodeEncoder, QuietZonesAndTheHumanReadableLineAreTheControlsChoice)
{
    EncodeRequest request;
    request.type = 20;
    request.text = QStringLiteral("Code 128");
    const EncodeResult with = Encode(request);
    // The same request is used again, so the two switches are the only difference between the
    // results.
    request.quietZones = false;
    request.showText = false;
    const EncodeResult without = Encode(request);
    // zint's Code 128 quiet zone: 10 modules each side.
    EXPECT_EQ(with.geometry.width - without.geometry.width, 40);
    EXPECT_EQ(with.geometry.bars.first().x(), 20);
    EXPECT_EQ(without.geometry.bars.first().x(), 0);
    EXPECT_EQ(with.geometry.texts.size(), 1);
    EXPECT_EQ(with.geometry.texts.first().text, "Code 128");
    EXPECT_TRUE(without.geometry.texts.isEmpty());
}

TEST(BarcodeEncoder, WideBarsOfTwoWidthSymbolsTakeTheChosenRatio)
{
    const EncodeResult code39 = EncodeValue(8, QStringLiteral("CODE 39"));
    // Only a symbol marked as having two widths can be stretched, so the rest of the test depends
    // on this.
    ASSERT_TRUE(code39.geometry.twoWidths);
    EXPECT_TRUE(HasWideToNarrowRatio(8));
    EXPECT_FALSE(HasWideToNarrowRatio(20));
    EXPECT_FALSE(HasWideToNarrowRatio(13));
    // The encoder already draws wide elements at 2:1, so asking for that ratio must change
    // nothing.
    const BarcodeGeometry asEncoded = WithWideToNarrowRatio(code39.geometry, 2.0);
    EXPECT_EQ(BarsOf(asEncoded), BarsOf(code39.geometry));
    // Nine characters of three wide elements each: every wide element gains
    // one module (2 units) going from 2:1 to 3:1.
    const BarcodeGeometry wider = WithWideToNarrowRatio(code39.geometry, 3.0);
    // Seven characters plus start and stop make nine. A wide element grows from 4 to 6 units, so
    // the symbol gains 54.
    EXPECT_DOUBLE_EQ(wider.width - code39.geometry.width, 9 * 3 * 2);
    EXPECT_EQ(wider.bars.size(), code39.geometry.bars.size());
    // The quiet zone is not a wide element and must not be stretched, so the first bar stays where
    // it was.
    EXPECT_EQ(wider.bars.first().x(), code39.geometry.bars.first().x());
    // A symbol with more than two widths is left alone.
    const EncodeResult code128 = EncodeValue(20, QStringLiteral("Code 128"));
    // Code 128 elements are one to four modules wide, so one ratio of wide to narrow has no
    // meaning for them.
    EXPECT_EQ(BarsOf(WithWideToNarrowRatio(code128.geometry, 3.0)), BarsOf(code128.geometry));
}
