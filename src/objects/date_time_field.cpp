/*
 * Moves a date and time field between its table row and memory, and composes the text it shows.
 * FromRow and AppendTo use the same column names, so a column changed in one must change in the
 * other. UpdateDTField chains the reading and the composing for the row the record set stands on.
 */
#include "objects/date_time_field.h"
#include "ado/recordset.h"
#include "runtime/clock.h"
#include "runtime/date_format.h"

namespace {

// In the order of DateTimeField::Colon: after day, after month, after year.
const char* const ColonColumns[] = {"Colon1", "Colon2", "Colon3"};

} // namespace

DateTimeField DateTimeField::FromRow(const ADODB::Recordset& rs)
{
    const ADODB::Fields fields = rs.Fields();
    DateTimeField field;
    field.DtObjId = fields["DtObjId"].Value().toInt();
    field.DFormat = fields["DFormat"].Value().toString();
    field.MFormat = fields["MFormat"].Value().toString();
    field.YFormat = fields["YFormat"].Value().toString();
    field.TFormat = fields["TFormat"].Value().toString();
    field.PFormat = fields["PFormat"].Value().toString();
    for (int i = 0; i < 3; ++i)
        field.Colon[i] = fields[ColonColumns[i]].Value().toString();
    field.FormatType = static_cast<int16_t>(fields["FormatType"].Value().toInt());
    field.OrderType = static_cast<int16_t>(fields["OrderType"].Value().toInt());
    return field;
}

void DateTimeField::AppendTo(ADODB::Recordset& rs) const
{
    rs.AddNew();
    const ADODB::Fields fields = rs.Fields();
    fields["DtObjId"] = DtObjId;
    fields["DFormat"] = DFormat;
    fields["MFormat"] = MFormat;
    fields["YFormat"] = YFormat;
    fields["TFormat"] = TFormat;
    fields["PFormat"] = PFormat;
    for (int i = 0; i < 3; ++i)
        fields[ColonColumns[i]] = Colon[i];
    fields["FormatType"] = FormatType;
    fields["OrderType"] = OrderType;
    rs.Update();
    rs.Requery();
    rs.MoveLast();
}

QString DateTimeField::TextAt(const QDateTime& moment, const QLocale& locale) const
{
    // Each half of the moment is neutralised for the other's patterns: dates are formatted at
    // midnight, times on Runtime::ZeroDate.
    const QDateTime date(moment.date(), QTime(0, 0));
    const QDateTime time(Runtime::ZeroDate, moment.time());
    if (FormatType != 0)
        return Runtime::FormatDateTime(FormatType >= 5 && FormatType <= 7 ? time : date, PFormat, locale);
    auto part = [&](const QString& pattern, const QDateTime& value) {
        return pattern.isEmpty() ? QString() : Runtime::FormatDatePattern(value, pattern, locale);
    };
    // A separator is written even when the part before it is empty. With only DFormat set and
    // Colon[0] "/", the text is the day followed by "/".
    return part(DFormat, date) + Colon[0] + part(MFormat, date) + Colon[1] + part(YFormat, date) + Colon[2] +
           part(TFormat, time);
}

QString UpdateDTField(const ADODB::Recordset& rs4)
{
    return DateTimeField::FromRow(rs4).TextAt(Runtime::Now());
}
