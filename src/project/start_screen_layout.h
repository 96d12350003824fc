#pragma once
// Where the start screen's four choices lie. The pictures in pic/ are drawn
// at build time with the choices at these places, and the start screen puts
// its hot spots over them, so both read them from here.

#include <QRect>
#include <QSize>
#include <array>

namespace StartScreenLayout {

// The window and every picture: 6900 x 4800 twips.
inline constexpr QSize PictureSize(460, 320);

struct Choice {
    QRect area;          // pixels, in the picture
    const char* caption; // also the hot spot's tool tip
};

// In hot-spot order: 0 pre-design, 1 blank label, 2 open, 3 exit.
inline constexpr std::array<Choice, 4> Choices{{
    {QRect(168, 96, 276, 44), "New Project from Pre-Design"},
    {QRect(168, 148, 276, 44), "New Project from Blank Label"},
    {QRect(168, 200, 276, 44), "Open Project"},
    {QRect(168, 262, 276, 40), "Exit"},
}};

} // namespace StartScreenLayout
