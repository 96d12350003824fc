#include "printing/print_run.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/prompts.h"
#include "drawctl/renderer.h"
#include "drawctl/widgets/drawctl.h"
#include "mergedb/merge_state.h"
#include "objects/date_time_field.h"
#include "objects/field_objects.h"
#include "objects/serial_field.h"
#include "printctl/printctl.h"
#include "printing/frmPrint.h"
#include "printing/frmProgressPrint.h"
#include "printing/label_picture.h"
#include "printing/print_settings.h"
#include "printing/printer_calibration.h"
#include "printing/sheet_slots.h"
#include "project/label_project.h"
#include "project/project_host.h"
#include "runtime/conversion.h"

#include <QProgressBar>
#include <optional>
#include <QWidget>

namespace {

// The sheets whose labels print as rasters: their labels are printed on
// discs and badges whose printers take pictures better than drawings.
const QStringList RasterSheetCodes = {QStringLiteral("QV212CD"), QStringLiteral("QV211"), QStringLiteral("QV214"),
                                      QStringLiteral("QV218")};
// The disc sheet: the master's objects 1 and 3 (the disc's outline and its
// hole) are left off every printed label.
const QString DiscSheetCode = QStringLiteral("QV212CD");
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

// The column of the merge data a merge field shows.
FieldRef mergeColumn(const QString& fieldName)
{
    const std::shared_ptr<clsFields> fields = MergeDb::objDbFields;
    if (!fields)
        throw RuntimeError(ErrNo::ObjectNotSet,
                           QStringLiteral("The label has the merge field \"%1\", but no merge database is loaded.")
                               .arg(fieldName));
    const int32_t position = FieldNameId(fieldName);
    if (position == 0)
        throw RuntimeError(ErrNo::SubscriptOutOfRange,
                           QStringLiteral("The merge database has no field \"%1\".").arg(fieldName));
    return fields->MyField(position);
}

// A row of LinkDB: a text object of the master showing a merge field.
struct MergeLink {
    int32_t objId;
    QString fieldName;
    FieldRef column;   // looked up when first needed
};

int16_t add16(int16_t a, int b)
{
    return Runtime::CInt(static_cast<double>(a) + b);
}

} // namespace

struct PrintRun::RunState {
    PrintRunSettings settings;
    int16_t placed = 0;
    int32_t record = 0;
    int16_t label = 0;
    int16_t slot = 0;
    int16_t serialCount = 0;
    bool discSheet = false;
    bool landscape = false;
    bool layoutSwapped = false;
    int16_t keptTab = 1;
    int exportFormat = drawctl::ExportVector;
    // The master's field objects, and their rows read once: they do not
    // change while the run lasts.
    std::optional<FieldObjects> fields;
    QList<MergeLink> links;
    QList<SerialField> serials;
};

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

QString PrintRun::LabelPictureFile()
{
    return MainModule::TempFolder() + QStringLiteral("/prnttmp.bmp");
}

FieldObjects PrintRun::masterFields() const
{
    return FieldObjects(*m_project.pdMaster, m_project.rs3, m_project.rs4, m_project.rs5);
}

QWidget* PrintRun::MainWindow() const
{
    return m_host.Controls().window;
}

QString PrintRun::caption() const
{
    const QWidget* window = MainWindow();
    return window ? window->windowTitle() : QString();
}

void PrintRun::saveBeforePrint()
{
    m_host.DrawEnable(false);
    masterFields().OptimizeTagDB();
    m_project.SaveCurLb(m_project.intCurSelectTab - 1);
}

void PrintRun::printLabel()
{
    RunState run;
    run.fields.emplace(masterFields());
    run.settings = PrintSettings::settings;
    run.keptTab = m_project.intCurSelectTab;
    try {
        setUp(run);
        while (run.placed < run.settings.intPrintTotal)
            placeLabel(run);
        if (run.placed > 0) {
            m_printControl.EndDoc();
            m_printControl.EndRun();
        } else {
            // A run without labels sends no empty sheet to the printer.
            m_printControl.AbortRun();
        }
        m_progress.reset();
        run.fields->ResetFieldText();
        restoreEditor(run, run.discSheet);
        m_host.DrawEnable(true);
        if (run.placed == 0)
            Prompts::MsgBox(QStringLiteral("Nothing was printed: the print settings give no labels to print."),
                            Prompts::vbInformation);
    } catch (...) {
        const std::exception_ptr error = runError(std::current_exception());
        m_printControl.AbortRun();
        m_progress.reset();
        ErrorHandler::Report(Procedure, ErrorOrigin::MainWindow, error);
        // The editor comes back as after a run, so that nothing of the run
        // (the layout exchanged, the master's field texts, another page's
        // database open) reaches the project.
        Guarded(Procedure, ErrorOrigin::MainWindow, [&] {
            restoreEditor(run, true);
            m_host.DrawEnable(true);
        });
    }
}

void PrintRun::setUp(RunState& run)
{
    const PrintRunSettings& s = run.settings;
    // A start position off the sheet would place every label beyond its
    // last slot, off the paper, and never end the sheet.
    const int16_t lastSlot = MainModule::sheetLayout.intLabelPerSheet;
    if (s.intStartPosition < 1 || s.intStartPosition > lastSlot)
        throw RuntimeError(ErrNo::InvalidProcedureCall,
                           QStringLiteral("The start position %1 is not on the sheet: its labels are 1 to %2.")
                               .arg(s.intStartPosition)
                               .arg(lastSlot));
    m_progress = std::make_unique<frmProgressPrint>();
    m_progress->ProgressBar1->setRange(0, std::max<int>(0, s.intPrintTotal));
    m_progress->ProgressBar1->setValue(0);
    m_progress->show();
    m_progress->repaint();
    m_host.DrawEnable(false);

    run.record = s.intStartRecord;
    run.label = s.intFirstLabel;
    run.slot = add16(s.intStartPosition, -1);

    // The date and time once for the whole run.
    run.fields->WriteDateTimeFields();

    const QString title = caption();
    if (title.contains(DiscSheetCode)) {
        run.discSheet = true;
        const drawctl::Objects master = m_project.pdMaster->ActivePage().Objects();
        master.ItemById(DiscOutline).Select();
        master.ItemById(DiscHole).AddToSelection();
        m_project.pdMaster->ActivePage().Selection().Delete();
    }
    readFieldRows(run);

    run.exportFormat = drawctl::ExportVector;
    for (const QString& code : RasterSheetCodes)
        if (title.contains(code))
            run.exportFormat = drawctl::ExportRaster;

    run.landscape = m_project.pdWork->ActivePage().Landscape();
    if (run.landscape) {
        SwapLayoutForLandscape();
        run.layoutSwapped = true;
    }
    PrinterCalibration::LoadCalibration(m_printControl.CurrentPrinterName(),
                                        PrinterCalibration::Boxes::AllIn(&txtTemp));

    m_printControl.setDocumentName(QStringLiteral("Marquill Print"));
    m_printControl.setPaperSize(printctl::PaperA4);
    m_printControl.setPageOrientation(run.landscape ? printctl::OrientationLandscape : printctl::OrientationPortrait);
    m_printControl.StartDoc();
    m_printControl.setJobOptionA(false);
    m_printControl.setScaleMode(printctl::ScaleMillimetres);
    m_printControl.setJobOptionB(true);
}

void PrintRun::loadLabel(int16_t label)
{
    if (label != 0) {
        m_project.CloseCurLb();
        m_project.OpenCurLb(label);
        if (m_project.FirstPageRow())
            m_project.ReadBlob(QStringLiteral("label"));
        return;
    }
    // The master alone.
    for (drawctl::DrawCtl* canvas : {m_project.pdWork, m_project.pdLabel}) {
        canvas->ActivePage().Objects().SelectAll();
        canvas->ActivePage().Selection().Delete();
    }
}

void PrintRun::readFieldRows(RunState& run)
{
    ADODB::Recordset& rs3 = m_project.rs3;
    if (rs3.RecordCount() > 0) {
        rs3.MoveFirst();
        for (long row = 0, rows = rs3.RecordCount(); row < rows; ++row, rs3.MoveNext())
            run.links.append({rs3.Fields()["ObjID"].Value().toInt(), rs3.Fields()["DbFieldname"].Value().toString(), {}});
    }
    ADODB::Recordset& rs5 = m_project.rs5;
    if (rs5.RecordCount() > 0) {
        rs5.MoveFirst();
        for (long row = 0, rows = rs5.RecordCount(); row < rows; ++row, rs5.MoveNext()) {
            // A serial field whose text object has gone is no reason to stop.
            const SerialField field = SerialField::FromRow(rs5);
            if (run.fields->OnMaster(field.SnObjId))
                run.serials.append(field);
        }
    }
}

void PrintRun::fillMergeFields(RunState& run)
{
    for (MergeLink& link : run.links) {
        // Past the last record the fields print blank.
        QString text = QStringLiteral(" ");
        if (run.record <= run.settings.intEndRecord) {
            if (!link.column)
                link.column = mergeColumn(link.fieldName);
            text = link.column->FieldData(run.record);
        }
        run.fields->SetFieldText(link.objId, text);
    }
}

void PrintRun::fillSerialFields(RunState& run)
{
    if (run.serials.isEmpty())
        return;
    for (const SerialField& field : run.serials)
        run.fields->SetFieldText(field.SnObjId, field.TextFor(run.serialCount));
    run.serialCount = add16(run.serialCount, 1);
}

void PrintRun::placeLabel(RunState& run)
{
    const PrintRunSettings& s = run.settings;
    const SheetLayout& layout = MainModule::sheetLayout;

    loadLabel(run.label);
    fillMergeFields(run);
    fillSerialFields(run);
    m_project.showWorkingPD();

    const QPointF place = SlotPosition(run.slot, layout, SlotCorrections::OfLoadedPrinter());
    const drawctl::DrawCtl* exported =
        s.intPrintMode == PrintRunSettings::MasterOnly ? m_project.pdMaster : m_project.pdWork;
    const QString picture = LabelPictureFile();
    exported->ExportBitmap(layout.dblLabelW, layout.dblLabelH, picture, run.exportFormat);
    m_printControl.setPicture(LoadPicture(picture));
    m_printControl.PrintPicture(static_cast<float>(place.x()), static_cast<float>(place.y()), layout.dblLabelW,
                                layout.dblLabelH);

    run.slot = add16(run.slot, 1);
    run.placed = add16(run.placed, 1);
    m_progress->Step();

    if (run.slot == layout.intLabelPerSheet && run.placed < s.intPrintTotal) {
        run.slot = 0;
        m_printControl.EndDoc();
        m_printControl.StartDoc();
    }

    if (s.intPrintMode == PrintRunSettings::AllLabels) {
        run.label = add16(run.label, 1);
        if (run.label > s.intLastLabel - 1) {
            run.label = s.intFirstLabel;
            run.record += 1;
        }
    } else {
        run.record += 1;
    }
}

void PrintRun::restoreEditor(const RunState& run, bool reloadMaster)
{
    if (run.layoutSwapped)
        RestoreLayout();
    if (reloadMaster) {
        m_project.CloseCurLb();
        m_project.OpenCurLb(0);
        if (m_project.FirstPageRow())
            m_project.ReadBlob(QStringLiteral("master"));
        m_project.showMasterPD();
    }
    m_project.CloseCurLb();
    m_project.intCurSelectTab = run.keptTab;
    m_project.OpenCurLb(m_project.intCurSelectTab - 1);
    const bool hasRow = m_project.FirstPageRow();
    if (m_project.intCurSelectTab == 1) {
        if (hasRow)
            m_project.ReadBlob(QStringLiteral("master"));
        m_project.showMasterPD();
    } else {
        if (hasRow)
            m_project.ReadBlob(QStringLiteral("label"));
        m_project.showWorkingPD();
    }
}
