#pragma once
// Colours as the drawing stores them: 0x00BBGGRR, and the system colours
// 0x80000000 + n (n from 0 to 24, the classic system colour indexes), which
// are translated to the desktop's palette when painted.

#include "drawctl/object_data.h"

#include <QColor>

namespace drawctl {

constexpr OleColor SystemColorBase = 0x80000000u;
constexpr OleColor SystemColorLast = 0x80000018u;

// The system colours that controls paint their frames and faces with.
namespace SysColor {
constexpr OleColor WindowFrame = 0x80000006u;
constexpr OleColor AppWorkspace = 0x8000000Cu;
constexpr OleColor ButtonFace = 0x8000000Fu;
constexpr OleColor ButtonShadow = 0x80000010u;
constexpr OleColor DisabledText = 0x80000011u;
constexpr OleColor ButtonText = 0x80000012u;
constexpr OleColor ButtonHighlight = 0x80000014u;
constexpr OleColor DarkShadow = 0x80000015u;
constexpr OleColor Light = 0x80000016u;
constexpr OleColor ToolTipText = 0x80000017u;
constexpr OleColor ToolTip = 0x80000018u;
} // namespace SysColor

// The colour to paint with; an unknown system colour paints black.
QColor ToQColor(OleColor color);
// The stored form of a colour (its alpha is dropped).
OleColor FromQColor(const QColor& color);

} // namespace drawctl
