// Marquill: designing labels and printing them on sheets of labels.

#include "core/draw_adapter.h"
#include "core/main_module.h"
#include "editor/frmMain.h"
#include "project/frmWizard.h"
#include "runtime/clock.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Runtime::SettleTimeZone();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marquill"));

    // Null until showMainWindow has run. The other two callbacks dereference it, so they may be
    // called only after that one; they capture it by reference and so see the window made there.
    frmMain* mainWindow = nullptr;
    MainModule::StartupWindows windows;
    windows.showMainWindow = [&]() -> QWidget* {
        mainWindow = new frmMain;
        // Closing the window deletes it; nothing here does.
        mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        mainWindow->showMaximized();
        return mainWindow;
    };
    windows.showStartScreen = [&] {
        auto* wizard = new frmWizard(*mainWindow->Project, mainWindow);
        wizard->show();
    };
    windows.openProject = [&](const QString& path) {
        DrawAdapter::SetActivePD(mainWindow->DrawCtl1);
        mainWindow->LoadLabelFile(path);
    };

    // On false the event loop is never entered and the process ends with code 1.
    if (!MainModule::Main(MainModule::CommandLineText(QApplication::arguments()), windows))
        return 1;
    return app.exec();
}
