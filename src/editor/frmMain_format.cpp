// The format bar of the main window (font box, size box, style buttons and
// colour picker) and its Format and Layout menus.

#include "colorpicker/ColorPicker.h"
#include "core/current_font.h"
#include "core/draw_adapter.h"
#include "core/draw_dialogs.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "drawctl/picture.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "editor/frmShadowLens.h"
#include "editor/number_text.h"
#include "runtime/conversion.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>

namespace {

// Black fills as a near-black: the drawing's pure black is not a colour a
// fill keeps.
constexpr uint32_t PickerBlack = 0x060606;

// The Format menu's items that open a format dialog of the canvas shown.
struct CanvasDialogItem {
    const char* name;
    bool (drawctl::DrawCtl::*show)();
};

constexpr CanvasDialogItem CanvasDialogItems[] = {
    {"mnuFormatLineStyle", &drawctl::DrawCtl::ShowLineStyleDialog},
    {"mnuFormatLineArrow", &drawctl::DrawCtl::ShowLineArrowDialog},
    {"mnuFormatFillShade", &drawctl::DrawCtl::ShowFillShadeDialog},
    {"mnuFormatFillPattern", &drawctl::DrawCtl::ShowFillPatternDialog},
    {"mnuFormatFillTexture", &drawctl::DrawCtl::ShowFillTextureDialog},
    {"mnuFormatShadowStyle", &drawctl::DrawCtl::ShowShadowStyleDialog},
    {"mnuFormatEffect", &drawctl::DrawCtl::ShowTransparencyDialog},
};

// The Layout menu's z-order items: 0 to the back, 1 one step backward,
// 2 one step forward, 3 to the front.
constexpr std::pair<const char*, qint32> ZOrderItems[] = {
    {"mnuLayoutBring2Front", 3},
    {"mnuLayoutSend2Back", 0},
    {"mnuLayoutBringForward", 2},
    {"mnuLayoutSendBackward", 1},
};

// The font boxes restyle the selection only while they are enabled; the
// selection is not asked while they are not.
bool RestylesSelection(const QComboBox* box)
{
    return box->isEnabled() && DrawAdapter::SelectionExists2();
}

void ApplyCurrentFont(frmMain& window)
{
    const CurrentFont& font = MainModule::currentFont;
    window.ApplyFont(font.strFontName, font.lngFontSize, font.blFontBold, font.blFontItalic, font.blFontUnder,
                     font.blFontStyle4);
}

} // namespace

void frmMain::connectFormatCommands()
{
    auto on = [this](const char* name, auto handler) {
        connect(command(name), &QAction::triggered, this, handler);
    };

    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
    connect(Toolbar3, &QToolBar::actionTriggered, this, &frmMain::Toolbar3_ButtonClick);
    connect(ColorPicker1, &ColorPicker::Click, this, &frmMain::ColorPicker1_Click);
    // Enter in the size box: eventFilter.
    Combo3->installEventFilter(this);
    Combo3->lineEdit()->installEventFilter(this);

    // Format
    on("mnuFormatTxt", [this] { mnuFormatTxt_Click(); });
    on("mnuFormatFillSolid", [this] { mnuFormatFillSolid_Click(); });
    on("mnuFormatFillPicture", [this] { mnuFormatFillPicture_Click(); });
    on("mnuFormatShadowEffect", [this] { mnuFormatShadowEffect_Click(); });
    // The control's own dialogs ask nothing first: what they change is
    // their concern.
    for (const CanvasDialogItem& item : CanvasDialogItems) {
        const QString procedure = clickProcedure(item.name);
        const auto show = item.show;
        on(item.name, [this, procedure, show] {
            Guarded(procedure, ErrorOrigin::MainWindow, [&] { (visibleCanvas()->*show)(); });
        });
    }

    // Layout: each item acts on the selection and says so when there is none.
    auto onSelection = [&](const char* name, auto change) {
        const QString procedure = clickProcedure(name);
        on(name, [procedure, change] {
            Guarded(procedure, ErrorOrigin::MainWindow, [&] {
                if (DrawAdapter::SelectionExists())
                    change(DrawAdapter::pdSelection.Items());
            });
        });
    };
    for (auto [name, move] : ZOrderItems)
        onSelection(name, [move](const drawctl::SelectionItems& selected) { selected.ZOrder(move); });
    onSelection("mnuLayoutGroup", [](const drawctl::SelectionItems& selected) { selected.Group(); });
    onSelection("mnuLayoutUnGroup", [](const drawctl::SelectionItems& selected) { selected.Ungroup(); });
    // The lock items lock whatever is selected, nothing when nothing is.
    for (auto [name, locked] : {std::pair{"mnuLayoutLock", true}, std::pair{"mnuLayoutUnLock", false}}) {
        const QString procedure = clickProcedure(name);
        const bool lock = locked;
        on(name, [this, procedure, lock] {
            Guarded(procedure, ErrorOrigin::MainWindow, [&] { Project->LockSelection(lock); });
        });
    }
}

void frmMain::ApplyFont(const QString& name, int32_t size, bool bold, bool italic, bool underline, bool style4)
{
    // The hidden canvas too: a label's own objects are restyled wherever
    // they are held.
    for (drawctl::DrawCtl* canvas : {DrawCtl1, DrawCtl2, DrawCtl3})
        canvas->SetSelectionFont(name, size, bold, italic, underline, style4);
}

void frmMain::Combo2_Click()
{
    Guarded(QStringLiteral("Combo2_Click"), ErrorOrigin::MainWindow, [&] {
        EndPolygonDraw();
        MainModule::currentFont.strFontName = Combo2->currentText();
        if (RestylesSelection(Combo2))
            ApplyCurrentFont(*this);
    });
}

void frmMain::Combo3_Click()
{
    Guarded(QStringLiteral("Combo3_Click"), ErrorOrigin::MainWindow, [&] {
        EndPolygonDraw();
        MainModule::currentFont.lngFontSize = Runtime::CLng(Runtime::BoxVal(Combo3->currentText()));
        if (RestylesSelection(Combo3))
            ApplyCurrentFont(*this);
    });
}

void frmMain::Combo3_KeyDown(int keyCode)
{
    if (keyCode != KeyEnter)
        return;
    // Enter does not end a polygon being drawn.
    Guarded(QStringLiteral("Combo3_KeyDown"), ErrorOrigin::MainWindow, [&] {
        const double size = Runtime::BoxVal(Combo3->currentText());
        Combo3->setEditText(NumberText(size));
        MainModule::currentFont.lngFontSize = Runtime::CLng(size);
        if (RestylesSelection(Combo3))
            ApplyCurrentFont(*this);
    });
}

void frmMain::Toolbar3_ButtonClick(QAction* button)
{
    Guarded(QStringLiteral("Toolbar3_ButtonClick"), ErrorOrigin::MainWindow, [&] {
        EndPolygonDraw();
        // Only a text takes a style; the button springs back.
        if (!DrawAdapter::IsPlainText(MainModule::lngCurObjId)) {
            button->setChecked(false);
            return;
        }
        CurrentFont& font = MainModule::currentFont;
        font.blFontBold = command("chkBold")->isChecked();
        font.blFontItalic = command("chkItalic")->isChecked();
        font.blFontUnder = command("chkUnder")->isChecked();
        ApplyCurrentFont(*this);
    });
}

void frmMain::ColorPicker1_Click()
{
    if (!MainModule::blProjectOpen)
        return;
    Guarded(QStringLiteral("ColorPicker1_Click"), ErrorOrigin::MainWindow, [&] {
        EndPolygonDraw();
        // A dismissed palette leaves the selection as it is: the picker's
        // colour is the one shown for the object last clicked, not a choice.
        if (ColorPicker1->PaletteCanceled() || !DrawAdapter::SelectionExists2())
            return;
        const uint32_t chosen = ColorPicker1->Color();
        // For a text the fill colour is the colour of its letters.
        DrawAdapter::pdSelection.Items().Fill().setFillColor(chosen == 0 ? PickerBlack : chosen);
    });
}

void frmMain::mnuFormatTxt_Click()
{
    Guarded(QStringLiteral("mnuFormatTxt_Click"), ErrorOrigin::MainWindow, [&] {
        PrepareTextDialog();
        ShowTextDialog();
    });
}

void frmMain::mnuFormatFillSolid_Click()
{
    Guarded(QStringLiteral("mnuFormatFillSolid_Click"), ErrorOrigin::MainWindow, [&] {
        if (!DrawAdapter::SelectionExists())
            return;
        const drawctl::ObjectFill fill = DrawAdapter::pdSelection.Items().Fill();
        fill.setFillType(0);
        // Cancelling the colour dialog gives the colour it started from, so
        // the fill still becomes solid.
        fill.setFillColor(Draw::SetColor(fill.FillColor()));
        fill.setFilled(true);
    });
}

void frmMain::mnuFormatFillPicture_Click()
{
    Guarded(QStringLiteral("mnuFormatFillPicture_Click"), ErrorOrigin::MainWindow, [&] {
        const QString path = Draw::OpenPDRFile(Draw::PictureFileFilter());
        if (path.isEmpty())
            return;
        if (!DrawAdapter::SelectionExists())
            return;
        DrawAdapter::pdSelection.Items().Fill().SetPicture(drawctl::Picture::LoadFile(path));
    });
}

void frmMain::mnuFormatShadowEffect_Click()
{
    Guarded(QStringLiteral("mnuFormatShadowEffect_Click"), ErrorOrigin::MainWindow, [&] {
        if (DrawAdapter::SelectionExists())
            frmShadowLens::ShowShadowLens(this);
    });
}
