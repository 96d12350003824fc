#pragma once
// A date and time field: a text object on the master that the print run
// rewrites with the moment of printing, composed from a named format or from
// day, month, year and time patterns with separators. One DTNum row each.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>

namespace ADODB {
class Recordset;
}

struct DateTimeField {
    int32_t DtObjId = 0;      // the field's text object on the master
    QString DFormat;          // day, month, year and time patterns;
    QString MFormat;          // "" for a part that is off, all "" for a
    QString YFormat;          // named format
    QString TFormat;
    QString PFormat = QStringLiteral("Custom"); // the preset's name
    std::array<QString, 3> Colon;               // after day, month, year
    int16_t FormatType = 0;   // 0 custom, 1 to 4 named dates, 5 to 7 named times
    int16_t OrderType = 0;

    // The row the record set stands on; a null value reads as 0 or "".
    static DateTimeField FromRow(const ADODB::Recordset& rs);
    // Appends the field as a new row, then requeries and stands on the last row.
    void AppendTo(ADODB::Recordset& rs) const;

    // The field's text for a moment: a named format writes the moment's date
    // (FormatType 1 to 4) or time (5 to 7); a custom one joins day, Colon[0],
    // month, Colon[1], year, Colon[2], time, each part empty when its
    // pattern is. Date patterns read the date alone, the time pattern the
    // time of day alone.
    QString TextAt(const QDateTime& moment, const QLocale& locale = QLocale()) const;
};

// The text of the DTNum row `rs4` stands on, for the current moment
// (Runtime::Now). Changes nothing.
QString UpdateDTField(const ADODB::Recordset& rs4);
