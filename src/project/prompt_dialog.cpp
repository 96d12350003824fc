/*
 * Lays the prompt and the text box across both columns of a grid, with the two buttons side by
 * side in the last row, and wires up Cancel alone.
 */
#include "project/prompt_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PromptDialog::PromptDialog(QWidget* mainWindow, const QString& objectName, const QString& caption,
                           const QString& prompt, const QString& boxName, const QString& text)
    : MainWindowDialog(mainWindow, objectName, caption)
{
    // Qt deletes the widgets with the dialog that parents them, so the class needs no cleanup of
    // its own.
    m_box = new QLineEdit(text, this);
    m_box->setObjectName(boxName);
    btnOK = new QPushButton(QStringLiteral("Ok"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(prompt, this), 0, 0, 1, 2);
    grid->addWidget(m_box, 1, 0, 1, 2);
    grid->addWidget(btnOK, 2, 0);
    grid->addWidget(btnCancel, 2, 1);
    btnOK->setDefault(true);
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
}
