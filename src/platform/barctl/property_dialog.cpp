/*
 * Shows the control's ratio, text and quiet-zone settings for editing and writes them back only on
 * OK. The constructor fills the fields from the control, and Apply carries them the other way
 * through the control's setters. The dialog keeps a reference to the control, which must therefore
 * outlive it.
 */
#include "barctl/property_dialog.h"
#include "barctl/barctl.h"
#include "runtime/decimal_box.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace barctl {

BarcodePropertyDialog::BarcodePropertyDialog(BarCtl4& control, QWidget* parent)
    : QDialog(parent), m_control(control)
{
    setObjectName(QStringLiteral("BarcodePropertyDialog"));
    setWindowTitle(QStringLiteral("Barcode Properties"));

    spnRatio = new Runtime::DecimalSpinBox(this);
    spnRatio->setObjectName(QStringLiteral("spnRatio"));
    // The same limits that the control's setter accepts, so OK cannot hand it a ratio out of
    // range.
    spnRatio->setRange(BarCtl4::MinWideToNarrowRatio, BarCtl4::MaxWideToNarrowRatio);
    spnRatio->setSingleStep(0.1);
    spnRatio->setDecimals(1);
    spnRatio->setValue(control.WideToNarrowRatio());
    // Follows the type the control has when the dialog is built; Apply reads this state again.
    spnRatio->setEnabled(control.HasWideToNarrowRatio());
    spnRatio->setToolTip(QStringLiteral("How much wider the wide bars and spaces are than the narrow ones"));
    chkShowText = new QCheckBox(QStringLiteral("Show the value under the bars"), this);
    chkShowText->setObjectName(QStringLiteral("chkShowText"));
    chkShowText->setChecked(control.ShowText());
    chkQuietZones = new QCheckBox(QStringLiteral("Quiet zones (blank margins scanners need)"), this);
    chkQuietZones->setObjectName(QStringLiteral("chkQuietZones"));
    chkQuietZones->setChecked(control.QuietZones());

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Wide to narrow bar ratio:"), spnRatio);
    form->addRow(chkShowText);
    form->addRow(chkQuietZones);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // The settings are written before accept closes the dialog, so they are in place when the
    // caller continues. Cancel skips Apply and leaves the control as it was.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BarcodePropertyDialog::Apply()
{
    // For a type without a ratio the control keeps the one it has.
    if (spnRatio->isEnabled())
        m_control.setWideToNarrowRatio(spnRatio->value());
    m_control.setShowText(chkShowText->isChecked());
    m_control.setQuietZones(chkQuietZones->isChecked());
}

} // namespace barctl
