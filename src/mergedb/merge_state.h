#pragma once
// The connection to the merge database, shared by the database dialogs, the
// loader and the print run. Only the merge-database code writes it.

#include <QString>

namespace MergeDb {

inline bool blDbConnected = false;
inline QString strDbFilename;

// Connects the merge database a project names.
void connectDbFilename(const QString& fileName);

} // namespace MergeDb
