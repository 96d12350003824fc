/*
 * Supplies the sizes the font size box offers and the test for a usable size, either as a yes or
 * no answer or as an exception.
 */
#include "objects/text_font.h"

#include "runtime/runtime_error.h"

#include <cmath>

QStringList FontSizeEntries()
{
    return {QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
            QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("24"),
            QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("48"), QStringLiteral("64")};
}

bool UsableFontSize(double points)
{
    return drawctl::FontData::UsableSize(points);
}

// The limit is tested in drawctl, while the message names MaxFontSize, so the two have to agree.
void RequireFontSize(double points)
{
    if (!UsableFontSize(points))
        throw RuntimeError(ErrNo::InvalidPropertyValue,
                           QStringLiteral("The font size must be more than 0 and at most %1 points.").arg(MaxFontSize));
}
