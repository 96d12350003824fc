#pragma once
// Reads the master drawing of a project file without opening the project:
// the first row of its PicTable, through a read-only connection, so that
// looking at a file never changes it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace MasterDrawing {

// The master's serialised drawing (empty for an empty master), or nothing
// when the file's PicTable has no row. A file that is no project database
// fails with the database layer's error.
std::optional<QByteArray> Read(const QString& projectPath);

} // namespace MasterDrawing
