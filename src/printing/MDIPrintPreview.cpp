/*
 * Shows rendered sheets in a QMdiArea, with a toolbar for printing, paging, zooming and closing.
 * Open runs the load step, shows the window maximised and then runs the activation step, which
 * counts the sheets and fits the sheet through PlaceSheet. Paging moves intCurPage, asks the owner
 * to render that sheet and refreshes the status text. A close asked for while the owner is
 * rendering is only noted in flags, and FinishPendingClose carries it out later. The unload step
 * runs once per window, enables the main window again and tells the owner that the preview has
 * ended.
 */
#include "printing/MDIPrintPreview.h"
#include "core/error_handler.h"
#include "core/sheet_layout.h"
#include "core/twips.h"
#include "printing/frmPagePreview.h"
#include "printing/frmProgress.h"
#include "core/window_owner.h"
#include "printing/int16_arithmetic.h"
#include "printing/preview_state.h"
#include "printing/print_commands.h"
#include "printing/print_preview.h"
#include "printing/print_run.h"
#include "printing/run_state.h"
#include "runtime/conversion.h"
#include "runtime/runtime_error.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr auto Caption = "Print Preview";
// Twips are 1/1440 inch, so at 96 dpi these 420 come to 28 pixels.
constexpr int ToolbarHeightTwips = 420;
constexpr double ButtonHeightTwips = 329.95;
// The sheet and the progress window sit this much above the middle.
constexpr int AboveMiddleTwips = 150;
// The sheet fits in this height.
constexpr double FitHeightTwips = 9600;

} // namespace

// Builds the controls only; sheet count, zoom and status text are filled in by Open. The window
// keeps a reference to `owner`, which therefore has to outlive it, while the main window is held
// by a QPointer that turns null when that window is destroyed.
MDIPrintPreview::MDIPrintPreview(SheetPreview& owner, QWidget* mainWindow)
    // A dialog of the main window as the window system sees it, so that it
    // stays in front of the main window it disables; a window of its own
    // still, with the buttons to maximise and minimise it.
    : QMainWindow(mainWindow ? mainWindow->window() : nullptr,
                  Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                      | Qt::WindowCloseButtonHint),
      m_owner(owner), m_mainWindow(mainWindow)
{
    WindowOwner::KeepOwnedWindowsEnabled();
    setObjectName(QStringLiteral("MDIPrintPreview"));
    setWindowTitle(QString::fromLatin1(Caption));
    // Closing also destroys the window, through deleteLater, so a plain pointer to it must not be
    // used once control is back in the event loop.
    setAttribute(Qt::WA_DeleteOnClose);

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const char* captions[] = {"Print", "Previous", "Next", "Close"};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = Toolbar1->addAction(QString::fromLatin1(captions[i]));
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        connect(Command1[i], &QAction::triggered, this, [this, i] { Command1_Click(i); });
    }
    // Previous and Next stay off until a sheet in that direction is known to exist.
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
    Toolbar1->addSeparator();
    Combo1 = new QComboBox(Toolbar1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The box shows the zoom, which only its entries change.
    Combo1->setEditable(true);
    // The line edit exists only once the box is editable, so this has to follow setEditable.
    Combo1->lineEdit()->setReadOnly(true);
    Combo1->setMinimumContentsLength(5);
    Toolbar1->addWidget(Combo1);
    connect(Combo1, &QComboBox::activated, this, &MDIPrintPreview::Combo1_Click);

    Workspace = new QMdiArea(this);
    Workspace->setObjectName(QStringLiteral("Workspace"));
    Workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport's resize events go to eventFilter, which keeps the sheet centred.
    Workspace->viewport()->installEventFilter(this);
    setCentralWidget(Workspace);

    PagePreview = new frmPagePreview;
    // addSubWindow puts the parentless widget into a sub-window that owns it from then on. The
    // explicit hide below keeps the sub-window from appearing along with its parent; PlaceSheet
    // shows it once it has a size.
    m_pageWindow = Workspace->addSubWindow(PagePreview, Qt::FramelessWindowHint);
    m_pageWindow->setObjectName(QStringLiteral("frmPagePreviewWindow"));
    m_pageWindow->hide();

    Progress = new frmProgress;
    m_progressWindow = Workspace->addSubWindow(Progress, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_progressWindow->setObjectName(QStringLiteral("frmProgressWindow"));
    m_progressWindow->setWindowTitle(Progress->windowTitle());
    m_progressWindow->setFixedSize(TwipsToPixels(frmProgress::WidthTwips), TwipsToPixels(frmProgress::HeightTwips));
    m_progressWindow->hide();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusBar1->addWidget(StatusPanel1, 1);
    setStatusBar(StatusBar1);
}

MDIPrintPreview::~MDIPrintPreview() = default;

void MDIPrintPreview::Open()
{
    // Opened again, the window starts over: its caption does not grow.
    setWindowTitle(QString::fromLatin1(Caption));
    // The geometry is set before the load step because ShowProgress centres by the window's
    // current width and height.
    if (const QScreen* screen = m_mainWindow ? m_mainWindow->screen() : QApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    MDIForm_Load();
    showMaximized();
    MDIForm_Activate();
}

void MDIPrintPreview::MDIForm_Load()
{
    Combo1->clear();
    for (const char* zoom : {"25%", "50%", "75%", "100%"})
        Combo1->addItem(QString::fromLatin1(zoom));
    // Adding to an empty box selects its first entry, so the selection is taken off before the
    // text is set. Neither call emits `activated`, so no zoom is applied here; the activation step
    // replaces the text with the fitted zoom.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("100%"));
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
    ShowProgress();
    ChangeSize();
    // Must be set before the activation step, whose status text reads it.
    intCurPage = 1;
}

void MDIPrintPreview::ChangeSize()
{
    Guarded(QStringLiteral("MDIPrintPreview.ChangeSize"), ErrorOrigin::Elsewhere, [&] {
        Toolbar1->setFixedHeight(TwipsToPixels(ToolbarHeightTwips));
        for (QAction* button : Command1)
            if (QWidget* widget = Toolbar1->widgetForAction(button))
                widget->setFixedHeight(TwipsToPixels(ButtonHeightTwips));
        Combo1->setFixedHeight(TwipsToPixels(ButtonHeightTwips));
    });
}

// Second half of Open. It appends to the title, so the title has to be reset beforehand, and it
// needs the page size in Preview::state to be filled in already.
void MDIPrintPreview::MDIForm_Activate()
{
    Guarded(QStringLiteral("MDIPrintPreview.MDIForm_Activate"), ErrorOrigin::Elsewhere, [&] {
        const QString mainCaption = m_mainWindow ? m_mainWindow->windowTitle() : QString();
        // A main caption of nine characters or fewer adds nothing but the space.
        setWindowTitle(windowTitle() + u' ' + mainCaption.mid(9));
        if (m_mainWindow)
            m_mainWindow->setEnabled(false);

        intPageCount = SheetCount(PrintSettings::settings, MainModule::sheetLayout.intLabelPerSheet);
        Command1[2]->setEnabled(intPageCount >= 2);

        const Preview::PreviewState& sheet = Preview::state;
        // Dividing doubles by zero would not raise by itself but give an infinite zoom, so the
        // error is thrown explicitly.
        if (sheet.dblPageHeight == 0)
            throw RuntimeError(ErrNo::DivisionByZero);
        // One factor serves both directions and so keeps the proportions: a page 12000 twips high
        // gives 9600 / 12000 = 0.8, is placed 9600 high, and the box reads "80%".
        dblZoom = FitHeightTwips / sheet.dblPageHeight;
        PlaceSheet(sheet.dblPageWidth * dblZoom, sheet.dblPageHeight * dblZoom);
        Combo1->setEditText(QString::number(Runtime::CInt(dblZoom * 100)) + u'%');

        QFont font = StatusBar1->font();
        font.setPointSize(8);
        font.setBold(true);
        StatusPanel1->setFont(font);
        showStatus();
    });
}

// Sizes the sheet from the page size, not from its present size, so zooms do not build on each
// other: "50%" places a page 12000 twips high at 6000. dblZoom is left alone and still holds the
// fit.
void MDIPrintPreview::Combo1_Click(int index)
{
    const double v = Runtime::Val(Combo1->itemText(index));
    const Preview::PreviewState& sheet = Preview::state;
    PlaceSheet(sheet.dblPageWidth * v / 100, sheet.dblPageHeight * v / 100);
    Combo1->setEditText(Combo1->itemText(index));
}

void MDIPrintPreview::PlaceSheet(double widthTwips, double heightTwips)
{
    // Hidden while its parts change size. Image1 is in no layout and needs its own resize, and the
    // sub-window must have its new size before centreSheet reads it.
    m_pageWindow->hide();
    const QSize size(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    PagePreview->resize(size);
    PagePreview->Image1->resize(size);
    m_pageWindow->resize(size);
    m_pageWindow->show();
    centreSheet();
}

// Works in pixels from the size of the whole window. With a window 1000 high, a sheet of 600, a
// toolbar of 28 and 10 for the offset, the top is (1000 - 600 - 28) / 2 - 10 = 176. A sheet larger
// than the window gets a negative position.
void MDIPrintPreview::centreSheet()
{
    const QSize size = m_pageWindow->size();
    m_pageWindow->move((width() - size.width()) / 2,
                       (height() - size.height() - Toolbar1->height()) / 2 - TwipsToPixels(AboveMiddleTwips));
}

void MDIPrintPreview::ShowProgress()
{
    const int left = (width() - m_progressWindow->width()) / 2;
    const int top = (height() - m_progressWindow->height()) / 2 - TwipsToPixels(AboveMiddleTwips);
    m_progressWindow->move(left, top);
    m_progressWindow->show();
    m_progressWindow->raise();
    // repaint draws at once, where update would wait for the event loop, which a rendering does
    // not return to before it is done.
    m_progressWindow->repaint();
}

void MDIPrintPreview::HideProgress()
{
    m_progressWindow->hide();
}

void MDIPrintPreview::showStatus()
{
    StatusPanel1->setText(QStringLiteral("Preview Page %1 of %2").arg(intCurPage).arg(intPageCount));
}

// `index` follows the order of the captions: 0 Print, 1 Previous, 2 Next, 3 Close.
void MDIPrintPreview::Command1_Click(int index)
{
    // A rendering does not yield; should a click still arrive during one,
    // only Close is kept, for when the sheet is done.
    if (m_owner.Rendering()) {
        if (index == 3) {
            m_closePending = true;
            m_unloadPrintDialogPending = true;
        }
        return;
    }
    switch (index) {
    case 0:
        // The print run composes from the work copies of the pages, with
        // their full pictures, which closing the preview puts back first.
        // Settings the dialog refuses print nothing; the preview stays.
        if (!PrintCommands::GetUserPrintDetail(m_owner.Run()))
            break;
        // close comes before printLabel, as the run needs the pages the unload step gives back.
        // Deletion is deferred, so m_owner can still be read on the next line.
        close();
        m_owner.Run().printLabel();
        PrintCommands::UnloadPrintDialog();
        break;
    case 1: ShowPrevPage(); break;
    case 2: ShowNextPage(); break;
    case 3: closeWithPrintDialog(); break;
    default: break;
    }
}

void MDIPrintPreview::closeWithPrintDialog()
{
    close();
    PrintCommands::UnloadPrintDialog();
}

// Steps first and then checks. From sheet 2 of 3 it renders sheet 3, enables Previous and disables
// Next; on sheet 3 of 3 the counter goes to 4, is put back to 3 and nothing is rendered.
void MDIPrintPreview::ShowNextPage()
{
    Guarded(QStringLiteral("MDIPrintPreview.ShowNextPage"), ErrorOrigin::Elsewhere, [&] {
        intCurPage = Int16::Add(intCurPage, 1);
        if (intCurPage > intPageCount) {
            intCurPage = intPageCount;
        } else {
            ShowProgress();
            m_owner.PrintPreview(intCurPage);
            Command1[1]->setEnabled(true);
        }
        if (intCurPage == intPageCount)
            Command1[2]->setEnabled(false);
        showStatus();
    });
}

// The mirror of ShowNextPage with sheet 1 as its end: from sheet 2 it renders sheet 1, enables
// Next and disables Previous.
void MDIPrintPreview::ShowPrevPage()
{
    Guarded(QStringLiteral("MDIPrintPreview.ShowPrevPage"), ErrorOrigin::Elsewhere, [&] {
        intCurPage = Int16::Sub(intCurPage, 1);
        if (intCurPage >= 1) {
            ShowProgress();
            m_owner.PrintPreview(intCurPage);
            Command1[2]->setEnabled(true);
        } else {
            intCurPage = 1;
        }
        if (intCurPage == 1)
            Command1[1]->setEnabled(false);
        showStatus();
    });
}

// Each way of closing passes here, the title bar's button as well as close(). During a rendering
// the event is refused and remembered, so the pages in use are not taken away.
void MDIPrintPreview::closeEvent(QCloseEvent* event)
{
    if (m_owner.Rendering()) {
        m_closePending = true;
        event->ignore();
        return;
    }
    // Deletion is deferred, so a second close event can still arrive; the flag keeps the unload
    // step from running twice.
    if (!m_unloaded) {
        m_unloaded = true;
        MDIForm_Unload();
    }
    event->accept();
}

// To be called once Rendering() is false again; otherwise closeEvent refuses and notes the request
// anew. Without a pending request it does nothing.
void MDIPrintPreview::FinishPendingClose()
{
    if (!m_closePending)
        return;
    // The flags are cleared before closing so that the request is carried out only once.
    m_closePending = false;
    if (m_unloadPrintDialogPending) {
        m_unloadPrintDialogPending = false;
        closeWithPrintDialog();
    } else {
        close();
    }
}

// Undoes what Open did: the picture is dropped, both sub-windows are hidden and the main window is
// enabled. The owner is told last, when the state no longer reports an active preview.
void MDIPrintPreview::MDIForm_Unload()
{
    Guarded(QStringLiteral("MDIPrintPreview.MDIForm_Unload"), ErrorOrigin::Elsewhere, [&] {
        PagePreview->SetImage1Picture(QImage());
        HideProgress();
        m_pageWindow->hide();
        Preview::state.blPreviewActive = false;
        if (m_mainWindow)
            m_mainWindow->setEnabled(true);
        m_owner.EndPreview();
    });
}

bool MDIPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The sheet stays in the middle when the window changes its size (as
    // when the window manager maximises it after it is shown).
    if (watched == Workspace->viewport() && event->type() == QEvent::Resize && m_pageWindow->isVisible())
        centreSheet();
    // The resize is only observed here; the viewport still gets the event.
    return QMainWindow::eventFilter(watched, event);
}
