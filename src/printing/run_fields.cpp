/*
 * Fills the master's merge and serial fields for one label at a time. ReadRows comes first: it
 * copies the field rows into two lists, and the fill methods work from those lists alone, so
 * before it they change nothing. Merge texts depend on the record the caller passes, serial texts
 * on a counter that the caller owns and this code advances.
 */
#include "printing/run_fields.h"
#include "drawctl/widgets/drawctl.h"
#include "mergedb/merge_state.h"
#include "printing/int16_arithmetic.h"
#include "project/label_project.h"
#include "runtime/runtime_error.h"

namespace {

// The column of the merge data a merge field shows.
FieldRef mergeColumn(const QString& fieldName)
{
    const std::shared_ptr<clsFields> fields = MergeDb::objDbFields;
    if (!fields)
        throw RuntimeError(ErrNo::ObjectNotSet,
                           QStringLiteral("The label has the merge field \"%1\", but no merge database is loaded.")
                               .arg(fieldName));
    const int32_t position = FieldNameId(fieldName);
    // Positions count from 1, so 0 means the name was not found.
    if (position == 0)
        throw RuntimeError(ErrNo::SubscriptOutOfRange,
                           QStringLiteral("The merge database has no field \"%1\".").arg(fieldName));
    return fields->MyField(position);
}

} // namespace

RunFields::RunFields(LabelProject& project, drawctl::Drawing& master)
    : m_project(project), m_objects(master, project.rs3, project.rs4, project.rs5)
{
}

void RunFields::ReadRows()
{
    m_links.clear();
    m_serials.clear();
    ADODB::Recordset& rs3 = m_project.rs3;
    if (rs3.RecordCount() > 0) {
        rs3.MoveFirst();
        for (long row = 0, rows = rs3.RecordCount(); row < rows; ++row, rs3.MoveNext())
            m_links.append({rs3.Fields()["ObjID"].Value().toInt(), rs3.Fields()["DbFieldname"].Value().toString(), {}});
    }
    ADODB::Recordset& rs5 = m_project.rs5;
    if (rs5.RecordCount() > 0) {
        rs5.MoveFirst();
        for (long row = 0, rows = rs5.RecordCount(); row < rows; ++row, rs5.MoveNext()) {
            const SerialField field = SerialField::FromRow(rs5);
            if (m_objects.OnMaster(field.SnObjId))
                m_serials.append(field);
        }
    }
}

void RunFields::FillMergeFields(int32_t record, int16_t endRecord)
{
    for (MergeLink& link : m_links) {
        QString text = QStringLiteral(" ");
        if (record <= endRecord) {
            // The lookup waits for the first record in range, so blank labels need no merge
            // database. The column found is then kept until ReadRows rebuilds the list.
            if (!link.column)
                link.column = mergeColumn(link.fieldName);
            text = link.column->FieldData(record);
        }
        m_objects.SetFieldText(link.objId, text);
    }
}

void RunFields::FillSerialFields(int16_t& serialCount)
{
    if (m_serials.isEmpty())
        return;
    for (const SerialField& field : m_serials)
        m_objects.SetFieldText(field.SnObjId, field.TextFor(serialCount));
    // One step per label, not per field: with three serial fields and a count of 4, all three take
    // their text for 4 and the count becomes 5.
    serialCount = Int16::Add(serialCount, 1);
}
