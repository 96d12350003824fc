#pragma once
// The font of text objects as the text dialogs offer it: the sizes a text
// can take, the entries of the size lists, and the format bar's current font,
// which the text dialog starts from and sets.

#include <QString>
#include <QStringList>
#include <cstdint>

// The largest size, in points, the drawing gives a text.
inline constexpr double MaxFontSize = 4000;

// The entries of a size list.
QStringList FontSizeEntries();

// Whether a text can take the size: more than 0, at most MaxFontSize.
bool UsableFontSize(double points);

// Fails with "Invalid property value" (380) for a size a text cannot take.
void RequireFontSize(double points);

struct FontChoice {
    QString name;
    int32_t size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontChoice&) const = default;
};

// The current font (name, size in whole points, the three styles).
FontChoice CurrentFontChoice();
void SetCurrentFontChoice(const FontChoice& font);
