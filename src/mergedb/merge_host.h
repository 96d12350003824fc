#pragma once
// What the merge-database windows need of the main window and of the open
// project. The program fills it in once, when the main window is made; every
// entry may stay empty (no main window, no project), as in tests of the
// windows alone.

#include "ado/recordset.h"
#include "core/main_window_calls.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace MergeDb {

struct Host {
    // Disabled while a database window is up, enabled again when it closes.
    QPointer<QWidget> mainWindow;
    // frmMain::MenuDbEnable: "Edit Data" and "Insert Field" to the argument,
    // "Load Database" to its negation.
    std::function<void(bool)> MenuDbEnable;
    // Enables or disables "Load Database" alone.
    std::function<void(bool)> SetDbLoadEnabled;
    // frmMain::PrintText.
    PrintTextFunction PrintText;
    // Takes a text that PrintText placed off the active drawing again.
    std::function<void(int32_t)> RemoveText;
    // A project is open, with its record sets.
    std::function<bool()> ProjectOpen;
    // The master's page is the one shown.
    std::function<bool()> MasterShown;
    // The open project's record sets on PicDetail (rs2) and LinkDB (rs3).
    std::function<ADODB::Recordset()> PicDetail;
    std::function<ADODB::Recordset()> LinkDB;
};

void SetHost(Host host);
const Host& CurrentHost();

// The window the database windows belong to: the main window.
QWidget* OwnerWindow();
// Enables or disables the main window, when there is one.
void EnableMainWindow(bool enabled);
// Brings the main window to the front, when there is one.
void RaiseMainWindow();
// A project with its record sets is open.
bool ProjectIsOpen();
// The master's page is the one shown.
bool MasterIsShown();

} // namespace MergeDb
