/*
 * Runs the scripts in a side file next to the target and renames it over the target once the
 * transaction has committed.
 */
#include "ado/database_script.h"

#include "ado/sqlite_db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ADODB {

void BuildDatabaseFile(const QString& path, const QStringList& scripts)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        throw RuntimeError(ErrNo::PathNotFound, QStringLiteral("Cannot make the folder of '%1'.").arg(path));
    const QString partial = path + QStringLiteral(".part");
    // A run that was cut short may have left this file behind.
    QFile::remove(partial);
    try {
        auto db = Internal::Database::CreateNew(partial);
        db->Exec("BEGIN");
        for (const QString& script : scripts)
            db->Exec(script.toUtf8());
        db->Exec("COMMIT");
        // Closed before the rename below, since Windows can refuse to rename a file that is still
        // open.
        db->Close();
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw RuntimeError(ErrNo::PermissionDenied, QStringLiteral("Cannot write '%1'.").arg(path));
    }
}

} // namespace ADODB
