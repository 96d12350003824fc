// Zoom, fit and grid of the main window: the zoom box of the format bar and
// the View menu's Zoom, Fit to and Grid items.

#include "core/draw_adapter.h"
#include "core/error_handler.h"
#include "core/prompts.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "editor/frmSetGrid.h"
#include "editor/frmZoomCustom.h"
#include "editor/number_text.h"
#include "runtime/conversion.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The zoom box's entries 0 to 8; entry 9 is "Custom".
constexpr double ZoomEntries[] = {25, 33, 50, 75, 100, 150, 200, 300, 400};
constexpr int CustomEntry = 9;

constexpr double MinTypedZoom = 1;
constexpr double MaxTypedZoom = 800;

// The View menu's zoom items and the zoom-box entry each selects.
struct ZoomItem {
    const char* name;
    double rate;
    int entry;
};

constexpr ZoomItem ZoomItems[] = {
    {"mnuViewZoom200", 200, 6}, {"mnuViewZoom150", 150, 5}, {"mnuViewZoom100", 100, 4},
    {"mnuViewZoom75", 75, 3},   {"mnuViewZoom50", 50, 2},   {"mnuViewZoom25", 25, 0},
};

constexpr std::pair<const char*, int> FitItems[] = {
    {"mnuViewFitToPage", drawctl::FitMode::WholePage},
    {"mnuViewFitToWidth", drawctl::FitMode::PageWidth},
    {"mnuViewFitToHeight", drawctl::FitMode::PageHeight},
    {"mnuViewFitToSelection", drawctl::FitMode::Selection},
};

QString PercentText(double zoom)
{
    return NumberText(zoom) + QStringLiteral("%");
}

} // namespace

void frmMain::connectZoomCommands()
{
    // The View items without a handler of their own report as their item.
    auto on = [this](const char* name, auto handler) {
        const QString procedure = clickProcedure(name);
        connect(command(name), &QAction::triggered, this,
                [procedure, handler] { Guarded(procedure, ErrorOrigin::MainWindow, handler); });
    };

    connect(Combo1, &QComboBox::activated, this, &frmMain::Combo1_Click);
    // Enter in the zoom box: eventFilter.
    Combo1->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);

    for (const ZoomItem& item : ZoomItems) {
        const double rate = item.rate;
        const int entry = item.entry;
        on(item.name, [this, rate, entry] {
            ZoomRate(rate);
            // Choosing the entry runs the box's click, as the user's choice would.
            Combo1->setCurrentIndex(entry);
            Combo1->setEditText(Combo1->itemText(entry));
            Combo1_Click(entry);
        });
    }
    on("mnuViewZoomCustom", [this] { ShowZoomCustom(); });
    for (auto [name, mode] : FitItems) {
        const int fit = mode;
        on(name, [this, fit] { FitTo(fit); });
    }
    on("mnuViewGridShow", [this] { mnuViewGridShow_Click(); });
    on("mnuViewGridHide", [this] { mnuViewGridHide_Click(); });
    on("mnuViewGridSnap", [this] { mnuViewGridSnap_Click(); });
    on("mnuViewGridSet", [this] { mnuViewGridSet_Click(); });
}

void frmMain::ZoomRate(double zr)
{
    const std::array<drawctl::DrawCtl*, 2> views{DrawCtl1, DrawCtl2};
    for (drawctl::DrawCtl* view : views)
        view->ActiveWindow().RefreshWindow();
    for (drawctl::DrawCtl* view : views)
        view->ActiveWindow().Environment().setZoom(zr);
    for (drawctl::DrawCtl* view : views)
        view->UpdateView();
}

void frmMain::ShowZoomCustom()
{
    frmZoomCustom::ShowZoomCustom({[this](double zoom) { ZoomRate(zoom); },
                                   [this](const QString& text) { Combo1->setEditText(text); }},
                                  this);
}

void frmMain::Combo1_Click(int index)
{
    Guarded(QStringLiteral("Combo1_Click"), ErrorOrigin::MainWindow, [&] {
        EndPolygonDraw();
        if (index >= 0 && index < static_cast<int>(std::size(ZoomEntries)))
            ZoomRate(ZoomEntries[index]);
        else if (index == CustomEntry)
            ShowZoomCustom();
    });
}

void frmMain::Combo1_KeyDown(int keyCode)
{
    if (keyCode != KeyEnter)
        return;
    // Enter does not end a polygon being drawn.
    Guarded(QStringLiteral("Combo1_KeyDown"), ErrorOrigin::MainWindow, [&] {
        const double zoom = Runtime::BoxVal(Combo1->currentText());
        if (zoom < MinTypedZoom || zoom > MaxTypedZoom) {
            Prompts::MsgBox(QStringLiteral("Zoom range must be between 1 to 800"), Prompts::vbOKOnly);
            return;
        }
        ZoomRate(zoom);
        Combo1->setEditText(PercentText(zoom));
    });
}

void frmMain::FitTo(int mode)
{
    // The other canvas keeps its own zoom.
    DrawAdapter::pdWindow.Fit(mode);
    Combo1->setEditText(PercentText(Runtime::CLng(DrawAdapter::pdEnv.Zoom())));
}

void frmMain::mnuViewGridShow_Click()
{
    mnuViewGridShow->setChecked(true);
    mnuViewGridHide->setChecked(false);
    DrawAdapter::pdEnv.setShowGrid(true);
}

void frmMain::mnuViewGridHide_Click()
{
    mnuViewGridHide->setChecked(true);
    mnuViewGridShow->setChecked(false);
    DrawAdapter::pdEnv.setShowGrid(false);
}

void frmMain::mnuViewGridSnap_Click()
{
    // The item has already turned its own mark over.
    DrawAdapter::pdEnv.setSnapToGrid(mnuViewGridSnap->isChecked());
}

void frmMain::mnuViewGridSet_Click()
{
    frmSetGrid::ShowSetGrid(this, [this](bool show, bool snap) {
        mnuViewGridShow->setChecked(show);
        mnuViewGridHide->setChecked(!show);
        mnuViewGridSnap->setChecked(snap);
    });
}
