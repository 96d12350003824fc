#include "objects/field_dialog.h"
#include "core/main_module.h"

#include <QLineEdit>

FieldDialog::FieldDialog(const QString& objectName, const QString& caption, PrintTextFunction printText,
                         QWidget* mainWindow)
    : InsertDialog(objectName, caption, QStringLiteral("Canael"), mainWindow),
      m_printText(std::move(printText))
{
    // Parentless until the form lays it out.
    txtPreview = new QLineEdit;
    txtPreview->setObjectName(QStringLiteral("txtPreview"));
    txtPreview->setReadOnly(true);
    txtPreview->setAlignment(Qt::AlignCenter);
    txtPreview->setFocusPolicy(Qt::NoFocus);
    DisableMainWindow();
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
