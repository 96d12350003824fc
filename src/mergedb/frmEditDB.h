#pragma once
// The record editor, "Edit Database": one record of the merge data at a time
// as a list of fields and values, moving between records, adding,
// duplicating and deleting them, and changing one value at a time in a box
// laid over its cell, checked against the field's type. It works on the
// records in memory; "Close" writes them all back to the database.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class frmCreateDB;

class frmEditDB : public QDialog {
    Q_OBJECT
public:
    explicit frmEditDB(frmCreateDB* hub);

    // Replaces the database's rows with the records in memory; false when
    // the records were not written (reported).
    bool AppendData();

    QGroupBox* fmeEditData = nullptr;
    QTreeWidget* lsvCurrentRecord = nullptr;
    QPushButton* cmdMoveFirst = nullptr;
    QPushButton* cmdMovePrevious = nullptr;
    QLineEdit* txtCurrentRecord = nullptr;
    QPushButton* cmdMoveNext = nullptr;
    QPushButton* cmdMoveLast = nullptr;
    QLabel* lblTotalRecord = nullptr;
    QLineEdit* txtModifiedValue = nullptr;
    QPushButton* cmdNewRecord = nullptr;
    QPushButton* cmdDuplicate = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Never shown.
    QPushButton* cmdHelp = nullptr;
    QCheckBox* chkTag = nullptr;
    QPushButton* cmdTagAll = nullptr;
    QPushButton* cmdUntagAll = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitializeMembersVariables();
    void LoadFieldsData();
    // A command of the editor: the value being edited is checked first; a
    // refused value keeps the box and the command does not run.
    void Command(const char* procedure, void (frmEditDB::*body)());
    void MoveFirst();
    void MovePrevious();
    void MoveNext();
    void MoveLast();
    void NewRecord();
    void Duplicate();
    void DeleteRecord();
    void lsvCurrentRecord_ItemClick(QTreeWidgetItem* item);
    void cmdClose_Click();
    void cmdCancel_Click();
    // The check of the value in the box: true when the box may be left (no
    // box shown, or its value accepted and stored).
    bool txtModifiedValue_Validate();
    void txtModifiedValue_KeyPress(int keyAscii);
    void StartEdit(QTreeWidgetItem* item, const QString& startText, bool selectAll);
    void Unload();

    frmCreateDB* m_hub;
    int m_editRow = -1; // the list row whose value the box holds
};
