#pragma once
// The grid dialog: the grid spacing of the active drawing in whole
// millimetres, and whether its grid is shown and snapped to. It is not modal
// but keeps the main window disabled while it is open.

#include "core/main_window_dialog.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSetGrid : public MainWindowDialog {
    Q_OBJECT
public:
    // Sets the check marks of the grid menu: "Show Grid" (and "Hide Grid"
    // the other way) and "Snap To Grid".
    using GridMarks = std::function<void(bool showGrid, bool snapToGrid)>;

    frmSetGrid(QWidget* mainWindow, GridMarks marks);

    static frmSetGrid* ShowSetGrid(QWidget* mainWindow, GridMarks marks);

    static inline const QString GridMessage =
        QStringLiteral("Grid values have to be integer and at least one milimeter");

    QLineEdit* Text1;
    QLineEdit* Text2;
    QCheckBox* chkShow;
    QCheckBox* chkSnap;
    QLabel* lblNote;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();
    // Escape is Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Activate();

    GridMarks m_marks;
};
