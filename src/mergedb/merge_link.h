#pragma once
// The project's link to its merge database, and the Database menu's
// commands: creating a database, editing its records, loading one for the
// open project and placing its fields on the master.

#include <QString>

namespace MergeDb {

// "Create New Database": the wizard in create mode, shown without waiting.
void CreateNewDatabase();
// "Edit Data": the wizard in edit mode, which goes straight to the record
// editor on the connected database.
void EditData();
// "Load Database" (and "Browse For Database"): asks for a database file,
// loads it, enables the database commands and shows the field dialog.
void selectDbFilename();
// "Insert Field": the field dialog, shown without waiting, while a merge
// database is connected; otherwise nothing.
void InsertField();

// Used when a project is loaded: loads the database it names without any
// dialog and enables the database commands when it is connected.
void connectDbFilename(const QString& strDbName);

} // namespace MergeDb
