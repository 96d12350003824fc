#include "frmMain.h"
#include "error_handler.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Marquill "));
    resize(1024, 720);
    ErrorHandler::SetMainWindow(this);
    ErrorHandler::SetDrawEnable([this](bool enabled) { DrawEnable(enabled); });
}

void frmMain::DrawEnable(bool)
{
}

void frmMain::LoadLabelFile(const QString&)
{
}
