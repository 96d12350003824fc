#include "printing/print_run.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/prompts.h"
#include "drawctl/renderer.h"
#include "drawctl/widgets/drawctl.h"
#include "objects/field_objects.h"
#include "printctl/printctl.h"
#include "printing/frmPrint.h"
#include "printing/frmProgressPrint.h"
#include "printing/kept_pages.h"
#include "printing/label_picture.h"
#include "printing/print_settings.h"
#include "printing/printer_calibration.h"
#include "printing/run_fields.h"
#include "printing/run_state.h"
#include "printing/sheet_slots.h"
#include "printing/sheet_rules.h"
#include "project/label_project.h"
#include "project/project_host.h"

#include <QDir>
#include <QProgressBar>
#include <optional>
#include <QWidget>

namespace {

// The disc sheet's objects left off its labels.
constexpr drawctl::ObjectId DiscOutline = 1;
constexpr drawctl::ObjectId DiscHole = 3;

const QString Procedure = QStringLiteral("printLabel");

// The run's own errors are the run's, whichever of its steps named them.
std::exception_ptr runError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ProcedureFailure& failure) {
        return failure.error;
    } catch (...) {
        return error;
    }
}

} // namespace

struct PrintRun::RunState : PrintRunState {
    PrintRunSettings settings;
    bool discSheet = false;
    LandscapeExchange layout;
    int16_t keptTab = 1;
    int exportFormat = drawctl::ExportVector;
    // The run's own copies of the master and of the label being composed:
    // the run fills and composes them, not the pages the user edits, whose
    // drawings and undo histories it leaves as they are. The copies record
    // no undo steps.
    drawctl::Drawing master;
    drawctl::Drawing labelDrawing;
    // The master's fields, filled on the run's master, their rows read once.
    std::optional<RunFields> fields;
    // The label whose own drawing the run's copy holds: a label's drawing
    // does not change while the run lasts, so it is read when the run moves
    // on to another label, not for every copy of it.
    std::optional<int16_t> labelRead;

    RunState()
    {
        master.document().SetRecordsHistory(false);
        labelDrawing.document().SetRecordsHistory(false);
    }
};

namespace {

// The label as the run composes it: locked copies of the master's objects
// beneath the label's own, as the label view shows them.
drawctl::DrawingData composedLabel(const drawctl::DrawingData& master, const drawctl::DrawingData& label)
{
    drawctl::DrawingData composed = label;
    composed.objects = master.objects;
    for (drawctl::ObjectData& copy : composed.objects) {
        copy.protection.pinned = true;
        copy.protection.locked = true;
    }
    composed.objects.append(label.objects);
    return composed;
}

} // namespace

PrintRun::PrintRun(LabelProject& project, ProjectHost& host, printctl::PrintCtl& printControl)
    : m_project(project), m_host(host), m_printControl(printControl)
{
    txtTemp.setObjectName(QStringLiteral("txtTemp"));
    txtTemp.hide();
}

PrintRun::~PrintRun()
{
    // The print dialog works on this run; it goes with it.
    if (frmPrint* dialog = frmPrint::Loaded(); dialog && &dialog->Run() == this)
        delete dialog;
}

FieldObjects PrintRun::masterFields() const
{
    return FieldObjects(*m_project.pdMaster, m_project.rs3, m_project.rs4, m_project.rs5);
}

QWidget* PrintRun::MainWindow() const
{
    return m_host.Controls().window;
}

void PrintRun::saveBeforePrint()
{
    // Dropping stale links and flushing the page shown are no edits.
    const LabelProject::ProgramWork flushing(m_project);
    m_host.DrawEnable(false);
    masterFields().OptimizeTagDB();
    // Flushing reduces the page's pictures and takes the master's copies off
    // a label; the page comes back as it was.
    const KeptPages kept(m_project);
    m_project.SaveCurLb(m_project.intCurSelectTab - 1);
}

void PrintRun::printLabel()
{
    // The run fills and composes copies of the pages; what it does to the
    // project's tables and page databases is no edit.
    const LabelProject::ProgramWork printing(m_project);
    RunState run;
    run.fields.emplace(m_project, run.master);
    run.settings = PrintSettings::settings;
    run.keptTab = m_project.intCurSelectTab;
    try {
        setUp(run);
        while (run.placed < run.settings.intPrintTotal)
            placeLabel(run);
        if (run.placed > 0) {
            m_printControl.EndDoc();
            m_printControl.EndRun();
            // A PDF is named where the user can see it, so it can be found.
            if (const QString written = m_printControl.WrittenPdfFileName(); !written.isEmpty())
                m_host.SetStatusText(QStringLiteral("Printed to %1").arg(QDir::toNativeSeparators(written)));
        } else {
            // A run without labels sends no empty sheet to the printer.
            m_printControl.AbortRun();
        }
        delete m_progress.data();
        restoreEditor(run);
        m_host.DrawEnable(true);
        if (run.placed == 0)
            Prompts::MsgBox(QStringLiteral("Nothing was printed: the print settings give no labels to print."),
                            Prompts::vbInformation);
    } catch (...) {
        const std::exception_ptr error = runError(std::current_exception());
        m_printControl.AbortRun();
        delete m_progress.data();
        ErrorHandler::Report(Procedure, ErrorOrigin::MainWindow, error);
        // The editor comes back as after a run, so that nothing of the run
        // (the layout exchanged, the master's field texts, another page's
        // database open) reaches the project.
        Guarded(Procedure, ErrorOrigin::MainWindow, [&] {
            restoreEditor(run);
            m_host.DrawEnable(true);
        });
    }
}

void PrintRun::setUp(RunState& run)
{
    const PrintRunSettings& s = run.settings;
    CheckStartPosition(s.intStartPosition, MainModule::sheetLayout.intLabelPerSheet);
    m_progress = new frmProgressPrint(m_host.Controls().window);
    m_progress->ProgressBar1->setRange(0, std::max<int>(0, s.intPrintTotal));
    m_progress->ProgressBar1->setValue(0);
    m_progress->show();
    m_progress->repaint();
    m_host.DrawEnable(false);

    static_cast<PrintRunState&>(run) = SheetStartState(1, s, MainModule::sheetLayout.intLabelPerSheet);
    run.master.LoadFromMemory(m_project.pdMaster->SaveToMemory());

    // The date and time once for the whole run.
    run.fields->Objects().WriteDateTimeFields();

    if (SheetRules::IsDiscSheet(MainModule::sheetLayout)) {
        run.discSheet = true;
        const drawctl::Objects master = run.master.ActivePage().Objects();
        master.ItemById(DiscOutline).Select();
        master.ItemById(DiscHole).AddToSelection();
        run.master.ActivePage().Selection().Delete();
    }
    run.fields->ReadRows();

    run.exportFormat =
        SheetRules::PrintsAsRaster(MainModule::sheetLayout) ? drawctl::ExportRaster : drawctl::ExportVector;

    const bool landscape = m_project.pdWork->ActivePage().Landscape();
    if (landscape)
        run.layout.Exchange();
    Calibration::LoadCalibration(m_printControl.CurrentPrinterName(),
                                        Calibration::Boxes::AllIn(&txtTemp));
    // The corrections are measured on the portrait sheet; they turn with a
    // landscape page.
    if (landscape)
        Calibration::printerCalibration =
            LandscapeCalibration(Calibration::printerCalibration, MainModule::sheetLayout);

    m_printControl.setDocumentName(QStringLiteral("Marquill Print"));
    m_printControl.setPaperSize(printctl::PaperA4);
    m_printControl.setPageOrientation(landscape ? printctl::OrientationLandscape : printctl::OrientationPortrait);
    m_printControl.StartDoc();
    m_printControl.setJobOptionA(false);
    m_printControl.setScaleMode(printctl::ScaleMillimetres);
    m_printControl.setJobOptionB(true);
}

void PrintRun::loadLabel(RunState& run)
{
    if (run.label != 0) {
        m_project.CloseCurLb();
        m_project.OpenCurLb(run.label);
        if (m_project.FirstPageRow())
            m_project.ReadDrawingInto(run.label, run.labelDrawing);
        return;
    }
    run.labelDrawing.ActivePage().Objects().Clear();
}

void PrintRun::placeLabel(RunState& run)
{
    const PrintRunSettings& s = run.settings;
    const SheetLayout& layout = MainModule::sheetLayout;

    // The master alone needs no label; another label is read when the run
    // comes to it.
    const bool masterOnly = s.intPrintMode == PrintRunSettings::MasterOnly;
    if (!masterOnly && run.labelRead != run.label) {
        loadLabel(run);
        run.labelRead = run.label;
    }
    run.fields->FillMergeFields(run.record, s.intEndRecord);
    run.fields->FillSerialFields(run.serialCount);

    // The composed label goes to the print control as it is, in memory.
    const QPointF place = SlotPosition(run.slot, layout, Calibration::printerCalibration);
    const drawctl::DrawingData& master = run.master.document().Data();
    m_printControl.setPicture(ExportLabelPicture(
        masterOnly ? master : composedLabel(master, run.labelDrawing.document().Data()), layout.dblLabelW, layout.dblLabelH,
        run.exportFormat));
    m_printControl.PrintPicture(static_cast<float>(place.x()), static_cast<float>(place.y()), layout.dblLabelW,
                                layout.dblLabelH);

    AfterLabelPlaced(run, s);
    if (m_progress)
        m_progress->Step();

    if (run.slot == layout.intLabelPerSheet && run.placed < s.intPrintTotal) {
        run.slot = 0;
        m_printControl.EndDoc();
        m_printControl.StartDoc();
    }
}

void PrintRun::restoreEditor(RunState& run)
{
    run.layout.Restore();
    // The canvases hold the pages as the run found them; the shown page's
    // database is open again.
    m_project.CloseCurLb();
    m_project.intCurSelectTab = run.keptTab;
    m_project.OpenCurLb(static_cast<int16_t>(run.keptTab - 1));
    m_project.FirstPageRow();
}
