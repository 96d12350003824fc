#pragma once
// A new project from the blank project of a label-sheet product: the
// product (chosen from the list or typed), its sheet, its detail and, for
// labels that are not square, the orientation.

#include "ado/ado.h"
#include "project/new_project_dialog.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTreeWidget;

class frmNewTemplate : public NewProjectDialog {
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

    // A choice in the product box: `index` counts from the first product.
    void Combo1_Click(int index);
    void btnSelect_Click(int index);
    // The sheet layout from the product the record set stands on.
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

    ADODB::Connection m_connection;
    ADODB::Recordset m_products;
};

// Shows the dialog on its own (not modal, deleted when it closes) and
// returns it. The main window is expected to be disabled already; the dialog
// enables it when it closes.
frmNewTemplate* ShowNewTemplateDialog(LabelProject& project, QWidget* mainWindow);
