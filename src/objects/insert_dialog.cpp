#include "objects/insert_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

InsertDialog::InsertDialog(const QString& objectName, const QString& caption, const QString& cancelCaption,
                           QWidget* mainWindow)
    : MainWindowDialog(mainWindow, objectName, caption)
{
    // Parentless until the form lays them out, so that they come last in the
    // tab order.
    const QString captions[] = {QStringLiteral("OK"), cancelCaption};
    for (int i = 0; i < 2; ++i) {
        btnSelect[i] = new QPushButton(captions[i]);
        btnSelect[i]->setObjectName(QStringLiteral("btnSelect_%1").arg(i));
    }
    btnSelect[0]->setDefault(true);
}

QHBoxLayout* InsertDialog::ButtonRow()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnSelect[0]);
    row->addWidget(btnSelect[1]);
    return row;
}
