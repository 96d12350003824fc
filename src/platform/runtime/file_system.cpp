#include "runtime/file_system.h"
#include "runtime/runtime_error.h"

#include <QFile>
#include <QFileInfo>

namespace Runtime {

void FileCopy(const QString& source, const QString& destination)
{
    if (!QFileInfo(source).isFile())
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(source));
    if (QFileInfo::exists(destination) && !QFile::remove(destination))
        throw RuntimeError(ErrNo::PermissionDenied, QStringLiteral("%1 cannot be replaced.").arg(destination));
    if (!QFile::copy(source, destination)) {
        QFile::remove(destination);
        throw RuntimeError(ErrNo::PathFileAccessError,
                           QStringLiteral("%1 could not be copied to %2.").arg(source, destination));
    }
    // A copy of a read-only file must still be writable as a working file.
    QFile::setPermissions(destination, QFile::permissions(destination) | QFileDevice::WriteOwner);
}

void Kill(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(path));
    if (!QFile::remove(path))
        throw RuntimeError(ErrNo::PermissionDenied, QStringLiteral("%1 cannot be deleted.").arg(path));
}

void Name(const QString& oldPath, const QString& newPath)
{
    if (!QFileInfo(oldPath).isFile())
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(oldPath));
    if (QFileInfo::exists(newPath))
        throw RuntimeError(ErrNo::FileAlreadyExists, QStringLiteral("%1 already exists.").arg(newPath));
    if (!QFile::rename(oldPath, newPath))
        throw RuntimeError(ErrNo::PathFileAccessError,
                           QStringLiteral("%1 could not be renamed to %2.").arg(oldPath, newPath));
}

} // namespace Runtime
