/*
 * Packs a drawing and the size of its shown area into one byte array, and takes such an array
 * apart again. The encoder checks both sides and then writes the header fields in the order the
 * decoder reads them back by fixed offset. The decoder works from the cheapest test to the
 * costliest: length, magic, version, sides, and last the stored drawing itself.
 */
#include "drawctl/drawing_picture.h"

#include "drawctl/serialisation.h"
#include "runtime/runtime_error.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace drawctl {

namespace {

constexpr char Magic[8] = {'M', 'Q', 'P', 'I', 'C', 'T', '\r', '\n'};
constexpr quint16 Version = 1;
// Comes to 26 bytes: the version is read at 8, the sides at 10 and 18, and the drawing at 26, so a
// new field must move these offsets too.
constexpr qsizetype HeaderSize = 8 + 2 + 8 + 8;
constexpr double MaxSideMm = 1000;

[[noreturn]] void Refuse(const char* why)
{
    throw RuntimeError(ErrDrawCtl::InvalidData, QStringLiteral("Invalid drawing picture (%1)").arg(QLatin1String(why)));
}

template <typename T>
void append(QByteArray& bytes, T value)
{
    const T le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void appendF64(QByteArray& bytes, double value)
{
    // The bits travel as an integer because the byte order conversion must not work on a value
    // held as a double.
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    append<quint64>(bytes, bits);
}

double readF64(const char* at)
{
    const quint64 bits = qFromLittleEndian<quint64>(at);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

bool IsLabelSide(double mm) { return std::isfinite(mm) && mm > 0 && mm <= MaxSideMm; }

QByteArray EncodeDrawingPicture(const DrawingData& drawing, double widthMm, double heightMm)
{
    if (!IsLabelSide(widthMm) || !IsLabelSide(heightMm))
        throw RuntimeError(ErrNo::InvalidProcedureCall);
    const QByteArray stored = EncodeDrawing(drawing);
    QByteArray bytes;
    bytes.reserve(HeaderSize + stored.size());
    bytes.append(Magic, sizeof Magic);
    append<quint16>(bytes, Version);
    appendF64(bytes, widthMm);
    appendF64(bytes, heightMm);
    bytes.append(stored);
    return bytes;
}

bool IsDrawingPicture(const QByteArray& bytes)
{
    return bytes.size() >= qsizetype(sizeof Magic) && std::memcmp(bytes.constData(), Magic, sizeof Magic) == 0;
}

DrawingPictureContent DecodeDrawingPicture(const QByteArray& bytes)
{
    // Must precede the reads at fixed offsets: 8 to 25 bytes with the right magic would satisfy
    // IsDrawingPicture.
    if (bytes.size() < HeaderSize)
        Refuse("too short");
    if (!IsDrawingPicture(bytes))
        Refuse("not a drawing picture");
    const char* data = bytes.constData();
    const quint16 version = qFromLittleEndian<quint16>(data + 8);
    if (version == 0 || version > Version)
        Refuse("unknown version");
    DrawingPictureContent content;
    content.sizeMm = QSizeF(readF64(data + 10), readF64(data + 18));
    if (!IsLabelSide(content.sizeMm.width()) || !IsLabelSide(content.sizeMm.height()))
        Refuse("size");
    content.drawing = DecodeDrawing(data + HeaderSize, bytes.size() - HeaderSize);
    return content;
}

} // namespace drawctl
