/*
 * Ties the main window's disabled state to the dialog's lifetime: a derived form calls
 * DisableMainWindow, and the destructor enables the window again, whichever way the dialog was
 * closed.
 */
#include "objects/main_window_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

MainWindowDialog::MainWindowDialog(const QString& objectName, const QString& caption, const QString& cancelCaption,
                                   QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog), m_mainWindow(mainWindow)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // The dialog has no Qt parent to delete it, so closing does; it must be created with new and
    // not be used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // Parentless until the form lays them out, so that they come last in the
    // tab order.
    const QString captions[] = {QStringLiteral("OK"), cancelCaption};
    for (int i = 0; i < 2; ++i) {
        btnSelect[i] = new QPushButton(captions[i]);
        btnSelect[i]->setObjectName(QStringLiteral("btnSelect_%1").arg(i));
    }
    btnSelect[0]->setDefault(true);
}

MainWindowDialog::~MainWindowDialog()
{
    // The guarded pointer is null if the main window was destroyed first.
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}

void MainWindowDialog::DisableMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);
}

QHBoxLayout* MainWindowDialog::ButtonRow()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnSelect[0]);
    row->addWidget(btnSelect[1]);
    return row;
}
