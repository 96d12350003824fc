#include "core/project_files.h"

#include "core/main_module.h"

#include <QFileInfo>

namespace ProjectFiles {

namespace {

QString working(const QString& name)
{
    return MainModule::TempFolder() + u'/' + name;
}

} // namespace

QString WorkingCopy() { return working(QStringLiteral("labelpak.tmp")); }

QString PageDatabase(int16_t label) { return working(QStringLiteral("subpak%1.tmp").arg(label)); }

QString ThumbDatabase(int16_t label) { return working(QStringLiteral("thumb_%1.tmp").arg(label)); }

QString PictureStore() { return working(QStringLiteral("piccolect.tmp")); }

QString SaveDraft() { return working(QStringLiteral("labelpa2.tmp")); }

QString PictureOutput() { return working(QStringLiteral("output.tmp")); }

bool IsWorkingCopy(const QString& path)
{
    return QFileInfo(path).absoluteFilePath() == QFileInfo(WorkingCopy()).absoluteFilePath();
}

QString BlankTemplate(const QString& fileName)
{
    return MainModule::strAppPath + QStringLiteral("Template/Blank/") + fileName;
}

QString BlankProject() { return BlankTemplate(QStringLiteral("dfblank.lbi")); }

QString BlankPageDatabase() { return BlankTemplate(QStringLiteral("subpak.lbi")); }

QString BlankPictureStore() { return BlankTemplate(QStringLiteral("piccolect.lbi")); }

QString ProductTable() { return BlankTemplate(QStringLiteral("prodinfo.lbi")); }

QString PreDesignFolder()
{
    return MainModule::strAppPath + QStringLiteral("Template/Pre-Design/");
}

QString ConnectionString(const QString& path)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=") + path
           + QStringLiteral(";Mode=Read|Write");
}

QString ReadOnlyConnectionString(const QString& path)
{
    // The path quoted, so that no character of a file name can add a part
    // to the connection string.
    QString quoted = path;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=\"") + quoted
           + QStringLiteral("\";Mode=Read");
}

namespace {

const QString ScratchCommits = QStringLiteral(";Durable Commits=False");

} // namespace

QString WorkingConnectionString(const QString& path)
{
    return ConnectionString(path) + ScratchCommits;
}

QString PictureStoreConnectionString()
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + PictureStore() + ScratchCommits;
}

} // namespace ProjectFiles
