#pragma once
// The master's variable fields as a print run fills them, label by label:
// the merge fields from the record of the label being composed, the serial
// fields from the labels counted so far. The field rows are read once, when
// the run starts: they do not change while it lasts. The print run and the
// preview fill the fields alike.

#include "mergedb/clsFields.h"
#include "objects/field_objects.h"
#include "objects/serial_field.h"

#include <QList>
#include <QString>
#include <cstdint>

class LabelProject;

namespace drawctl {
class Drawing;
}

class RunFields {
public:
    // The field tables of the project, the fields filled on `master`: the
    // master canvas, or a copy of the master that the run fills for itself.
    RunFields(LabelProject& project, drawctl::Drawing& master);

    // The master's field objects: the date and time, the reset after a run.
    const FieldObjects& Objects() const { return m_objects; }

    // Reads the merge links, and the serial fields whose text object is on
    // the master (one that has gone is no reason to stop a run).
    void ReadRows();

    // The merge fields of the label of `record`; blank (one space) past
    // endRecord. Merge data without the field named fails, and says so.
    void FillMergeFields(int32_t record, int16_t endRecord);

    // The serial fields of the label that has `serialCount` labels before
    // it; the count then goes on by one, when there are serial fields.
    void FillSerialFields(int16_t& serialCount);

private:
    // A row of LinkDB: a text object of the master showing a merge field.
    struct MergeLink {
        int32_t objId;
        QString fieldName;
        FieldRef column; // looked up when first needed
    };

    LabelProject& m_project;
    FieldObjects m_objects;
    QList<MergeLink> m_links;
    QList<SerialField> m_serials;
};
