#include "core/screen_fonts.h"

#include <QFontDatabase>
#include <algorithm>

namespace ScreenFonts {

QStringList ScalableFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isPrivateFamily(family))
            families.append(family);
    families.sort(Qt::CaseInsensitive);
    return families;
}

int StartingIndex(int count)
{
    return std::min(5, count - 1);
}

} // namespace ScreenFonts
