#pragma once
// The two ways to start a new project: from the blank project of a
// label-sheet product (frmNewTemplate) or from a pre-designed label
// (frmNewDesign). Either copies its choice over the working copy and loads
// it, so the new project stays unsaved until it is saved under a name.
//
// Both are windows of their own, shown while the main window is disabled,
// and enable it again when they close. They run while no project is open:
// closing the open project first is the caller's part.

#include "ado/ado.h"

#include <QDialog>
#include <QPointer>
#include <array>

class LabelProject;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class frmNewTemplate : public QDialog {
    Q_OBJECT
public:
    frmNewTemplate(LabelProject& project, QWidget* mainWindow);
    ~frmNewTemplate() override;

    QGroupBox* fraLabel;                        // "Marquill Label"
    QComboBox* Combo1;                          // the products; accepts a typed code too
    QGroupBox* fraLayout;                       // "Layout"
    std::array<QRadioButton*, 2> optLayout{};   // 0 "Portrait", 1 "Landscape"
    std::array<QLabel*, 2> imgLayout{};         // their orientation pictures
    QLabel* imgPreview;                         // the product's sheet
    QTreeWidget* lvwDetail;                     // one row: code, labels a sheet, size
    std::array<QPushButton*, 2> btnSelect{};    // 0 "Open", 1 "Cancel"

    // A choice in the product box: `index` counts from the first product.
    void Combo1_Click(int index);
    void btnSelect_Click(int index);
    // The sheet layout globals from the product the record set stands on.
    void GetTemplateDetail();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadProducts();
    void showProductPicture(const QString& productcode);
    void fillDetail();
    void setLayoutOptions();
    void optLayout_Click();
    void closeProducts();

    LabelProject& m_project;
    QPointer<QWidget> m_mainWindow;
    ADODB::Connection m_connection;
    ADODB::Recordset m_products;
};

class frmNewDesign : public QDialog {
    Q_OBJECT
public:
    frmNewDesign(LabelProject& project, QWidget* mainWindow);

    QListWidget* List1;                         // the groups, in capitals
    QListWidget* ListView1;                     // the chosen group's designs
    QLabel* lblFolder;                          // the chosen group's folder
    std::array<QPushButton*, 2> btnSelect{};    // 0 "Open", 1 "Cancel"

    // The folder of the group chosen, "" before any choice.
    QString Folder() const { return m_folder; }

    void List1_Click();
    void btnSelect_Click(int index);
    // The last component of a path.
    QString GetFoldername(const QString& path) const;
    // The text before the first ".jpg"; "" (after a report) when there is none.
    QString GetRidOfSurname(const QString& text) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadGroups();

    LabelProject& m_project;
    QPointer<QWidget> m_mainWindow;
    QString m_folder;
};

// Show the dialog on its own (not modal, deleted when it closes) and return
// it. The main window is expected to be disabled already; the dialog enables
// it when it closes.
frmNewTemplate* ShowNewTemplateDialog(LabelProject& project, QWidget* mainWindow);
frmNewDesign* ShowNewDesignDialog(LabelProject& project, QWidget* mainWindow);
