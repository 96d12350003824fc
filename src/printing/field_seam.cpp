/*
 * Writes field texts into objects of the master drawing and keeps the field recordsets in step
 * with it. ResetFieldText goes through both recordsets and hands each text to SetFieldText, while
 * OnMaster tells whether a row's object still exists.
 */
#include "printing/field_seam.h"
#include "drawctl/widgets/drawctl.h"
#include "mergedb/merge_state.h"
#include "objects/serial_field.h"

namespace FieldSeam {

// The font is read before the text is replaced and then applied again through the selection, so
// the object has to be selected first.
void SetFieldText(drawctl::DrawCtl& pdMaster, int32_t objId, const QString& text)
{
    const drawctl::DrawObject object = pdMaster.ActivePage().Objects().ItemById(objId);
    const drawctl::ObjectFont font = object.Text().Font();
    const QString face = font.FaceName();
    const double size = font.Size();
    const bool bold = font.Bold(), italic = font.Italic(), underline = font.Underline();
    object.Text().setValue(text);
    object.Fill().setFillColor(20);
    object.Select();
    pdMaster.SetSelectionFont(face, size, bold, italic, underline, false);
    pdMaster.ActivePage().Selection().Clear();
}

// Rows of rs3 show their field name, such as "<City>"; rows of rs5 whose object is gone are
// skipped.
void ResetFieldText(drawctl::DrawCtl& pdMaster, ADODB::Recordset& rs3, ADODB::Recordset& rs5)
{
    if (rs3.RecordCount() > 0) {
        rs3.MoveFirst();
        for (long i = 0; i < rs3.RecordCount(); ++i, rs3.MoveNext())
            SetFieldText(pdMaster, rs3.Fields()["ObjID"].Value().toInt(),
                         QStringLiteral("<%1>").arg(rs3.Fields()["DbFieldname"].Value().toString()));
        rs3.MoveFirst();
    }
    if (rs5.RecordCount() > 0) {
        rs5.MoveFirst();
        for (long i = 0; i < rs5.RecordCount(); ++i, rs5.MoveNext()) {
            const int32_t id = rs5.Fields()["SnObjId"].Value().toInt();
            if (OnMaster(pdMaster, id))
                SetFieldText(pdMaster, id, UpdateSNField(rs5, 0));
        }
    }
}

// Field numbers start at 1, so 0 means no such field or no field list.
int32_t FieldNameId(const QString& name)
{
    if (!MergeDb::objDbFields)
        return 0;
    for (int32_t i = 1; i <= MergeDb::objDbFields->FieldCount(); ++i)
        if (MergeDb::objDbFields->MyField(i)->FieldName() == name)
            return i;
    return 0;
}

void OptimizeTagDB(drawctl::DrawCtl& pdMaster, ADODB::Recordset& rs3)
{
    if (rs3.RecordCount() <= 0)
        return;
    rs3.MoveFirst();
    // Counted before the loop, because deleting rows changes RecordCount.
    const long rows = rs3.RecordCount();
    for (long i = 0; i < rows && !rs3.EndOfFile(); ++i) {
        if (!OnMaster(pdMaster, rs3.Fields()["ObjID"].Value().toInt())) {
            rs3.Delete();
            rs3.Update();
        }
        rs3.MoveNext();
    }
    rs3.Requery();
    if (rs3.RecordCount() > 0)
        rs3.MoveFirst();
    pdMaster.ActivePage().Selection().Clear();
}

bool OnMaster(drawctl::DrawCtl& pdMaster, int32_t objId)
{
    return pdMaster.document().Find(objId) != nullptr;
}

} // namespace FieldSeam
