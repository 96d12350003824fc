#include "core/main_window_dialog.h"

#include <QCloseEvent>

MainWindowDialog::MainWindowDialog(QWidget* mainWindow, const QString& objectName, const QString& caption)
    : QDialog(nullptr, Qt::Dialog), m_mainWindow(mainWindow)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

MainWindowDialog::~MainWindowDialog()
{
    enableMainWindow();
}

void MainWindowDialog::DisableMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);
}

void MainWindowDialog::closeEvent(QCloseEvent* event)
{
    enableMainWindow();
    QDialog::closeEvent(event);
}

// Once only: a dialog deleted later, after another one has disabled the main
// window, must not enable it under that one.
void MainWindowDialog::enableMainWindow()
{
    if (m_mainWindow && !m_closed)
        m_mainWindow->setEnabled(true);
    m_closed = true;
}
