/*
 * Builds the surroundings a benchmark needs to open projects: a temporary application folder
 * filled from the build's own files, and a project database with one sheet layout. Constructing a
 * BenchAppDir copies the blank templates and then points the global strAppPath at the folder, so
 * the one made or used last is in force. CreateProject has to come before WriteSheetOf3x7, which
 * writes through the connection it opened.
 */
#include "support/bench_project.h"
#include "core/main_module.h"
#include "runtime/file_system.h"

#include <QDir>
#include <utility>

namespace {

const QString BuildFolder = QStringLiteral(MARQUILL_APP_DIR "/");

} // namespace

BenchAppDir::BenchAppDir()
{
    // The folders must exist before the copies below; mkpath makes the missing parents as well.
    QDir().mkpath(file(QStringLiteral("Template/Blank")));
    QDir().mkpath(file(QStringLiteral("temp")));
    for (const char* name : {"dfblank.lbi", "subpak.lbi", "piccolect.lbi"}) {
        const QString blank = QStringLiteral("Template/Blank/") + QString::fromLatin1(name);
        Runtime::FileCopy(BuildFolder + blank, file(blank));
    }
    Use();
}

QString BenchAppDir::path() const
{
    return m_dir.path() + u'/';
}

QString BenchAppDir::file(const QString& relative) const
{
    return path() + relative;
}

void BenchAppDir::Use() const
{
    MainModule::strAppPath = path();
}

void BenchAppDir::AddSettings() const
{
    for (const char* name : {"marquill.ini", "labelblnk.ini"})
        Runtime::FileCopy(BuildFolder + QString::fromLatin1(name), file(QString::fromLatin1(name)));
}

void CreateProject(const QString& path, ADODB::Connection& cnn)
{
    Runtime::FileCopy(BuildFolder + QStringLiteral("Template/Blank/dfblank.lbi"), path);
    cnn.Open(path);
}

void WriteSheetOf3x7(ADODB::Connection& cnn)
{
    ADODB::Recordset detail;
    detail.Open(QStringLiteral("PicDetail"), cnn);
    detail.AddNew();
    // The first entry spells out std::pair so that the list's type can be deduced. The numbers
    // fill A4 exactly: 2 x 7.25 + 3 x 63.5 + 2 x 2.5 = 210 mm across, 2 x 15.15 + 7 x 38.1 = 297
    // mm down.
    for (auto [column, value] : {std::pair{"numcol", 3.0}, {"numrow", 7.0}, {"offsetcol", 7.25},
                                 {"offsetrow", 15.15}, {"spacecol", 2.5}, {"spacerow", 0.0},
                                 {"width", 63.5}, {"height", 38.1}})
        detail.Fields()[column] = value;
    detail.Fields()["DbFilename"] = QStringLiteral(" ");
    detail.Fields()["labelcode"] = QStringLiteral("QV221");
    detail.Fields()["landscape"] = false;
    detail.Update();
}
