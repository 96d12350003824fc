#pragma once
// The merge data held in memory: the columns of the merge table in order,
// the number of records and a 1-based current-record cursor (0 = none).
// Records have no identity of their own; record n is position n in every
// column.
//
// Fields are shared: Clone appends the same field objects to another
// collection, so a change through one collection shows through the other.

#include "mergedb/clsField.h"

#include <QList>
#include <cstdint>
#include <memory>

using FieldRef = std::shared_ptr<clsField>;

class clsFields {
public:
    int32_t RecordCount() const { return m_recordCount; }
    int32_t CurrentRecord() const { return m_currentRecord; }

    // The members below that change the collection report their own errors
    // in a message box titled with their name and then return; what they had
    // done before the error stays done.
    void AddField(const FieldRef& aField);
    void RemoveField(int32_t aPos);
    void RemoveAllFields();
    // aPos1 lower than aPos2.
    void SwapFields(int32_t aPos1, int32_t aPos2);
    // Appends one empty record; the cursor stays.
    void AddNewDummy();
    void SwapRecord(int32_t aFirstRecord, int32_t aSecondRecord);
    // Removes record aPos (0: nothing); later records move up by one.
    void DeleteRecord(int32_t aPos);

    // A position outside 1..FieldCount raises SubscriptOutOfRange.
    FieldRef MyField(int32_t aPos) const;
    int32_t FieldCount() const { return int32_t(m_fields.size()); }
    const QList<FieldRef>& AllFields() const { return m_fields; }

    void MoveFirst();
    void MovePrevious();
    void MoveNext();
    void MoveLast();

    // Gives every field values for `count` records, keeping the values they
    // hold and adding empty ones, and makes that the record count; the
    // cursor stays where it is unless it lies beyond the new count. Used when
    // a new field list takes over the records of the one it replaces.
    void ResizeRecords(int32_t count);

private:
    void CheckFieldPosition(int32_t aPos) const;

    QList<FieldRef> m_fields;
    int32_t m_recordCount = 0;
    int32_t m_currentRecord = 0;
};

// Appends every field of `source` itself to `destination`; records and
// cursor are not copied. Reported as "modMain.Clone".
void Clone(clsFields& destination, const clsFields& source);
