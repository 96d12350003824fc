#pragma once
// The font the format bar shows, which new and restyled text takes.

#include <QString>
#include <cstdint>

namespace CurrentFont {

inline QString strFontName;
inline int32_t lngFontSize = 0;
inline bool blFontBold = false;
inline bool blFontItalic = false;
inline bool blFontUnder = false;
inline bool blFontStyle4 = false;

} // namespace CurrentFont
