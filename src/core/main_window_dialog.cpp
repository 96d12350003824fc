#include "core/main_window_dialog.h"

#include "core/window_owner.h"

#include <QCloseEvent>

MainWindowDialog::MainWindowDialog(QWidget* mainWindow, const QString& objectName, const QString& caption)
    : QDialog(mainWindow ? mainWindow->window() : nullptr, Qt::Dialog), m_mainWindow(mainWindow)
{
    WindowOwner::KeepOwnedWindowsEnabled();
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

MainWindowDialog::~MainWindowDialog()
{
    EnableMainWindow();
}

void MainWindowDialog::DisableMainWindow()
{
    // A dialog on its way out (activated once more as it hides) leaves the
    // main window as its closing left it.
    if (m_mainWindow && !m_closed)
        m_mainWindow->setEnabled(false);
}

void MainWindowDialog::closeEvent(QCloseEvent* event)
{
    EnableMainWindow();
    QDialog::closeEvent(event);
}

void MainWindowDialog::done(int result)
{
    EnableMainWindow();
    QDialog::done(result);
}

void MainWindowDialog::EnableMainWindow()
{
    if (m_mainWindow && !m_closed)
        m_mainWindow->setEnabled(true);
    m_closed = true;
}
