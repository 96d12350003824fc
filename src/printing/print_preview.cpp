#include "printing/print_preview.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/project_files.h"
#include "core/sheet_layout.h"
#include "core/twips.h"
#include "drawctl/widgets/drawctl.h"
#include "printing/MDIPrintPreview.h"
#include "printing/frmPagePreview.h"
#include "printing/frmProgress.h"
#include "printing/preview_sheet.h"
#include "printing/preview_state.h"
#include "printing/print_commands.h"
#include "printing/print_run.h"
#include "printing/run_fields.h"
#include "printing/run_state.h"
#include "printing/sheet_slots.h"
#include "project/label_project.h"
#include "project/project_host.h"

#include <QList>
#include <QPainter>
#include <QProgressBar>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString PageTable = QStringLiteral("PicTable");

// Picture1 is this much larger than a label on each side's end.
constexpr double LabelMarginTwips = 300;

// The outlines of the slots.
constexpr QRgb SlotOutline = qRgb(255, 0, 0);

// A white image of `widthTwips` × `heightTwips`.
QImage whiteImage(double widthTwips, double heightTwips)
{
    QImage image(std::max(1, TwipsToPixels(widthTwips)), std::max(1, TwipsToPixels(heightTwips)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The previews of the print runs there are: one a main window.
QList<SheetPreview*> previews;

} // namespace

SheetPreview::SheetPreview(LabelProject& project, ProjectHost& host, PrintRun& run)
    : m_project(project), m_host(host), m_run(run)
{
    previews.append(this);
}

SheetPreview::~SheetPreview()
{
    previews.removeOne(this);
    delete m_window;
}

MDIPrintPreview* SheetPreview::Window() const
{
    return m_window;
}

SheetPreview* SheetPreview::Of(const PrintRun& run)
{
    for (SheetPreview* preview : std::as_const(previews))
        if (&preview->m_run == &run)
            return preview;
    return nullptr;
}

void SheetPreview::ShowPreview(const QString& procedure)
{
    if (m_rendering)
        return;
    bool settings = false;
    Guarded(procedure, ErrorOrigin::MainWindow, [&] {
        // Settings the dialog refuses or could not compute preview nothing;
        // the user has been told why.
        settings = PrintCommands::GetUserPrintDetail(m_run);
        if (!settings)
            return;
        Preview::state.blPreviewActive = false;
        // Stale merge links go with the flush.
        m_run.saveBeforePrint();
    });
    if (settings)
        PrintPreview(1);
}

void SheetPreview::openWindow()
{
    if (!m_window)
        m_window = new MDIPrintPreview(*this, m_host.Controls().window);
    m_window->Open();
}

void SheetPreview::PrintPreview(int16_t pageid)
{
    // Nothing renders while a sheet is rendering.
    if (m_rendering)
        return;
    // Rendering fills the fields and composes labels on the editor's
    // canvases: the program's work, no edit of the project.
    const LabelProject::ProgramWork rendering(m_project);
    const QString procedure = QStringLiteral("PrintPreview");
    const int16_t keptTab = m_project.intCurSelectTab;
    try {
        renderSheet(pageid);
    } catch (...) {
        ErrorHandler::ReportCurrent(procedure, ErrorOrigin::MainWindow);
        // The report enables the main window: the editor gets its pages
        // back as they are stored, so that nothing of the rendering (the
        // master's thumb copy with its fields filled, a label flushed for
        // the preview) is edited or saved.
        Guarded(procedure, ErrorOrigin::MainWindow, [&] {
            m_project.intCurSelectTab = keptTab;
            ReloadWorkCopies();
        });
    }
    if (m_window)
        m_window->FinishPendingClose();
}

void SheetPreview::EndPreview()
{
    ReloadWorkCopies();
    m_keptPages.reset();
}

void SheetPreview::ReloadWorkCopies()
{
    if (!MainModule::blProjectOpen || !m_project.pdMaster || !m_project.pdWork)
        return;
    const LabelProject::ProgramWork reloading(m_project);
    m_host.DrawEnable(false);
    // The canvases paint again however this ends.
    struct CanvasesOn {
        ProjectHost& host;
        ~CanvasesOn() { host.DrawEnable(true); }
    } canvasesOn{m_host};
    m_project.OpenCurLb(0);
    m_project.ReadBlob(QStringLiteral("master"));
    m_project.showMasterPD();
    if (m_project.intCurSelectTab >= 2) {
        m_project.OpenCurLb(static_cast<int16_t>(m_project.intCurSelectTab - 1));
        m_project.ReadBlob(QStringLiteral("label"));
        m_project.showWorkingPD();
    }
}

void SheetPreview::renderSheet(int16_t pageid)
{
    LabelProject& project = m_project;
    SheetLayout& layout = MainModule::sheetLayout;
    const PrintRunSettings& settings = PrintSettings::settings;
    Preview::PreviewState& preview = Preview::state;

    CheckStartPosition(settings.intStartPosition, layout.intLabelPerSheet);

    // However the rendering ends, the user can go on: the pointer is the
    // default one again and the progress window is gone.
    struct Rendering {
        SheetPreview& owner;
        ~Rendering()
        {
            owner.m_rendering = false;
            if (owner.m_window)
                owner.m_window->HideProgress();
            MainModule::SetScreenMousePointer(MainModule::vbDefault);
        }
    } rendering{*this};
    m_rendering = true;
    // A layout exchanged for a landscape project is put back, also when the
    // rendering fails.
    LandscapeExchange exchange;

    const int16_t keptTab = project.intCurSelectTab;
    if (!m_keptPages)
        m_keptPages.emplace(project);
    MainModule::SetScreenMousePointer(MainModule::vbHourglass);
    m_host.DrawEnable(false);

    if (project.pdWork->ActivePage().Landscape())
        exchange.Exchange();

    preview.dblPreviewScale = PreviewPixelsPerMm;
    preview.dblPageWidth = PageWidthTwips(layout);
    preview.dblPageHeight = PageHeightTwips(layout);

    if (m_window) {
        m_window->PagePreview->PictureTemp = QImage();
        m_window->PagePreview->SetImage1Picture(QImage());
    }
    Picture1 = whiteImage(static_cast<float>(layout.dblLabelW * PreviewPixelsPerMm * TwipsPerPixel + LabelMarginTwips),
                          static_cast<float>(layout.dblLabelH * PreviewPixelsPerMm * TwipsPerPixel + LabelMarginTwips));

    if (!preview.blPreviewActive || !m_window) {
        preview.blPreviewActive = true;
        openWindow();
        project.CloseCurLb();
    }
    MDIPrintPreview& window = *m_window;
    QImage& sheet = window.PagePreview->PictureTemp;
    sheet = whiteImage(preview.dblPageWidth, preview.dblPageHeight);

    PrintRunState run = SheetStartState(pageid, settings, layout.intLabelPerSheet);

    QProgressBar* bar = window.Progress->ProgressBar1;
    bar->setRange(0, std::min<int>(layout.intLabelPerSheet - run.slot, settings.intPrintTotal - run.placed));
    bar->setValue(0);

    // The master as its thumb copy holds it, with the run's date and time.
    {
        WorkingTable master = project.OpenSubLb(ProjectFiles::ThumbDatabase(0), PageTable);
        master.records.MoveFirst();
        if (!master.records.EndOfFile())
            project.ReadDrawingOf(0, QStringLiteral("master"), master);
        project.showMasterPD();
        master.Close();
    }
    RunFields fields(project, *project.pdMaster);
    fields.Objects().WriteDateTimeFields();
    fields.ReadRows();

    // The label is drawn at the sheet image's scale: the painter's
    // millimetres of its device, scaled to 3.75 pixels each.
    const double deviceMm = Picture1.logicalDpiX() / 25.4;
    drawctl::DrawCtl* const rendered = settings.intPrintMode == PrintRunSettings::MasterOnly ? project.pdMaster
                                                                                          : project.pdWork;
    QPainter onSheet(&sheet);
    onSheet.setCompositionMode(QPainter::CompositionMode_Source);
    // A label's own drawing does not change while the sheet renders: it is
    // read when the run moves on to another label, not for every copy of it.
    std::optional<int16_t> labelRead;
    while (run.placed < settings.intPrintTotal) {
        if (labelRead != run.label) {
            WorkingTable label = project.OpenSubLb(ProjectFiles::ThumbDatabase(run.label), PageTable);
            label.records.MoveFirst();
            if (settings.intPrintMode != PrintRunSettings::MasterOnly && !label.records.EndOfFile())
                project.ReadDrawingOf(run.label, QStringLiteral("label"), label);
            if (run.label == 0)
                project.ClearLabel();
            label.Close();
            labelRead = run.label;
        }
        fields.FillMergeFields(run.record, settings.intEndRecord);
        fields.FillSerialFields(run.serialCount);
        project.showWorkingPD();

        Picture1.fill(Qt::white);
        {
            QPainter painter(&Picture1);
            painter.scale(PreviewPixelsPerMm / deviceMm, PreviewPixelsPerMm / deviceMm);
            rendered->RenderToDC(painter, 0.0, 0.0, layout.dblLabelW, layout.dblLabelH, layout.dblOffsetCol,
                                 layout.dblOffsetRow);
        }
        const QRect slot = SlotPixels(run.slot, layout);
        onSheet.drawImage(slot.topLeft(), Picture1, QRect(QPoint(0, 0), slot.size()));

        AfterLabelPlaced(run, settings);
        bar->setValue(bar->value() + 1);
        bar->repaint();
        if (run.slot >= layout.intLabelPerSheet)
            break;
    }

    // Every slot of the sheet is outlined, filled or not.
    onSheet.setCompositionMode(QPainter::CompositionMode_SourceOver);
    onSheet.setRenderHint(QPainter::Antialiasing, false);
    onSheet.setPen(QPen(QColor(SlotOutline), 0));
    for (int16_t s = 0; s < layout.intLabelPerSheet; ++s) {
        const QRect r = SlotPixels(s, layout);
        const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
        onSheet.drawLine(x, y, x + w, y);
        onSheet.drawLine(x + w, y, x + w, y + h);
        onSheet.drawLine(x + w, y + h, x, y + h);
        onSheet.drawLine(x, y + h, x, y);
    }
    onSheet.end();

    fields.Objects().ResetFieldText();
    exchange.Restore();

    window.PagePreview->SetImage1Picture(QImage());
    window.PagePreview->SetImage1Picture(sheet);
    Picture1 = QImage();
    sheet = QImage();

    window.HideProgress();
    MainModule::SetScreenMousePointer(MainModule::vbDefault);

    // The page shown comes back, composed from the master's thumb copy.
    project.intCurSelectTab = keptTab;
    project.ShowStoredPage(keptTab);

    m_host.DrawEnable(true);
}
