#include "core/screen_fonts.h"

#include "core/font_families.h"

#include <algorithm>

namespace ScreenFonts {

QStringList ScalableFamilies()
{
    QStringList families;
    MainModule::intFontTypeFilter = static_cast<int16_t>(MainModule::FontType::TrueType);
    MainModule::EnumFontFamilies([&families](const QString& faceName, int32_t fontType) {
        return MainModule::EnumFontFamProc(faceName, fontType, families);
    });
    families.sort(Qt::CaseInsensitive);
    return families;
}

int StartingIndex(int count)
{
    return std::min(5, count - 1);
}

} // namespace ScreenFonts
