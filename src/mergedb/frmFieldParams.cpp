/*
 * Collects the name, type, length and decimal places of one field and writes them into a field
 * list. ShowInsert and ShowEdit each build a dialog on the stack and run it modally; whether
 * objEditField is set decides between appending and changing in place. Choosing a type enables the
 * boxes that matter to it and resets their values, so ShowEdit has to set the type before it loads
 * the numbers. Nothing reaches the list until cmdOK_Click has found the name unique.
 */
#include "mergedb/frmFieldParams.h"
#include "core/window_owner.h"

#include "core/error_handler.h"
#include "core/prompts.h"
#include "core/twips.h"
#include "mergedb/form_controls.h"
#include "runtime/runtime_error.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// These are the values the boxes return to whenever the type is chosen, not just the values at
// opening.
constexpr int kDefaultLength = 50;
constexpr int kDefaultDecimalPlaces = 2;
} // namespace

// The target list is held by reference and must outlive the dialog, which it does because both
// callers run the dialog to its end. A null editField means adding, and editPos is then ignored.
frmFieldParams::frmFieldParams(clsFields& target, FieldRef editField, int32_t editPos)
    // A window of the field panel that opens it.
    : QDialog(WindowOwner::Current(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      objTargetFields(target), objEditField(std::move(editField)), lngEditPos(editPos)
{
    setObjectName(QStringLiteral("frmFieldParams"));
    setWindowTitle(QStringLiteral("Field Parameters"));
    setFixedSize(TwipsToPixels(5670), TwipsToPixels(2535));

    auto* frame = new QGroupBox(QStringLiteral("Create Field Parameters"), this);
    auto* grid = new QGridLayout(frame);
    txtFieldName = new QLineEdit(frame);
    txtFieldName->setObjectName(QStringLiteral("txtFieldName"));
    cmbFieldDataType = new QComboBox(frame);
    cmbFieldDataType->setObjectName(QStringLiteral("cmbFieldDataType"));
    txtFieldLength = new QSpinBox(frame);
    txtFieldLength->setObjectName(QStringLiteral("txtFieldLength"));
    // These ranges bound what can be entered for a new field; ShowEdit widens them when an
    // existing field lies outside.
    txtFieldLength->setRange(1, 255);
    txtDecimalPlaces = new QSpinBox(frame);
    txtDecimalPlaces->setObjectName(QStringLiteral("txtDecimalPlaces"));
    txtDecimalPlaces->setRange(0, 10);
    for (QSpinBox* box : {txtFieldLength, txtDecimalPlaces})
        box->setAlignment(Qt::AlignRight);

    auto* lblFieldName = new QLabel(QStringLiteral("Field &Name:"), frame);
    lblFieldName->setBuddy(txtFieldName);
    auto* lblFieldDataType = new QLabel(QStringLiteral("Field Data &Type:"), frame);
    lblFieldDataType->setBuddy(cmbFieldDataType);
    lblFieldLength = new QLabel(QStringLiteral("&Field Length:"), frame);
    lblFieldLength->setBuddy(txtFieldLength);
    lblDecimalPlaces = new QLabel(QStringLiteral("Decimal &Places"), frame);
    lblDecimalPlaces->setBuddy(txtDecimalPlaces);
    grid->addWidget(lblFieldName, 0, 0);
    grid->addWidget(txtFieldName, 0, 1);
    grid->addWidget(lblFieldDataType, 1, 0);
    grid->addWidget(cmbFieldDataType, 1, 1);
    grid->addWidget(lblFieldLength, 2, 0);
    grid->addWidget(txtFieldLength, 2, 1, Qt::AlignLeft);
    grid->addWidget(lblDecimalPlaces, 3, 0);
    grid->addWidget(txtDecimalPlaces, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(4);
    for (QSpinBox* box : {txtFieldLength, txtDecimalPlaces})
        box->setMinimumWidth(TwipsToPixels(900));

    cmdOK = NamedButton(this, QStringLiteral("OK"), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = NamedButton(this, QStringLiteral("Cancel"), "cmdCancel");
    cmdHelp = HiddenHelpButton(this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    connect(cmbFieldDataType, &QComboBox::currentIndexChanged, this, [this] { cmbFieldDataType_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmFieldParams::cmdOK_Click);
    // Cancel needs no undoing, since the fields are written in cmdOK_Click alone.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // This runs after the widgets and connections exist, because filling the type list already
    // triggers cmbFieldDataType_Click, which uses both number boxes and their labels.
    Guarded(QStringLiteral("frmFieldParams.Form_Load"), ErrorOrigin::Elsewhere, [&] { InitializeVariables(); });
}

void frmFieldParams::InitializeVariables()
{
    Guarded(QStringLiteral("frmFieldParams.InitializeVariables"), ErrorOrigin::Elsewhere, [&] {
        cmbFieldDataType->addItems({QStringLiteral("Text"), QStringLiteral("Number"), QStringLiteral("Currency"),
                                    QStringLiteral("DateTime")});
        cmbFieldDataType->setCurrentIndex(clsField::Text);
        // setCurrentIndex sends no signal when the index stays the same, and adding the first
        // items may already have selected it, so the handler is called by hand.
        cmbFieldDataType_Click();
        EnableDecimalPlaces(false);
        EnableFieldLength(true);
    });
}

// Each change of type puts both boxes back to their defaults. A length of 80 typed for Text is
// lost by switching to Number and back: the box shows 50 again.
void frmFieldParams::cmbFieldDataType_Click()
{
    Guarded(QStringLiteral("frmFieldParams.cmbFieldDataType_Click"), ErrorOrigin::Elsewhere, [&] {
        // The list holds the types in the order of their codes.
        const int type = cmbFieldDataType->currentIndex();
        EnableFieldLength(type == clsField::Text);
        EnableDecimalPlaces(type == clsField::Number || type == clsField::Currency);
    });
}

// The default is set even when the box is being disabled. A new DateTime field is therefore stored
// with length 50 and 2 decimal places, though neither could be edited.
void frmFieldParams::EnableFieldLength(bool enabled)
{
    Guarded(QStringLiteral("frmFieldParams.EnableFieldLength"), ErrorOrigin::Elsewhere, [&] {
        lblFieldLength->setEnabled(enabled);
        txtFieldLength->setEnabled(enabled);
        txtFieldLength->setValue(kDefaultLength);
    });
}

void frmFieldParams::EnableDecimalPlaces(bool enabled)
{
    Guarded(QStringLiteral("frmFieldParams.EnableDecimalPlaces"), ErrorOrigin::Elsewhere, [&] {
        lblDecimalPlaces->setEnabled(enabled);
        txtDecimalPlaces->setEnabled(enabled);
        txtDecimalPlaces->setValue(kDefaultDecimalPlaces);
    });
}

void frmFieldParams::ShowInsert(clsFields& Fields)
{
    Guarded(QStringLiteral("frmFieldParams.ShowInsert"), ErrorOrigin::Elsewhere, [&] {
        // The null field and position 0 select adding. The result of exec() is not needed, because
        // an accepted dialog has already appended its field.
        frmFieldParams dialog(Fields, nullptr, 0);
        dialog.exec();
    });
}

void frmFieldParams::ShowEdit(clsFields& Fields, int32_t aPos)
{
    Guarded(QStringLiteral("frmFieldParams.ShowEdit"), ErrorOrigin::Elsewhere, [&] {
        const FieldRef field = Fields.MyField(aPos);
        frmFieldParams dialog(Fields, field, aPos);
        dialog.txtFieldName->setText(field->FieldName());
        // A type code outside the list would leave the combo box without a choice, and OK would
        // then store -1 as the type. The dialog is not opened for such a field.
        if (field->FieldType() < 0 || field->FieldType() >= dialog.cmbFieldDataType->count())
            throw RuntimeError(ErrNo::InvalidPropertyValue);
        dialog.cmbFieldDataType->setCurrentIndex(field->FieldType());
        // The handler runs before the numbers are loaded, because it resets both boxes; in the
        // opposite order the field's own length and decimal places would be replaced by 50 and 2.
        dialog.cmbFieldDataType_Click();
        // A length read from a database may lie beyond what the arrows offer;
        // it is kept as it is.
        dialog.txtFieldLength->setMaximum(qMax<int>(255, field->FieldLength()));
        dialog.txtFieldLength->setMinimum(qMin<int>(1, field->FieldLength()));
        dialog.txtFieldLength->setValue(field->FieldLength());
        dialog.txtDecimalPlaces->setMaximum(qMax<int>(10, field->FieldDecimalPlaces()));
        dialog.txtDecimalPlaces->setValue(field->FieldDecimalPlaces());
        dialog.exec();
    });
}

void frmFieldParams::cmdOK_Click()
{
    Guarded(QStringLiteral("frmFieldParams.cmdOK_Click"), ErrorOrigin::Elsewhere, [&] {
        const QString name = txtFieldName->text();
        for (int32_t i = 1; i <= objTargetFields.FieldCount(); ++i) {
            // The field being edited is skipped; otherwise leaving its name unchanged would be
            // reported as a duplicate of itself.
            if (objEditField && i == lngEditPos)
                continue;
            if (objTargetFields.MyField(i)->FieldName() == name) {
                Prompts::MsgBox(QStringLiteral("Duplicate Fieldname Error"), Prompts::vbOKOnly);
                // Returning without accept() keeps the dialog open with everything typed, so the
                // name can be corrected.
                return;
            }
        }
        // An edited field is changed in its own object, so it keeps its position and the records
        // stored in it. A new one starts as a separate object that the list does not know yet.
        const FieldRef field = objEditField ? objTargetFields.MyField(lngEditPos) : std::make_shared<clsField>();
        field->SetFieldName(name);
        field->SetFieldType(cmbFieldDataType->currentIndex());
        field->SetFieldLength(int16_t(txtFieldLength->value()));
        field->SetFieldDecimalPlaces(int16_t(txtDecimalPlaces->value()));
        // A new field joins the list only once all its properties are set.
        if (!objEditField)
            objTargetFields.AddField(field);
        accept();
    });
}
