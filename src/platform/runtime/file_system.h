#pragma once
// File statements of the run time: copying over, deleting and renaming files,
// each failing with the run time's error numbers.

#include <QString>

namespace Runtime {

// Copies source over destination (replacing it). A missing source raises
// FileNotFound; a copy that cannot be made raises PathFileAccessError and
// leaves no partial destination.
void FileCopy(const QString& source, const QString& destination);

// Deletes a file; a missing one raises FileNotFound.
void Kill(const QString& path);

// Renames a file; a missing source raises FileNotFound, an existing
// destination FileAlreadyExists.
void Name(const QString& oldPath, const QString& newPath);

} // namespace Runtime
