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

QString FamilyName(const QString& listed)
{
    // A family several foundries make is listed once per foundry, as
    // "Family [Foundry]"; the family is what a text names.
    if (listed.endsWith(QLatin1Char(']'))) {
        const qsizetype open = listed.lastIndexOf(QStringLiteral(" ["));
        if (open > 0)
            return listed.left(open);
    }
    return listed;
}

void EnumFontFamilies(const std::function<int32_t(const QString& faceName, int32_t fontType)>& callback)
{
    QStringList reported;
    for (const QString& listed : QFontDatabase::families()) {
        const QString family = FamilyName(listed);
        if (reported.contains(family))
            continue;
        reported.append(family);
        if (callback(family, FamilyFontType(family)) == 0)
            return;
    }
}

} // namespace MainModule
