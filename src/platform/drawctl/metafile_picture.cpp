/*
 * Recognises metafiles by their headers and converts them to SVG text in memory. MetafileToSvg
 * picks the converter by the same header tests that IsMetafile uses, then reads the physical size
 * straight from the header, apart from the conversion. The fixed-offset readers do no bounds
 * checks, so the header tests have to run before the size functions. A failed conversion gives an
 * empty optional, not an exception.
 */
#include "drawctl/metafile_picture.h"

#include <QtEndian>
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
#include <cstdlib>
#include <memory>

namespace drawctl {

namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr qsizetype PlaceableHeaderSize = 22;
constexpr quint32 EmfHeaderRecord = 1;
constexpr quint32 EmfSignature = 0x464D4520; // " EMF"
constexpr qsizetype EmfSignatureAt = 40;
// The resolution the SVG's own size is given in, as CSS has it.
constexpr double SvgDpi = 96;

// This and the three readers below trust the caller to have checked the length; they accept
// offsets that are not aligned.
quint16 Word(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
qint16 Short(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<qint16>(bytes.constData() + at);
}
quint32 DWord(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
qint32 Long(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

bool IsPlaceableWmf(const QByteArray& bytes)
{
    // Asks for 40 bytes, the placeable header and the 18 of the metafile header after it, though
    // the content of that second header is not tested here.
    return bytes.size() >= PlaceableHeaderSize + 18 && DWord(bytes, 0) == PlaceableKey;
}

// The metafile header: in memory or on disc, nine words long, Windows 3.0
// or later.
bool IsWmfHeader(const QByteArray& bytes, qsizetype at)
{
    if (bytes.size() < at + 18)
        return false;
    const quint16 type = Word(bytes, at);
    const quint16 version = Word(bytes, at + 4);
    return (type == 1 || type == 2) && Word(bytes, at + 2) == 9 && (version == 0x0100 || version == 0x0300);
}

bool IsWmf(const QByteArray& bytes)
{
    return IsPlaceableWmf(bytes) || IsWmfHeader(bytes, 0);
}

bool IsEmf(const QByteArray& bytes)
{
    // The 88 bytes also cover the frame that EmfFrameMm reads at offsets 24 to 39.
    return bytes.size() >= 88 && DWord(bytes, 0) == EmfHeaderRecord && DWord(bytes, EmfSignatureAt) == EmfSignature;
}

// A placeable WMF's box: four coordinates and the units per inch.
QSizeF PlaceableSizeMm(const QByteArray& bytes)
{
    // The coordinates are signed, so a box may start left of or above zero. A box from -720 to 720
    // at 1440 units per inch is 1440 / 1440 * 25.4 = 25.4 mm wide.
    const double width = Short(bytes, 10) - Short(bytes, 6);
    const double height = Short(bytes, 12) - Short(bytes, 8);
    const double inch = Word(bytes, 14);
    if (!(width > 0) || !(height > 0) || !(inch > 0))
        return {};
    return QSizeF(width / inch * 25.4, height / inch * 25.4);
}

// An EMF's frame, in hundredths of a millimetre, both corners inside.
QSizeF EmfFrameMm(const QByteArray& bytes)
{
    // Widened to double before subtracting, as the difference of two 32-bit values may not fit in
    // 32 bits. A frame from 0 to 21000 gives 210 mm.
    const double width = double(Long(bytes, 32)) - Long(bytes, 24);
    const double height = double(Long(bytes, 36)) - Long(bytes, 28);
    if (!(width > 0) || !(height > 0))
        return {};
    return QSizeF(width / 100, height / 100);
}

// Takes its own copy because the library wants a writable buffer; as a parameter it also outlives
// the API object that reads from it.
std::optional<QByteArray> WmfSvg(QByteArray bytes)
{
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        // A failed creation can still leave an object behind, and the owning pointer is not set up
        // until after this test.
        if (api)
            wmf_api_destroy(api);
        return std::nullopt;
    }
    const std::unique_ptr<wmfAPI, decltype(&wmf_api_destroy)> owned(api, &wmf_api_destroy);
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), static_cast<long>(bytes.size()))
        != wmf_E_None)
        return std::nullopt;
    wmfD_Rect box;
    if (wmf_scan(api, 0, &box) != wmf_E_None)
        return std::nullopt;
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->out = wmf_stream_create(api, nullptr); // in memory
    if (!device->out)
        return std::nullopt;
    device->Description = nullptr;
    device->bbox = box;
    // Pictures inside go into the SVG, never into files beside it.
    device->flags |= WMF_SVG_INLINE_IMAGES;
    // Playing needs a positive width and height, so each step runs if the one before it succeeded,
    // and the outcome is kept until the stream has been closed.
    const bool sized = wmf_display_size(api, &device->width, &device->height, SvgDpi, SvgDpi) == wmf_E_None;
    const bool played = sized && device->width > 0 && device->height > 0 && wmf_play(api, 0, &box) == wmf_E_None;
    char* text = nullptr;
    unsigned long length = 0;
    // Closing the stream is what hands over the text, so it happens after a failed play as well;
    // the pointer is then cleared so that the device does not keep a dead stream.
    wmf_stream_destroy(api, device->out, &text, &length);
    device->out = nullptr;
    if (!played || !text)
        return std::nullopt;
    // The text belongs to the library's memory, freed with the API.
    return QByteArray(text, static_cast<qsizetype>(length));
}

std::optional<QByteArray> EmfSvg(QByteArray bytes)
{
    generatorOptions options{};
    options.nameSpace = nullptr; // plain SVG elements, no prefix
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true; // a whole document
    char* text = nullptr;
    size_t length = 0;
    const int done = emf2svg(bytes.data(), static_cast<size_t>(bytes.size()), &text, &length, &options);
    // Takes ownership before the result is tested, so a buffer left by a failed conversion is
    // freed too.
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    if (!done || !text || length == 0)
        return std::nullopt;
    return QByteArray(text, static_cast<qsizetype>(length));
}

} // namespace

bool IsMetafile(const QByteArray& bytes)
{
    return IsWmf(bytes) || IsEmf(bytes);
}

std::optional<MetafileSvg> MetafileToSvg(const QByteArray& bytes)
{
    MetafileSvg out;
    std::optional<QByteArray> svg;
    // The two tests cannot both hold: an EMF starts with the 32-bit number 1, so its second word
    // is 0, where a WMF header has 9.
    if (IsEmf(bytes)) {
        svg = EmfSvg(bytes);
        out.sizeMm = EmfFrameMm(bytes);
    } else if (IsWmf(bytes)) {
        svg = WmfSvg(bytes);
        if (IsPlaceableWmf(bytes))
            out.sizeMm = PlaceableSizeMm(bytes);
    }
    if (!svg)
        return std::nullopt;
    out.svg = std::move(*svg);
    return out;
}

} // namespace drawctl
