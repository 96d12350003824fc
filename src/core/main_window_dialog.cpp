#include "core/main_window_dialog.h"

#include <QCloseEvent>

MainWindowDialog::MainWindowDialog(QWidget* mainWindow, const QString& objectName, const QString& caption)
    : QDialog(nullptr, Qt::Dialog), m_mainWindow(mainWindow)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void MainWindowDialog::closeEvent(QCloseEvent* event)
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    QDialog::closeEvent(event);
}
