/*
 * Supplies the common parts of the field dialogs: the preview box, a frame of two choices, and
 * adding the field's text to the drawing. The new object's id comes back through the shared
 * MainModule::lngNewObjId, not as a result of the print function.
 */
#include "objects/field_dialog.h"
#include "core/main_module.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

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
    // A failure inside the call shows here only as an id that is still 0.
    m_printText(text, 0, 0);
    if (MainModule::lngNewObjId == 0)
        return std::nullopt;
    return MainModule::lngNewObjId;
}

QGroupBox* FieldDialog::ChoiceFrame(const QString& title, const std::array<QString, 2>& captions,
                                    std::array<QRadioButton*, 2>& options)
{
    // The frame has no parent, so the caller must place it in a layout. Its buttons become its
    // children, which makes the two exclude each other without affecting another frame.
    auto* frame = new QGroupBox(title);
    auto* column = new QVBoxLayout(frame);
    for (int i = 0; i < 2; ++i) {
        options[i] = Named(new QRadioButton(captions[i]), QStringLiteral("Option1_%1").arg(i));
        column->addWidget(options[i]);
    }
    options[0]->setChecked(true);
    column->addStretch();
    return frame;
}
