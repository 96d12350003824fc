#include "mergedb/merge_state.h"

#include <QFileInfo>

namespace MergeDb {

QString ConnectionString(const QString& path)
{
    // The path quoted, so that no part of a file name (";Mode=Read") is read
    // as a setting of the connection.
    QString quoted = path;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"") + quoted + QLatin1Char('"');
}

namespace {
QString Normalised(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
} // namespace

bool SamePath(const QString& a, const QString& b)
{
    return !a.trimmed().isEmpty() && !b.trimmed().isEmpty() && Normalised(a) == Normalised(b);
}

void NoteFileChanged(const QString& path)
{
    if (!FileChanged(path))
        strChangedFiles.append(Normalised(path));
}

bool FileChanged(const QString& path)
{
    for (const QString& changed : std::as_const(strChangedFiles))
        if (SamePath(changed, path))
            return true;
    return false;
}

void NamingFile(const QString& path, const std::function<void()>& work)
{
    try {
        work();
    } catch (const RuntimeError& error) {
        if (error.Description().contains(path))
            throw;
        throw RuntimeError(error.Number(), QStringLiteral("%1 (in '%2')").arg(error.Description(), path));
    }
}

void CloseIfOpen(ADODB::Connection connection)
{
    if (connection.State() == ADODB::adStateOpen)
        connection.Close();
}

void CloseCatalog()
{
    if (catMergeDb)
        CloseIfOpen(catMergeDb->ActiveConnection());
}

void DropConnections()
{
    if (cnnMergeDb)
        CloseIfOpen(*cnnMergeDb);
    CloseCatalog();
    cnnMergeDb.reset();
    catMergeDb.reset();
}

void ResetState()
{
    DropConnections();
    blDbConnected = false;
    strDbConnect.clear();
    strDbFilename.clear();
    objDbFields.reset();
    intDbFormMode = 1;
    strFieldsSource.clear();
    strChangedFiles.clear();
}

} // namespace MergeDb
