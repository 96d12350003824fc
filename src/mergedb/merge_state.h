#pragma once
// The merge-database state shared by the database dialogs, the loader, the
// field placement and the print run. Only the merge-database code writes it;
// other code reads blDbConnected and objDbFields.

#include "ado/ado.h"
#include "mergedb/clsFields.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace MergeDb {

// The one connection to the merge database; none until first connected.
inline std::optional<ADODB::Connection> cnnMergeDb;
// cnnMergeDb is open on strDbFilename.
inline bool blDbConnected = false;
// The catalog of the database the wizard is creating; none outside a run.
inline std::optional<ADOX::Catalog> catMergeDb;
// The connection string of the database being created.
inline QString strDbConnect;
// The merge database in use.
inline QString strDbFilename;
// The records in memory; none until the wizard or the loader makes them.
inline std::shared_ptr<clsFields> objDbFields;
// How the wizard was opened: 1 create, 2 edit.
inline int16_t intDbFormMode = 1;

// The database whose records objDbFields holds: the file they were loaded
// from or the new database they are being entered for; empty when they
// belong to no database. A write-back goes only to that file.
inline QString strFieldsSource;
// Every database the program made, rewrote or deleted since the list was
// last cleared (the wizard clears it when it opens), so that records held
// for such a file are known to be stale.
inline QStringList strChangedFiles;

// The connection string of a merge database.
QString ConnectionString(const QString& path);

// Whether two paths name the same file (false when either is empty).
bool SamePath(const QString& a, const QString& b);

// Notes that the file's content changed under any records held for it, and
// asks whether it did since the list was last cleared.
void NoteFileChanged(const QString& path);
bool FileChanged(const QString& path);

// Runs work on the database at path; a failure whose message does not name
// the file passes on naming it, so that the user knows which database
// refused.
void NamingFile(const QString& path, const std::function<void()>& work);

// Closes the connection when it is open.
void CloseIfOpen(ADODB::Connection connection);
// Lets go of the file of the database being created, when its catalog holds
// it open.
void CloseCatalog();
// Closes cnnMergeDb and the catalog's connection, and lets go of both.
void DropConnections();

// Puts every value back to its state at start-up, closing what is open.
void ResetState();

} // namespace MergeDb
