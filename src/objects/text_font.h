#pragma once
// The sizes of text objects as the text dialogs offer them: the sizes a
// text can take and the entries of the size lists. The font the dialogs
// start from and set is the format bar's (core/current_font.h).

#include "drawctl/object_data.h"

#include <QStringList>

// The largest size, in points, the drawing gives a text.
inline constexpr double MaxFontSize = drawctl::FontData::MaxSize;

// The entries of a size list.
QStringList FontSizeEntries();

// Whether a text can take the size: more than 0, at most MaxFontSize.
bool UsableFontSize(double points);

// Fails with "Invalid property value" (380) for a size a text cannot take.
void RequireFontSize(double points);
