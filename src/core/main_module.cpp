#include "core/main_module.h"
#include "core/current_font.h"
#include "core/error_handler.h"
#include "core/font_families.h"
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
#include <QWidget>

#include <cmath>

namespace MainModule {

void ResetState()
{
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

} // namespace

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

void Main(const QString& commandLine, const StartupWindows& windows)
{
    dblPi = 3.14159265358979;
    varMousePointer = ScreenMousePointer();

    strAppPath = QCoreApplication::applicationDirPath();
    if (!strAppPath.endsWith(u'/'))
        strAppPath += u'/';

    ClearTempFolder();

    QWidget* mainWindow = windows.showMainWindow();

    const std::optional<QString> path = ProjectPathFromCommandLine(commandLine);
    if (!path) {
        if (mainWindow)
            mainWindow->setEnabled(false);
        windows.showStartScreen();
        return;
    }
    strProjectFile = *path;
    windows.openProject(strProjectFile);
}

} // namespace MainModule
