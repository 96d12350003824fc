#include "frmWizard.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

frmWizard::frmWizard(QWidget* mainWindow, QWidget* parent) : QDialog(parent), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmWizard"));
    setWindowTitle(QStringLiteral("Marquill"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Welcome to Marquill"), this));
    connect(this, &QDialog::finished, this, [this] {
        if (m_mainWindow)
            m_mainWindow->setEnabled(true);
    });
}

void frmWizard::closeEvent(QCloseEvent* event)
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    QDialog::closeEvent(event);
}
