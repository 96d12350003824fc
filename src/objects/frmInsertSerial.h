#pragma once
// The dialog that defines a serial field: a number or a character that steps
// from Start to Stop by Increment, between a prefix and a suffix. OK places
// the first value in angle brackets on the active drawing (the master) and
// appends the field's SerialNum row.

#include "objects/field_dialog.h"

#include <array>
#include <cstdint>

class QLabel;
class QRadioButton;
class UpDown;

namespace ADODB {
class Recordset;
}

class frmInsertSerial : public FieldDialog {
    Q_OBJECT
public:
    // rs5: the open project's record set on SerialNum. printText: the main
    // window's PrintText.
    frmInsertSerial(ADODB::Recordset& rs5, PrintTextFunction printText, QWidget* mainWindow);

    std::array<QRadioButton*, 2> Option1;   // number, character
    std::array<QLineEdit*, 2> Text1;        // Increment, Number Digit
    std::array<UpDown*, 2> udSetting;
    std::array<QLabel*, 2> lblSetting;
    QLineEdit* txtPrefix;
    std::array<QLineEdit*, 2> txtSerial;    // Start, Stop
    std::array<UpDown*, 2> udStartStop;
    QLineEdit* txtSuffix;

private:
    bool characterMode() const;
    std::array<int16_t, 2>& range();
    // The digit pattern: "0" as many times as the Number Digit arrows say.
    QString strNumFormat() const;
    // A start or stop value as its box shows it: the character or the number.
    QString valueText(int16_t value) const;

    void Option1_Click();
    void txtSerial_Change(int index);
    void txtSerial_Finished(int index);
    void udStartStop_Change(int index);
    void Text1_Change(int index);
    void Text1_Finished(int index);
    void udSetting_Change(int index);
    void ShowPreview();
    void btnSelect_Click(int index);

    ADODB::Recordset& m_rs5;

    std::array<int16_t, 2> intNumRange{1, 1};
    std::array<int16_t, 2> intCharRange{65, 65};
};
