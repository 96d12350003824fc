#include "core/sheet_layout.h"

#include "runtime/conversion.h"

namespace {

QString text(const ADODB::Field& field)
{
    const QVariant value = field.Value();
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

QString shown(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toString() : QStringLiteral("Null");
}

// Runs `read`; a value it cannot take fails naming the value and what it
// held, so a user knows what in the file is wrong.
template <typename Read>
auto naming(const QString& value, const QString& held, Read&& read)
{
    try {
        return read();
    } catch (const RuntimeError& error) {
        throw RuntimeError(error.Number(),
                           QStringLiteral("%1 reading the value %2 (%3)").arg(error.Description(), value, held),
                           error.Source());
    }
}

int16_t count(const ADODB::Fields& row, const char* column)
{
    const QVariant value = row[column].Value();
    return naming(QStringLiteral("'%1'").arg(QLatin1String(column)), shown(value),
                  [&] { return Runtime::CInt(value.toDouble()); });
}

} // namespace

void ReadSheetLayout(const ADODB::Fields& row, SheetLayoutRow kind, SheetLayout& layout)
{
    layout.intNumCol = count(row, "numcol");
    layout.intNumRow = count(row, "numrow");
    layout.intLabelPerSheet =
        naming(QStringLiteral("'numrow' × 'numcol'"),
               QStringLiteral("%1 × %2").arg(layout.intNumRow).arg(layout.intNumCol),
               [&] { return Runtime::CInt(static_cast<double>(layout.intNumRow) * layout.intNumCol); });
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

bool ReadLandscape(const ADODB::Fields& row)
{
    const QVariant stored = row["landscape"].Value();
    return naming(QStringLiteral("'landscape'"), shown(stored), [&] {
        if (!stored.isValid() || stored.isNull())
            throw RuntimeError(ErrNo::InvalidUseOfNull);
        return stored.typeId() == QMetaType::Bool ? stored.toBool() : Runtime::CBool(stored.toString());
    });
}
