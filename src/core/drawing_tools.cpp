/*
 * Looks up a drawing tool by its exact, case-sensitive key.
 */
#include "core/drawing_tools.h"

namespace DrawingTools {

const Tool* Find(QStringView key)
{
    for (const Tool& tool : Tools)
        if (key == QLatin1String(tool.key))
            return &tool;
    return nullptr;
}

} // namespace DrawingTools
