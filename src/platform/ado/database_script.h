#pragma once
// Building a database file from SQL text: used by the build-time tool that
// makes the blank databases shipped beside the program. The program itself
// never runs SQL text; it opens tables by name.

#include <QString>
#include <QStringList>

namespace ADODB {

// Writes a fresh database at path from the scripts, run in order as one
// transaction. An existing file at path is replaced only once the new one is
// complete; on any failure it is left as it was and a RuntimeError is thrown.
void BuildDatabaseFile(const QString& path, const QStringList& scripts);

} // namespace ADODB
