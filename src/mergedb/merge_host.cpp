#include "mergedb/merge_host.h"

#include "core/window_owner.h"

namespace MergeDb {

namespace {
Host& TheHost()
{
    static Host host;
    return host;
}
} // namespace

void SetHost(Host host)
{
    TheHost() = std::move(host);
}

const Host& CurrentHost()
{
    return TheHost();
}

QWidget* OwnerWindow()
{
    WindowOwner::KeepOwnedWindowsEnabled();
    if (QWidget* window = TheHost().mainWindow)
        return window->window();
    return WindowOwner::MainWindow();
}

void EnableMainWindow(bool enabled)
{
    if (QWidget* window = TheHost().mainWindow)
        window->setEnabled(enabled);
}

void RaiseMainWindow()
{
    if (QWidget* window = TheHost().mainWindow) {
        window->raise();
        window->activateWindow();
    }
}

bool ProjectIsOpen()
{
    const Host& host = TheHost();
    return host.ProjectOpen && host.ProjectOpen() && host.PicDetail && host.LinkDB;
}

bool MasterIsShown()
{
    const Host& host = TheHost();
    return host.MasterShown && host.MasterShown();
}

} // namespace MergeDb
