#pragma once
// The barcode control's numbering: its type names (entry i is type i, the
// value of BarCode) and its check-digit methods (entry i is the value of
// CDMethod). Several type names end in one blank; they are the control's
// names as they stand.

#include <QStringList>

namespace barctl {

constexpr int TypeCount = 76;
constexpr int CheckDigitMethodCount = 22;

QStringList TypeNames();
QStringList CheckDigitMethodNames();

// Whether the type can be drawn here: types with no encoder report a
// validation error for every value.
bool IsTypeAvailable(int type);

} // namespace barctl
