#pragma once
// The barcode control's own property dialog: the settings the encoder
// offers beyond type, value and font. OK applies them to the control.

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QPushButton;

namespace barctl {

class BarCtl4;

class BarcodePropertyDialog : public QDialog {
    Q_OBJECT
public:
    BarcodePropertyDialog(BarCtl4& control, QWidget* parent);

    QDoubleSpinBox* spnRatio;
    QCheckBox* chkShowText;
    QCheckBox* chkQuietZones;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void Apply();
    BarCtl4& m_control;
};

} // namespace barctl
