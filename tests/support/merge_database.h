#pragma once
// Merge databases written for tests, through the program's own storage.

#include "mergedb/clsFields.h"

#include <QList>
#include <QString>
#include <QStringList>

// Writes a merge database at `path` with the fields of `fields` and these
// records, each giving its values in field order.
void WriteMergeDatabase(const QString& path, clsFields fields, const QList<QStringList>& records);
