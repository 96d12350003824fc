#pragma once
// The font families the font lists offer: the desktop's scalable families,
// the kind every label prints with at any size.

#include <QStringList>

namespace ScreenFonts {

// Sorted without regard to letter case.
QStringList ScalableFamilies();

// The entry a font list starts on: the sixth, or the last of a shorter list
// (-1 when the list is empty).
int StartingIndex(int count);

} // namespace ScreenFonts
