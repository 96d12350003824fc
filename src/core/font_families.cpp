#include "core/font_families.h"

#include <QFontDatabase>

namespace MainModule {

int32_t FamilyFontType(const QString& family)
{
    int32_t type = QFontDatabase::isSmoothlyScalable(family) ? FontType::TrueType : FontType::Raster;
    if (QFontDatabase::isPrivateFamily(family))
        type += FontType::Device;
    return type;
}

int32_t EnumFontFamProc(const QString& faceName, int32_t fontType, QStringList& list)
{
    if (fontType == intFontTypeFilter) {
        // A face name ends at its first NUL, as the font tables store it.
        const qsizetype end = faceName.indexOf(QChar(u'\0'));
        list.append(end < 0 ? faceName : faceName.left(end));
    }
    return 1;
}

void EnumFontFamilies(const std::function<int32_t(const QString& faceName, int32_t fontType)>& callback)
{
    for (const QString& family : QFontDatabase::families())
        if (callback(family, FamilyFontType(family)) == 0)
            return;
}

} // namespace MainModule
