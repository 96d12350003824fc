/*
 * Puts the records into the fields and stores them as the label table of a newly created merge
 * database.
 */
#include "support/merge_database.h"

#include "ado/ado.h"
#include "mergedb/merge_storage.h"

void WriteMergeDatabase(const QString& path, clsFields fields, const QList<QStringList>& records)
{
    fields.ResizeRecords(int32_t(records.size()));
    // Fields and records count from 1, the lists from 0. A record with too few values gives empty
    // texts.
    for (int32_t r = 0; r < int32_t(records.size()); ++r)
        for (int32_t f = 0; f < fields.FieldCount(); ++f)
            fields.MyField(f + 1)->SetFieldData(r + 1, records[r].value(f));
    ADOX::Catalog catalog = MergeDb::CreateMergeDatabase(path);
    MergeDb::CreateLabelTable(catalog, fields);
    MergeDb::WriteLabelTable(catalog.ActiveConnection(), fields);
    catalog.ActiveConnection().Close();
}
