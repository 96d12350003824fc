#pragma once
// The drawing's own binary form, used by SaveToMemory/LoadFromMemory and by
// the clipboard.
//
// Layout (all numbers little-endian):
//   magic "MQDRAW" 0x0D 0x0A, u16 version, u16 kind (1 drawing, 2 objects),
//   u32 payload length, u32 CRC-32 of the payload, payload.
// The stored form may carry one zero byte after the payload; nothing else may
// follow. Every count and length inside is checked against the bytes that
// remain before anything is allocated, numbers must be finite and within
// sensible ranges, groups nest at most MaxGroupDepth deep, and object ids are
// unique and positive. Anything else is refused with ErrDrawCtl::InvalidData.

#include "drawctl/object_data.h"

#include <QByteArray>

namespace drawctl {

namespace ErrDrawCtl {
// An object number, position or value the control does not have.
constexpr int InvalidParameter = 30003;
// Bytes that are not a drawing of ours, or a damaged one.
constexpr int InvalidData = 30005;
} // namespace ErrDrawCtl

constexpr quint16 FormatVersion = 1;
constexpr int MaxGroupDepth = 32;

QByteArray EncodeDrawing(const DrawingData& drawing);
// Throws RuntimeError(ErrDrawCtl::InvalidData) for anything that is not a
// whole, sound drawing.
DrawingData DecodeDrawing(const char* data, qsizetype size);

// A list of objects, as copied to the clipboard.
QByteArray EncodeObjects(const QList<ObjectData>& objects);
QList<ObjectData> DecodeObjects(const char* data, qsizetype size);

} // namespace drawctl
