#pragma once
// The wizard's second step, "Create Database Fields": the list of fields of
// the new database, edited on a working copy that shares the field objects
// of the merge data; OK makes (or remakes) the table from it.

#include "mergedb/clsFields.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTreeWidget;
class frmCreateDB;

class frmEnterFieldParam : public QDialog {
    Q_OBJECT
public:
    explicit frmEnterFieldParam(frmCreateDB* hub);

    // The name of a type code: "Text", "Number", "Currency", "DateTime",
    // "" for any other code.
    static QString MyTypeName(int32_t aFieldType);

    QGroupBox* Frame1 = nullptr;
    QTreeWidget* lsvFields = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdDelAll = nullptr;
    QCheckBox* chkTagField = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void ShowAllFields();
    void CreateTable();
    void lsvFields_Click();
    void cmdInsert_Click();
    void cmdEdit_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdDelete_Click();
    void cmdDelAll_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The selected row's 1-based position, 0 when none is selected.
    int32_t SelectedPosition() const;
    void SelectRow(int32_t position);

    frmCreateDB* m_hub;
    std::shared_ptr<clsFields> objPanelFields;
};
