#pragma once
// A serial field: a text object on the master whose text counts up or down
// from label to label, a number written with at least a number of digits or
// a character, between a fixed prefix and suffix. One SerialNum row each.

#include <QString>
#include <cstdint>

namespace ADODB {
class Recordset;
}

struct SerialField {
    enum SerialType : int16_t { NumberSerial = 0, CharacterSerial = 1 };

    int32_t SnObjId = 0;      // the field's text object on the master
    int16_t Type = NumberSerial;
    int16_t Start = 1;        // the number, or the character code
    int16_t Stop = 1;
    int32_t Increase = 1;     // per label; negative when Start > Stop
    QString NumFormat;        // "0" repeated for the least number of digits
    QString Prefix;
    QString Suffix;

    // The row the record set stands on; a null value reads as 0 or "".
    static SerialField FromRow(const ADODB::Recordset& rs);
    // Appends the field as a new row, then requeries and stands on the last row.
    void AppendTo(ADODB::Recordset& rs) const;

    // The text for the label that has `count` labels of the run before it;
    // empty once the sequence has gone past Stop.
    QString TextFor(int16_t count) const;
};

// Prefix, the value, suffix: a character serial writes the character with
// that code (the single-byte code page is Latin-1 here), a number serial
// the number with the digit pattern.
QString SerialValueText(int16_t type, int32_t value, const QString& numFormat,
                        const QString& prefix, const QString& suffix);

// The text of the SerialNum row `rs5` stands on, for the label that has
// `count` labels of the run before it (0 for the first). Changes nothing.
QString UpdateSNField(const ADODB::Recordset& rs5, int16_t count);
