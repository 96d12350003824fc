#pragma once
// One column of the merge data: the column's definition and every record's
// value of it, as text. Element 0 of the values is never used; element n is
// record n.

#include <QString>
#include <QStringList>
#include <cstdint>

class clsField {
public:
    // The type codes; MyTypeName gives their names.
    enum Type : int32_t { Text = 0, Number = 1, Currency = 2, DateTime = 3 };

    QString FieldName() const { return m_name; }
    void SetFieldName(const QString& aName) { m_name = aName; }
    int32_t FieldType() const { return m_type; }
    void SetFieldType(int32_t aType) { m_type = aType; }
    int16_t FieldLength() const { return m_length; }
    void SetFieldLength(int16_t aLength) { m_length = aLength; }
    int16_t FieldDecimalPlaces() const { return m_decimalPlaces; }
    void SetFieldDecimalPlaces(int16_t aDecimalPlaces) { m_decimalPlaces = aDecimalPlaces; }

    // Record aPos's value; a record outside 0..the size last given to
    // DataSize, or any record before the first DataSize, raises
    // SubscriptOutOfRange.
    QString FieldData(int32_t aPos) const;
    void SetFieldData(int32_t aPos, const QString& aData);

    // Re-sizes the values to records 0..aSize, keeping those that remain and
    // adding empty ones.
    void DataSize(int32_t aSize);

private:
    void CheckRecord(int32_t aPos) const;

    QString m_name;
    int32_t m_type = Text;
    int16_t m_length = 50;
    int16_t m_decimalPlaces = 0;
    bool m_sized = false;
    QStringList m_data;
};
