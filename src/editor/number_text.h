#pragma once
// A number written back into a number box: up to 15 significant digits and
// no trailing zeros ("12", "10.5", "1E+20").

#include <QString>

inline QString NumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    return QString::number(value, 'g', 15).toUpper();
}
