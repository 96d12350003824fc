#include "printing/preview_seams.h"
#include "core/sheet_layout.h"
#include "drawctl/widgets/drawctl.h"
#include "mergedb/merge_state.h"
#include "objects/serial_field.h"
#include "project/label_project.h"

#include <utility>

namespace {
SheetLayout backup;
}

void SwapLayoutForLandscape()
{
    SheetLayout& layout = MainModule::sheetLayout;
    backup = layout;
    std::swap(layout.intNumCol, layout.intNumRow);
    std::swap(layout.dblSpaceCol, layout.dblSpaceRow);
    std::swap(layout.dblOffsetCol, layout.dblOffsetRow);
    std::swap(layout.dblLabelW, layout.dblLabelH);
}

void RestoreLayout()
{
    MainModule::sheetLayout = backup;
}

void SetFieldText(LabelProject& project, int32_t objId, const QString& text)
{
    project.pdMaster->ActivePage().Objects().ItemById(objId).Text().setValue(text);
}

void ResetFieldText(LabelProject& project)
{
    if (project.rs3.RecordCount() > 0)
        for (project.rs3.MoveFirst(); !project.rs3.EndOfFile(); project.rs3.MoveNext())
            SetFieldText(project, project.rs3.Fields()["ObjID"].Value().toInt(),
                         QStringLiteral("<%1>").arg(project.rs3.Fields()["DbFieldname"].Value().toString()));
    if (project.rs5.RecordCount() > 0)
        for (project.rs5.MoveFirst(); !project.rs5.EndOfFile(); project.rs5.MoveNext())
            SetFieldText(project, project.rs5.Fields()["SnObjId"].Value().toInt(),
                         QStringLiteral("<%1>").arg(UpdateSNField(project.rs5, 0)));
}

int32_t FieldNameId(const QString& name)
{
    if (!MergeDb::objDbFields)
        return 0;
    for (int32_t i = 1; i <= MergeDb::objDbFields->FieldCount(); ++i)
        if (MergeDb::objDbFields->MyField(i)->FieldName() == name)
            return i;
    return 0;
}
