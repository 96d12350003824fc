#include "printing/sheet_rules.h"

#include <QStringList>

namespace SheetRules {

namespace {

const QString DiscSheetCode = QStringLiteral("QV212CD");
const QStringList RasterSheetCodes = {DiscSheetCode, QStringLiteral("QV211"), QStringLiteral("QV214"),
                                      QStringLiteral("QV218")};

// The code as the product list writes it; a code is one word, so blanks
// around it stored by hand do not make it another product.
QString codeOf(const SheetLayout& layout)
{
    return layout.strLabelCode.trimmed();
}

} // namespace

bool IsDiscSheet(const SheetLayout& layout)
{
    return codeOf(layout) == DiscSheetCode;
}

bool PrintsAsRaster(const SheetLayout& layout)
{
    return RasterSheetCodes.contains(codeOf(layout));
}

} // namespace SheetRules
