#pragma once
// "Field Parameters": defines one field of the field panel's list, either
// appending a new field or changing one in place.

#include "mergedb/clsFields.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class frmFieldParams : public QDialog {
    Q_OBJECT
public:
    // Open the dialog modally: to append a field to Fields, or on field aPos
    // of Fields.
    static void ShowInsert(clsFields& Fields);
    static void ShowEdit(clsFields& Fields, int32_t aPos);

    QLineEdit* txtFieldName = nullptr;
    QComboBox* cmbFieldDataType = nullptr;
    // The length and decimal-places boxes step by 1 within their ranges
    // (1..255, 0..10) with their arrows; each is its box and its up-down.
    QSpinBox* txtFieldLength = nullptr;
    QSpinBox* txtDecimalPlaces = nullptr;
    QLabel* lblFieldLength = nullptr;
    QLabel* lblDecimalPlaces = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    frmFieldParams(clsFields& target, FieldRef editField, int32_t editPos);

    void InitializeVariables();
    void cmbFieldDataType_Click();
    void EnableFieldLength(bool enabled);
    void EnableDecimalPlaces(bool enabled);
    void cmdOK_Click();

    clsFields& objTargetFields;
    FieldRef objEditField; // none while a field is being added
    int32_t lngEditPos = 0;
};
