#include "drawctl/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace drawctl {

namespace {

// The classic default of each system colour, used where the desktop palette
// has no matching role.
constexpr std::array<quint32, 25> ClassicDefaults = {
    0xC8C8C8, // 0 scroll bar
    0x000000, // 1 desktop
    0x99B4D1, // 2 active caption
    0xBFCDDB, // 3 inactive caption
    0xF0F0F0, // 4 menu
    0xFFFFFF, // 5 window
    0x646464, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0x000000, // 9 caption text
    0xB4B4B4, // 10 active border
    0xF4F7FC, // 11 inactive border
    0xABABAB, // 12 application workspace
    0x0078D7, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xF0F0F0, // 15 button face
    0xA0A0A0, // 16 button shadow
    0x6D6D6D, // 17 grey text
    0x000000, // 18 button text
    0x434E54, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x696969, // 21 3D dark shadow
    0xE3E3E3, // 22 3D light
    0x000000, // 23 tool-tip text
    0xFFFFE1, // 24 tool-tip background
};

QColor SystemColor(int index)
{
    const QRgb fallback = ClassicDefaults[static_cast<size_t>(index)];
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QColor::fromRgb(fallback);
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 4: return palette.color(QPalette::Window);
    case 5: return palette.color(QPalette::Base);
    case 7: case 8: return palette.color(QPalette::WindowText);
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);
    case 16: return palette.color(QPalette::Mid);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);
    case 21: return palette.color(QPalette::Shadow);
    case 22: return palette.color(QPalette::Midlight);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return QColor::fromRgb(fallback);
    }
}

} // namespace

QColor ToQColor(OleColor color)
{
    if (color & SystemColorBase) {
        if (color > SystemColorLast)
            return Qt::black;
        return SystemColor(static_cast<int>(color - SystemColorBase));
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

OleColor FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return static_cast<OleColor>(rgb.red()) | (static_cast<OleColor>(rgb.green()) << 8)
        | (static_cast<OleColor>(rgb.blue()) << 16);
}

} // namespace drawctl
