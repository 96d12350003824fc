// The main window's commands: the menus, the Properties pop-up menu, the
// main and drawing tool bars, the navigation buttons, and the events of the
// two visible canvases.

#include "core/current_font.h"
#include "core/draw_adapter.h"
#include "core/drawing_tools.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/prompts.h"
#include "core/twips.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "printing/print_commands.h"
#include "printing/print_preview.h"
#include "project/frmGoLabel.h"
#include "runtime/conversion.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QTabBar>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// The Draw menu: its lines, then (after a separator) its shapes, the last
// of them in the submenu "more". Each entry sets its edit state and does
// nothing else: it neither ends a polygon nor changes the tool bar.
enum class DrawMenuPart { Lines, Shapes, More };

// `name` becomes the action's object name, the key by which command() finds it.
struct DrawMenuEntry {
    const char* name;
    const char* caption;
    DrawMenuPart part;
    DrawAdapter::EditState state;
    // False keeps the action in the menu under its name but disabled and hidden, so command() can
    // still find it.
    bool shown = true;
};

namespace Shape = drawctl::ShapeCode;
constexpr int32_t Draw = drawctl::EditMode::Draw;
constexpr auto Lines = DrawMenuPart::Lines;
constexpr auto Shapes = DrawMenuPart::Shapes;
constexpr auto More = DrawMenuPart::More;

// The entries must stay grouped as Lines, Shapes, More. buildDrawMenu reads them once from top to
// bottom and places the separator and the submenu where the part changes.
constexpr DrawMenuEntry DrawMenu[] = {
    {"mnuDrawLine", "Line", Lines, {Draw, Shape::Line}},
    {"mnuDrawCurve", "Curve", Lines, {Draw, Shape::Freeform, drawctl::PolyKind::Curve}},
    {"mnuDrawArc", "Arc", Lines, {Draw, Shape::Arc}},
    {"mnuDrawFreeForm", "Free Hand", Lines, {Draw, Shape::Freeform, drawctl::PolyKind::FreeHand}},
    {"mnuDrawScribble", "Scribble", Lines, {Draw, Shape::Freeform, drawctl::PolyKind::FreeHand}, false},
    {"mnuDrawRectangle", "Rectangle", Shapes, {Draw, Shape::Rectangle}},
    {"mnuDrawTriangle", "Triangle", Shapes, {Draw, Shape::IsoscelesTriangle}},
    {"mnuDrawEllipse", "Ellipse", Shapes, {Draw, Shape::Ellipse}},
    {"mnuDrawPolygon", "Polygon", Shapes, {Draw, Shape::Freeform, drawctl::PolyKind::Polygon}},
    {"mnuDrawRoundedRect", "Rounded rectangle", More, {Draw, Shape::RoundRectangle}},
    {"mnuDrawRightTriangle", "Right triangle", More, {Draw, Shape::RightTriangle}},
    {"mnuDrawStar", "Star", More, {Draw, Shape::Star}},
    {"mnuDrawDiamond", "Diamond", More, {Draw, Shape::Diamond}},
    {"mnuDrawPentagon", "Pentagon", More, {Draw, Shape::Pentagon}},
    {"mnuDrawHexagon", "Hexagon", More, {Draw, Shape::Hexagon}},
    {"mnuDrawOctagon", "Octagon", More, {Draw, Shape::Octagon}},
    {"mnuDrawParallelogram", "Parallelogram", More, {Draw, Shape::Parallelogram}},
    {"mnuDrawTrapezoid", "Trapezoid", More, {Draw, Shape::Trapezoid}},
    {"mnuDrawLeftArrow", "Left arrow", More, {Draw, Shape::LeftArrow}},
    {"mnuDrawPlusSign", "Plus sign", More, {Draw, Shape::PlusSign}},
};

// The Properties items run the Edit or Format item of the same name.
constexpr std::pair<const char*, const char*> PropertiesItems[] = {
    {"mnuPropCut", "mnuEditCut"},
    {"mnuPropCopy", "mnuEditCopy"},
    {"mnuPropPaste", "mnuEditPaste"},
    {"mnuPropClear", "mnuEditClear"},
    {"mnuPropTxt", "mnuFormatTxt"},
    {"mnuPropLineStyle", "mnuFormatLineStyle"},
    {"mnuPropLineArrow", "mnuFormatLineArrow"},
    {"mnuPropFillSolid", "mnuFormatFillSolid"},
    {"mnuPropFillShade", "mnuFormatFillShade"},
    {"mnuPropFillPattern", "mnuFormatFillPattern"},
    {"mnuPropFillTexture", "mnuFormatFillTexture"},
    {"mnuPropFillPicture", "mnuFormatFillPicture"},
    {"mnuPropShadowStyle", "mnuFormatShadowStyle"},
    {"mnuPropShadowEffect", "mnuFormatShadowEffect"},
    {"mnuPropEffect", "mnuFormatEffect"},
};

} // namespace

// Gives the procedure name handed to Guarded: "mnuEditCut" becomes "mnuEditCut_Click".
QString frmMain::clickProcedure(const char* item)
{
    return QString::fromLatin1(item) + QStringLiteral("_Click");
}

// Finds an action by object name among the window's children, at whatever depth, and remembers it.
// The action must have been created and named before the first call.
QAction* frmMain::command(const char* name) const
{
    // Found once: some are looked up at every change of a canvas's selection.
    QPointer<QAction>& known = m_commands[QByteArray(name)];
    // A QPointer turns null when its action is deleted, so an action rebuilt under the same name
    // is searched for again instead of leaving a dangling pointer. A failed search is not
    // remembered either.
    if (!known)
        known = findChild<QAction*>(QString::fromLatin1(name));
    // Checked in debug builds only. In a release build a misspelt name returns null, and the
    // callers here use the result without a test.
    Q_ASSERT_X(known, "frmMain::command", name);
    return known;
}

// Turns the DrawMenu table into actions in one pass. `part` holds the part of the previous entry
// and `more` the submenu once it exists.
void frmMain::buildDrawMenu()
{
    QMenu* more = nullptr;
    DrawMenuPart part = DrawMenuPart::Lines;
    for (const DrawMenuEntry& entry : DrawMenu) {
        // True once, at "Rectangle", the first Shapes entry after the Lines. `part` is Shapes from
        // then on, so later shapes add no further separator.
        if (entry.part == DrawMenuPart::Shapes && part == DrawMenuPart::Lines)
            mnuDraw->addSeparator();
        // Created at the first More entry, "Rounded rectangle", which puts the submenu below
        // "Polygon". Later More entries reuse it.
        if (entry.part == DrawMenuPart::More && !more) {
            more = mnuDraw->addMenu(QStringLiteral("more"));
            more->setObjectName(QStringLiteral("mnuDrawMore"));
            // The menu and its action share one name. command() looks for a QAction, and a QMenu
            // is not one, so it finds the action.
            more->menuAction()->setObjectName(QStringLiteral("mnuDrawMore"));
        }
        part = entry.part;
        QAction* action = (entry.part == DrawMenuPart::More ? more : mnuDraw)->addAction(QString::fromLatin1(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setEnabled(entry.shown);
        action->setVisible(entry.shown);
        const DrawAdapter::EditState state = entry.state;
        connect(action, &QAction::triggered, this, [state] { DrawAdapter::SetEditMode(state); });
    }
}

// Ties the actions, tool bars, buttons and canvases to their handlers. They must exist already,
// and it must run once per window: the lambdas would be connected a second time by another call,
// and each command would then run twice.
void frmMain::connectCommands()
{
    // Adds no error handling of its own: a handler passed here either calls Guarded itself or
    // leaves that to the method it calls.
    auto on = [this](const char* name, auto handler) {
        connect(command(name), &QAction::triggered, this, handler);
    };

    // File
    on("mnuFileNewDesign", [this] { NewProject(NewProjectKind::PreDesign); });
    on("mnuFileNewTemplate", [this] { NewProject(NewProjectKind::BlankLabel); });
    on("mnuFileOpen", [this] { mnuFileOpen_Click(); });
    on("mnuFileSave", [this] { Project->saveFile(); });
    on("mnuFileSaveAs", [this] { Project->saveFileAs(); });
    on("mnuFileClose", [this] { Project->closeProject(2); });
    on("mnuFilePrint", [this] { PrintCommands::Print(*Printing); });
    on("mnuFilePrintSetup", [this] { PrintCommands::PrintSetup(*PrintCtl1); });
    on("mnuFilePrintCustom", [this] { PrintCommands::PageCustom(*PrintCtl1, this); });
    on("mnuFilePrintPreview", [this] { Previewing->ShowPreview(QStringLiteral("mnuFilePrintPreview_Click")); });

    // Edit: the visible canvas, Delete the active drawing.
    auto onCanvas = [this](const char* name, void (drawctl::DrawCtl::*call)()) {
        const QString procedure = clickProcedure(name);
        // The canvas is looked up at each trigger, so the command reaches the one visible at that
        // moment. `procedure` and `call` are captured by value because the lambda outlives this
        // function.
        connect(command(name), &QAction::triggered, this, [this, procedure, call] {
            Guarded(procedure, ErrorOrigin::MainWindow, [&] { (visibleCanvas()->*call)(); });
        });
    };
    onCanvas("mnuEditUndo", &drawctl::DrawCtl::Undo);
    onCanvas("mnuEditRedo", &drawctl::DrawCtl::Redo);
    onCanvas("mnuEditCut", &drawctl::DrawCtl::Cut);
    onCanvas("mnuEditCopy", &drawctl::DrawCtl::Copy);
    onCanvas("mnuEditPaste", &drawctl::DrawCtl::Paste);
    on("mnuEditClear", [this] { mnuEditClear_Click(); });

    // View
    on("mnuViewMaster", [this] { Project->GoMaster(); });
    on("mnuViewLabelPrevious", [this] { Project->GoPrev(); });
    on("mnuViewLabelNext", [this] { Project->GoNext(); });
    on("mnuViewLabelLast", [this] { Project->GoLast(); });
    on("mnuViewLabelGoto", [this] { mnuViewLabelGoto_Click(); });

    // Label
    on("mnuLabelNew", [this] { Project->AddTab(); });
    on("mnuLabelCopy", [this] {
        Guarded(QStringLiteral("mnuLabelCopy_Click"), ErrorOrigin::MainWindow, [this] { Project->CopyTab(); });
    });
    on("mnuLabelDelete", [this] { Project->DelTab(); });
    on("mnuLabelRename", [this] { Project->RenameTab(); });

    connectInsertCommands();
    connectFormatCommands();
    connectZoomCommands();

    // A Properties item triggers its target action and so runs whatever is connected to that.
    // "mnuPropClear", for example, ends in mnuEditClear_Click. The target pointer is kept, so the
    // actions must live as long as the connections.
    for (auto [item, target] : PropertiesItems) {
        QAction* runs = command(target);
        on(item, [runs] { runs->trigger(); });
    }

    // Tool bars and navigation.
    connect(Toolbar1, &QToolBar::actionTriggered, this, &frmMain::Toolbar1_ButtonClick);
    // The first action of Toolbar1 must carry a drop-down menu, as its menu() is used without a
    // test. Each entry's data string is the key that Toolbar1_ButtonMenuClick compares.
    for (QAction* entry : Toolbar1->actions().constFirst()->menu()->actions())
        connect(entry, &QAction::triggered, this, [this, entry] { Toolbar1_ButtonMenuClick(entry->data().toString()); });
    connect(Toolbar2, &QToolBar::actionTriggered, this, &frmMain::Toolbar2_ButtonClick);
    // The index handed on is the position in btnMovePage, so the order of the six buttons must
    // match the cases 0 to 5 in btnMovePage_Click.
    for (int i = 0; i < 6; ++i)
        connect(btnMovePage[i], &QToolButton::clicked, this, [this, i] { btnMovePage_Click(i); });

    // The two visible canvases; the hidden one raises nothing handled.
    for (drawctl::DrawCtl* canvas : {DrawCtl1, DrawCtl2}) {
        connect(canvas, &drawctl::DrawCtl::KeyDown, this, [this](int keyCode, int) { DrawCtl_KeyDown(keyCode); });
        connect(canvas, &drawctl::DrawCtl::DblClick, this, [this] { DrawCtl_DblClick(); });
        // Mouse presses carry the name of their canvas into the error handler. The other canvas
        // events share one procedure name for both.
        const QString mouseDown = canvas == DrawCtl1 ? QStringLiteral("DrawCtl1_MouseDown")
                                                     : QStringLiteral("DrawCtl2_MouseDown");
        connect(canvas, &drawctl::DrawCtl::MouseDown, this,
                [this, mouseDown](int button, int, double, double) { DrawCtl_MouseDown(mouseDown, button); });
        connect(canvas, &drawctl::DrawCtl::SelectionChange, this, [this] { DrawCtl_SelectionChange(); });
        // The canvas goes along with the id because DrawCtl_ObjectSelected treats locked objects
        // on DrawCtl1 differently.
        connect(canvas, &drawctl::DrawCtl::ObjectSelected, this,
                [this, canvas](drawctl::ObjectId id) { DrawCtl_ObjectSelected(canvas, id); });
        // Keeps the id of the newest object from either canvas in MainModule, where code that has
        // just added an object can pick it up.
        connect(canvas, &drawctl::DrawCtl::ObjectAdded, this,
                [](int, drawctl::ObjectId id) { MainModule::lngNewObjId = id; });
    }

    TabStrip1->installEventFilter(this);
    txtPageId->installEventFilter(this);
}

// Closes an open project first, then asks for the new one. The main window is disabled from the
// start and is enabled here only when the project stays open; otherwise it is still disabled when
// ShowNewProjectDialog is called.
void frmMain::NewProject(NewProjectKind kind)
{
    setEnabled(false);
    if (MainModule::blProjectOpen) {
        Project->closeProject(2);
        // closeProject's outcome is read from the flag: if it is still set, the project was not
        // closed and no new one may be started.
        if (MainModule::blProjectOpen) {
            setEnabled(true);
            return;
        }
    }
    ShowNewProjectDialog(kind);
}

void frmMain::mnuFileOpen_Click()
{
    // An open project is asked about, and closed once a file is chosen.
    Project->openFile();
}

// Also reached from the Properties menu and from the canvases' key handler. With nothing selected
// it does nothing, so those callers need no test of their own.
void frmMain::mnuEditClear_Click()
{
    Guarded(QStringLiteral("mnuEditClear_Click"), ErrorOrigin::MainWindow, [] {
        if (DrawAdapter::SelectionExists2())
            DrawAdapter::pdSelection.Items().Delete();
    });
}

// show() does not wait, so the main window is still disabled when this method returns and the
// dialog is open.
void frmMain::mnuViewLabelGoto_Click()
{
    setEnabled(false);
    auto* dialog = new frmGoLabel(*Project, this);
    dialog->show();
}

// Runs the menu action that belongs to the button, so tool bar and menu share one handler. A
// polygon being drawn is ended first, before Save, Print or Undo can act on the drawing. A key
// missing from the table does nothing more.
void frmMain::Toolbar1_ButtonClick(QAction* button)
{
    Guarded(QStringLiteral("Toolbar1_ButtonClick"), ErrorOrigin::MainWindow, [&] {
        EndPolygonDraw();
        static const std::pair<const char*, const char*> keys[] = {
            {"New", "mnuFileNewTemplate"}, {"Open", "mnuFileOpen"},   {"Save", "mnuFileSave"},
            {"Print", "mnuFilePrint"},     {"Print Preview", "mnuFilePrintPreview"},
            {"Cut", "mnuEditCut"},         {"Copy", "mnuEditCopy"},   {"Paste", "mnuEditPaste"},
            {"Undo", "mnuEditUndo"},       {"Redo", "mnuEditRedo"},
        };
        const QString key = button->data().toString();
        for (auto [name, menu] : keys)
            if (key == QString::fromLatin1(name)) {
                command(menu)->trigger();
                return;
            }
    });
}

// Handles the drop-down entries of the first button: "PreDesign" runs mnuFileNewDesign and
// "Template" runs mnuFileNewTemplate. Other keys are ignored.
void frmMain::Toolbar1_ButtonMenuClick(const QString& key)
{
    Guarded(QStringLiteral("Toolbar1_ButtonMenuClick"), ErrorOrigin::MainWindow, [&] {
        if (key == QStringLiteral("PreDesign"))
            command("mnuFileNewDesign")->trigger();
        else if (key == QStringLiteral("Template"))
            command("mnuFileNewTemplate")->trigger();
    });
}

// Serves two kinds of button. A drawing tool sets its edit state and stays pressed; an insert tool
// opens its dialog and gives way to the select tool.
void frmMain::Toolbar2_ButtonClick(QAction* button)
{
    Guarded(QStringLiteral("Toolbar2_ButtonClick"), ErrorOrigin::MainWindow, [&] {
        // After the polygon tool, whatever is drawn now.
        if (!DrawAdapter::pdEnv.IsNothing() && DrawAdapter::pdEnv.PolyKind() == drawctl::PolyKind::Polygon)
            EndPolygonOnVisibleCanvas();
        const QString key = button->data().toString();
        // Find gives null for a key that is not a drawing tool, and the insert keys are tried
        // next.
        if (const DrawingTools::Tool* tool = DrawingTools::Find(key)) {
            DrawAdapter::SetEditMode(tool->state);
            return;
        }

        // The method is chosen first and called later, so an unknown key returns before the
        // button, the selection or the edit mode is touched.
        void (frmMain::*opens)() = nullptr;
        if (key == QStringLiteral("addText")) {
            // ShowTextDialog takes no arguments, so how it opens has to be set up beforehand: here
            // by PrepareTextDialog, and for an existing text by the members DrawCtl_DblClick fills
            // in.
            PrepareTextDialog();
            opens = &frmMain::ShowTextDialog;
        } else if (key == QStringLiteral("addImage")) {
            opens = &frmMain::InsertImage;
        } else if (key == QStringLiteral("addCText")) {
            opens = &frmMain::ShowCircleTextDialog;
        } else if (key == QStringLiteral("addBarcode")) {
            opens = &frmMain::ShowBarcodeDialog;
        } else {
            return;
        }
        // The insert tools hand over to their dialog (or, for a picture, do
        // the whole insertion) and put the select tool back while it is open.
        button->setChecked(false);
        (this->*opens)();
        DrawAdapter::pdSelection.Clear();
        DrawAdapter::SetEditMode({drawctl::EditMode::Select});
        // The select tool must stay the first action of Toolbar2. setChecked does not raise
        // actionTriggered, so this does not run the handler again, which is why the edit mode is
        // set separately above.
        Toolbar2->actions().constFirst()->setChecked(true);
    });
}

// Ends a polygon being drawn before leaving the label, then runs the same Project methods as the
// View and Label menus. Case 5, for instance, is "mnuLabelCopy".
void frmMain::btnMovePage_Click(int index)
{
    Guarded(QStringLiteral("btnMovePage_Click"), ErrorOrigin::MainWindow, [&] {
        EndPolygonDraw();
        switch (index) {
        case 0: Project->GoMaster(); break;
        case 1: Project->GoPrev(); break;
        case 2: Project->GoNext(); break;
        case 3: Project->GoLast(); break;
        case 4: Project->AddTab(); break;
        case 5: Project->CopyTab(); break;
        default: break;
        }
    });
}

// Finds the clicked tab by handing the tabs' positions and widths, in twips, to GetTabFromPoint.
// The click is handled for each mouse button, and the right one also opens the Label menu.
void frmMain::TabStrip1_MouseDown(Qt::MouseButton button, const QPointF& position)
{
    Guarded(QStringLiteral("TabStrip1_MouseDown"), ErrorOrigin::MainWindow, [&] {
        MainModule::TabStripExtent strip;
        strip.left = PixelsToTwips(TabStrip1->x());
        for (int i = 0; i < TabStrip1->count(); ++i) {
            const QRect tab = TabStrip1->tabRect(i);
            // Tab positions include the strip's own offset: with the strip at 10 pixels and a tab
            // at 80 inside it, 90 pixels are converted. The clicked x below stays relative to the
            // strip.
            strip.tabs.append({static_cast<double>(PixelsToTwips(TabStrip1->x() + tab.x())),
                               static_cast<double>(PixelsToTwips(tab.width()))});
        }
        const int32_t x = Runtime::CLng(position.x() * TwipsPerPixel);
        const std::optional<int32_t> tab = MainModule::GetTabFromPoint(strip, x);
        // Both an empty result and -1 count as "no tab here", and the current label stays.
        if (tab && *tab != -1)
            showClickedTab(Runtime::CInt(*tab));
        // Comes after the switch above, so the Label menu opens with the clicked tab already
        // current.
        if (button == Qt::RightButton)
            mnuLabel->popup(TabStrip1->mapToGlobal(position.toPoint()));
    });
}

// `tab` counts from 1, like intCurSelectTab, while QTabBar and GoLabel count from 0: tab 3 becomes
// index 2 in both calls. A click on the current tab changes nothing.
void frmMain::showClickedTab(int16_t tab)
{
    if (tab == Project->intCurSelectTab)
        return;
    TabStrip1->setCurrentIndex(tab - 1);
    Project->GoLabel(tab - 1);
}

// Moves by `step` tabs without wrapping round: with four tabs, a step of 1 from tab 4 gives 5 and
// is ignored, as is a step of -1 from tab 1, which gives 0.
void frmMain::TabStrip1_Step(int step, const QString& procedure)
{
    Guarded(procedure, ErrorOrigin::MainWindow, [&] {
        const int tab = Project->intCurSelectTab + step;
        if (tab >= 1 && tab <= TabStrip1->count())
            showClickedTab(static_cast<int16_t>(tab));
    });
}

// Key code 8 runs the Clear command, including its test for a selection. Other keys are left alone
// here.
void frmMain::DrawCtl_KeyDown(int keyCode)
{
    if (keyCode == 8)
        command("mnuEditClear")->trigger();
}

// Opens the text dialog on the object that DrawCtl_ObjectSelected last stored in lngCurObjId.
// Objects that are not plain text are ignored.
void frmMain::DrawCtl_DblClick()
{
    Guarded(QStringLiteral("DrawCtl_DblClick"), ErrorOrigin::MainWindow, [&] {
        if (!DrawAdapter::IsPlainText(MainModule::lngCurObjId))
            return;
        // Both members must be set before ShowTextDialog, which has no parameters to receive the
        // mode or the object's id.
        insertTextType = QStringLiteral("edit");
        insertEditId = MainModule::lngCurObjId;
        ShowTextDialog();
    });
}

void frmMain::DrawCtl_MouseDown(const QString& procedure, int button)
{
    // Set for every press, before the button is looked at and outside Guarded, so a click that
    // only selects something marks the project as modified too.
    Project->blModified = true;
    Guarded(procedure, ErrorOrigin::MainWindow, [&] {
        if (button != 2)
            return;
        // Takes precedence over the menu: while a polygon is being drawn, button 2 finishes it and
        // opens nothing. The Properties menu needs a further press and a selection.
        if (DrawAdapter::PolygonBeingDrawn()) {
            EndPolygonOnVisibleCanvas();
            return;
        }
        if (DrawAdapter::SelectionExists())
            mnuProp->popup(QCursor::pos());
    });
}

// Resets the three style buttons and the matching flags together, so they cannot disagree.
// setChecked does not raise triggered(), so handlers on that signal do not run for a button
// released here. The font name and size are kept.
void frmMain::releaseStyleButtons()
{
    for (const char* key : {"chkBold", "chkItalic", "chkUnder"})
        command(key)->setChecked(false);
    CurrentFont& current = MainModule::currentFont;
    current.blFontBold = current.blFontItalic = current.blFontUnder = false;
}

void frmMain::DrawCtl_SelectionChange()
{
    releaseStyleButtons();
}

// Makes the object the current one and shows its font and colour in the tool bars. For a locked
// object on DrawCtl1 it returns first, so the current object, style buttons and colour stay as
// they were; on DrawCtl2 a locked object is treated like the rest.
void frmMain::DrawCtl_ObjectSelected(drawctl::DrawCtl* canvas, drawctl::ObjectId id)
{
    Guarded(QStringLiteral("DrawCtl_ObjectSelected"), ErrorOrigin::MainWindow, [&] {
        const drawctl::DrawObject object = DrawAdapter::pdObjects.ItemById(id);
        // A master copy on a label is seen, not edited.
        if (canvas == DrawCtl1 && object.Protection().Locked())
            return;
        MainModule::lngCurObjId = id;
        // Released before the text test, so an object without plain text leaves no style from the
        // previous one behind. Plain text then fills in its own.
        releaseStyleButtons();
        if (DrawAdapter::IsPlainText(id)) {
            CurrentFont& current = MainModule::currentFont;
            const drawctl::ObjectFont font = object.Text().Font();
            current.strFontName = font.FaceName();
            current.lngFontSize = Runtime::CLng(font.Size());
            current.blFontBold = font.Bold();
            current.blFontItalic = font.Italic();
            current.blFontUnder = font.Underline();
            // Follows the assignments above because it takes no arguments: the values to show are
            // those just stored in currentFont.
            ShowCurrentFont();
        }
        // Outside the text test, so shapes and pictures update the colour picker as well.
        ShowPickerColor(object.Fill().FillColor());
    });
}
