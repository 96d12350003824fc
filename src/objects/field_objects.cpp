/*
 * Creates text objects for variable fields and rewrites them from the rows of the field tables.
 * FieldObjects goes through a table, takes the object id from each row and passes it with the new
 * text to SetFieldText, where the master is changed. OptimizeTagDB belongs before the merge fields
 * are written, because it removes the rows whose object has gone. The loops move the record sets'
 * own cursors and bring them back to the first row when they finish.
 */
#include "objects/field_objects.h"

#include "core/current_font.h"
#include "core/draw_adapter.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "drawctl/drawing.h"
#include "drawctl/serialisation.h"
#include "mergedb/merge_state.h"
#include "objects/date_time_field.h"
#include "objects/serial_field.h"
#include "runtime/conversion.h"

namespace {

// Runs `each` on every row of `rs` from the first, as many times as the set
// has rows, then stands on the first row again.
template <typename Each>
void ForEachRow(ADODB::Recordset& rs, Each&& each)
{
    // The count is read once, so `each` must leave the cursor on its row and the number of rows
    // unchanged. An empty set is left before MoveFirst. When `each` throws, the cursor stays on
    // the failing row.
    const long rows = rs.RecordCount();
    if (rows <= 0)
        return;
    rs.MoveFirst();
    for (long i = 0; i < rows; ++i) {
        each();
        rs.MoveNext();
    }
    rs.MoveFirst();
}

int32_t IntegerOf(const ADODB::Recordset& rs, const char* column)
{
    return rs.Fields()[column].Value().toInt();
}

bool IsMissingObject(const RuntimeError& error)
{
    return error.Number() == drawctl::ErrDrawCtl::InvalidParameter;
}

} // namespace

void PrintText(const QString& prntxt, int32_t x, int32_t y, const DrawEnableFunction& drawEnable)
{
    Guarded(QStringLiteral("PrintText"), ErrorOrigin::MainWindow, [&] {
        const CanvasesOff canvasesOff(drawEnable);
        const drawctl::ObjectFont font = DrawAdapter::pdObjects.AddText(prntxt, x, y).Text().Font();
        const CurrentFont& current = MainModule::currentFont;
        font.setFaceName(current.strFontName);
        font.setItalic(false);
        font.setSize(current.lngFontSize);
    });
}

int32_t FieldNameId(const QString& name)
{
    int32_t position = 0;
    Guarded(QStringLiteral("FieldNameId"), ErrorOrigin::MainWindow, [&] {
        // The copied pointer keeps these fields alive for the whole search, even if objDbFields is
        // replaced meanwhile.
        const std::shared_ptr<clsFields> fields = MergeDb::objDbFields;
        if (!fields)
            return;
        for (int32_t i = 1; i <= fields->FieldCount(); ++i)
            if (fields->MyField(i)->FieldName() == name) {
                position = i;
                return;
            }
    });
    return position;
}

FieldObjects::FieldObjects(drawctl::Drawing& master, ADODB::Recordset linkDb, ADODB::Recordset dtNum,
                           ADODB::Recordset serialNum)
    : m_master(master), m_linkDb(std::move(linkDb)), m_dtNum(std::move(dtNum)), m_serialNum(std::move(serialNum))
{
}

void FieldObjects::SetFieldText(int32_t objId, const QString& text) const
{
    // The drawing's own error for an id it does not have.
    m_master.ActivePage().Objects().ItemById(objId);
    drawctl::Document& master = m_master.document();
    const drawctl::ObjectData& field = *master.Find(objId);
    // The size as the object has it: a field of 10.5 points stays 10.5.
    drawctl::FontData font = field.font;
    // Strikeout is the one font attribute that is not carried over.
    font.strikeout = false;
    const bool isText = drawctl::ShapeCode::IsText(field.typeCode);
    // One change, measured once: the field's text and colour, and its font
    // on every text of the object it belongs to, as choosing that font for
    // the object would set it.
    master.Modify({master.TopLevelOf(objId)}, QStringLiteral("Field"),
                  [&](drawctl::ObjectData& o) {
                      if (drawctl::ShapeCode::IsText(o.typeCode))
                          o.font = font;
                      // Other members of the same top-level object take the font above but keep
                      // their own text and colour. An id that names something other than a text
                      // gets the colour only.
                      if (o.id == objId) {
                          if (isText)
                              o.text = text;
                          o.fill.fillColor = FieldTextColor;
                      }
                  },
                  true);
    if (!DrawAdapter::pdSelection.IsNothing())
        DrawAdapter::pdSelection.Clear();
}

void FieldObjects::ResetFieldText() const
{
    // This method is const and the loop needs a record set it can move, hence the copy of the
    // handle.
    ADODB::Recordset linkDb = m_linkDb;
    // Merge rows are not tested with OnMaster as the serial and date rows are: a row without its
    // object ends the loop with the drawing's error, and the serial fields are then not reset.
    ForEachRow(linkDb, [&] {
        SetFieldText(IntegerOf(linkDb, "ObjID"),
                     QLatin1Char('<') + linkDb.Fields()["DbFieldname"].Value().toString() + QLatin1Char('>'));
    });
    WriteSerialFields(0);
}

void FieldObjects::WriteSerialFields(int16_t count) const
{
    ADODB::Recordset serialNum = m_serialNum;
    ForEachRow(serialNum, [&] {
        const int32_t objId = IntegerOf(serialNum, "SnObjId");
        if (OnMaster(objId))
            SetFieldText(objId, UpdateSNField(serialNum, count));
    });
}

void FieldObjects::WriteDateTimeFields() const
{
    ADODB::Recordset dtNum = m_dtNum;
    ForEachRow(dtNum, [&] {
        const int32_t objId = IntegerOf(dtNum, "DtObjId");
        if (OnMaster(objId))
            SetFieldText(objId, UpdateDTField(dtNum));
    });
}

bool FieldObjects::OnMaster(int32_t objId) const
{
    try {
        m_master.ActivePage().Objects().ItemById(objId);
        return true;
    } catch (const RuntimeError& error) {
        // Only the error for an unknown id means "not there"; any other failure goes to the
        // caller, so that it is not taken for a deleted object.
        if (IsMissingObject(error))
            return false;
        throw;
    }
}

void FieldObjects::OptimizeTagDB() const
{
    // Each step on its own: a failure leaves its row and the next step runs.
    auto step = [](auto&& body) {
        try {
            body();
        } catch (const RuntimeError&) {
        }
    };
    ADODB::Recordset linkDb = m_linkDb;
    long rows = 0;
    // If the count cannot be read, rows stays 0 and nothing is deleted.
    step([&] { rows = linkDb.RecordCount(); });
    if (rows <= 0)
        return;
    step([&] { linkDb.MoveFirst(); });
    for (long i = 0; i < rows; ++i) {
        step([&] {
            try {
                // Looking up the object is the test for its existence; the selection this builds
                // up is cleared in the last step.
                m_master.ActivePage().Objects().ItemById(IntegerOf(linkDb, "ObjID")).Select();
            } catch (const RuntimeError& error) {
                if (!IsMissingObject(error))
                    throw;
                // The cursor still stands on the deleted row, and the MoveNext below leaves it. So
                // the number of turns counted before any deletion stays right.
                linkDb.Delete();
                linkDb.Update();
            }
        });
        step([&] { linkDb.MoveNext(); });
    }
    // Reads the table again, so that the set no longer holds the deleted rows.
    step([&] { linkDb.Requery(); });
    step([&] { linkDb.Update(); });
    step([&] { linkDb.MoveFirst(); });
    step([&] { m_master.ActivePage().Selection().Clear(); });
}
