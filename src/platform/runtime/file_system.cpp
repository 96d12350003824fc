#include "runtime/file_system.h"
#include "runtime/runtime_error.h"

#include <QFile>
#include <QFileInfo>

namespace Runtime {

void FileCopy(const QString& source, const QString& destination)
{
    if (!QFileInfo(source).isFile())
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(source));
    const auto failed = [&] {
        return RuntimeError(ErrNo::PathFileAccessError,
                            QStringLiteral("%1 could not be copied to %2.").arg(source, destination));
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw failed();
    if (QFileInfo::exists(destination) && !QFile::remove(destination))
        throw RuntimeError(ErrNo::PermissionDenied, QStringLiteral("%1 cannot be replaced.").arg(destination));

    // Written straight into place: the copy is made where it is needed, in
    // one pass, with no temporary file beside it (a load copies a blank
    // database for every page).
    QFile out(destination);
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    while (ok && !in.atEnd()) {
        const QByteArray piece = in.read(1 << 20);
        ok = in.error() == QFileDevice::NoError && out.write(piece) == piece.size();
    }
    ok = ok && out.flush();
    out.close();
    if (!ok || out.error() != QFileDevice::NoError) {
        out.remove();
        throw failed();
    }
    // A copy of a read-only file must still be writable as a working file.
    out.setPermissions(in.permissions() | QFileDevice::WriteOwner);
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
