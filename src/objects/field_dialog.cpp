#include "objects/field_dialog.h"
#include "core/main_module.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

FieldDialog::FieldDialog(const QString& objectName, const QString& caption, PrintTextFunction printText,
                         QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog), m_printText(std::move(printText)), m_mainWindow(mainWindow)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);

    // Parentless until the form lays them out, so that they come last in the
    // tab order.
    txtPreview = new QLineEdit;
    txtPreview->setObjectName(QStringLiteral("txtPreview"));
    txtPreview->setReadOnly(true);
    txtPreview->setAlignment(Qt::AlignCenter);
    txtPreview->setFocusPolicy(Qt::NoFocus);

    const QString captions[] = {QStringLiteral("OK"), QStringLiteral("Canael")};
    for (int i = 0; i < 2; ++i) {
        btnSelect[i] = new QPushButton(captions[i]);
        btnSelect[i]->setObjectName(QStringLiteral("btnSelect_%1").arg(i));
    }
    btnSelect[0]->setDefault(true);

    if (m_mainWindow)
        m_mainWindow->setEnabled(false);
}

FieldDialog::~FieldDialog()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}

std::optional<int32_t> FieldDialog::AddFieldText(const QString& text)
{
    // Object ids start at 1, so 0 after the call means nothing was added.
    MainModule::lngNewObjId = 0;
    m_printText(text, 0, 0);
    if (MainModule::lngNewObjId == 0)
        return std::nullopt;
    return MainModule::lngNewObjId;
}

QHBoxLayout* FieldDialog::ButtonRow()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnSelect[0]);
    row->addWidget(btnSelect[1]);
    return row;
}
