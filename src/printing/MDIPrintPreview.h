#pragma once
// The print preview window: one sheet of the print run at a time, the
// buttons Print, Previous, Next and Close, the zoom box, and the status text
// "Preview Page p of m". While it is open the main window is disabled.
// Closing it puts the work copies of the pages back on the editor's canvases.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QStatusBar;
class QToolBar;
class SheetPreview;
class frmPagePreview;
class frmProgress;

class MDIPrintPreview : public QMainWindow {
    Q_OBJECT
public:
    MDIPrintPreview(SheetPreview& owner, QWidget* mainWindow);
    ~MDIPrintPreview() override;

    // Opens the window at sheet 1, maximised, with the sheet fitted: its
    // load and activation steps. A window already open starts over.
    void Open();

    QToolBar* Toolbar1 = nullptr;
    // (0) "Print", (1) "Previous", (2) "Next", (3) "Close".
    std::array<QAction*, 4> Command1{};
    QComboBox* Combo1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QMdiArea* Workspace = nullptr;
    frmPagePreview* PagePreview = nullptr;
    frmProgress* Progress = nullptr;

    int16_t intCurPage = 1;   // the sheet shown, 1-based
    int16_t intPageCount = 0; // the sheets of the run
    double dblZoom = 0;       // the fit

    void Command1_Click(int index);
    void Combo1_Click(int index);
    void ShowNextPage();
    void ShowPrevPage();
    void ChangeSize();

    // Shows "Preview Progress" centred in the window and paints it now.
    void ShowProgress();
    void HideProgress();
    // The sheet window: its size in twips, centred, shown.
    void PlaceSheet(double widthTwips, double heightTwips);

    // A close asked for while a sheet was rendering happens now.
    void FinishPendingClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MDIForm_Load();
    void MDIForm_Activate();
    void MDIForm_Unload();
    void showStatus();
    // The sheet window in the middle of the window, a little above it.
    void centreSheet();
    // Closes the window, and then the print dialog.
    void closeWithPrintDialog();

    SheetPreview& m_owner;
    QPointer<QWidget> m_mainWindow;
    QMdiSubWindow* m_pageWindow = nullptr;
    QMdiSubWindow* m_progressWindow = nullptr;
    bool m_closePending = false;
    bool m_unloadPrintDialogPending = false;
    bool m_unloaded = false;
};
