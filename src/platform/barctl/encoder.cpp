/*
 * Checks a value against the rules of its barcode type, has zint lay out the symbol and copies the
 * vector output into a BarcodeGeometry. A type number is an index into the Types table, whose row
 * says which characters and lengths are taken and which rule picks zint's symbology, input mode
 * and data. Encode runs the steps in order: range check, ZintInputFor, zint, GeometryOf. A check
 * that fails ends the run with an error number and message and leaves the geometry at its default.
 * Each call creates and frees its own zint symbol, so no result carries over to the next.
 */
#include "barctl/encoder.h"
#include "barctl/barcode_types.h"

#include <zint.h>

#include <QByteArray>
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <variant>

namespace barctl {

namespace {

// How a type's value is checked and turned into zint's input.
enum class Rule {
    Unavailable, // zint has no such symbology
    Plain,       // handed to zint as it stands
    Ean13,       // 12 digits, or 13 with the check digit
    Ean8,        // 7 digits, or 8 with the check digit
    UpcA,        // 11 digits, or 12 with the check digit
    UpcE,        // 6 to 8 digits, or the 10 to 12 digits of a UPC-A number that shortens to UPC-E
    Code128A,    // Code 128 limited to character set A
    Code128C,    // Code 128 of digits only
    Ean128,      // GS1-128 for data in application-identifier form, else Code 128
    Gs1,         // GS1-128, application-identifier form only
};

// The characters a type takes where zint would take more: zint reads lower
// case as capitals in Code 39, so the barcode would not say what was typed,
// and writes Code 93 and Code 128 beyond the sets their types allow.
enum class Chars {
    Any,    // what zint takes
    Code39, // digits, capitals, space and - . $ / + %
    Ascii,  // the ASCII characters
};

// One row of the Types table. The symbology is 0 in the rows whose rule is not Plain, so code
// outside ZintInputFor must look at the rule before it relies on the symbology, as
// HasWideToNarrowRatio does.
struct TypeEntry {
    const char* name;
    int symbology;   // for Plain; the rule picks it otherwise
    Rule rule;
    int addOn = 0;   // digits of an EAN/UPC add-on: 0, 2 or 5
    Chars chars = Chars::Any;
    int digits = 0;  // a value of exactly this many digits, when not 0
};

// The position of a row is the type number that callers pass: Code 39 is 8 and EAN-8 is 10. A row
// put in the middle would renumber all the types after it, and unavailable types hold their row
// for the same reason. Some names end in a space; TypeNames hands them out unchanged, and only the
// error message in ZintInputFor trims them.
const TypeEntry Types[] = {
    {"None", 0, Rule::Unavailable},
    {"Code 11", BARCODE_CODE11, Rule::Plain},
    {"Code 2OF5 Standard", BARCODE_C25STANDARD, Rule::Plain},
    {"Code 2OF5 Interleaved ", BARCODE_C25INTER, Rule::Plain},
    {"Code 2OF5 IATA", BARCODE_C25IATA, Rule::Plain},
    {"Code 2OF5 Matrix", BARCODE_C25STANDARD, Rule::Plain}, // zint's standard 2 of 5 is the matrix form
    {"Code 2OF5 DataLogic ", BARCODE_C25LOGIC, Rule::Plain},
    {"Code 2OF5 Industry", BARCODE_C25IND, Rule::Plain},
    {"Code 39", BARCODE_CODE39, Rule::Plain, 0, Chars::Code39},
    {"Code 39 Extended", BARCODE_EXCODE39, Rule::Plain},
    {"EAN-8", 0, Rule::Ean8},
    {"EAN8P2", 0, Rule::Ean8, 2},
    {"EAN8P5", 0, Rule::Ean8, 5},
    {"EAN-13", 0, Rule::Ean13},
    {"EAN13P2 ", 0, Rule::Ean13, 2},
    {"EAN13P5 ", 0, Rule::Ean13, 5},
    {"EAN-128", 0, Rule::Ean128, 0, Chars::Ascii},
    {"UPC12 ", 0, Rule::UpcA},
    {"CodaBar 2 Widths", BARCODE_CODABAR, Rule::Plain},
    {"CodaBar 18 Widths ", 0, Rule::Unavailable},
    {"Code 128", BARCODE_CODE128, Rule::Plain, 0, Chars::Ascii},
    {"DP Leitcode ", BARCODE_DPLEIT, Rule::Plain},
    {"DP Identcode", BARCODE_DPIDENT, Rule::Plain},
    {"Code 16K", BARCODE_CODE16K, Rule::Plain},
    {"Code 49 ", BARCODE_CODE49, Rule::Plain},
    {"Code 93", BARCODE_CODE93, Rule::Plain, 0, Chars::Code39},
    {"UPC25 ", 0, Rule::Unavailable},
    {"UPCD1 ", 0, Rule::Unavailable},
    {"UPCD2 ", 0, Rule::Unavailable},
    {"UPCD3 ", 0, Rule::Unavailable},
    {"UPCD4 ", 0, Rule::Unavailable},
    {"UPCD5 ", 0, Rule::Unavailable},
    {"UPCSCC", BARCODE_ITF14, Rule::Plain},
    {"UCC128", 0, Rule::Gs1},
    {"UPC-A", 0, Rule::UpcA},
    {"UPCAP2", 0, Rule::UpcA, 2},
    {"UPCAP5", 0, Rule::UpcA, 5},
    {"UPC-E", 0, Rule::UpcE},
    {"UPCEP2", 0, Rule::UpcE, 2},
    {"UPCEP5", 0, Rule::UpcE, 5},
    {"PostNet5", BARCODE_POSTNET, Rule::Plain, 0, Chars::Any, 5},
    {"PostNet6", BARCODE_POSTNET, Rule::Plain, 0, Chars::Any, 6},
    {"PostNet8", BARCODE_POSTNET, Rule::Plain, 0, Chars::Any, 8},
    {"PostNet10", BARCODE_POSTNET, Rule::Plain, 0, Chars::Any, 10},
    {"PostNet11", BARCODE_POSTNET, Rule::Plain, 0, Chars::Any, 11},
    {"PostNet12", BARCODE_POSTNET, Rule::Plain, 0, Chars::Any, 12},
    {"Plessey ", BARCODE_PLESSEY, Rule::Plain},
    {"MSI ", BARCODE_MSI_PLESSEY, Rule::Plain},
    {"SSCC-18 ", BARCODE_NVE18, Rule::Plain},
    {"FIM ", BARCODE_FIM, Rule::Plain},
    {"LOGMARS ", BARCODE_LOGMARS, Rule::Plain},
    {"DUN ", BARCODE_ITF14, Rule::Plain},
    {"PZN ", BARCODE_PZN, Rule::Plain},
    {"DOTCODEA", 0, Rule::Unavailable},
    {"General Parcel", 0, Rule::Unavailable},
    {"PDF417", BARCODE_PDF417, Rule::Plain},
    {"PDF417 Truncated", BARCODE_PDF417COMP, Rule::Plain},
    {"MaxiCode", BARCODE_MAXICODE, Rule::Plain},
    {"QR-Code ", BARCODE_QRCODE, Rule::Plain},
    {"Code 128A", 0, Rule::Code128A},
    {"Code 128B", BARCODE_CODE128B, Rule::Plain, 0, Chars::Ascii},
    {"Code 128C", 0, Rule::Code128C},
    {"Code 93 Full ASCII", BARCODE_CODE93, Rule::Plain},
    {"Australian Post Custom", BARCODE_AUSPOST, Rule::Plain},
    {"Australian Post Custom2 ", BARCODE_AUSPOST, Rule::Plain},
    {"Australian Post Custom3 ", BARCODE_AUSPOST, Rule::Plain},
    {"Australian Post Reply Paid", BARCODE_AUSREPLY, Rule::Plain},
    {"Australian Post Routing ", BARCODE_AUSROUTE, Rule::Plain},
    {"Australian Post Redirect", BARCODE_AUSREDIRECT, Rule::Plain},
    {"ISBN", BARCODE_ISBNX, Rule::Plain},
    {"Royal Mail 4 State (RM4SCC)", BARCODE_RM4SCC, Rule::Plain},
    {"Data Matrix ", BARCODE_DATAMATRIX, Rule::Plain},
    {"EAN14 ", BARCODE_EAN14, Rule::Plain},
    {"CODABLOCK-E ", 0, Rule::Unavailable},
    {"CODABLOCK-F ", BARCODE_CODABLOCKF, Rule::Plain},
    {"NVE-18", BARCODE_NVE18, Rule::Plain},
};
// Stops the build when a row is missing or extra, but does not notice two rows that have changed
// places.
static_assert(std::size(Types) == TypeCount);

// The position is the method number in EncodeRequest::checkDigitMethod. The constants in Method
// must name the same positions, such as 10 for "MSI (1 digit)" and 21 for "Mod-11 (W=7)"; the
// assertion below compares only the count.
const char* const CheckDigitMethods[] = {
    "None", "Standard", "Modulo 10", "Modulo 43", "Modulo 47 (2 digit)", "DP Leitcode", "DP Identcode",
    "Code11 (1 digit)", "Code11 (2 digits)", "Postnet", "MSI (1 digit)", "MSI (2 digits)", "Plessey", "EAN 8",
    "EAN 13", "UPC A", "UPC E", "EAN 128", "Code 128", "Royal Mail 4 State", "Mod-11 (PZN)", "Mod-11 (W=7)",
};
static_assert(std::size(CheckDigitMethods) == CheckDigitMethodCount);

namespace Method {
constexpr int None = 0;
constexpr int Standard = 1;
constexpr int Modulo10 = 2;
constexpr int Modulo43 = 3;
constexpr int Code11One = 7;
constexpr int Code11Two = 8;
constexpr int MsiOne = 10;
constexpr int MsiTwo = 11;
constexpr int Mod11Weight7 = 21;
} // namespace Method

// zint's option_2 for the optional check digits of a symbology. Check digits
// that a symbology always carries (EAN, UPC, Code 128, Code 93, PostNet,
// Plessey, PZN, RM4SCC, the DP codes) are not optional, so every method
// gives them; a method that does not apply to a symbology leaves it at its
// standard form.
int CheckDigitOption(int symbology, int method)
{
    // The method is not range-checked here or in Encode: a number that no case names is treated
    // like one that does not apply. Method 3 gives 1 for Code 39 but 0 for interleaved 2 of 5,
    // which answers to method 2 only.
    switch (symbology) {
    case BARCODE_CODE11: // zint: 0 two check digits (its standard), 1 one, 2 none
        if (method == Method::None) return 2;
        if (method == Method::Code11One) return 1;
        return 0;
    case BARCODE_CODE39:
    case BARCODE_EXCODE39:
    case BARCODE_LOGMARS: // 1 adds the modulo-43 character
        return method == Method::Modulo43 ? 1 : 0;
    case BARCODE_C25STANDARD:
    case BARCODE_C25INTER:
    case BARCODE_C25IATA:
    case BARCODE_C25LOGIC:
    case BARCODE_C25IND: // 1 adds a modulo-10 digit
        return method == Method::Modulo10 ? 1 : 0;
    case BARCODE_MSI_PLESSEY: // 0 none, 1 mod 10, 2 mod 10 twice, 3 mod 11 with weights to 7
        switch (method) {
        case Method::Standard:
        case Method::Modulo10:
        case Method::MsiOne: return 1;
        case Method::MsiTwo: return 2;
        case Method::Mod11Weight7: return 3;
        default: return 0;
        }
    // zint reads option_2 differently for some other symbologies, for example as the version of a
    // QR Code or the number of columns of PDF417. 0 leaves that choice to zint, so the method
    // number must not get through here.
    default:
        return 0;
    }
}

// What the checks hand to Encode on success. UNICODE_MODE tells zint that the data is UTF-8, which
// has to match the toUtf8 conversion in Encode.
struct ZintInput {
    int symbology = 0;
    int inputMode = UNICODE_MODE;
    QString data;
};

// What the checks return on failure. The number comes from BarcodeError, which shares zint's
// numbering, so errorNo can carry an error from either source.
struct ValueError {
    int number;
    QString message;
};

// Takes ASCII digits only, where QChar::isDigit would also accept the digits of other scripts. An
// empty string passes, so callers that need a value must check the length as well.
bool AllDigits(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Returns nothing when the value is fine. Characters are checked before the length, so "12A" is
// reported as a wrong character whatever lengths are allowed, and an empty value as a wrong
// length.
std::optional<ValueError> CheckDigits(const QString& s, std::initializer_list<int> lengths, const QString& lengthText)
{
    if (!AllDigits(s))
        return ValueError{BarcodeError::InvalidData, QStringLiteral("Invalid character in data (digits 0-9 only)")};
    if (std::find(lengths.begin(), lengths.end(), s.size()) == lengths.end())
        return ValueError{BarcodeError::WrongLength, QStringLiteral("Input wrong length (%1 digits)").arg(lengthText)};
    return std::nullopt;
}

// A UPC-A number (10 digits without number system and check digit, 11
// without the check digit, 12 with it) written as UPC-E by zero
// suppression: the number system, six digits and, when given, the check
// digit, which zint then verifies.
std::optional<QString> ShortenUpcA(const QString& digits)
{
    // Brings each form to 11 digits: number system, five digits of manufacturer (m) and five of
    // product (p). The indexing below relies on this, so the caller must already have checked for
    // 10, 11 or 12 digits.
    const QString a = digits.size() == 10 ? QStringLiteral("0") + digits : digits.left(11);
    // UPC-E carries the check digit of the UPC-A number it stands for, so a given one is moved
    // over unchanged. Without one the result has 7 digits instead of 8.
    const QString check = digits.size() == 12 ? digits.right(1) : QString();
    const QString m = a.mid(1, 5);
    const QString p = a.mid(6, 5);
    QString six;
    // The tests run from the most zeros at the end of m to the fewest, because one number can fit
    // several. With m 12000 and p 00006 this branch gives 120060, while the next would give 120063
    // for the same number. As a full example, 042100005264 has m 42100 and p 00526, which gives
    // 425261 and the result 04252614.
    if ((m.mid(2) == u"000" || m.mid(2) == u"100" || m.mid(2) == u"200") && p.startsWith(u"00"))
        six = m.left(2) + p.mid(2) + m[2];
    else if (m.endsWith(u"00") && p.startsWith(u"000"))
        six = m.left(3) + p.mid(3) + u'3';
    else if (m.endsWith(u'0') && p.startsWith(u"0000"))
        six = m.left(4) + p.mid(4) + u'4';
    else if (p.startsWith(u"0000") && p[4] >= u'5')
        six = m + p.mid(4);
    else
        return std::nullopt;
    return a.left(1) + six + check;
}

// The main part of an EAN or UPC value for zint, or the error it has.
std::variant<ZintInput, ValueError> EanUpcInput(Rule rule, const QString& value)
{
    ZintInput in;
    in.data = value;
    // The length alone tells whether the value brings its own check digit. If it does, the _CHK
    // symbology makes zint verify that digit; if not, the plain one makes zint work it out.
    switch (rule) {
    case Rule::Ean13:
        if (auto e = CheckDigits(value, {12, 13}, QStringLiteral("12 or 13")))
            return *e;
        in.symbology = value.size() == 13 ? BARCODE_EANX_CHK : BARCODE_EANX;
        return in;
    case Rule::Ean8:
        if (auto e = CheckDigits(value, {7, 8}, QStringLiteral("7 or 8")))
            return *e;
        in.symbology = value.size() == 8 ? BARCODE_EANX_CHK : BARCODE_EANX;
        return in;
    case Rule::UpcA:
        if (auto e = CheckDigits(value, {11, 12}, QStringLiteral("11 or 12")))
            return *e;
        in.symbology = value.size() == 12 ? BARCODE_UPCA_CHK : BARCODE_UPCA;
        return in;
    case Rule::UpcE:
        if (auto e = CheckDigits(value, {6, 7, 8, 10, 11, 12}, QStringLiteral("6, 7, 8, 10, 11 or 12")))
            return *e;
        if (value.size() >= 10) {
            // A value of 10 digits has no number system to test, as ShortenUpcA puts a 0 in front
            // of it. With 11 or 12 digits the first one is the number system.
            if (value.size() > 10 && value[0] != u'0' && value[0] != u'1')
                return ValueError{BarcodeError::InvalidData, QStringLiteral("Invalid number system (0 or 1 only)")};
            const auto shortened = ShortenUpcA(value);
            if (!shortened)
                return ValueError{BarcodeError::InvalidData,
                                  QStringLiteral("This UPC-A number cannot be written as UPC-E")};
            in.data = *shortened;
        }
        // Measured on in.data and not on value, since shortening changes the length: 12 digits
        // have become 8 and still carry their check digit, while 10 or 11 have become 7 and have
        // none.
        in.symbology = in.data.size() == 8 ? BARCODE_UPCE_CHK : BARCODE_UPCE;
        return in;
    default:
        return ValueError{BarcodeError::InvalidOption, QString()};
    }
}

// Checks the characters only, so an empty value passes for each set. "abc" is refused under Code39
// instead of being encoded as ABC.
std::optional<ValueError> CheckChars(Chars chars, const QString& value)
{
    switch (chars) {
    case Chars::Any:
        return std::nullopt;
    case Chars::Code39: {
        static const QString others = QStringLiteral(" -.$/+%");
        const auto allowed = [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || others.contains(c);
        };
        if (std::all_of(value.begin(), value.end(), allowed))
            return std::nullopt;
        return ValueError{BarcodeError::InvalidData,
                          QStringLiteral("Invalid character in data (digits 0-9, capital letters A-Z, space and "
                                         "- . $ / + % only)")};
    }
    case Chars::Ascii:
        if (std::all_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 128; }))
            return std::nullopt;
        return ValueError{BarcodeError::InvalidData, QStringLiteral("Invalid character in data (ASCII characters only)")};
    }
    return std::nullopt;
}

// Runs the checks that the table row asks for, then lets the rule choose the symbology. An empty
// value of a Plain type without a fixed digit count gets through and is left to zint to judge.
std::variant<ZintInput, ValueError> ZintInputFor(const TypeEntry& type, const QString& value)
{
    ZintInput in;
    in.data = value;
    if (auto e = CheckChars(type.chars, value))
        return *e;
    // Needed for the PostNet types, which share one zint symbology and differ here only in this
    // count. Without it PostNet5 would also let 11 digits through.
    if (type.digits > 0) {
        if (auto e = CheckDigits(value, {type.digits}, QString::number(type.digits)))
            return *e;
    }
    switch (type.rule) {
    case Rule::Unavailable:
        return ValueError{BarcodeError::InvalidOption,
                          QStringLiteral("Barcode type \"%1\" is not available").arg(QString::fromLatin1(type.name).trimmed())};
    case Rule::Plain:
        in.symbology = type.symbology;
        return in;
    case Rule::Ean13:
    case Rule::Ean8:
    case Rule::UpcA:
    case Rule::UpcE: {
        if (type.addOn == 0)
            return EanUpcInput(type.rule, value);
        // The add-on follows a "+" or makes up the last digits.
        const qsizetype plus = value.indexOf(u'+');
        // For UPCAP2, both "01234567890+12" and "0123456789012" split into 01234567890 and 12. A
        // value shorter than the add-on leaves too few digits on the right and fails the test
        // below. A second "+" stays in the add-on and fails the digit test.
        const QString main = plus >= 0 ? value.left(plus) : value.left(value.size() - type.addOn);
        const QString addOn = plus >= 0 ? value.mid(plus + 1) : value.right(type.addOn);
        if (addOn.size() != type.addOn || !AllDigits(addOn))
            return ValueError{BarcodeError::InvalidData, QStringLiteral("The add-on must have %1 digits").arg(type.addOn)};
        // The main part is checked without the add-on, whose digits would upset the length tests
        // that find the check digit. The add-on is then joined with the "+" that zint expects,
        // even if the value was typed without one.
        auto result = EanUpcInput(type.rule, main);
        if (auto* input = std::get_if<ZintInput>(&result))
            input->data += u'+' + addOn;
        return result;
    }
    case Rule::Code128A:
        // Set A ends at code 95, the underscore, so lower-case letters, which start at 97, are
        // refused. The symbology stays the general Code 128; only the accepted input is narrowed.
        if (!std::all_of(value.begin(), value.end(), [](QChar c) { return c.unicode() <= 95; }))
            return ValueError{BarcodeError::InvalidData,
                              QStringLiteral("Invalid character in data (character set A: digits, capital letters, "
                                             "symbols and control characters)")};
        in.symbology = BARCODE_CODE128;
        return in;
    case Rule::Code128C:
        // An empty value or an odd number of digits is not refused here.
        if (!AllDigits(value))
            return ValueError{BarcodeError::InvalidData, QStringLiteral("Invalid character in data (digits 0-9 only)")};
        in.symbology = BARCODE_CODE128;
        return in;
    case Rule::Ean128:
        // Data in application-identifier form is a real GS1-128 symbol;
        // any other text is written as Code 128 so that it stays readable.
        if (!value.startsWith(u'(') && !value.startsWith(u'[')) {
            in.symbology = BARCODE_CODE128;
            return in;
        }
        [[fallthrough]];
    case Rule::Gs1:
        in.symbology = BARCODE_GS1_128;
        // zint expects application identifiers in square brackets, as in [01], unless
        // GS1PARENS_MODE says that they are in round ones, as in (01). The first character of the
        // value decides for all of it.
        in.inputMode = GS1_MODE | (value.startsWith(u'(') ? GS1PARENS_MODE : 0);
        return in;
    }
    return ValueError{BarcodeError::InvalidOption, QString()};
}

using SymbolPtr = std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)>;

// Copies everything out, because the lists belong to the symbol and go when it is deleted. The
// vector must not be null; Encode tests that before it calls.
BarcodeGeometry GeometryOf(const zint_symbol& symbol)
{
    BarcodeGeometry g;
    const zint_vector& v = *symbol.vector;
    g.width = v.width;
    g.height = v.height;
    constexpr int White = 8;
    // White rectangles are kept apart from the bars so that they can be painted as background and
    // do not count in the search for the narrowest bar below.
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next)
        (r->colour == White ? g.backgroundBars : g.bars).append(QRectF(r->x, r->y, r->width, r->height));
    for (const zint_vector_hexagon* h = v.hexagons; h; h = h->next)
        g.hexagons.append({QPointF(h->x, h->y), h->diameter, h->rotation});
    for (const zint_vector_circle* c = v.circles; c; c = c->next)
        g.circles.append({QPointF(c->x, c->y), c->diameter, c->width, c->colour != 0});
    for (const zint_vector_string* s = v.strings; s; s = s->next) {
        GeometryText t;
        t.baseline = QPointF(s->x, s->y);
        t.size = s->fsize;
        // zint uses 0 for centred, 1 for left and 2 for right.
        t.align = s->halign == 1 ? GeometryText::Left : s->halign == 2 ? GeometryText::Right : GeometryText::Centre;
        t.text = QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length);
        g.texts.append(t);
    }
    g.fixedRatio = ZBarcode_Cap(symbol.symbology, ZINT_CAP_FIXED_RATIO) != 0;
    // The narrowest bar is taken as the module width. A symbol without bars, such as MaxiCode with
    // its hexagons, leaves moduleWidth at its default, and min_element must not be dereferenced on
    // an empty list.
    if (!g.bars.isEmpty())
        g.moduleWidth = std::min_element(g.bars.begin(), g.bars.end(), [](const QRectF& a, const QRectF& b) {
                            return a.width() < b.width();
                        })->width();
    return g;
}

// The one list behind both HasWideToNarrowRatio and the twoWidths flag of the geometry, so a
// symbology added here changes the two together.
bool IsTwoWidthSymbology(int symbology)
{
    switch (symbology) {
    case BARCODE_CODE11:
    case BARCODE_C25STANDARD:
    case BARCODE_C25INTER:
    case BARCODE_C25IATA:
    case BARCODE_C25LOGIC:
    case BARCODE_C25IND:
    case BARCODE_CODE39:
    case BARCODE_EXCODE39:
    case BARCODE_LOGMARS:
    case BARCODE_CODABAR:
    case BARCODE_PZN:
    case BARCODE_DPLEIT:
    case BARCODE_DPIDENT:
        return true;
    default:
        return false;
    }
}

} // namespace

// Includes the unavailable types, so that an index into the list is the type number.
QStringList TypeNames()
{
    QStringList names;
    for (const TypeEntry& t : Types)
        names.append(QString::fromLatin1(t.name));
    return names;
}

QStringList CheckDigitMethodNames()
{
    QStringList names;
    for (const char* m : CheckDigitMethods)
        names.append(QString::fromLatin1(m));
    return names;
}

bool IsTypeAvailable(int type)
{
    return type >= 0 && type < TypeCount && Types[type].rule != Rule::Unavailable;
}

// The range test comes first because it guards the table access. Types whose rule is not Plain are
// ruled out before their symbology of 0 can be looked up.
bool HasWideToNarrowRatio(int type)
{
    return type >= 0 && type < TypeCount && Types[type].rule == Rule::Plain
        && IsTwoWidthSymbology(Types[type].symbology);
}

EncodeResult Encode(const EncodeRequest& request)
{
    EncodeResult result;
    // Has to come before the table is indexed below.
    if (request.type < 0 || request.type >= TypeCount) {
        result.errorNo = BarcodeError::InvalidOption;
        result.error = QStringLiteral("Invalid barcode type %1").arg(request.type);
        return result;
    }
    const auto input = ZintInputFor(Types[request.type], request.text);
    if (const auto* e = std::get_if<ValueError>(&input)) {
        result.errorNo = e->number;
        result.error = e->message;
        return result;
    }
    const ZintInput& in = std::get<ZintInput>(input);

    // The deleter frees the symbol on each way out, including the error return that still reads
    // errtxt from it.
    SymbolPtr symbol(ZBarcode_Create(), &ZBarcode_Delete);
    // Running out of memory is not a fault of the value, so it is thrown and not reported through
    // errorNo.
    if (!symbol)
        throw std::bad_alloc();
    symbol->symbology = in.symbology;
    symbol->input_mode = in.inputMode;
    symbol->option_2 = CheckDigitOption(in.symbology, request.checkDigitMethod);
    symbol->show_hrt = request.showText ? 1 : 0;
    symbol->output_options = request.quietZones ? BARCODE_QUIET_ZONES : BARCODE_NO_QUIET_ZONES;
    const QByteArray data = in.data.toUtf8();
    // The size is passed along so that a NUL character inside the data, which character set A
    // allows, does not cut it short. The last argument is the rotation: the geometry is always
    // upright.
    const int status = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), static_cast<int>(data.size()), 0);
    // Statuses below ZINT_ERROR are warnings and still give a picture. If there is no vector in
    // spite of such a status, the result is turned into InvalidData, so that errorNo 0 always
    // comes with a geometry.
    if (status >= ZINT_ERROR || !symbol->vector) {
        result.errorNo = status >= ZINT_ERROR ? status : BarcodeError::InvalidData;
        result.error = QString::fromUtf8(symbol->errtxt);
        return result;
    }
    result.geometry = GeometryOf(*symbol);
    result.geometry.twoWidths = IsTwoWidthSymbology(in.symbology);
    return result;
}

} // namespace barctl
