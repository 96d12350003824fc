#pragma once
// The font families the font lists offer: the desktop's families are reported
// one by one, with their font type, to a callback that keeps those of the
// type asked for. The main window's font box and the text dialog fill their
// lists this way.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace MainModule {

// A family's font type: the kinds below added together.
namespace FontType {
inline constexpr int32_t Raster = 1;   // bitmap faces at fixed sizes
inline constexpr int32_t Device = 2;   // kept by the desktop for its own use
inline constexpr int32_t TrueType = 4; // scalable outlines, what labels print with
} // namespace FontType

// The font type the callback keeps; callers set it before they enumerate.
inline int16_t intFontTypeFilter = 0;

// The type the desktop's font database gives a family: TrueType when its
// outlines scale, Raster otherwise, plus Device for a family the desktop
// keeps private.
int32_t FamilyFontType(const QString& family);

// The callback of the enumeration: adds `faceName` to `list` when `fontType`
// is exactly intFontTypeFilter (a TrueType family that is also a device font
// stays out). Returns 1 always, so the enumeration runs to the end.
int32_t EnumFontFamProc(const QString& faceName, int32_t fontType, QStringList& list);

// A family's name without the foundry the database may add: "Nimbus Sans
// [urw]" is "Nimbus Sans".
QString FamilyName(const QString& listed);

// Reports every family of the desktop once (whichever foundries make it), in
// the database's order, with its type; stops early when the callback
// returns 0.
void EnumFontFamilies(const std::function<int32_t(const QString& faceName, int32_t fontType)>& callback);

} // namespace MainModule
