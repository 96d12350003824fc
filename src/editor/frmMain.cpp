/*
 * Builds the main window's menus, bars, canvases and navigation row, lays them out, and switches
 * them as projects and databases come and go. The constructor makes the widgets first, hands
 * pointers to them over in m_controls, then makes the project, printing and preview objects that
 * work on this window. Much of the rest is called from outside to show state: enabling menus,
 * status text, progress, colours. Label work is passed on to Project. Two flags steer the window's
 * life: m_loaded holds layout back until Form_Load has sized the window, and m_exiting lets the
 * window close without a question.
 */
#include "editor/frmMain.h"

#include "colorpicker/ColorPicker.h"
#include "core/current_font.h"
#include "core/draw_adapter.h"
#include "core/drawing_tools.h"
#include "core/error_handler.h"
#include "core/frmAbout.h"
#include "core/main_module.h"
#include "core/prompts.h"
#include "core/screen_fonts.h"
#include "core/twips.h"
#include "core/window_owner.h"
#include "drawctl/colors.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/LabelTabStrip.h"
#include "editor/StatusPathLabel.h"
#include "editor/toolbar_icons.h"
#include "mergedb/merge_host.h"
#include "mergedb/merge_state.h"
#include "printing/print_commands.h"
#include "printing/print_preview.h"
#include "printing/print_run.h"
#include "printing/print_settings.h"
#include "printing/printer_calibration.h"
#include "printctl/printctl.h"
#include "project/frmNewDesign.h"
#include "project/frmNewTemplate.h"
#include "runtime/conversion.h"

#include <QActionGroup>
#include <QApplication>
#include <QStyle>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr uint32_t MidGrey = 0x808080;
constexpr int NavButtonTwips = 255;
constexpr int PageBoxWidthTwips = 600;

} // namespace

// The order matters: the widgets must exist before their pointers are copied into m_controls, and
// that copy is complete before the project receives this window. Form_Load comes last because it
// fills boxes and lays out bars made above.
frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Marquill"));
    ErrorHandler::SetMainWindow(this);
    WindowOwner::SetMainWindow(this);
    ErrorHandler::SetDrawEnable(drawEnableCall());

    setCentralWidget(new QWidget(this));
    centralWidget()->setAutoFillBackground(true);
    buildMenus();
    buildBars();
    buildNavigation();

    m_controls.window = this;
    m_controls.DrawCtl1 = DrawCtl1;
    m_controls.DrawCtl2 = DrawCtl2;
    m_controls.DrawCtl3 = DrawCtl3;
    for (int i = 0; i < 6; ++i)
        m_controls.btnMovePage[i] = btnMovePage[i];
    m_controls.txtPageId = txtPageId;
    m_controls.TabStrip1 = TabStrip1;
    m_controls.Combo1 = Combo1;
    m_controls.Toolbar2 = Toolbar2;
    m_controls.mnuDbLoad = mnuDbLoad;
    Project = new LabelProject(*this, this);
    PrintCtl1 = PrintCommands::NewPrintControl();
    // The preview takes a reference to the print run, and the print run one to the print control,
    // so each must be made after the one it refers to.
    Printing = std::make_unique<PrintRun>(*Project, *this, *PrintCtl1);
    Previewing = std::make_unique<SheetPreview>(*Project, *this, *Printing);
    SetMergeHost();

    connectCommands();
    Form_Load();
}

frmMain::~frmMain()
{
    // The windows it owns go first, while the window they belong to is whole.
    QList<QPointer<QWidget>> owned;
    // The windows are gathered before any is deleted, since deleting changes the child list.
    // Deleting one may take another with it; its QPointer then turns null, and deleting null does
    // nothing.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            owned.append(child);
    for (const QPointer<QWidget>& window : owned)
        delete window.data();
    // The host and the redraw call were set up by this window, so both are withdrawn before it is
    // gone.
    MergeDb::SetHost({});
    ErrorHandler::SetDrawEnable(nullptr);
}

void frmMain::Form_Load()
{
    Guarded(QStringLiteral("Form_Load"), ErrorOrigin::MainWindow, [&] {
        Project->intCurSelectTab = 1;
        // At 15 twips to a pixel this is 800 by 600.
        resize(TwipsToPixels(12000), TwipsToPixels(9000));
        setBackgroundColor(MidGrey);
        // Until this is set, resizeEvent and changeEvent skip the layout. It is set only now, and
        // resizeForm is then called by hand for the first layout.
        m_loaded = true;
        resizeForm();

        for (const char* zoom : {"25%", "33%", "50%", "75%", "100%", "150%", "200%", "300%", "400%", "Custom"})
            Combo1->addItem(QString::fromLatin1(zoom));
        // Adding the first entry to an empty box selects it. The selection is taken back and the
        // text blanked, so the box names no zoom at the start.
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(QStringLiteral(" "));

        fillFontList();

        for (const char* size : {"8", "9", "10", "11", "12", "14", "18", "24", "28", "32", "48", "64"})
            Combo3->addItem(QString::fromLatin1(size));
        // Counted from 0, the entry at 6 is "18", which becomes the starting size below.
        Combo3->setCurrentIndex(6);

        PrintSettings::initFrmPrintValue();
        // A rebuild of the printer calibration that the program's end
        // stopped leaves its scratch copy beside the program.
        Calibration::RemoveScratch();

        // The starting font is read back from the two boxes, so this must stay after both are
        // filled. With no scalable family on the system the name is empty.
        CurrentFont& font = MainModule::currentFont;
        font.strFontName = Combo2->currentText();
        font.lngFontSize = Runtime::CLng(Runtime::BoxVal(Combo3->currentText()));
        font.blFontBold = font.blFontItalic = font.blFontUnder = false;
        font.blFontStyle4 = false;
    });
}

void frmMain::fillFontList()
{
    // Scalable families only, the kind every label prints with, sorted: in
    // the hidden list and in the font box alike.
    const QStringList families = ScreenFonts::ScalableFamilies();
    List1->addItems(families);
    Combo2->addItems(families);
    // The sixth family is the starting font; with fewer, the last one.
    if (Combo2->count() > 0)
        Combo2->setCurrentIndex(ScreenFonts::StartingIndex(Combo2->count()));
}

void frmMain::setBackgroundColor(uint32_t color)
{
    // Works on a copy of the palette and changes just the Window role. Children without a Window
    // colour of their own inherit it; the two bars set theirs explicitly in buildBars and so keep
    // it.
    QPalette palette = centralWidget()->palette();
    palette.setColor(QPalette::Window, drawctl::ToQColor(color));
    centralWidget()->setPalette(palette);
}

void frmMain::buildMenus()
{
    // Makes one menu entry and returns it. The entries that are switched later are kept in
    // members; the others can still be found by their object name, so a name must not be changed
    // lightly.
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut = QKeySequence(), bool enabled = true,
                       bool visible = true) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setEnabled(enabled);
        action->setVisible(visible);
        return action;
    };
    // Makes a submenu of the given parent, or a menu on the menu bar when the parent is null. The
    // menu and its entry get the same object name.
    auto menu = [this](QMenu* parent, const char* name, const QString& caption, bool enabled = true) {
        QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        // The menu itself is switched, not only its entry on the bar: a menu
        // hands its own state to its entry whenever that state changes, as
        // it does when the whole window is disabled and enabled again.
        m->setEnabled(enabled);
        return m;
    };
    auto S = [](const char* text) { return QString::fromLatin1(text); };
    // The Line, Fill, Shadow and Transparency entries, which the Format menu
    // and the Properties pop-up share under their own name prefixes.
    auto addFormatItems = [&](QMenu* parent, const char* prefix) {
        // Joins prefix and rest: "mnuFormat" and "LineStyle" give "mnuFormatLineStyle", while
        // "mnuProp" gives "mnuPropLineStyle". The array is a temporary that lives to the end of
        // the calling statement, long enough for item and menu to copy the text.
        auto name = [prefix](const char* rest) { return QByteArray(prefix) + rest; };
        QMenu* line = menu(parent, name("Line").constData(), S("Line"));
        item(line, name("LineStyle").constData(), S("Style"));
        item(line, name("LineArrow").constData(), S("Arrow"));
        QMenu* fill = menu(parent, name("Fill").constData(), S("Fill"));
        item(fill, name("FillSolid").constData(), S("Solid"));
        item(fill, name("FillShade").constData(), S("Shade"));
        item(fill, name("FillPattern").constData(), S("Pattern"), {}, true, false);
        item(fill, name("FillTexture").constData(), S("Texture"));
        item(fill, name("FillPicture").constData(), S("Picture"));
        QMenu* shadow = menu(parent, name("Shadow").constData(), S("Shadow"));
        // Hiding the submenu's own entry hides the whole submenu; the entries in it still exist
        // under their names.
        shadow->menuAction()->setVisible(false);
        item(shadow, name("ShadowStyle").constData(), S("Style"));
        item(shadow, name("ShadowEffect").constData(), S("Shadow Effect"));
        item(parent, name("Effect").constData(), S("Transparency"));
    };

    mnuFile = menu(nullptr, "mnuFile", S("&File"));
    mnuFileNewDesign = item(mnuFile, "mnuFileNewDesign", S("New Project from Pre-Design        "),
                            QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileNewTemplate = item(mnuFile, "mnuFileNewTemplate", S("New Project form Blank Label"));
    mnuFile->addSeparator();
    mnuFileOpen = item(mnuFile, "mnuFileOpen", S("Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    // From here on the File entries that need a project start disabled, and MenuEnable switches
    // them together. New, Open and Exit stay usable throughout.
    mnuFileSave = item(mnuFile, "mnuFileSave", S("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), false);
    mnuFileSaveAs = item(mnuFile, "mnuFileSaveAs", S("Save As"), {}, false);
    mnuFileClose = item(mnuFile, "mnuFileClose", S("Close Project"), {}, false);
    mnuFile->addSeparator();
    mnuFilePrint = item(mnuFile, "mnuFilePrint", S("Print"), QKeySequence(Qt::CTRL | Qt::Key_P), false);
    mnuFilePrintSetup = item(mnuFile, "mnuFilePrintSetup", S("Print Setup"), {}, false);
    mnuFilePrintPreview = item(mnuFile, "mnuFilePrintPreview", S("Print Preview"), {}, false);
    mnuFilePrintCustom = item(mnuFile, "mnuFilePrintCustom", S("Page Custom"), {}, false);
    mnuFile->addSeparator();
    mnuFileExit = item(mnuFile, "mnuFileExit", S("Exit"));

    // This menu and the others created disabled are switched as a whole by MenuEnable. While a
    // menu is disabled, the shortcuts of its entries do not fire either.
    mnuEdit = menu(nullptr, "mnuEdit", S("&Edit"), false);
    item(mnuEdit, "mnuEditUndo", S("Undo         "), QKeySequence(Qt::CTRL | Qt::Key_Z));
    item(mnuEdit, "mnuEditRedo", S("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mnuEdit->addSeparator();
    item(mnuEdit, "mnuEditCut", S("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    item(mnuEdit, "mnuEditCopy", S("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    item(mnuEdit, "mnuEditPaste", S("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    item(mnuEdit, "mnuEditClear", S("Delete"));

    mnuView = menu(nullptr, "mnuView", S("&View"), false);
    item(mnuView, "mnuViewMaster", S("Master Label"));
    item(mnuView, "mnuViewLabelFirst", S("First Label"), {}, true, false);
    item(mnuView, "mnuViewLabelPrevious", S("Previous Label"));
    item(mnuView, "mnuViewLabelNext", S("Next Label"));
    item(mnuView, "mnuViewLabelLast", S("Last Label"));
    item(mnuView, "mnuViewLabelGoto", S("Goto Label"));
    item(mnuView, "mnuViewUpdateField", S("Update Field"), {}, true, false);
    mnuView->addSeparator();
    QMenu* grid = menu(mnuView, "mnuViewGrid", S("Grid"));
    mnuViewGridShow = item(grid, "mnuViewGridShow", S("Show Grid"));
    mnuViewGridHide = item(grid, "mnuViewGridHide", S("Hide Grid"));
    mnuViewGridSnap = item(grid, "mnuViewGridSnap", S("Snap To Grid"));
    // The three marks are not in an exclusive group, so checking Show does not clear Hide. Code
    // that changes the grid has to set both, as MenuEnable does.
    for (QAction* mark : {mnuViewGridShow, mnuViewGridHide, mnuViewGridSnap})
        mark->setCheckable(true);
    mnuViewGridShow->setChecked(true);
    item(grid, "mnuViewGridSet", S("Setting Grid"));
    QMenu* zoom = menu(mnuView, "mnuViewZoom", S("Zoom"));
    item(zoom, "mnuViewZoom200", S("200%"));
    item(zoom, "mnuViewZoom150", S("150%"));
    item(zoom, "mnuViewZoom100", S("100%"));
    item(zoom, "mnuViewZoom75", S("75%"));
    item(zoom, "mnuViewZoom50", S("50%"));
    item(zoom, "mnuViewZoom25", S("25%"));
    item(zoom, "mnuViewZoomCustom", S("Custom"));
    QMenu* fit = menu(mnuView, "mnuViewFitTo", S("Fit to"));
    item(fit, "mnuViewFitToPage", S("Page"));
    item(fit, "mnuViewFitToWidth", S("Width"));
    item(fit, "mnuViewFitToHeight", S("Height"));
    item(fit, "mnuViewFitToSelection", S("Selection"));

    mnuLabel = menu(nullptr, "mnuLabel", S("&Label"), false);
    item(mnuLabel, "mnuLabelNew", S("New Label"));
    mnuLabel->addSeparator();
    item(mnuLabel, "mnuLabelCopy", S("Copy Label"));
    item(mnuLabel, "mnuLabelDelete", S("Delete Label"));
    mnuLabel->addSeparator();
    item(mnuLabel, "mnuLabelRename", S("Rename Label"));

    mnuInsert = menu(nullptr, "mnuInsert", S("&Insert"), false);
    item(mnuInsert, "mnuInsertBarcode", S("Barcode"));
    item(mnuInsert, "mnuInsertText", S("Text"));
    item(mnuInsert, "mnuInsertRoundText", S("Circled Text"), {}, true, false);
    // Kept in members, like the date entry below, because MenuFieldEnable switches these two apart
    // from the rest of the menu.
    mnuInsertSerialNum = item(mnuInsert, "mnuInsertSerialNum", S("Serial Number"));
    mnuInsertDateTime = item(mnuInsert, "mnuInsertDateTime", S("Date and Time"));
    item(mnuInsert, "mnuInsertClipArt", S("Clip Art"), {}, true, false);
    mnuInsert->addSeparator();
    item(mnuInsert, "mnuInsertImage", S("Image"));

    mnuLayout = menu(nullptr, "mnuLayout", S("Lay&out"), false);
    item(mnuLayout, "mnuLayoutBring2Front", S("Brint to Front"));
    item(mnuLayout, "mnuLayoutSend2Back", S("Send to Back"));
    item(mnuLayout, "mnuLayoutBringForward", S("Bring Forward"));
    item(mnuLayout, "mnuLayoutSendBackward", S("Send Backward"));
    mnuLayout->addSeparator();
    item(mnuLayout, "mnuLayoutGroup", S("Group"));
    item(mnuLayout, "mnuLayoutUnGroup", S("UnGroup"));
    item(mnuLayout, "mnuLayoutLock", S("Lock"), {}, true, false);
    item(mnuLayout, "mnuLayoutUnLock", S("UnLock"), {}, true, false);

    mnuDraw = menu(nullptr, "mnuDraw", S("Draw"), false);
    buildDrawMenu();

    mnuFormat = menu(nullptr, "mnuFormat", S("F&ormat"), false);
    item(mnuFormat, "mnuFormatTxt", S("Text"));
    item(mnuFormat, "mnuFormatTxtAlig", S("Alignment"), {}, true, false);
    addFormatItems(mnuFormat, "mnuFormat");
    item(mnuFormat, "mnuFormatBarcode", S("Barcode Tyoe"), {}, true, false);

    // This menu is not in MenuEnable's list and stays open without a project. Its entries are
    // switched one by one in MenuDbEnable and MenuFieldEnable.
    mnuDb = menu(nullptr, "mnuDb", S("&Database"));
    mnuDbCreate = item(mnuDb, "mnuDbCreate", S("Create New Database"));
    mnuDbLoad = item(mnuDb, "mnuDbLoad", S("Load Database"), {}, false);
    item(mnuDb, "mnuDbDelete", S("Delete Database"), {}, true, false);
    item(mnuDb, "mnuDbImport", S("Import Database"), {}, true, false);
    mnuDb->addSeparator();
    mnuDbDataEdit = item(mnuDb, "mnuDbDataEdit", S("Edit Data"), {}, false);
    mnuDb->addSeparator();
    mnuDbInsertField = item(mnuDb, "mnuDbInsertField", S("Insert Field"), {}, false);

    mnuHelp = menu(nullptr, "mnuHelp", S("&Help"));
    item(mnuHelp, "mnuHelpContent", S("Content"), {}, true, false);
    mnuHelpAbout = item(mnuHelp, "mnuHelpAbout", S("About"));

    // The canvases' pop-up menu; it never shows on the menu bar.
    mnuProp = new QMenu(S("Properties"), this);
    mnuProp->setObjectName(S("mnuProp"));
    mnuProp->menuAction()->setObjectName(S("mnuProp"));
    mnuProp->setEnabled(false);
    // The keys are part of the caption here, not real shortcuts. The Edit menu already holds
    // Ctrl+X, Ctrl+C and Ctrl+V, and a second enabled action with the same shortcut would make the
    // key ambiguous, so that neither is triggered.
    item(mnuProp, "mnuPropCut", S("Cut                 Ctrl-X"));
    item(mnuProp, "mnuPropCopy", S("Copy               Ctrl-C"));
    item(mnuProp, "mnuPropPaste", S("Paste              Ctrl-V"));
    item(mnuProp, "mnuPropClear", S("Delete"), {}, false, false);
    item(mnuProp, "mnuPropBarcode", S("Barcode"), {}, true, false);
    mnuProp->addSeparator();
    item(mnuProp, "mnuPropTxt", S("Text"));
    addFormatItems(mnuProp, "mnuProp");

    // Exit goes through close, so it meets the same questions in closeEvent as the window's own
    // close button.
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { frmAbout::ShowAbout(this); });
}

void frmMain::buildBars()
{
    // The bars, the canvases and the hidden list are plain children of the central widget, which
    // has no layout. resizeForm gives the bars and canvases their places; a new widget added here
    // needs one there too.
    QWidget* client = centralWidget();
    auto S = [](const char* text) { return QString::fromLatin1(text); };

    CoolBar1 = new QWidget(client);
    CoolBar1->setObjectName(S("CoolBar1"));
    CoolBar1->setAutoFillBackground(true);
    auto* top = new QHBoxLayout(CoolBar1);
    top->setContentsMargins(2, 1, 2, 1);
    top->setSpacing(6);

    Toolbar1 = new QToolBar(CoolBar1);
    Toolbar1->setObjectName(S("Toolbar1"));
    Toolbar1->setIconSize(QSize(20, 20));
    Toolbar1->setMinimumHeight(TwipsToPixels(450));
    top->addWidget(Toolbar1);
    buildMainToolbar();

    FormatBar = new QFrame(CoolBar1);
    FormatBar->setObjectName(S("FormatBar"));
    FormatBar->setFrameShape(QFrame::NoFrame);
    FormatBar->setMinimumHeight(TwipsToPixels(375));
    auto* format = new QHBoxLayout(FormatBar);
    format->setContentsMargins(0, 0, 0, 0);
    Combo1 = new QComboBox(FormatBar);
    Combo1->setObjectName(S("Combo1"));
    Combo1->setEditable(true);
    // Without this, pressing Enter on a typed value would add it to the entries.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumContentsLength(6);
    Combo1->setToolTip(S("Zoom"));
    Combo2 = new QComboBox(FormatBar);
    Combo2->setObjectName(S("Combo2"));
    Combo2->setToolTip(S("Choose Font"));
    Combo2->setMinimumContentsLength(12);
    // The width follows the minimum length of 12 characters, not the longest family name, so one
    // long name cannot stretch the bar.
    Combo2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo3 = new QComboBox(FormatBar);
    Combo3->setObjectName(S("Combo3"));
    Combo3->setEditable(true);
    Combo3->setInsertPolicy(QComboBox::NoInsert);
    Combo3->setToolTip(S("Font Size"));
    Combo3->setMinimumContentsLength(3);
    Toolbar3 = new QToolBar(FormatBar);
    Toolbar3->setObjectName(S("Toolbar3"));
    Toolbar3->setIconSize(QSize(16, 16));
    // Typed numbers stay as typed: no completion from the entries.
    for (QComboBox* box : {Combo1, Combo3})
        box->setCompleter(nullptr);
    ColorPicker1 = new ColorPicker(FormatBar);
    ColorPicker1->setObjectName(S("ColorPicker1"));
    ColorPicker1->setToolTip(S("Select Colors"));
    format->addWidget(Combo1);
    format->addWidget(Combo2);
    format->addWidget(Combo3);
    format->addWidget(ColorPicker1);
    format->addWidget(Toolbar3);
    buildStyleToolbar();
    top->addWidget(FormatBar);
    top->addStretch(1);
    // The boxes start disabled and are enabled with the menus in MenuEnable.
    for (QComboBox* box : {Combo1, Combo2, Combo3})
        box->setEnabled(false);

    CoolBar2 = new QWidget(client);
    CoolBar2->setObjectName(S("CoolBar2"));
    CoolBar2->setAutoFillBackground(true);
    // The bars keep the desktop's colours over the grey client area.
    QPalette barPalette = QApplication::palette();
    // Writing the colour back over itself is not idle: it marks the role as set on this palette. A
    // role that is not marked would be inherited from the central widget, and the bars would turn
    // as grey as the area behind them.
    barPalette.setColor(QPalette::Window, barPalette.color(QPalette::Window));
    for (QWidget* bar : {CoolBar1, CoolBar2})
        bar->setPalette(barPalette);
    auto* left = new QVBoxLayout(CoolBar2);
    left->setContentsMargins(1, 2, 1, 2);
    Toolbar2 = new QToolBar(CoolBar2);
    Toolbar2->setObjectName(S("Toolbar2"));
    Toolbar2->setOrientation(Qt::Vertical);
    Toolbar2->setIconSize(QSize(20, 20));
    Toolbar2->setEnabled(false);
    left->addWidget(Toolbar2);
    buildDrawingToolbar();
    left->addStretch(1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(S("StatusBar1"));
    m_statusText = new StatusPathLabel(StatusBar1);
    m_statusText->setObjectName(S("StatusBar1Panel1"));
    // The stretch of 1 gives the text the width that the progress bar leaves. As the label asks
    // for no width itself, a long path cannot widen the window.
    StatusBar1->addWidget(m_statusText, 1);
    m_loadProgress = new QProgressBar(StatusBar1);
    m_loadProgress->setObjectName(S("LoadProgress"));
    m_loadProgress->setFormat(QStringLiteral("Opening labels: %v of %m"));
    m_loadProgress->setFixedWidth(TwipsToPixels(3600));
    // Stays hidden until ShowProgress is given a total above zero.
    m_loadProgress->hide();
    StatusBar1->addPermanentWidget(m_loadProgress);
    setStatusBar(StatusBar1);

    List1 = new QListWidget(client);
    List1->setObjectName(S("List1"));
    List1->hide();

    // Three canvases sharing one rectangle; all hidden until a project loads.
    for (drawctl::DrawCtl** canvas : {&DrawCtl1, &DrawCtl2, &DrawCtl3}) {
        *canvas = new drawctl::DrawCtl(client);
        (*canvas)->hide();
    }
    // The names can only be given once the loop above has stored the new canvases in the members.
    DrawCtl1->setObjectName(S("DrawCtl1"));
    DrawCtl2->setObjectName(S("DrawCtl2"));
    DrawCtl3->setObjectName(S("DrawCtl3"));
}

void frmMain::buildMainToolbar()
{
    auto button = [&](const char* key) {
        // The key serves as icon name, caption, object name, tool tip and data at once, so
        // changing a caption here also changes what the button is known by.
        QAction* action = Toolbar1->addAction(ToolbarIcon(QString::fromLatin1(key)), QString::fromLatin1(key));
        action->setObjectName(QString::fromLatin1(key));
        action->setToolTip(QString::fromLatin1(key));
        action->setData(QString::fromLatin1(key));
        return action;
    };
    // New and Open must stay the first two actions of this bar: MenuEnable leaves the first two
    // alone and switches everything from the third on.
    QAction* newButton = button("New");
    auto* newMenu = new QMenu(this);
    QAction* preDesign = newMenu->addAction(QStringLiteral("New from Pre-Design"));
    preDesign->setData(QStringLiteral("PreDesign"));
    QAction* blank = newMenu->addAction(QStringLiteral("New from Blank Label"));
    blank->setData(QStringLiteral("Template"));
    newButton->setMenu(newMenu);
    // The button exists only once its action is on the bar. In this mode a click on the button
    // itself triggers New, while the arrow beside it opens the menu of the two kinds.
    if (auto* tool = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(newButton)))
        tool->setPopupMode(QToolButton::MenuButtonPopup);
    button("Open");
    button("Save")->setEnabled(false);
    button("Print")->setEnabled(false);
    button("Print Preview")->setEnabled(false);
    // A separator is an action as well and takes a place in the bar's list. It starts disabled
    // like its neighbours and is switched with them by MenuEnable.
    Toolbar1->addSeparator()->setEnabled(false);
    button("Cut")->setEnabled(false);
    button("Copy")->setEnabled(false);
    button("Paste")->setEnabled(false);
    Toolbar1->addSeparator()->setEnabled(false);
    button("Undo")->setEnabled(false);
    button("Redo")->setEnabled(false);
    Toolbar1->addSeparator()->setEnabled(false);
}

void frmMain::buildDrawingToolbar()
{
    // An exclusive group holds the drawing and insert tools together, so checking one tool
    // unchecks whichever was checked before.
    auto* group = new QActionGroup(Toolbar2);
    group->setExclusive(true);
    auto add = [&](const char* key, const char* tip) {
        QAction* action = Toolbar2->addAction(ToolbarIcon(QString::fromLatin1(key)), QString::fromLatin1(tip));
        action->setObjectName(QString::fromLatin1(key));
        action->setData(QString::fromLatin1(key));
        action->setToolTip(QString::fromLatin1(tip));
        action->setCheckable(true);
        group->addAction(action);
    };
    for (const DrawingTools::Tool& tool : DrawingTools::Tools)
        add(tool.key, tool.toolTip);
    for (const DrawingTools::InsertTool& tool : DrawingTools::InsertTools)
        add(tool.key, tool.toolTip);
    // One tool is checked from the start; this needs the tool tables to give at least one entry.
    // Setting the check from code emits toggled but not triggered, so it does not count as a
    // click.
    Toolbar2->actions().constFirst()->setChecked(true);
}

void frmMain::buildStyleToolbar()
{
    // The first places lie under the colour picker; buttons 6 to 8 are the
    // two-state style buttons.
    for (int i = 1; i <= 5; ++i) {
        // Five hidden actions fill the places 1 to 5. The style buttons thus come at 6 to 8
        // counted from 1, or 5 to 7 in the action list, and removing a spacer would shift them.
        QAction* spacer = Toolbar3->addAction(QString());
        spacer->setObjectName(QStringLiteral("Toolbar3Place%1").arg(i));
        spacer->setVisible(false);
    }
    struct Style {
        const char* key;
        const char* tip;
        const char* glyph;
    };
    // Each button's letter shows its style.
    auto glyphFont = [this](const char* key) {
        // Starts from the bar's font and compares the key with each style, so "chkItalic" gives an
        // italic letter that is neither bold nor underlined.
        QFont font = Toolbar3->font();
        const QLatin1String k(key);
        font.setBold(k == QLatin1String("chkBold"));
        font.setItalic(k == QLatin1String("chkItalic"));
        font.setUnderline(k == QLatin1String("chkUnder"));
        return font;
    };
    for (const Style& s : {Style{"chkBold", "Font Bold", "B"}, Style{"chkItalic", "Font Italic", "I"},
                           Style{"chkUnder", "Font Underline", "U"}}) {
        QAction* action = Toolbar3->addAction(QString::fromLatin1(s.glyph));
        action->setFont(glyphFont(s.key));
        action->setObjectName(QString::fromLatin1(s.key));
        action->setData(QString::fromLatin1(s.key));
        action->setToolTip(QString::fromLatin1(s.tip));
        action->setCheckable(true);
        // The buttons are disabled one by one and the bar as a whole below. Both have to be
        // enabled before a button works, which is why MenuEnable switches both.
        action->setEnabled(false);
    }
    Toolbar3->setEnabled(false);
}

void frmMain::buildNavigation()
{
    QWidget* client = centralWidget();
    // The texts are tool tips and icon names alike. Their order is the index in btnMovePage, and
    // resizeForm relies on it: 0 and 1 go left of the page box, 2 to 5 right of it.
    static const char* const tips[6] = {"First", "Previous", "Next", "Last", "New Label", "Copy Label"};
    for (int i = 0; i < 6; ++i) {
        auto* button = new QToolButton(client);
        button->setObjectName(QStringLiteral("btnMovePage%1").arg(i));
        button->setToolTip(QString::fromLatin1(tips[i]));
        button->setIcon(ToolbarIcon(QString::fromLatin1(tips[i])));
        button->setIconSize(QSize(12, 12));
        button->setAutoRaise(false);
        button->hide();
        btnMovePage[i] = button;
    }
    txtPageId = new QLineEdit(QStringLiteral("0"), client);
    txtPageId->setObjectName(QStringLiteral("txtPageId"));
    txtPageId->setAlignment(Qt::AlignCenter);
    txtPageId->hide();
    TabStrip1 = new LabelTabStrip(client);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    // The tabs sit under the canvases, so they are drawn hanging down from them.
    TabStrip1->setShape(QTabBar::RoundedSouth);
    // Tabs keep the width of their captions instead of spreading over the row; when they do not
    // fit, the scroll buttons reach the others.
    TabStrip1->setExpanding(false);
    TabStrip1->setUsesScrollButtons(true);
    TabStrip1->setDrawBase(false);
    // The tabs share the navigation row's height.
    TabStrip1->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; padding: 0 10px; margin: 0; }")
                                 .arg(TwipsToPixels(NavButtonTwips) - 2));
    TabStrip1->hide();
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Resize events that come before Form_Load has set the flag are left out, as it does the first
    // layout itself.
    if (m_loaded)
        resizeForm();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Maximising, minimising and restoring change the state that resizeForm goes by, so the layout
    // is done again here.
    if (event->type() == QEvent::WindowStateChange && m_loaded)
        resizeForm();
    // Enabled again when a dialog goes: the keys (Ctrl+Z, Ctrl+C, Ctrl+V)
    // are the drawing's again, unless the control that had them before the
    // dialog took them back.
    if (event->type() == QEvent::EnabledChange && isEnabled()) {
        const QWidget* focused = focusWidget();
        // A focus widget that is visible in the window keeps the keys. Only when there is none, or
        // it is hidden, does the first visible one of the two canvases get them; the third canvas
        // is never chosen.
        if (!focused || !focused->isVisibleTo(this)) {
            for (drawctl::DrawCtl* canvas : {DrawCtl1, DrawCtl2})
                if (canvas->isVisibleTo(this)) {
                    canvas->setFocus(Qt::OtherFocusReason);
                    break;
                }
        }
    }
}

void frmMain::resizeForm()
{
    Guarded(QStringLiteral("resizeForm"), ErrorOrigin::MainWindow, [&] {
        const Qt::WindowStates state = windowState();
        const bool minimised = state & Qt::WindowMinimized;
        // A window in its normal state is put back in the middle of its screen on each pass; a
        // minimised, maximised or full-screen one is left where it is.
        if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) && screen()) {
            const QRect area = screen()->geometry();
            const QRect frame = frameGeometry();
            // On a screen of 1920 by 1080 starting at 0,0, a frame of 800 by 600 goes to 560,240.
            const QPoint centred(area.left() + (area.width() - frame.width()) / 2,
                                 area.top() + (area.height() - frame.height()) / 2);
            if (frame.topLeft() != centred)
                move(centred);
        }

        // Everything below in twips.
        const int width = PixelsToTwips(frameGeometry().width());
        const int height = PixelsToTwips(frameGeometry().height());
        // In a minimised window, or one of 3000 twips or less either way, the widgets keep their
        // last places. The return leaves only the guarded block, and the window may already have
        // been centred.
        if (width <= 3000 || height <= 3000 || minimised)
            return;
        // The height of the central widget plus the status bar. The status bar is taken off again
        // below, so positions stay within the central widget, whose top left corner is 0,0.
        const int innerHeight = PixelsToTwips(centralWidget()->height() + StatusBar1->height());
        const int statusHeight = PixelsToTwips(StatusBar1->height());

        // Takes twips and sets pixels. In a small window the subtractions below can go under zero,
        // and such a width or height becomes 0.
        auto place = [](QWidget* w, double left, double top, double w_, double h_) {
            w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), std::max(0, TwipsToPixels(w_)),
                           std::max(0, TwipsToPixels(h_)));
        };

        // The height the bar's contents ask for, not its present height, which may come from an
        // earlier pass. The same goes for the width of the drawing bar.
        const int coolBar1Height = PixelsToTwips(CoolBar1->sizeHint().height());
        place(CoolBar1, 0, 0, width - 120, coolBar1Height);

        const int coolBar2Width = PixelsToTwips(CoolBar2->sizeHint().width());
        const int coolBar2Top = coolBar1Height;
        const int coolBar2Height = innerHeight - coolBar2Top - statusHeight;
        place(CoolBar2, 0, coolBar2Top, coolBar2Width, coolBar2Height);

        const int canvasLeft = coolBar2Width + 15;
        const int canvasTop = coolBar1Height + 15;
        const int canvasWidth = width - coolBar2Width - 120;
        // Leaves room for the navigation row. With an inner height of 8400, a status bar of 330
        // and a top bar of 480, the drawing bar is 7590 high and the canvas 7320. The canvas then
        // runs from 495 to 7815, and the row starts at 7830.
        const int canvasHeight = coolBar2Height - NavButtonTwips - 15;
        for (QWidget* canvas : {DrawCtl1, DrawCtl2, DrawCtl3})
            place(canvas, canvasLeft, canvasTop, canvasWidth, canvasHeight);

        const int rowTop = innerHeight - NavButtonTwips - statusHeight + 15;
        // The row is laid from left to right: x is the left edge of the next item, and placeButton
        // moves it on by one button. The calls must therefore stay in the order in which the items
        // are seen.
        int x = coolBar2Width + 15;
        auto placeButton = [&](int index) {
            place(btnMovePage[index], x, rowTop, NavButtonTwips, NavButtonTwips);
            x += NavButtonTwips;
        };
        placeButton(0);
        placeButton(1);
        place(txtPageId, x, rowTop - 30, PageBoxWidthTwips, NavButtonTwips);
        x += PageBoxWidthTwips;
        for (int i = 2; i < 6; ++i)
            placeButton(i);

        // The tabs get what is left of the canvas width after six buttons and the page box: 6 *
        // 255 + 600 = 2130 twips less.
        place(TabStrip1, x, rowTop, canvasWidth - 6 * NavButtonTwips - PageBoxWidthTwips, NavButtonTwips);
    });
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Once exitProgram has begun, the questions have been dealt with, and any further close event
    // passes straight through.
    if (m_exiting) {
        event->accept();
        return;
    }
    // A load lets the window paint now and then; it is not closed under the
    // load's feet: once the project is open, the window can be closed.
    if (Project->Loading()) {
        event->ignore();
        return;
    }
    // Only the answer decides; whether a project is open picks the wording.
    const bool askToSave = MainModule::blProjectOpen && Project->blModified;
    // The default button is Cancel in both boxes, the third of three or the second of two, so
    // pressing Enter at once keeps the program open.
    const int answer = askToSave
                           ? Prompts::MsgBox(QStringLiteral("Do you really want to save and exit the application?"),
                                             Prompts::vbYesNoCancel + Prompts::vbQuestion + Prompts::vbDefaultButton3,
                                             QStringLiteral("Save & Exit Program"))
                           : Prompts::MsgBox(QStringLiteral("Do you really want to exit the application?"),
                                             Prompts::vbOKCancel + Prompts::vbQuestion + Prompts::vbDefaultButton2,
                                             QStringLiteral("Exit Program"));
    if (answer == Prompts::vbCancel) {
        event->ignore();
        return;
    }
    // Only Yes asks for saving; No and OK both close with 0. A failed close stops the exit only if
    // a project is still open afterwards, so with no project open the result does not matter.
    if (!closeProject(answer == Prompts::vbYes ? 1 : 0) && MainModule::blProjectOpen) {
        // The project could not be saved: the program stays with it.
        event->ignore();
        return;
    }
    exitProgram();
    event->accept();
}

void frmMain::exitProgram()
{
    Guarded(QStringLiteral("Form_Unload"), ErrorOrigin::MainWindow, [&] {
        // Set before any window is closed, so that a close event reaching this window from here on
        // is accepted without asking again.
        m_exiting = true;
        // The project lets go of its three drawings before the adapter frees its objects, so it
        // holds none of them while that runs.
        Project->pdWork = Project->pdMaster = Project->pdLabel = nullptr;
        DrawAdapter::FreeObjects();
        // The list is a copy, so windows can close while it is walked. This window is left out and
        // closed last.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != this && window->isVisible())
                window->close();
        close();
    });
}

void frmMain::DrawEnable(bool boolSet)
{
    try {
        // All three canvases are switched, hidden ones included, so whichever is shown next is in
        // the same state.
        const std::array<drawctl::DrawCtl*, 3> canvases{DrawCtl1, DrawCtl2, DrawCtl3};
        if (boolSet) {
            // Switching on takes two rounds: redrawing is restored and each canvas refreshed
            // first, and only when all three are up to date is drawing allowed again.
            for (drawctl::DrawCtl* canvas : canvases) {
                canvas->setRedrawEnabled(true);
                canvas->Refresh();
            }
            for (drawctl::DrawCtl* canvas : canvases)
                canvas->setDrawingEnabled(true);
        } else {
            // Switching off stops redrawing on all canvases first, then drawing.
            for (drawctl::DrawCtl* canvas : canvases)
                canvas->setRedrawEnabled(false);
            for (drawctl::DrawCtl* canvas : canvases)
                canvas->setDrawingEnabled(false);
        }
    } catch (...) {
        // Its own report must not call it again.
        ErrorHandler::ReportCurrent(QStringLiteral("DrawEnable"), ErrorOrigin::Elsewhere);
    }
}

void frmMain::MenuEnable(bool enabled)
{
    Guarded(QStringLiteral("MenuEnable"), ErrorOrigin::MainWindow, [&] {
        for (QAction* action : {mnuFileSave, mnuFileSaveAs, mnuFileClose, mnuFilePrint, mnuFilePrintSetup,
                                mnuFilePrintPreview, mnuFilePrintCustom})
            action->setEnabled(enabled);
        // The Database and Help menus are missing on purpose of this switch: they work without a
        // project. The pop-up menu follows the others, though it is not on the menu bar.
        for (QMenu* menu : {mnuEdit, mnuView, mnuLabel, mnuInsert, mnuLayout, mnuDraw, mnuFormat, mnuProp})
            menu->setEnabled(enabled);
        Toolbar2->setEnabled(enabled);
        for (QComboBox* box : {Combo1, Combo2, Combo3})
            box->setEnabled(enabled);
        const QList<QAction*> buttons = Toolbar1->actions();
        // Starts at 2 to pass over New and Open, which must work with no project open. The
        // separators are in the list and are switched too.
        for (int i = 2; i < buttons.size(); ++i)
            buttons[i]->setEnabled(enabled);
        // The hidden spacers are enabled along with the style buttons but stay invisible.
        for (QAction* button : Toolbar3->actions())
            button->setEnabled(enabled);
        Toolbar3->setEnabled(enabled);
        // A loaded drawing brings its own grid: the marks show it.
        if (enabled && !DrawAdapter::pdEnv.IsNothing()) {
            mnuViewGridShow->setChecked(DrawAdapter::pdEnv.ShowGrid());
            // Show and Hide are set as opposites here, since nothing else ties the two marks
            // together.
            mnuViewGridHide->setChecked(!DrawAdapter::pdEnv.ShowGrid());
            mnuViewGridSnap->setChecked(DrawAdapter::pdEnv.SnapToGrid());
        }
    });
}

void frmMain::MenuDbEnable(bool blTF)
{
    Guarded(QStringLiteral("MenuDbEnable"), ErrorOrigin::MainWindow, [&] {
        mnuDbDataEdit->setEnabled(blTF);
        mnuDbInsertField->setEnabled(blTF);
        // Loading is the reverse of the other two: it is offered while they are not, so either a
        // database can be loaded or its data and fields can be used.
        mnuDbLoad->setEnabled(!blTF);
    });
}

void frmMain::MenuFieldEnable(bool enabled)
{
    mnuInsertSerialNum->setEnabled(enabled);
    mnuInsertDateTime->setEnabled(enabled);
    // Without a connected database the field entry is left as it is, so enabling the other two
    // cannot offer a field when there is no database to take it from.
    if (MergeDb::blDbConnected)
        mnuDbInsertField->setEnabled(enabled);
}

void frmMain::LoadLabelFile(const QString& strFileName)
{
    Project->LoadLabelFile(strFileName);
}

bool frmMain::closeProject(int16_t intCloseType)
{
    // The window's own closing passes 1 to save first and 0 to close without saving. The result
    // alone does not tell whether a project is still open, so closeEvent checks that as well.
    return Project->closeProject(intCloseType);
}

void frmMain::SetBackColor(uint32_t color)
{
    setBackgroundColor(color);
}

void frmMain::SetStatusText(const QString& text)
{
    m_statusText->setFullText(text);
}

void frmMain::ShowProgress(int done, int total)
{
    // A total of zero or less is the sign that the work is over and takes the bar away.
    if (total <= 0) {
        m_loadProgress->hide();
        return;
    }
    m_loadProgress->show();
    // The range goes first because the bar ignores a value outside its range. With 30 and 120 the
    // bar reads "Opening labels: 30 of 120".
    m_loadProgress->setRange(0, total);
    m_loadProgress->setValue(done);
}

drawctl::DrawCtl* frmMain::visibleCanvas() const
{
    // The second canvas is the answer whenever the first is hidden, even if it is hidden itself,
    // so callers get a canvas before a project is shown too.
    return DrawCtl1->isVisible() ? DrawCtl1 : DrawCtl2;
}

void frmMain::EndPolygonOnVisibleCanvas()
{
    // Each canvas is asked by itself, unlike in visibleCanvas, so nothing happens when both are
    // hidden.
    if (DrawCtl1->isVisible())
        DrawCtl1->EndPolygon();
    if (DrawCtl2->isVisible())
        DrawCtl2->EndPolygon();
}

void frmMain::EndPolygonDraw()
{
    try {
        // The canvases are touched only if a polygon is under way. Just RuntimeError is swallowed
        // below; any other exception goes on to the caller.
        if (DrawAdapter::PolygonBeingDrawn())
            EndPolygonOnVisibleCanvas();
    } catch (const RuntimeError&) {
        // Ending a polygon is a courtesy before another command; a drawing
        // that cannot say or do it never stops the command.
    }
}

void frmMain::ShowNewProjectDialog(NewProjectKind kind)
{
    // The dialog loads the new project and enables the window when it closes.
    if (kind == NewProjectKind::PreDesign)
        ShowNewDesignDialog(*Project, this);
    else
        ShowNewTemplateDialog(*Project, this);
}

void frmMain::ShowPickerColor(uint32_t color)
{
    ColorPicker1->setColor(color);
}

// Takes events of the tabs and number boxes before those controls see them. Returning true ends
// the event here; whatever is not handled goes to the base class at the end.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TabStrip1 && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        TabStrip1_MouseDown(mouse->button(), mouse->position());
        return true; // the tabs change only through the project
    }
    // The second press of a quick pair arrives as a double click, not as a press. It is dropped,
    // so it neither selects a tab nor reaches the tab bar.
    if (watched == TabStrip1 && event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (watched == TabStrip1 && event->type() == QEvent::Wheel) {
        // A notch away from the user is the tab before, as a tab bar has it.
        const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
        // Fine wheels and touchpads send parts of a notch, which add up in m_tabWheel. The
        // sideways turn counts only when there is no vertical one.
        m_tabWheel += turn.y() != 0 ? turn.y() : turn.x();
        // A notch is 120. Three turns of 50 add up to 150, which makes one step and leaves 30 for
        // the next turn. The division rounds towards zero, so -150 likewise gives -1 and leaves
        // -30.
        const int steps = m_tabWheel / QWheelEvent::DefaultDeltasPerStep;
        m_tabWheel -= steps * QWheelEvent::DefaultDeltasPerStep;
        // The sign is turned round because a positive turn, away from the user, means going back.
        if (steps != 0)
            TabStrip1_Step(-steps, QStringLiteral("TabStrip1_Wheel"));
        return true;
    }
    if (watched == TabStrip1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            // In a right-to-left layout the previous tab lies to the right, so the two keys change
            // places. Other keys are not taken here and go on to the checks below.
            const bool back = key == (TabStrip1->isRightToLeft() ? Qt::Key_Right : Qt::Key_Left);
            TabStrip1_Step(back ? -1 : 1, QStringLiteral("TabStrip1_KeyDown"));
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        // The number boxes act on Enter.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // In an editable box the keys go to the line edit inside it, so both the box and its
            // line edit are checked.
            if (watched == Combo3 || watched == Combo3->lineEdit()) {
                Combo3_KeyDown(KeyEnter);
                return true;
            }
            if (watched == Combo1 || watched == Combo1->lineEdit()) {
                Combo1_KeyDown(KeyEnter);
                return true;
            }
            if (watched == txtPageId) {
                // The page number is the project's affair, so Enter is handed on to it.
                Project->txtPageId_KeyDown(KeyEnter);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
