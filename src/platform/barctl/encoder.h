#pragma once
// Encoding a value in one of the control's barcode types: the value is
// checked against the type's rules and handed to the zint library, whose
// vector output becomes a BarcodeGeometry. The only place that sees zint.

#include "barctl/barcode_geometry.h"

#include <QString>

namespace barctl {

// The control's error numbers: zint's error codes, which our own checks
// of a value use too.
namespace BarcodeError {
constexpr int None = 0;
constexpr int WrongLength = 5;
constexpr int InvalidData = 6;
constexpr int InvalidCheckDigit = 7;
constexpr int InvalidOption = 8;
} // namespace BarcodeError

struct EncodeRequest {
    int type = 0;                 // the control's type number
    int checkDigitMethod = 1;     // index into CheckDigitMethodNames()
    QString text;
    bool showText = true;         // the human-readable line
    bool quietZones = true;
};

struct EncodeResult {
    int errorNo = BarcodeError::None;
    QString error;                // empty when errorNo is 0; zint's warnings are not kept
    BarcodeGeometry geometry;     // empty on an error
};

EncodeResult Encode(const EncodeRequest& request);

// Whether the type's bars and spaces come in two widths, so that the ratio
// of wide to narrow can be chosen.
bool HasWideToNarrowRatio(int type);

} // namespace barctl
