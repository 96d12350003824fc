/*
 * Keeps tests apart by resetting the application state both when the folder is made and when it
 * goes, and by pointing the global application path at the folder in between.
 */
#include "support/temp_app_dir.h"
#include "app/application_state.h"
#include "core/main_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempAppDir::TempAppDir()
{
    Application::ResetState();
    MainModule::strAppPath = path();
}

TempAppDir::~TempAppDir()
{
    Application::ResetState();
}

QString TempAppDir::path() const
{
    return m_dir.path() + u'/';
}

QString TempAppDir::file(const QString& relative) const
{
    return path() + relative;
}

void TempAppDir::write(const QString& relative, const QByteArray& bytes) const
{
    const QString target = file(relative);
    // Opening a file does not create its folders, so "a/b.txt" needs "a" made first.
    QDir().mkpath(QFileInfo(target).path());
    QFile out(target);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

QString TempAppDir::read(const QString& relative) const
{
    QFile in(file(relative));
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(in.readAll());
}
