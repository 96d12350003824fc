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
    EnableMainWindow();
}

void MainWindowDialog::DisableMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);
}

void MainWindowDialog::closeEvent(QCloseEvent* event)
{
    EnableMainWindow();
    QDialog::closeEvent(event);
}

void MainWindowDialog::EnableMainWindow()
{
    if (m_mainWindow && !m_closed)
        m_mainWindow->setEnabled(true);
    m_closed = true;
}
