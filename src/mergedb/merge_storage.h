#pragma once
// Merge databases on disk: the one connection to the database in use, the
// table label_table of a new database, loading the whole table into memory
// and writing the records back. A merge database is one table:
//
//   labelid   32-bit integer numbering itself, indexed ("index")
//   one column per field, in field order, named by the field:
//     Text      text of the field's length
//     Number    32-bit integer
//     Currency  currency with the field's decimal places as its precision
//     DateTime  date and time
//
// Record n in memory is the n-th row in labelid order.

#include "ado/ado.h"
#include "mergedb/clsFields.h"

#include <QString>

namespace MergeDb {

// The most records a merge database holds: the write-back and the print
// range count them in 16 bits.
inline constexpr int32_t kMaxRecords = 32767;

// What ADOConnect does when the file cannot be opened (missing, locked by
// another program, damaged or not a database): offer the "Error Open
// Database" window, which can browse for the project's database or clear
// its link, or report the failure in a message box, for a database that is
// not the project's link.
enum class WhenUnreachable { OfferLinkChoices, Report };

// Opens cnnMergeDb on strDbFilename and sets blDbConnected; a failure is
// reported (see WhenUnreachable) and leaves it false.
void ADOConnect(WhenUnreachable whenUnreachable = WhenUnreachable::OfferLinkChoices);
// Closes cnnMergeDb when it is open; clears blDbConnected.
void ADODisconnect();

// Connects strDbFilename again and loads its label_table into objDbFields,
// the cursor on the first record. Reported as "modMain.RetrieveDataFromDB".
// Nothing is taken from a table that cannot be read whole: objDbFields
// keeps what it held and the database counts as not connected.
void RetrieveDataFromDB(WhenUnreachable whenUnreachable = WhenUnreachable::OfferLinkChoices);

// Makes the database at path the one in use and loads it: true when it is
// connected and loaded; otherwise (reported) strDbFilename and objDbFields
// stay as they were.
bool LoadMergeDatabase(const QString& path, WhenUnreachable whenUnreachable);

// ---- the steps themselves; they raise their errors.

// Removes every row of the record set's table.
void DeleteAllRows(ADODB::Recordset& rs);

// Makes a new, empty database file at path (replacing a file there) and
// returns the catalog open on it.
ADOX::Catalog CreateMergeDatabase(const QString& path);

// Creates label_table and its index from the fields.
void CreateLabelTable(const ADOX::Catalog& catalog, const clsFields& fields);

// Whether the catalog's database already has label_table.
bool HasLabelTable(const ADOX::Catalog& catalog);

// The whole of label_table.
clsFields ReadLabelTable(const ADODB::Connection& connection);

// Replaces every row of label_table with the records, in one transaction:
// when any row fails, the table keeps its former rows. More than kMaxRecords
// records, or a field without a column, are refused before anything changes.
void WriteLabelTable(const ADODB::Connection& connection, const clsFields& records);

// Gives the database at path a new label_table made from the fields and
// holding their records: built in a file beside it, which then takes the
// database's place, so a failure leaves the database as it was. Nothing may
// hold the file open.
void RebuildLabelTable(const QString& path, const clsFields& records);

// Removes what a rebuild of the database at path left when it was stopped
// half-way: its draft beside the database, when this program made it, and
// the draft's journal. The database itself is never touched. Loading a
// database and rebuilding it both do this first.
void RemoveRebuildLeftovers(const QString& path);

} // namespace MergeDb
