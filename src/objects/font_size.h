#pragma once
// The font sizes text objects take, and the size lists of the text dialogs.

#include <QStringList>

// The largest size, in points, the drawing gives a text.
inline constexpr double MaxFontSize = 4000;

// The entries of a size list.
QStringList FontSizeEntries();

// Whether a text can take the size: more than 0, at most MaxFontSize.
bool UsableFontSize(double points);

// Fails with "Invalid property value" (380) for a size a text cannot take.
void RequireFontSize(double points);
