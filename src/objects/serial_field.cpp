/*
 * Moves serial fields between SerialNum rows and memory, and works out the text a field shows on a
 * given label. UpdateSNField joins the two: it reads the current row and asks TextFor for the
 * text, which SerialValueText puts together.
 */
#include "objects/serial_field.h"
#include "ado/recordset.h"
#include "runtime/number_format.h"

#include <limits>

SerialField SerialField::FromRow(const ADODB::Recordset& rs)
{
    const ADODB::Fields fields = rs.Fields();
    SerialField field;
    field.SnObjId = fields["SnObjId"].Value().toInt();
    field.Type = static_cast<int16_t>(fields["Type"].Value().toInt());
    field.Start = static_cast<int16_t>(fields["Start"].Value().toInt());
    field.Stop = static_cast<int16_t>(fields["Stop"].Value().toInt());
    field.Increase = fields["Increase"].Value().toInt();
    field.NumFormat = fields["NumFormat"].Value().toString();
    field.Prefix = fields["Prefix"].Value().toString();
    field.Suffix = fields["Suffix"].Value().toString();
    return field;
}

void SerialField::AppendTo(ADODB::Recordset& rs) const
{
    rs.AddNew();
    const ADODB::Fields fields = rs.Fields();
    fields["SnObjId"] = SnObjId;
    fields["Type"] = Type;
    fields["Start"] = Start;
    fields["Stop"] = Stop;
    fields["Increase"] = Increase;
    fields["NumFormat"] = NumFormat;
    fields["Prefix"] = Prefix;
    fields["Suffix"] = Suffix;
    rs.Update();
    // Requery runs the query again and loses the current position, so MoveLast has to follow it.
    rs.Requery();
    rs.MoveLast();
}

QString SerialField::TextFor(int16_t count) const
{
    // Exact: no product of a 16-bit count and a 32-bit step overflows 64 bits.
    const int64_t code = int64_t(Start) + int64_t(count) * int64_t(Increase);
    // Stop itself still counts. From 1 to 10 by 3 gives 1, 4, 7, 10 and then nothing; from 10 to 5
    // by -2 gives 10, 8, 6 and then nothing. A step of 0 takes the falling test, so it repeats
    // Start when Start is not below Stop.
    const bool beforeStop = Increase > 0 ? code <= Stop : code >= Stop;
    // With a count of 0 or more, Start and Stop already keep the code within 16 bits; the range
    // test matters for a negative count.
    if (!beforeStop || code < std::numeric_limits<int16_t>::min() || code > std::numeric_limits<int16_t>::max())
        return QString();
    // A character serial has characters only for the codes 0 to 255.
    if (Type == CharacterSerial && (code < 0 || code > 255))
        return QString();
    return SerialValueText(Type, static_cast<int32_t>(code), NumFormat, Prefix, Suffix);
}

QString SerialValueText(int16_t type, int32_t value, const QString& numFormat,
                        const QString& prefix, const QString& suffix)
{
    // Code 65 shows as "A"; the number 7 with the pattern "000" shows as "007".
    const QString shown = type == SerialField::CharacterSerial ? QString(QChar(char16_t(value)))
                                                               : Runtime::FormatNumber(value, numFormat);
    return prefix + shown + suffix;
}

QString UpdateSNField(const ADODB::Recordset& rs5, int16_t count)
{
    return SerialField::FromRow(rs5).TextFor(count);
}
