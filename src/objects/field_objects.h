#pragma once
// Variable fields: ordinary text objects on the master whose text the print
// run and the preview replace label by label. Each field has one row keyed
// by its text object's id: LinkDB (merge field, ObjID), SerialNum (serial
// number, SnObjId) or DTNum (date and time, DtObjId).
//
// PrintText creates such a text object on the active drawing; the class
// FieldObjects rewrites the master's field objects by id. It works on the
// master canvas and the project's open record sets on LinkDB, DTNum and
// SerialNum, which it is given, so the print run and the preview call it
// the same way:
//
//   const FieldObjects fields(*project.pdMaster, project.rs3, project.rs4, project.rs5);
//   fields.OptimizeTagDB();
//   fields.WriteDateTimeFields();
//   ... per label: the merge fields with SetFieldText(objId, text),
//       fields.WriteSerialFields(serialCount);
//   fields.ResetFieldText();
//
// Record sets are handles, so a FieldObjects sees the project's tables as
// they stand; loading a project opens them afresh, so make one when it is
// needed rather than keeping one across loads.
//
// Serial and date fields whose text object has been deleted from the master
// keep their rows (an undone delete brings the field back whole); every
// operation here that writes those fields skips such rows, so they never
// stop a print run or a preview.

#include "ado/recordset.h"
#include "core/main_window_calls.h"

#include <QString>
#include <cstdint>

namespace drawctl {
class Drawing;
}

// Adds the text prntxt at x, y (drawing units) to the active drawing in the
// current font (MainModule::currentFont: face name and size, never italic;
// bold and underline as a new text has them) and leaves the new object's id
// in MainModule::lngNewObjId. drawEnable switches the canvases off around
// the work. A failure is reported under "PrintText"; a text already added
// by then stays, and lngNewObjId names it.
void PrintText(const QString& prntxt, int32_t x, int32_t y, const DrawEnableFunction& drawEnable);

// The 1-based position of the merge field called `name` (exact,
// case-sensitive; the first of equal names) in MergeDb::objDbFields; 0 when
// there is none or no merge data is loaded. A failure is reported under
// "FieldNameId" and gives 0.
int32_t FieldNameId(const QString& name);

// The fill colour every rewritten field object takes (red 20).
inline constexpr uint32_t FieldTextColor = 20;

class FieldObjects {
public:
    // master: the master canvas (pdMaster); linkDb, dtNum, serialNum: the
    // open project's record sets on LinkDB (rs3), DTNum (rs4), SerialNum (rs5).
    FieldObjects(drawctl::Drawing& master, ADODB::Recordset linkDb, ADODB::Recordset dtNum,
                 ADODB::Recordset serialNum);

    // Replaces the text of master object objId, keeping its face name, size,
    // bold, italic and underline; its fill colour becomes FieldTextColor.
    // Leaves nothing selected on the active drawing. An id that is not on the
    // master fails with the drawing's error 30003, which goes to the caller.
    void SetFieldText(int32_t objId, const QString& text) const;

    // After a print run or preview: every merge field shows "<" + its field
    // name + ">" again, every serial field its first value (count 0), without
    // the angle brackets it was inserted with; LinkDB and SerialNum end on
    // their first rows. Date and time fields keep their text. Errors go to
    // the caller.
    void ResetFieldText() const;

    // Deletes every LinkDB row whose object is no longer on the master, then
    // stands on the first row and leaves nothing selected on the master. Any
    // other failure leaves its row in place; nothing is reported.
    void OptimizeTagDB() const;

    // Whether the master has an object with this id.
    bool OnMaster(int32_t objId) const;

    // Writes every serial field's text for the label that has `count` labels
    // of the run before it (UpdateSNField), and every date and time field's
    // text for now (UpdateDTField). Rows whose object has gone are skipped.
    // Each ends on its table's first row. Errors go to the caller.
    void WriteSerialFields(int16_t count) const;
    void WriteDateTimeFields() const;

private:
    drawctl::Drawing& m_master;
    ADODB::Recordset m_linkDb;
    ADODB::Recordset m_dtNum;
    ADODB::Recordset m_serialNum;
};
