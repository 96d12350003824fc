#pragma once
// Window layout is measured in twips: 15 to a screen pixel.

#include <QtGlobal>

inline constexpr int TwipsPerPixel = 15;

inline int TwipsToPixels(double twips)
{
    return qRound(twips / TwipsPerPixel);
}

inline int PixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// A point between pixels, as mouse positions come.
inline double PixelsToTwips(double pixels)
{
    return pixels * TwipsPerPixel;
}
