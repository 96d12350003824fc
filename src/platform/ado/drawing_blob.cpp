/*
 * Adds and strips the zero byte that ends a stored drawing.
 */
#include "ado/drawing_blob.h"

namespace DrawingBlob {

QByteArray Wrap(const QByteArray& drawing)
{
    QByteArray stored = drawing;
    stored.append('\0');
    return stored;
}

QByteArray Unwrap(const QVariant& stored)
{
    if (!stored.isValid() || stored.isNull() || stored.metaType().id() != QMetaType::QByteArray)
        return {};
    QByteArray bytes = stored.toByteArray();
    // One byte goes at most: 41 00 00 becomes 41 00.
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    return bytes;
}

} // namespace DrawingBlob
