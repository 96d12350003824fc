#pragma once
// The database wizard, "Create New Database": in create mode the steps
// 1 make a new database file, 2 define its fields (frmEnterFieldParam),
// 3 enter its records (frmEditDB); in edit mode it goes straight to the
// record editor on the linked database. A banner across the top shows the
// step; the field panel and the record editor lie over its lower part.
//
// A create run works on merge data of its own: the database linked to the
// project (its connection and records) is put aside when the wizard opens
// and back when it closes, read afresh if the run changed its file.

#include "mergedb/database_file_dialog.h"
#include "mergedb/clsFields.h"

#include "ado/ado.h"

#include <QDialog>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

class frmCreateDB : public QDialog {
    Q_OBJECT
public:
    // Loads the wizard in the mode intDbFormMode holds.
    frmCreateDB();
    ~frmCreateDB() override;

    // A new database file was made since the wizard was loaded.
    bool blOpenOK = false;

    // "Edit DB": the record editor on the database in use, or on one chosen.
    void cmdEditDB_Click();
    // Releases the run's merge data, catalog and connection.
    static void ClearAllVariables();

    // Shows "pic/<name>" of the application folder in the banner.
    void SetBanner(const QString& name);
    // Puts a step's window over the wizard's lower part, 45 twips above its
    // bottom edge.
    void PlaceOverHub(QWidget* window) const;

    bool EditMode() const { return m_editMode; }

    QLabel* Picture1 = nullptr;
    QGroupBox* fmeSelect = nullptr;
    QGroupBox* fmeCreateDB = nullptr;
    QPushButton* cmdCreateMDB = nullptr;
    QLabel* lblFileName = nullptr;
    QGroupBox* fmeEditDB = nullptr;
    QPushButton* cmdEditDB = nullptr;
    QGroupBox* fmeEnterFieldParam = nullptr;
    QPushButton* cmdEnterFieldParam = nullptr;
    QLabel* lblEnterFieldParam = nullptr;
    QGroupBox* fmeEnterData = nullptr;
    QPushButton* cmdEnterData = nullptr;
    QLabel* lblEnterData = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    DatabaseFileDialog cdlSaveDB;

protected:
    void showEvent(QShowEvent* event) override;
    // Closing the wizard, by any way, ends here.
    void reject() override;

private:
    void InitializeVariables();
    void EnableEnterFieldParam(bool enabled);
    void EnableEnterData(bool enabled);
    void CreateDatabaseX();
    void cmdCreateMDB_Click();
    void cmdEnterFieldParam_Click();
    void cmdEnterData_Click();
    // Steps 2 and 3 of step 1: the field panel, then the record editor.
    void RunFieldStep();
    void ShowRecordEditor();

    // The project's merge database, put aside for a create run.
    struct LinkedDatabase {
        std::optional<ADODB::Connection> connection;
        bool connected = false;
        QString filename;
        std::shared_ptr<clsFields> fields;
        QString fieldsSource;
    };
    void PutLinkAside();
    void RestoreLink();
    // The end of a create run, when the wizard closes or is deleted: its
    // merge data let go and the project's link put back.
    void ReleaseRun();

    bool m_editMode = false;
    bool m_shown = false;
    bool m_unloaded = false;
    std::optional<LinkedDatabase> m_link;
};
