#pragma once
// The font the format bar shows, which new and restyled text takes. Its
// first values come from the main window's font and size lists at start-up;
// the style flags follow the pressed style buttons.

#include <QString>
#include <cstdint>

struct CurrentFont {
    QString strFontName;
    int32_t lngFontSize = 0;
    bool blFontBold = false;
    bool blFontItalic = false;
    bool blFontUnder = false;
    bool blFontStyle4 = false; // handed to the drawing control with the other three, never set

    bool operator==(const CurrentFont&) const = default;
};

namespace MainModule {

inline CurrentFont currentFont;

} // namespace MainModule
