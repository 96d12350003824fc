#pragma once
// The calibration dialog: chooses a printer and edits its margin corrections.
// Opening it rebuilds the settings database for the printers now installed.
// It disables the main window while it is open, so it is a window of its own.

#include "core/main_window_dialog.h"
#include "printing/printer_calibration.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace printctl {
class PrintCtl;
}

class frmPageCustom : public MainWindowDialog {
    Q_OBJECT
public:
    // Loads the dialog (the opening steps) over `mainWindow`; show() shows it.
    frmPageCustom(printctl::PrintCtl& printControl, QWidget* mainWindow);

    QGroupBox* Frame1;  // "Select Printer To Set"
    QComboBox* Combo1;
    QGroupBox* Frame2;  // "Increase/Decrease Margin"
    QLineEdit* txtMarginL;
    QLineEdit* txtMarginT;
    QLabel* lblRemark;
    QLabel* lblRemarkText;
    QGroupBox* Frame3;  // "Set Your Own Margin", below the dialog's height
    QLineEdit* txtSpaceCol;
    QLineEdit* txtSpaceRow;
    QLineEdit* txtLabelW;
    QLineEdit* txtLabelH;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void btnOK_Click();
    void Combo1_Click(int index);
    void Combo1_Change(const QString& text);

private:
    void Form_Load();
    Calibration::Boxes boxes() const;
    // The list entry the printer box names (letter case aside), -1 for none.
    int entryNamed(const QString& text) const;

    printctl::PrintCtl& m_printControl;
};
