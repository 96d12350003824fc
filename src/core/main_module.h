#pragma once
// Start-up of the program, its application-wide values, the working folder
// "temp" beside the program and the error log "error.log".

#include <QString>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace MainModule {

// Screen mouse-pointer shapes.
enum MousePointer : int16_t { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };

// Set at start-up and kept for the whole run (strProjectFile apart).
inline double dblPi = 0;
inline int16_t varMousePointer = vbDefault;
inline QString strAppPath;      // the program's folder, ending in "/"
inline QString strProjectFile;  // the open project's path

// The open project.
inline bool blProjectOpen = false;     // from the start of a load to the end of a close
inline bool blLandscapePreset = false; // the next load takes blLandscape, not the file's orientation
inline bool blLandscape = false;       // orientation of the open project

// The object last accepted by a canvas's object-selected event, and the
// object last added to a canvas.
inline int32_t lngCurObjId = 0;
inline int32_t lngNewObjId = 0;

// The module's named values live beside it: sheetLayout (core/sheet_layout.h),
// currentFont (core/current_font.h) and intFontTypeFilter (core/font_families.h).

// Puts every value of the module back to its state before start-up, the
// named values included.
void ResetState();

// The working folder, strAppPath + "temp".
QString TempFolder();

// The working folder belongs to one running copy of the program: the first
// copy started from a program folder holds the lock file "marquill.lock" in
// it until it ends, and closing a project leaves that file alone.
inline constexpr auto TempFolderLockName = "marquill.lock";
enum class TempFolderClaim {
    Taken,             // this copy holds the folder now (a lock left by a copy that died is taken over)
    HeldByAnotherCopy, // a copy that is still running holds it: this one must leave it alone
    Unavailable,       // the folder or its lock cannot be used (read-only, not a file, unreadable)
};
// Makes the working folder if it is missing and takes its lock for this run.
// When the folder is unavailable, problem receives a message for the user
// that names the file or folder at fault and what to do about it.
TempFolderClaim ClaimTempFolder(QString* problem = nullptr);
// Gives the lock up; a copy started later can take it.
void ReleaseTempFolder();

// Makes sure the working folder exists and holds no "*.tmp" file.
void ClearTempFolder();

// Appends one line, the date and time, " , " and the text, to the error log.
// A log that cannot be written loses the line; nothing is reported.
void WriteErrorLog(const QString& text);

// The screen's mouse pointer: the shape now shown and a way to set it.
int16_t ScreenMousePointer();
void SetScreenMousePointer(int16_t shape);

// The command line after the program's name, as one text: the arguments
// joined with single blanks.
QString CommandLineText(const QStringList& arguments);

// The project path a command line names, or nothing when the start screen is
// to be shown (empty text or exactly "%1"). One double quote at either end is
// removed, each end on its own.
std::optional<QString> ProjectPathFromCommandLine(const QString& commandLine);

// A tab strip as the window sees it: its left edge and each tab's left edge
// and width, all in twips of the window's coordinates.
struct TabStripExtent {
    double left = 0;
    struct Tab {
        double left;
        double width;
    };
    QList<Tab> tabs;
};

// The 1-based tab under the position x (twips, relative to the tab strip),
// -1 right of the last tab; a failure is reported and gives nothing. A
// position on the border of two tabs belongs to the left one.
std::optional<int32_t> GetTabFromPoint(const TabStripExtent& tabStrip, int32_t x);

// What start-up shows; the program wires its windows in here.
struct StartupWindows {
    std::function<QWidget*()> showMainWindow;              // loads and shows frmMain
    std::function<void()> showStartScreen;                 // shows frmWizard
    std::function<void(const QString&)> openProject;       // makes DrawCtl1 active and loads the file
};

// The program's start-up steps, in order, for the program in
// applicationFolder (its own folder when none is given). False when the
// program must end at once, the user told why: another copy is running from
// the same folder, or the working folder cannot be used.
bool Main(const QString& commandLine, const StartupWindows& windows, const QString& applicationFolder = QString());

} // namespace MainModule
