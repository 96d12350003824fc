#include "core/main_module.h"
#include "core/current_font.h"
#include "core/error_handler.h"
#include "core/font_families.h"
#include "core/prompts.h"
#include "core/sheet_layout.h"
#include "runtime/conversion.h"
#include "runtime/date_format.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QWidget>

#include <cmath>
#include <memory>

namespace MainModule {

namespace {

// Held from ClaimTempFolder until the program ends.
std::unique_ptr<QLockFile> tempFolderLock;

} // namespace

void ResetState()
{
    ReleaseTempFolder();
    dblPi = 0;
    varMousePointer = vbDefault;
    strAppPath.clear();
    strProjectFile.clear();
    blProjectOpen = false;
    lngCurObjId = lngNewObjId = 0;
    blLandscapePreset = false;
    blLandscape = false;
    sheetLayout = {};
    currentFont = {};
    intFontTypeFilter = 0;
}

QString TempFolder()
{
    return strAppPath + QStringLiteral("temp");
}

namespace {

void reportFolderError(const QString& description)
{
    ErrorHandler::Report(QStringLiteral("MainModule.ClearTempFolder"), ErrorOrigin::Elsewhere,
                         std::make_exception_ptr(RuntimeError(ErrNo::PathFileAccessError, description)));
}

// A lock file that names no copy (one died while writing it, or the disk was
// full) and is not being written just now: no copy can be shown to own it.
bool leftOverUnnamed(const QLockFile& lock)
{
    constexpr qint64 BeingWrittenMs = 10000;
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const QDateTime changed = QFileInfo(lock.fileName()).lastModified();
    return changed.isValid() && changed.msecsTo(QDateTime::currentDateTime()) > BeingWrittenMs;
}

} // namespace

TempFolderClaim ClaimTempFolder()
{
    ReleaseTempFolder();
    const QString folder = TempFolder();
    if (!QFileInfo(folder).exists())
        QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(folder + u'/' + QString::fromLatin1(TempFolderLockName));
    // A lock is stale only when the copy that made it no longer runs, however
    // long a copy keeps its project open.
    lock->setStaleLockTime(0);
    bool taken = lock->tryLock(0);
    if (!taken && lock->error() == QLockFile::LockFailedError && leftOverUnnamed(*lock)) {
        // The file's lock is held by nobody (a copy holding it would block
        // its removal), so the folder is free.
        taken = lock->removeStaleLockFile() && lock->tryLock(0);
    }
    if (taken) {
        tempFolderLock = std::move(lock);
        return TempFolderClaim::Taken;
    }
    return lock->error() == QLockFile::LockFailedError ? TempFolderClaim::HeldByAnotherCopy
                                                        : TempFolderClaim::Unavailable;
}

void ReleaseTempFolder()
{
    tempFolderLock.reset();
}

void ClearTempFolder()
{
    const QString folder = TempFolder();
    const QFileInfo info(folder);
    QDir dir(folder);

    if (!info.exists()) {
        // First start: make the folder; there is nothing in it to delete.
        if (!QDir().mkpath(folder))
            reportFolderError(QStringLiteral("The working folder %1 could not be created.").arg(folder));
        return;
    }
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        reportFolderError(QStringLiteral("The working folder %1 cannot be used.").arg(folder));
        return;
    }

    // A file that cannot be deleted (another copy of the program uses it)
    // stays where it is.
    const QStringList leftovers =
        dir.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : leftovers)
        dir.remove(name);
}

void WriteErrorLog(const QString& text)
{
    QFile log(strAppPath + QStringLiteral("error.log"));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString line = Runtime::GeneralDate(QDateTime::currentDateTime()) + QStringLiteral(" , ") + text
                         + QStringLiteral("\r\n");
    log.write(line.toUtf8());
    log.close();
}

int16_t ScreenMousePointer()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (!cursor)
        return vbDefault;
    switch (cursor->shape()) {
    case Qt::WaitCursor: return vbHourglass;
    case Qt::ArrowCursor: return vbArrow;
    default: return vbDefault;
    }
}

void SetScreenMousePointer(int16_t shape)
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (shape == vbHourglass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (shape == vbArrow)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

QString CommandLineText(const QStringList& arguments)
{
    return arguments.mid(1).join(u' ');
}

std::optional<QString> ProjectPathFromCommandLine(const QString& commandLine)
{
    if (commandLine.isEmpty() || commandLine == QStringLiteral("%1"))
        return std::nullopt;
    QString path = commandLine;
    if (path.startsWith(u'"'))
        path.remove(0, 1);
    if (!path.isEmpty() && path.endsWith(u'"'))
        path.chop(1);
    return path;
}

std::optional<int32_t> GetTabFromPoint(const TabStripExtent& tabStrip, int32_t x)
{
    try {
        const double inWindow = Runtime::RoundHalfEven(static_cast<double>(x) + tabStrip.left);
        for (int i = 0; i < tabStrip.tabs.size(); ++i) {
            const double left = std::floor(tabStrip.tabs[i].left);
            const double width = std::floor(tabStrip.tabs[i].width);
            if (left <= inWindow && left + width >= inWindow)
                return Runtime::CLng(i + 1);
        }
        return -1;
    } catch (...) {
        ErrorHandler::ReportCurrent(QStringLiteral("MainModule.GetTabFromPoint"));
        return std::nullopt;
    }
}

bool Main(const QString& commandLine, const StartupWindows& windows, const QString& applicationFolder)
{
    dblPi = 3.14159265358979;
    varMousePointer = ScreenMousePointer();

    strAppPath = applicationFolder.isEmpty() ? QCoreApplication::applicationDirPath() : applicationFolder;
    if (!strAppPath.endsWith(u'/'))
        strAppPath += u'/';

    // Two copies on one working folder would delete each other's working
    // files: a second copy touches nothing there and ends.
    if (ClaimTempFolder() == TempFolderClaim::HeldByAnotherCopy) {
        Prompts::MsgBox(QStringLiteral("Marquill is already running from this folder (%1).\r"
                                       "Please use the copy that is open, or close it before you start "
                                       "Marquill again.")
                            .arg(QDir::toNativeSeparators(QDir::cleanPath(strAppPath))),
                        Prompts::vbExclamation + Prompts::vbOKOnly, Prompts::AppTitle());
        return false;
    }

    ClearTempFolder();

    QWidget* mainWindow = windows.showMainWindow();

    const std::optional<QString> path = ProjectPathFromCommandLine(commandLine);
    if (!path) {
        if (mainWindow)
            mainWindow->setEnabled(false);
        windows.showStartScreen();
        return true;
    }
    strProjectFile = *path;
    windows.openProject(strProjectFile);
    return true;
}

} // namespace MainModule
