// libFuzzer target for the stored form of drawings (and of drawing pictures,
// which carry it behind a header of their own): any bytes either decode
// into a drawing that encodes and decodes again to the same drawing, or are
// refused with the control's "invalid data" error. Nothing else may happen:
// no crash, no other exception, no runaway allocation (the sanitizer and
// -rss_limit_mb watch for those).

#include "drawctl/drawing_picture.h"
#include "drawctl/serialisation.h"
#include "runtime/runtime_error.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    try {
        const drawctl::DrawingData drawing = drawctl::DecodeDrawing(bytes, static_cast<qsizetype>(size));
        const QByteArray again = drawctl::EncodeDrawing(drawing);
        if (!(drawctl::DecodeDrawing(again.constData(), again.size()) == drawing))
            std::abort();
    } catch (const RuntimeError& e) {
        if (e.Number() != drawctl::ErrDrawCtl::InvalidData)
            std::abort();
    }
    try {
        drawctl::DecodeObjects(bytes, static_cast<qsizetype>(size));
    } catch (const RuntimeError& e) {
        if (e.Number() != drawctl::ErrDrawCtl::InvalidData)
            std::abort();
    }
    try {
        drawctl::DecodeDrawingPicture(QByteArray::fromRawData(bytes, static_cast<qsizetype>(size)));
    } catch (const RuntimeError& e) {
        if (e.Number() != drawctl::ErrDrawCtl::InvalidData)
            std::abort();
    }
    return 0;
}
