#include "core/sheet_layout.h"

#include "runtime/conversion.h"

namespace {

QString text(const ADODB::Field& field)
{
    const QVariant value = field.Value();
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

} // namespace

void ReadSheetLayout(const ADODB::Fields& row, SheetLayoutRow kind, SheetLayout& layout)
{
    layout.intNumCol = Runtime::CInt(row["numcol"].Value().toDouble());
    layout.intNumRow = Runtime::CInt(row["numrow"].Value().toDouble());
    layout.intLabelPerSheet = Runtime::CInt(static_cast<double>(layout.intNumRow) * layout.intNumCol);
    layout.dblSpaceCol = row["spacecol"].Value().toDouble();
    layout.dblSpaceRow = row["spacerow"].Value().toDouble();
    layout.dblOffsetCol = row["offsetcol"].Value().toDouble();
    layout.dblOffsetRow = row["offsetrow"].Value().toDouble();
    layout.dblLabelW = row["width"].Value().toDouble();
    layout.dblLabelH = row["height"].Value().toDouble();
    if (kind == SheetLayoutRow::PicDetail) {
        layout.strLinkDbFilename = text(row["DbFilename"]);
        layout.strLabelCode = text(row["labelcode"]);
    } else {
        layout.strLabelCode = text(row["productcode"]);
    }
}
