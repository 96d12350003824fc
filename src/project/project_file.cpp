// Opening a project file into the working folder, saving it back, closing.

#include "core/cmn_dialog.h"
#include "core/draw_adapter.h"
#include "core/draw_dialogs.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/project_files.h"
#include "core/prompts.h"
#include "core/sheet_layout.h"
#include "drawctl/widgets/drawctl.h"
#include "mergedb/merge_link.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"
#include "printing/preview_state.h"
#include "printing/print_settings.h"
#include "project/label_project.h"
#include "runtime/conversion.h"
#include "runtime/file_system.h"
#include "runtime/safe_file_writer.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>

namespace {

constexpr uint32_t MidGrey = 0x808080;
constexpr uint32_t InactiveCaptionText = 0x80000013;
// How often (ms) a long load lets the window paint its progress.
constexpr qint64 ProgressInterval = 100;

// The columns a load and a save copy, table by table.
const QStringList PageColumns{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Description"),
                              QStringLiteral("Picture")};
const QStringList PictureColumns{QStringLiteral("PicId"), QStringLiteral("LabelId"), QStringLiteral("OBJId"),
                                 QStringLiteral("Picture")};

// Copies every row of `from` to the end of `to`, all columns named.
void copyRows(ADODB::Recordset& from, ADODB::Recordset& to, const QStringList& columns)
{
    if (from.RecordCount() <= 0)
        return;
    for (from.MoveFirst(); !from.EndOfFile(); from.MoveNext()) {
        to.AddNew();
        for (const QString& column : columns)
            to.Fields()[column] = from.Fields()[column].Value();
        to.Update();
    }
}

ADODB::Recordset openTable(const char* name, const ADODB::Connection& connection)
{
    ADODB::Recordset table;
    table.Open(QString::fromLatin1(name), connection, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
    return table;
}

} // namespace

LabelProject::LabelProject(ProjectHost& host, QObject* parent) : QObject(parent), m_host(host)
{
    pdWork = host.Controls().DrawCtl1;
    pdMaster = host.Controls().DrawCtl2;
    pdLabel = host.Controls().DrawCtl3;
    // Every change to the drawing of the master or of the label shown passes
    // through its document, whatever makes it. The hidden canvas holds only
    // what the program puts there.
    for (drawctl::DrawCtl* canvas : {pdWork, pdMaster})
        if (canvas)
            connect(&canvas->document(), &drawctl::Document::changed, this, [this] { noteChange(); });
}

void LabelProject::noteChange()
{
    if (m_programWork == 0 && MainModule::blProjectOpen)
        blModified = true;
}

LabelProject::~LabelProject() = default;

void LabelProject::openFile()
{
    Guarded(QStringLiteral("openFile"), ErrorOrigin::MainWindow, [&] {
        // An open project is asked about first, and closed only once a file
        // has been chosen to take its place: until then it stays as it is.
        if (MainModule::blProjectOpen && !ReadyToClose(2))
            return;
        const QString path = CmnDialog::ShowOpen(controls().window,
                                                 {{QStringLiteral("Label files "), QStringLiteral("*.lbl")}}, 5,
                                                 CmnDialog::OpenLabelTitle, true);
        if (MainModule::blProjectOpen && (path.isEmpty() || !closeProject(0)))
            return;
        DrawAdapter::SetActivePD(pdWork);
        if (path.isEmpty())
            return;
        MainModule::strProjectFile = path;
        MainModule::blLandscapePreset = false;
        LoadLabelFile(MainModule::strProjectFile);
    });
}

// ---- load ------------------------------------------------------------------

void LabelProject::LoadLabelFile(const QString& strFileName)
{
    const ProgramWork loading(*this);
    m_loading = true;
    m_loadingFile = strFileName;
    try {
        startLoading();
        copyToWorkingCopy(strFileName);
        setUpCanvases();
        cnn = ADODB::Connection();
        cnn.Open(ProjectFiles::WorkingConnectionString(ProjectFiles::WorkingCopy()), QString(), QString());
        // Every row written to the project's tables (fields, links, layout)
        // goes through this connection.
        cnn.SetRowChangeHandler([this] { noteChange(); });
        copyPagesToPageDatabases(strFileName);
        copyPicturesToStore();
        showLoadedMaster();
        buildTabs();
        readSheetLayout(strFileName);
        applyOrientation();
        fitCanvases();
        openFieldTables();
        finishLoading(strFileName);
    } catch (...) {
        m_host.ShowProgress(0, 0);
        MainModule::SetScreenMousePointer(MainModule::varMousePointer);
        ErrorHandler::Report(QStringLiteral("LoadLabelFile"), ErrorOrigin::MainWindow,
                             namingProjectFile(std::current_exception()), QStringLiteral(": <<Error!! >> : "));
        // A project that did not load is not left half open.
        closeToEmptyEditor();
    }
    m_loading = false;
    m_loadingFile.clear();
}

namespace {

// An error whose description names `file`. What went wrong with the working
// copy went wrong with the file it was copied from, so the copy is named as
// that file; a description that names no file gets the file added.
RuntimeError namingFile(const RuntimeError& error, const QString& file)
{
    QString description = error.Description();
    description.replace(ProjectFiles::WorkingCopy(), file);
    if (!description.contains(file))
        description = QStringLiteral("In the label file '%1': %2").arg(file, description);
    return RuntimeError(error.Number(), description, error.Source());
}

} // namespace

std::exception_ptr LabelProject::namingProjectFile(const std::exception_ptr& failure) const
{
    // A new project is the working copy itself: no file of the user's to name.
    if (m_loadingFile.isEmpty() || ProjectFiles::IsWorkingCopy(m_loadingFile))
        return failure;
    try {
        std::rethrow_exception(failure);
    } catch (const ProcedureFailure& named) {
        return std::make_exception_ptr(ProcedureFailure{
            named.procedure, named.origin, std::make_exception_ptr(namingFile(ToRuntimeError(named.error), m_loadingFile))});
    } catch (...) {
        return std::make_exception_ptr(namingFile(ToRuntimeError(failure), m_loadingFile));
    }
}

void LabelProject::showLoadProgress(int done, int total)
{
    // The load runs on the window's thread: now and then it lets the window
    // paint, with how far it has come, and takes no input meanwhile.
    m_host.ShowProgress(done, total);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void LabelProject::showEditorControls(bool visible)
{
    const ProjectControls& c = controls();
    for (QAbstractButton* button : c.btnMovePage)
        button->setVisible(visible);
    c.TabStrip1->setVisible(visible);
    c.txtPageId->setVisible(visible);
}

void LabelProject::startLoading()
{
    MainModule::SetScreenMousePointer(MainModule::vbHourglass);
    Preview::state.blPreviewActive = false;
    MainModule::blProjectOpen = true;
    m_shownPageUnread = false;
    controls().DrawCtl1->show();
    showEditorControls(true);
    m_host.SetBackColor(InactiveCaptionText);
    m_host.DrawEnable(false);
}

void LabelProject::copyToWorkingCopy(const QString& strFileName)
{
    if (ProjectFiles::IsWorkingCopy(strFileName))
        return;
    const QFileInfo file(strFileName);
    if (file.isDir())
        throw RuntimeError(ErrNo::Unspecified, QStringLiteral("'%1' is a folder, not a label file.").arg(strFileName));
    if (!file.isFile())
        throw RuntimeError(ErrNo::Unspecified, QStringLiteral("Could not find file '%1'.").arg(strFileName));
    Runtime::FileCopy(strFileName, ProjectFiles::WorkingCopy());
}

void LabelProject::setUpCanvases()
{
    for (drawctl::DrawCtl* canvas : {pdLabel, pdWork, pdMaster}) {
        DrawAdapter::SetActivePD(canvas);
        DrawAdapter::SetEnvironment();
    }
}

void LabelProject::copyPagesToPageDatabases(const QString& strFileName)
{
    ADODB::Recordset pictures = openTable("PicTable", cnn);
    ADODB::Recordset thumbs = openTable("ThumbTable", cnn);
    intAllLabel = Runtime::CInt(pictures.RecordCount());
    if (intAllLabel < 1)
        throw RuntimeError(ErrNo::Unspecified, QStringLiteral("%1 holds no label page.").arg(strFileName));
    if (thumbs.RecordCount() < intAllLabel)
        throw RuntimeError(ErrNo::Unspecified,
                           QStringLiteral("%1 lacks the previews of some of its pages.").arg(strFileName));
    pictures.MoveFirst();
    thumbs.MoveFirst();
    // The window paints before the pages are unpacked, and then every tenth
    // of a second or so.
    showLoadProgress(0, intAllLabel);
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    for (int16_t a = 1; a <= intAllLabel; ++a) {
        if (sinceProgress.elapsed() >= ProgressInterval) {
            showLoadProgress(a - 1, intAllLabel);
            sinceProgress.restart();
        }
        const int16_t label = a - 1;
        for (auto [path, source] : {std::pair{ProjectFiles::PageDatabase(label), &pictures},
                                    std::pair{ProjectFiles::ThumbDatabase(label), &thumbs}}) {
            Runtime::FileCopy(ProjectFiles::BlankPageDatabase(), path);
            WorkingTable page = OpenSubLb(path, QStringLiteral("PicTable"));
            page.records.AddNew();
            for (const QString& column : PageColumns)
                page.records.Fields()[column] = source->Fields()[column].Value();
            page.records.Update();
        }
        if (a < intAllLabel) {
            pictures.MoveNext();
            thumbs.MoveNext();
        }
    }
    pictures.Close();
    thumbs.Close();
}

void LabelProject::copyPicturesToStore()
{
    Runtime::FileCopy(ProjectFiles::BlankPictureStore(), ProjectFiles::PictureStore());
    ADODB::Recordset collection = openTable("PicCollection", cnn);
    if (collection.RecordCount() > 0) {
        WorkingTable store = OpenSubLb(ProjectFiles::PictureStore(), QStringLiteral("PicCollection"));
        store.connection.BeginTrans();
        copyRows(collection, store.records, PictureColumns);
        store.connection.CommitTrans();
    }
    collection.Close();
}

void LabelProject::showLoadedMaster()
{
    intCurSelectTab = 1;
    ShowStoredPage(1);
}

void LabelProject::buildTabs()
{
    QTabBar* tabs = controls().TabStrip1;
    // Shown, a tab strip also scrolls to its current tab and asks for a new
    // geometry for every tab added; hidden, it does that once, when shown.
    const bool shown = tabs->isVisible();
    tabs->hide();
    while (tabs->count() > 0)
        tabs->removeTab(tabs->count() - 1);
    tabs->addTab(QStringLiteral("Master"));
    for (int16_t a = 2; a <= intAllLabel; ++a)
        tabs->addTab(QStringLiteral("Label%1").arg(a - 1));
    intCurSelectTab = 1;
    tabs->setCurrentIndex(0);
    tabs->setVisible(shown);
    controls().txtPageId->setText(QStringLiteral("0"));
    check_btnMoveEnable();
}

void LabelProject::readSheetLayout(const QString& strFileName)
{
    rs2 = openTable("PicDetail", cnn);
    if (rs2.RecordCount() < 1)
        throw RuntimeError(ErrNo::Unspecified, QStringLiteral("%1 holds no sheet layout.").arg(strFileName));
    rs2.MoveFirst();
    GetPaperDetail();
}

void LabelProject::GetPaperDetail()
{
    Guarded(QStringLiteral("GetPaperDetail"), ErrorOrigin::MainWindow, [&] {
        SheetLayout& layout = MainModule::sheetLayout;
        try {
            ReadSheetLayout(rs2.Fields(), SheetLayoutRow::PicDetail, layout);
        } catch (...) {
            std::rethrow_exception(namingProjectFile(std::current_exception()));
        }
        if (layout.strLinkDbFilename != QStringLiteral(" ") && !layout.strLinkDbFilename.isEmpty()) {
            MergeDb::connectDbFilename(layout.strLinkDbFilename);
            controls().mnuDbLoad->setEnabled(!MergeDb::blDbConnected);
        } else {
            // A database still connected belongs to the project before: this
            // one has none, so no field of it can be inserted here.
            if (MergeDb::blDbConnected) {
                MergeDb::ADODisconnect();
                m_host.MenuDbEnable(false);
            }
            controls().mnuDbLoad->setEnabled(true);
        }
    });
}

void LabelProject::applyOrientation()
{
    bool landscape = MainModule::blLandscape;
    if (!MainModule::blLandscapePreset) {
        landscape = ReadLandscape(rs2.Fields());
        MainModule::blLandscape = landscape;
    }
    // A label the user turned away from the shape of its sheet's labels is
    // drawn turned: its page is as wide as the label is high, as the print
    // run and the preview exchange the label's width and height for it, so
    // all that is drawn on the page lands in the label's slot. A project
    // saved so keeps its page as it is. The other canvases take the
    // master's page size as the canvases are fitted.
    const ProjectControls& c = controls();
    for (drawctl::DrawCtl* canvas : {c.DrawCtl1, c.DrawCtl2, c.DrawCtl3})
        canvas->ActivePage().setLandscape(landscape);
    if (MainModule::blLandscapePreset && landscape) {
        const drawctl::Page master = c.DrawCtl2->ActivePage();
        const double width = master.Width();
        master.setWidth(master.Height());
        master.setHeight(width);
    }
}

void LabelProject::fitCanvases()
{
    const ProjectControls& c = controls();
    m_host.resizeForm();
    DrawAdapter::pdWindow.Fit(drawctl::FitMode::WholePage);
    c.Combo1->setEditText(QString::number(Runtime::CLng(DrawAdapter::pdEnv.Zoom())) + QStringLiteral("%"));

    DrawAdapter::DupEnvironment(pdLabel, pdMaster);
    DrawAdapter::DupEnvironment(pdWork, pdMaster);
    const std::array<drawctl::DrawCtl*, 3> canvases{c.DrawCtl1, c.DrawCtl2, c.DrawCtl3};
    for (drawctl::DrawCtl* canvas : canvases)
        canvas->ActiveWindow().Fit(drawctl::FitMode::WholePage);
    for (drawctl::DrawCtl* canvas : canvases)
        canvas->ActiveWindow().RefreshWindow();
    for (drawctl::DrawCtl* canvas : canvases)
        canvas->UpdateView();
}

void LabelProject::openFieldTables()
{
    rs3 = openTable("LinkDB", cnn);
    rs4 = openTable("DTNum", cnn);
    rs5 = openTable("SerialNum", cnn);
}

void LabelProject::finishLoading(const QString& strFileName)
{
    const ProjectControls& c = controls();
    const QString code = MainModule::sheetLayout.strLabelCode;
    const QString caption = QStringLiteral("Marquill ") + code;
    const bool unsaved = ProjectFiles::IsWorkingCopy(strFileName);
    c.window->setWindowTitle(unsaved ? caption : caption + QStringLiteral(" ") + strFileName);
    // The status bar names the project now open, never one before it.
    m_host.SetStatusText(unsaved ? caption : QStringLiteral("Marquill ") + strFileName + QStringLiteral(" ") + code);
    m_host.ShowProgress(0, 0);
    m_host.MenuEnable(true);
    // The field commands follow the page shown, whichever page the load
    // started from.
    m_host.MenuFieldEnable(intCurSelectTab == 1);
    m_host.DrawEnable(true);
    for (drawctl::DrawCtl* canvas : {c.DrawCtl1, c.DrawCtl2, c.DrawCtl3}) {
        // What the load set on the canvases (orientation, page size) is no
        // step of the user's to undo.
        canvas->document().UndoStack().clear();
        canvas->UpdateView();
    }
    blModified = false;
    MainModule::SetScreenMousePointer(MainModule::varMousePointer);
}

// ---- save ------------------------------------------------------------------

LabelProject::SaveResult LabelProject::saveFile()
{
    SaveResult result = SaveResult::Failed;
    Guarded(QStringLiteral("saveFile"), ErrorOrigin::MainWindow, [&] {
        if (!ProjectFiles::IsWorkingCopy(MainModule::strProjectFile))
            result = SaveLabelFile(MainModule::strProjectFile) ? SaveResult::Saved : SaveResult::Failed;
        else
            result = saveFileAs();
    });
    return result;
}

LabelProject::SaveResult LabelProject::saveFileAs()
{
    SaveResult result = SaveResult::Failed;
    Guarded(QStringLiteral("saveFileAs"), ErrorOrigin::MainWindow, [&] {
        // A name typed without an extension is saved as a label file.
        const QString path = Draw::SavePDRFile(Draw::LabelFileFilter());
        if (path.isEmpty()) {
            result = SaveResult::Cancelled;
            return;
        }
        const QString previous = MainModule::strProjectFile;
        MainModule::strProjectFile = path;
        if (SaveLabelFile(MainModule::strProjectFile)) {
            result = SaveResult::Saved;
        } else {
            MainModule::strProjectFile = previous;
            result = SaveResult::Failed;
        }
    });
    return result;
}

bool LabelProject::SaveLabelFile(const QString& target)
{
    // Flushing the pages and showing the page again change no drawing.
    const ProgramWork saving(*this);
    const QString draft = ProjectFiles::SaveDraft();
    bool saved = false;
    try {
        m_host.DrawEnable(false);
        flushPages();
        writeProjectFile(draft);
        // The project file is replaced in one step, once the new one is
        // complete on disk: a failed save leaves the old file as it was.
        Runtime::SafeFileWriter::CopyFile(draft, target);
        QFile::remove(draft);
        saved = true;
        const QString code = MainModule::sheetLayout.strLabelCode;
        controls().window->setWindowTitle(QStringLiteral("Marquill ") + code + QStringLiteral(" ") + target);
        m_host.SetStatusText(QStringLiteral("Marquill ") + target + QStringLiteral(" ") + code);
        blModified = false;
    } catch (...) {
        ErrorHandler::ReportCurrent(QStringLiteral("SaveLabelFile"), ErrorOrigin::MainWindow);
        CloseCurLb();
        QFile::remove(draft);
    }
    // The page shown comes back without being flushed again, whether or not
    // the save went through, so the editor goes on working on it.
    Guarded(QStringLiteral("SaveLabelFile"), ErrorOrigin::MainWindow, [&] { showPageAfterSave(saved); });
    m_host.DrawEnable(true);
    return saved;
}

void LabelProject::flushPages()
{
    // The page being edited, then the master, which comes back from its
    // work copy and is shown.
    SaveCurLb(intCurSelectTab - 1);
    CloseCurLb();
    OpenCurLb(0);
    rs.MoveFirst();
    SaveCurLb(0);
    CloseCurLb();
}

void LabelProject::writeProjectFile(const QString& path)
{
    Runtime::FileCopy(ProjectFiles::BlankProject(), path);
    ADODB::Connection cnnFile;
    cnnFile.Open(ProjectFiles::WorkingConnectionString(path), QString(), QString());
    cnnFile.BeginTrans();

    // Page i's row, numbered by its position; the description is not kept.
    auto appendPage = [](ADODB::Recordset& table, int16_t i, ADODB::Recordset& page) {
        page.MoveFirst();
        table.AddNew();
        table.Fields()["ID"] = i;
        table.Fields()["Name"] = page.Fields()["Name"].Value();
        table.Fields()["Picture"] = page.Fields()["Picture"].Value();
        table.Update();
    };
    ADODB::Recordset table = openTable("PicTable", cnnFile);
    for (int16_t i = 1; i <= intAllLabel; ++i) {
        OpenCurLb(i - 1);
        appendPage(table, i, rs);
        CloseCurLb();
    }
    table.Close();

    table = openTable("ThumbTable", cnnFile);
    for (int16_t i = 1; i <= intAllLabel; ++i) {
        WorkingTable thumb = OpenSubLb(ProjectFiles::ThumbDatabase(i - 1), QStringLiteral("PicTable"));
        appendPage(table, i, thumb.records);
    }
    table.Close();

    table = openTable("PicCollection", cnnFile);
    WorkingTable store = OpenSubLb(ProjectFiles::PictureStore(), QStringLiteral("PicCollection"));
    copyRows(store.records, table, PictureColumns);
    store.Close();
    table.Close();

    table = openTable("PicDetail", cnnFile);
    table.AddNew();
    for (const char* column : {"ID", "numcol", "numrow", "offsetcol", "offsetrow", "spacecol", "spacerow", "width",
                               "height", "DbFilename", "labelcode"})
        table.Fields()[column] = rs2.Fields()[column].Value();
    table.Fields()["landscape"] = MainModule::blLandscape;
    table.Update();
    table.Close();

    struct FieldTable {
        const char* name;
        ADODB::Recordset* live;
        QStringList columns;
    };
    const FieldTable fieldTables[] = {
        {"LinkDB", &rs3, {"Id", "ObjID", "DbFieldname"}},
        {"DTNum",
         &rs4,
         {"DtObjId", "DFormat", "MFormat", "YFormat", "TFormat", "PFormat", "Colon1", "Colon2", "Colon3",
          "FormatType", "OrderType"}},
        {"SerialNum", &rs5, {"SnObjId", "Type", "Start", "Stop", "Increase", "NumFormat", "Prefix", "Suffix"}},
    };
    for (const FieldTable& fieldTable : fieldTables) {
        table = openTable(fieldTable.name, cnnFile);
        copyRows(*fieldTable.live, table, fieldTable.columns);
        table.Close();
    }
    cnnFile.CommitTrans();
    cnnFile.Close();
}

void LabelProject::showPageAfterSave(bool saved)
{
    OpenCurLb(intCurSelectTab - 1);
    if (rs.RecordCount() <= 0)
        return;
    rs.MoveFirst();
    if (intCurSelectTab != 1) {
        // A drawing that could not be read is not read again: the label
        // shows as it did, without it.
        if (!keepsStoredDrawing())
            ReadBlob(QStringLiteral("label"));
        showWorkingPD();
    } else if (!saved) {
        // After a save the master is shown already, by its flush.
        ReadBlob(QStringLiteral("master"));
        showMasterPD();
    }
}

// ---- close -----------------------------------------------------------------

bool LabelProject::ReadyToClose(int16_t intCloseType)
{
    m_host.EndPolygonDraw();
    int answer = Prompts::vbOK;
    if (intCloseType > 1) {
        answer = blModified ? Prompts::MsgBox(QStringLiteral("Your Project has not been save.\r"
                                                             "Do you want to save it before you Close or Open new "
                                                             "project?"),
                                              Prompts::vbYesNoCancel + Prompts::vbQuestion,
                                              QStringLiteral("Close & Save your Project?"))
                            : Prompts::MsgBox(QStringLiteral("Do you want to Close this project?"),
                                              Prompts::vbOKCancel + Prompts::vbQuestion + Prompts::vbDefaultButton2,
                                              QStringLiteral("Close your Project?"));
        if (answer == Prompts::vbCancel)
            return false;
    }
    // A save that fails, or a Save As dialog the user cancels, keeps the
    // project open: closing now would throw away the work the user has just
    // asked to keep.
    if (intCloseType == 1 || answer == Prompts::vbYes)
        return saveFile() == SaveResult::Saved;
    return true;
}

bool LabelProject::closeProject(int16_t intCloseType)
{
    bool closed = false;
    Guarded(QStringLiteral("closeProject"), ErrorOrigin::MainWindow, [&] {
        if (!ReadyToClose(intCloseType))
            return;

        controls().window->setWindowTitle(QStringLiteral("Marquill "));
        if (MergeDb::blDbConnected) {
            // The merge database goes with the project that linked it.
            MergeDb::ADODisconnect();
            m_host.MenuDbEnable(false);
            controls().mnuDbLoad->setEnabled(false);
        }
        closeToEmptyEditor();
        closed = true;
    });
    return closed;
}

void LabelProject::closeToEmptyEditor()
{
    Guarded(QStringLiteral("closeProject"), ErrorOrigin::MainWindow, [&] {
        if (MainModule::blProjectOpen) {
            CloseCurLb();
            CloseToTempDB();
            deleteWorkingFiles();
        }
        m_shownPageUnread = false;
        controls().window->setWindowTitle(QStringLiteral("Marquill "));
        m_host.SetStatusText(QString());
        m_host.MenuEnable(false);
        controls().DrawCtl1->hide();
        controls().DrawCtl2->hide();
        showEditorControls(false);
        MainModule::sheetLayout.strLabelCode.clear();
        m_host.SetBackColor(MidGrey);
        m_host.DrawEnable(true);
        MainModule::blProjectOpen = false;
    });
}

void LabelProject::deleteWorkingFiles()
{
    // The lock that keeps the folder this copy's stays.
    QDir temp(MainModule::TempFolder());
    for (const QString& name : temp.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name != QLatin1String(MainModule::TempFolderLockName))
            temp.remove(name);
}

void LabelProject::CloseToTempDB()
{
    Guarded(QStringLiteral("CloseToTempDB"), ErrorOrigin::MainWindow, [&] {
        for (ADODB::Recordset* table : {&rs2, &rs3, &rs4, &rs5}) {
            if (table->State() == ADODB::adStateOpen)
                table->Close();
            *table = ADODB::Recordset();
        }
        if (cnn.State() == ADODB::adStateOpen)
            cnn.Close();
        cnn = ADODB::Connection();
        intCurSelectTab = 1;
        PrintSettings::initFrmPrintValue();
    });
}
