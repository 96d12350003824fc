/*
 * Holds a column's values as text; reads and writes pass the same bounds check.
 */
#include "mergedb/clsField.h"

#include "runtime/runtime_error.h"

void clsField::CheckRecord(int32_t aPos) const
{
    if (!m_sized || aPos < 0 || aPos >= m_data.size())
        throw RuntimeError(ErrNo::SubscriptOutOfRange);
}

QString clsField::FieldData(int32_t aPos) const
{
    CheckRecord(aPos);
    return m_data.at(aPos);
}

void clsField::SetFieldData(int32_t aPos, const QString& aData)
{
    CheckRecord(aPos);
    m_data[aPos] = aData;
}

void clsField::DataSize(int32_t aSize)
{
    if (aSize < 0)
        throw RuntimeError(ErrNo::SubscriptOutOfRange);
    // aSize 3 gives four elements, 0 to 3, so aSize itself is a valid position.
    m_data.resize(qsizetype(aSize) + 1);
    m_sized = true;
}
