#pragma once
// The stored form of a drawing in the Picture column of PicTable and
// ThumbTable: the drawing control's serialised bytes followed by one zero
// byte. An unset or empty value stands for an empty drawing.

#include <QByteArray>
#include <QVariant>

namespace DrawingBlob {

// The value to store for a drawing serialised as `drawing` (n + 1 bytes).
QByteArray Wrap(const QByteArray& drawing);

// The drawing's serialised bytes from a stored value: the trailing zero byte
// removed; empty for a null or empty value (an empty drawing).
QByteArray Unwrap(const QVariant& stored);

} // namespace DrawingBlob
