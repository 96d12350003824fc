#pragma once
// Colours as the drawing stores them: 0x00BBGGRR, and the system colours
// 0x80000000 + n (n from 0 to 24, the classic system colour indexes), which
// are translated to the desktop's palette when painted.

#include "drawctl/object_data.h"

#include <QColor>

namespace drawctl {

constexpr OleColor SystemColorBase = 0x80000000u;
constexpr OleColor SystemColorLast = 0x80000018u;

// The colour to paint with; an unknown system colour paints black.
QColor ToQColor(OleColor color);
// The stored form of a colour (its alpha is dropped).
OleColor FromQColor(const QColor& color);

} // namespace drawctl
