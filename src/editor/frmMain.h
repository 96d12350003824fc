#pragma once
// The main window: menus, tool bars, the format bar, the drawing canvases,
// the label navigation row with its tabs, and the status bar.

#include "core/main_window_calls.h"
#include "objects/field_objects.h"
#include "project/label_project.h"
#include "project/project_host.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>

class ColorPicker;
class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QLabel;
class QListWidget;
class QProgressBar;
class QMenu;
class QStatusBar;
class QTabBar;
class QToolBar;
class QToolButton;
class QWidget;
class StatusPathLabel;

namespace drawctl {
class DrawCtl;
}
namespace printctl {
class PrintCtl;
}
class PrintRun;
class SheetPreview;

class frmMain : public QMainWindow, public ProjectHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Lays the bars, canvases and navigation row out for the window's size.
    void resizeForm() override;
    // Releases the canvases and unloads every window; the program ends.
    void exitProgram();
    // Switches the painting of the three canvases on or off.
    void DrawEnable(bool boolSet) override;
    // Enables the project commands.
    void MenuEnable(bool enabled) override;
    // With a connected merge database: Edit Data and Insert Field, else Load Database.
    void MenuDbEnable(bool blTF) override;
    // The field commands, usable on the master only.
    void MenuFieldEnable(bool enabled) override;

    // Opens a project file.
    void LoadLabelFile(const QString& strFileName);
    // Closes the open project: 0 without saving, 1 save first, 2 ask.
    bool closeProject(int16_t intCloseType);
    // Ends a polygon being drawn on the active drawing.
    void EndPolygonDraw() override;
    // Ends the polygon of the canvas shown (of DrawCtl1 and DrawCtl2, the
    // one visible), whether or not one is being drawn.
    void EndPolygonOnVisibleCanvas();

    // ---- what the project needs of the window
    const ProjectControls& Controls() const override { return m_controls; }
    void SetBackColor(uint32_t color) override;
    void SetStatusText(const QString& text) override;
    void ShowProgress(int done, int total) override;

    // The open project: its pages, working databases and navigation.
    LabelProject* Project = nullptr;
    // The print control, and the print run over the project and it.
    std::unique_ptr<printctl::PrintCtl> PrintCtl1;
    std::unique_ptr<PrintRun> Printing;
    // The print preview of that run.
    std::unique_ptr<SheetPreview> Previewing;

    // Menus and their entries, named as the commands they carry.
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuLabel = nullptr;
    QMenu* mnuInsert = nullptr;
    QMenu* mnuLayout = nullptr;
    QMenu* mnuDraw = nullptr;
    QMenu* mnuFormat = nullptr;
    QMenu* mnuDb = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuProp = nullptr;
    QAction* mnuFileNewDesign = nullptr;
    QAction* mnuFileNewTemplate = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileClose = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFilePrintSetup = nullptr;
    QAction* mnuFilePrintPreview = nullptr;
    QAction* mnuFilePrintCustom = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuViewGridShow = nullptr;
    QAction* mnuViewGridHide = nullptr;
    QAction* mnuViewGridSnap = nullptr;
    QAction* mnuInsertSerialNum = nullptr;
    QAction* mnuInsertDateTime = nullptr;
    QAction* mnuDbCreate = nullptr;
    QAction* mnuDbLoad = nullptr;
    QAction* mnuDbDataEdit = nullptr;
    QAction* mnuDbInsertField = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // Controls.
    QWidget* CoolBar1 = nullptr;
    QWidget* CoolBar2 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QToolBar* Toolbar3 = nullptr;
    QFrame* FormatBar = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    ColorPicker* ColorPicker1 = nullptr;
    drawctl::DrawCtl* DrawCtl1 = nullptr;
    drawctl::DrawCtl* DrawCtl2 = nullptr;
    drawctl::DrawCtl* DrawCtl3 = nullptr;
    std::array<QToolButton*, 6> btnMovePage{};
    QLineEdit* txtPageId = nullptr;
    QTabBar* TabStrip1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QListWidget* List1 = nullptr;

    // The text dialog's mode for its next opening: "add" or "edit" the
    // text object insertEditId.
    QString insertTextType;
    int32_t insertEditId = 0;

    // The key code of Enter, as the KeyDown handlers take it.
    static constexpr int KeyEnter = 13;

    // ---- commands
    enum class NewProjectKind { PreDesign, BlankLabel };
    // Closes the open project (asking first) and shows a new-project dialog.
    void NewProject(NewProjectKind kind);
    void mnuFileOpen_Click();
    void mnuEditClear_Click();
    void mnuViewLabelGoto_Click();
    void Toolbar1_ButtonClick(QAction* button);
    void Toolbar1_ButtonMenuClick(const QString& key);
    void Toolbar2_ButtonClick(QAction* button);
    void btnMovePage_Click(int index);
    void TabStrip1_MouseDown(Qt::MouseButton button, const QPointF& position);
    // The wheel and the arrow keys on the tabs move to the tab beside the one
    // shown, as a click on it does; they never just highlight a tab.
    void TabStrip1_Step(int step, const QString& procedure);
    // Shows the tab (1 the master) as a click on it does.
    void showClickedTab(int16_t tab);

    // ---- the format bar, the Format and Layout menus (frmMain_format.cpp)
    // Gives the selected objects of all three canvases this font.
    void ApplyFont(const QString& name, int32_t size, bool bold, bool italic, bool underline, bool style4);
    void Combo2_Click();
    void Combo3_Click();
    void Combo3_KeyDown(int keyCode);
    void Toolbar3_ButtonClick(QAction* button);
    void ColorPicker1_Click();
    void mnuFormatTxt_Click();
    void mnuFormatFillSolid_Click();
    void mnuFormatFillPicture_Click();
    void mnuFormatShadowEffect_Click();

    // ---- the Insert and Database menus, field objects (frmMain_insert.cpp)
    // Adds a text object at X, Y of the active drawing in the current font;
    // MainModule::lngNewObjId holds its id afterwards.
    void PrintText(const QString& prntxt, int32_t X, int32_t Y);
    // The master's field objects and the open project's field tables.
    FieldObjects MasterFields() const;
    // The format bar shows the current font: style buttons, name and size.
    void ShowCurrentFont();
    // Sets the text dialog's mode: "edit" the current object when it is a
    // selected text, "add" otherwise.
    void PrepareTextDialog();
    // A fresh text dialog in the mode insertTextType, insertEditId.
    void ShowTextDialog();
    void ShowCircleTextDialog();
    void ShowBarcodeDialog();
    void ShowSerialDialog();
    void ShowDateTimeDialog();
    void InsertImage();
    void mnuInsertText_Click();
    void mnuDbCreate_Click();
    void mnuDbLoad_Click();
    void mnuDbDataEdit_Click();
    void mnuDbInsertField_Click();

    // ---- zoom, fit and grid (frmMain_zoom.cpp)
    // Zooms the label view and the master to `zr` percent.
    void ZoomRate(double zr);
    void ShowZoomCustom();
    void Combo1_Click(int index);
    void Combo1_KeyDown(int keyCode);
    // Fits the active drawing: 0 the page, 1 the selection, 2 the page's
    // width, 3 its height.
    void FitTo(int mode);
    void mnuViewGridShow_Click();
    void mnuViewGridHide_Click();
    void mnuViewGridSnap_Click();
    void mnuViewGridSet_Click();

    // ---- events of the visible canvases
    void DrawCtl_KeyDown(int keyCode);
    void DrawCtl_DblClick();
    void DrawCtl_MouseDown(const QString& procedure, int button);
    void DrawCtl_SelectionChange();
    void DrawCtl_ObjectSelected(drawctl::DrawCtl* canvas, int32_t id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void buildMenus();
    // The Draw menu's entries, each setting its edit state.
    void buildDrawMenu();
    void buildBars();
    void buildNavigation();
    void buildMainToolbar();
    void buildDrawingToolbar();
    void buildStyleToolbar();
    void fillFontList();
    void setBackgroundColor(uint32_t color);
    void connectCommands();
    void connectFormatCommands();
    void connectZoomCommands();
    void connectInsertCommands();
    // What the merge-database windows need of the main window and the project.
    void SetMergeHost();
    // DrawEnable and PrintText as the modules below the window take them.
    DrawEnableFunction drawEnableCall();
    PrintTextFunction printTextCall();
    QAction* command(const char* name) const;
    // The name the handler of the menu item `item` reports under.
    static QString clickProcedure(const char* item);
    mutable QHash<QByteArray, QPointer<QAction>> m_commands;
    void ShowNewProjectDialog(NewProjectKind kind);
    void ShowPickerColor(uint32_t color);
    void releaseStyleButtons();
    // The canvas shown: the label view when it is visible, else the master.
    drawctl::DrawCtl* visibleCanvas() const;

    ProjectControls m_controls;
    StatusPathLabel* m_statusText = nullptr;
    QProgressBar* m_loadProgress = nullptr;

    bool m_exiting = false;
    bool m_loaded = false;
    // Wheel turns on the tabs not yet a whole step.
    int m_tabWheel = 0;
};
