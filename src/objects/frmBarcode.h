#pragma once
// The "Insert Barcode" dialog: a barcode style, its value, check digit,
// font, rotation and size, drawn live by the barcode control. OK saves the
// barcode as the picture "temp/barcode.svg" and places it on the active
// drawing (insertBarcode). The main window is disabled while the dialog is
// open, so the dialog is a window of its own.

#include "objects/insert_dialog.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSvgWidget;

namespace barctl {
class BarCtl4;
}
namespace drawctl {
class DrawCtl;
}

// One style of the style list.
struct BarcodeStyle {
    QString name;       // also the name of its type in the control's type list
    QString sample;     // the value the style starts with
    QString info;       // what values the style allows
};

// The styles in the order of the style list.
const QList<BarcodeStyle>& BarcodeStyles();

class frmBarcode : public InsertDialog {
    Q_OBJECT
public:
    // The placed barcode goes to the active drawing; labelCanvas is the label
    // view, whose painting is held while the barcode is placed.
    frmBarcode(QWidget* mainWindow, drawctl::DrawCtl* labelCanvas);

    // The picture file written by CreateBarcode, in the application folder.
    static QString PicturePath();

    QComboBox* cboStyle;
    QLineEdit* txtBarText;      // the value
    QComboBox* cmbCheckDigit;
    QComboBox* cboFontName;
    QComboBox* cboFontSize;
    QComboBox* cboBarSize;
    QComboBox* cboBarRot;
    QLabel* picRotation;        // the rotation's picture beside its list
    barctl::BarCtl4* BarCtl;
    QLabel* lblResult;
    QPushButton* btnAdvance;
    QPushButton* btnCreate;
    // Laid out below the visible part of the window.
    QComboBox* cmbBarCode;      // the control's type names; entry i is type i
    QLabel* lblInfo;
    QSvgWidget* picBarcode;     // the saved picture

    // The barcode's size on the label in millimetres, set by CreateBarcode.
    double barcodeW = 0;
    double barcodeH = 0;
    double BcScale = 1.0;

    // Whether the rotation chosen is 90 or 270 degrees, which exchanges the
    // barcode's width and height.
    bool Turned() const;

    // Writes the picture file; false (after telling the user) when the value
    // cannot be saved.
    bool CreateBarcode();
    void btnSelect_Click(int index);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cboStyle_Click();
    void txtBarText_Change();
    void cboBarRot_Click();
    void cboFontSize_Change();
    void cboBarSize_Click();
    void ShowLastError();

    QPointer<drawctl::DrawCtl> m_labelCanvas;
    bool m_loading = true;
};
