/*
 * Keeps the columns of the merge data and their records in step. A record change is repeated in
 * each field, and the shared count is updated only after the fields have changed. Members that
 * edit the collection run their work inside ReportedAs, which turns an exception into a message
 * box; MyField and ResizeRecords let theirs reach the caller.
 */
#include "mergedb/clsFields.h"

#include "core/error_handler.h"
#include "core/prompts.h"
#include "runtime/conversion.h"
#include "runtime/runtime_error.h"

#include <exception>

namespace {

// The collection's own way of reporting: the description in a critical
// message box titled with the member's name, and nothing in the error log.
template <typename Body>
void ReportedAs(const char* member, Body&& body)
{
    // A return inside body leaves only the body, as DeleteRecord does for record 0.
    try {
        body();
    } catch (...) {
        const RuntimeError error = ToRuntimeError(std::current_exception());
        Prompts::MsgBox(error.Description(), Prompts::vbCritical, QString::fromLatin1(member));
    }
}

} // namespace

void clsFields::CheckFieldPosition(int32_t aPos) const
{
    if (aPos < 1 || aPos > FieldCount())
        throw RuntimeError(ErrNo::SubscriptOutOfRange);
}

void clsFields::AddField(const FieldRef& aField)
{
    ReportedAs("AddField", [&] {
        if (!aField)
            throw RuntimeError(ErrNo::ObjectNotSet);
        // The field comes with its own size and values; ResizeRecords is what fits fields to a
        // record count.
        m_fields.append(aField);
    });
}

void clsFields::RemoveField(int32_t aPos)
{
    ReportedAs("RemoveField", [&] {
        CheckFieldPosition(aPos);
        m_fields.removeAt(aPos - 1);
    });
}

void clsFields::RemoveAllFields()
{
    ReportedAs("RemoveAllFields", [&] {
        // Only this collection's shares are dropped; a field that another collection also holds
        // lives on.
        m_fields = QList<FieldRef>();
        m_recordCount = 0;
        m_currentRecord = 0;
    });
}

void clsFields::SwapFields(int32_t aPos1, int32_t aPos2)
{
    ReportedAs("SwapFields", [&] {
        CheckFieldPosition(aPos1);
        CheckFieldPosition(aPos2);
        // Equal positions are refused too: (2, 2) raises the error just as (3, 1) does.
        if (aPos1 >= aPos2)
            throw RuntimeError(ErrNo::InvalidProcedureCall);
        m_fields.swapItemsAt(aPos1 - 1, aPos2 - 1);
    });
}

void clsFields::AddNewDummy()
{
    ReportedAs("AddNewDummy", [&] {
        for (const FieldRef& field : m_fields)
            field->DataSize(m_recordCount + 1);
        ++m_recordCount;
    });
}

void clsFields::SwapRecord(int32_t aFirstRecord, int32_t aSecondRecord)
{
    ReportedAs("SwapRecord", [&] {
        for (const FieldRef& field : m_fields) {
            const QString kept = field->FieldData(aSecondRecord);
            // Both positions have been read, and so checked, before the first write, so a bad one
            // leaves this field unchanged.
            field->SetFieldData(aSecondRecord, field->FieldData(aFirstRecord));
            field->SetFieldData(aFirstRecord, kept);
        }
    });
}

void clsFields::DeleteRecord(int32_t aPos)
{
    ReportedAs("DeleteRecord", [&] {
        if (aPos == 0)
            return;
        // Checked before anything moves: without fields nothing else would
        // notice a record that is not there, and the count would go wrong.
        if (aPos < 0 || aPos > m_recordCount)
            throw RuntimeError(ErrNo::SubscriptOutOfRange);
        for (const FieldRef& field : m_fields)
            field->SetFieldData(aPos, QString());
        for (const FieldRef& field : m_fields) {
            // The emptied record moves to the end and is cut off there; the
            // later records move up by one.
            for (int32_t i = aPos; i < m_recordCount; ++i)
                field->SetFieldData(i, field->FieldData(i + 1));
            // Deleting record 2 of 4 copies 3 to 2 and 4 to 3; size 3 then drops the leftover
            // element 4.
            field->DataSize(m_recordCount - 1);
        }
        --m_recordCount;
        // Deleting the last record while on it steps back to the new last one, or to 0 when none
        // remain. Otherwise the cursor keeps its number.
        if (m_currentRecord > m_recordCount)
            m_currentRecord = m_recordCount;
    });
}

FieldRef clsFields::MyField(int32_t aPos) const
{
    CheckFieldPosition(aPos);
    return m_fields.at(aPos - 1);
}

void clsFields::MoveFirst()
{
    if (m_recordCount > 0)
        m_currentRecord = 1;
}

void clsFields::MovePrevious()
{
    if (m_currentRecord > 1)
        --m_currentRecord;
}

void clsFields::MoveNext()
{
    // From 0 this goes to record 1 if there is one; at the last record it stays.
    if (m_currentRecord < m_recordCount)
        ++m_currentRecord;
}

void clsFields::MoveLast()
{
    if (m_recordCount > 0)
        m_currentRecord = m_recordCount;
}

void clsFields::ResizeRecords(int32_t count)
{
    for (const FieldRef& field : m_fields)
        field->DataSize(count);
    m_recordCount = count;
    if (m_currentRecord > count)
        m_currentRecord = count;
}

void Clone(clsFields& destination, const clsFields& source)
{
    Guarded(QStringLiteral("modMain.Clone"), ErrorOrigin::Elsewhere, [&] {
        // Taken before the loop, so cloning a collection into itself appends each field once
        // instead of running on.
        const int16_t count = Runtime::CInt(source.FieldCount());
        for (int16_t i = 1; i <= count; ++i)
            destination.AddField(source.MyField(i));
    });
}
