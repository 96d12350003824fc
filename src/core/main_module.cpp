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

#include <QSysInfo>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

QString systemReason(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

bool readOnlyError(int number)
{
    return number == EROFS || number == EACCES || number == EPERM;
}

// A lock file that exists but could not be taken, opened without following a
// link and without waiting for a writer. A running copy keeps an exclusive
// lock on the file for as long as it runs; that lock ends with the copy,
// however the copy ends.
class ExistingLock {
public:
    explicit ExistingLock(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_fd = ::open(m_path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        m_openError = m_fd < 0 ? errno : 0;
    }
    ~ExistingLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ExistingLock(const ExistingLock&) = delete;
    ExistingLock& operator=(const ExistingLock&) = delete;

    // Why the file could not be opened, 0 when it was.
    int openError() const { return m_openError; }

    // Takes the file's lock for as long as this object lives: false while a
    // running copy holds it.
    bool takeOver(const QLockFile& lock)
    {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EWOULDBLOCK)
            return false;
        // Where the file system keeps no such locks, the copy the file names
        // counts as running while a process of that number runs here.
        qint64 pid = 0;
        QString host, application;
        if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
            return true;
        if (!host.isEmpty() && host != QSysInfo::machineHostName())
            return false;
        return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    }

    // Removes the file taken over: 0, or why it could not be removed. A file
    // that another copy has put in its place meanwhile is left alone.
    int remove() const
    {
        struct stat opened {}, named {};
        if (::fstat(m_fd, &opened) != 0 || ::lstat(m_path.constData(), &named) != 0)
            return errno;
        if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
            return EEXIST;
        return ::unlink(m_path.constData()) == 0 ? 0 : errno;
    }

private:
    QByteArray m_path;
    int m_fd = -1;
    int m_openError = 0;
};

} // namespace

TempFolderClaim ClaimTempFolder(QString* problem)
{
    ReleaseTempFolder();
    const auto unavailable = [problem](const QString& text) {
        if (problem)
            *problem = text;
        return TempFolderClaim::Unavailable;
    };
    const QString folder = TempFolder();
    const QString lockPath = folder + u'/' + QString::fromLatin1(TempFolderLockName);

    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0) {
        const int reason = errno;
        if (reason != ENOENT)
            return unavailable(QStringLiteral("Marquill cannot use its working folder %1 (%2). It may belong to "
                                              "another user.\rMake the folder yours, or start Marquill from a folder "
                                              "you can write to, then start it again.")
                                   .arg(shown(folder), systemReason(reason)));
        if (!QDir().mkpath(folder))
            return unavailable(QStringLiteral("Marquill cannot make its working folder %1: the folder %2 is "
                                              "read-only.\rMake it writable, or start Marquill from a folder you can "
                                              "write to, then start it again.")
                                   .arg(shown(folder), shown(strAppPath)));
    } else if (!S_ISDIR(status.st_mode)) {
        return unavailable(QStringLiteral("Marquill cannot use its working folder %1: it is a file, not a folder.\r"
                                          "Move or delete that file, then start Marquill again.")
                               .arg(shown(folder)));
    }

    // Only a plain file is a lock: reading anything else could wait for ever
    // (a named pipe), and no copy of Marquill makes one.
    if (::lstat(QFile::encodeName(lockPath).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return unavailable(QStringLiteral("Marquill cannot use its lock file %1: it is %2, not a file Marquill "
                                          "made.\rMove or delete it, then start Marquill again.")
                               .arg(shown(lockPath), S_ISDIR(status.st_mode) ? QStringLiteral("a folder")
                                                                             : QStringLiteral("not an ordinary file")));

    auto lock = std::make_unique<QLockFile>(lockPath);
    // A lock is stale only when the copy that made it no longer runs, however
    // long a copy keeps its project open.
    lock->setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock->tryLock(0)) {
            tempFolderLock = std::move(lock);
            return TempFolderClaim::Taken;
        }
        // A file that cannot be made where none is: the folder refuses it
        // (another user's, a read-only disk, an unchangeable folder) or the
        // disk is full.
        if (lock->error() != QLockFile::LockFailedError) {
            const QByteArray encodedFolder = QFile::encodeName(folder);
            const int refused =
                ::faccessat(AT_FDCWD, encodedFolder.constData(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
            if (refused == EACCES)
                return unavailable(QStringLiteral("Marquill cannot write in its working folder %1 (%2). It may "
                                                  "belong to another user.\rMake the folder yours, or start "
                                                  "Marquill from a folder you can write to, then start it again.")
                                       .arg(shown(folder), systemReason(refused)));
            if (readOnlyError(refused) || lock->error() == QLockFile::PermissionError)
                return unavailable(QStringLiteral("Marquill cannot write in its working folder %1: the folder is "
                                                  "read-only.\rMake the folder writable, or start Marquill from a "
                                                  "folder you can write to, then start it again.")
                                       .arg(shown(folder)));
            return unavailable(QStringLiteral("Marquill cannot make its lock file %1 (the disk may be full).\r"
                                              "Make room on the disk, then start Marquill again.")
                                   .arg(shown(lockPath)));
        }

        // The file is there; it keeps the folder only while a running copy
        // holds it.
        ExistingLock existing(lockPath);
        if (existing.openError() == ENOENT)
            continue; // its copy has just ended
        if (existing.openError() != 0)
            return unavailable(QStringLiteral("Marquill cannot read its lock file %1 (%2). It may belong to a copy "
                                              "of Marquill that another user started.\rWhen no copy of Marquill "
                                              "runs from this folder, delete that file, then start Marquill again.")
                                   .arg(shown(lockPath), systemReason(existing.openError())));
        if (!existing.takeOver(*lock))
            return TempFolderClaim::HeldByAnotherCopy;
        // Nobody holds it. A file that names no copy may still be being
        // written by a copy that is starting now.
        qint64 pid = 0;
        QString host, application;
        if (!lock->getLockInfo(&pid, &host, &application) && !leftOverUnnamed(*lock))
            return TempFolderClaim::HeldByAnotherCopy;
        const int removed = existing.remove();
        if (readOnlyError(removed))
            return unavailable(QStringLiteral("Marquill cannot remove the lock file %1 that a copy of Marquill left "
                                              "when it ended: the working folder %2 is read-only (%3).\rMake the "
                                              "folder writable, then start Marquill again.")
                                   .arg(shown(lockPath), shown(folder), systemReason(removed)));
        if (removed != 0 && removed != ENOENT && removed != EEXIST)
            return unavailable(QStringLiteral("Marquill cannot remove the lock file %1 that a copy of Marquill left "
                                              "when it ended (%2).\rDelete that file, then start Marquill again.")
                                   .arg(shown(lockPath), systemReason(removed)));
    }
    return TempFolderClaim::HeldByAnotherCopy;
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
    QString problem;
    switch (ClaimTempFolder(&problem)) {
    case TempFolderClaim::Taken:
        break;
    case TempFolderClaim::HeldByAnotherCopy:
        Prompts::MsgBox(QStringLiteral("Marquill is already running from this folder (%1).\r"
                                       "Please use the copy that is open, or close it before you start "
                                       "Marquill again.")
                            .arg(shown(strAppPath)),
                        Prompts::vbExclamation + Prompts::vbOKOnly, Prompts::AppTitle());
        return false;
    case TempFolderClaim::Unavailable:
        // Every project is worked on in the working folder: without it
        // nothing could be opened or made.
        Prompts::MsgBox(problem, Prompts::vbCritical + Prompts::vbOKOnly, Prompts::AppTitle());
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
