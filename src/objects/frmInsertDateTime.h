#pragma once
// The dialog that inserts the current date and time: from a named format or
// from day, month, year and time patterns joined by separators, as a field
// (the print run rewrites it with the moment of printing, one DTNum row) or
// as plain text. The lists show each pattern applied to Wednesday 1 January
// 2003, 08:00 in the user's locale.

#include "objects/date_time_field.h"
#include "objects/field_dialog.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace ADODB {
class Recordset;
}

class frmInsertDateTime : public FieldDialog {
    Q_OBJECT
public:
    // rs4: the open project's record set on DTNum. printText: the main
    // window's PrintText.
    frmInsertDateTime(ADODB::Recordset& rs4, PrintTextFunction printText, QWidget* mainWindow);

    QGroupBox* fraFormat;                   // "Date - Time Format"
    std::array<QCheckBox*, 4> Check1;       // day, month, year, time
    std::array<QListWidget*, 4> List1;
    std::array<QLineEdit*, 3> Text1;        // after day, month, year
    std::array<QRadioButton*, 2> Option1;   // Field, Text
    QListWidget* lstPreset;

    // The moment the lists and the preview show.
    static QDateTime SampleMoment();

private:
    // The field as the controls stand; composing a custom one also keeps its
    // separators, which a named format stores as they were last composed.
    DateTimeField composeField();

    void lstPreset_Click();
    void ShowPreview();
    void btnSelect_Click(int index);

    ADODB::Recordset& m_rs4;
    std::array<QString, 3> m_separators;
};
