// Opening a project file into the working folder, saving it back, closing.

#include "runtime/conversion.h"
#include "core/draw_adapter.h"
#include "core/error_handler.h"
#include "runtime/file_system.h"
#include "project/label_project.h"
#include "core/main_module.h"
#include "mergedb/merge_state.h"
#include "printing/print_settings.h"
#include "project/project_errors.h"
#include "core/prompts.h"
#include "core/sheet_layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QTabBar>

namespace {

constexpr uint32_t MidGrey = 0x808080;
constexpr uint32_t InactiveCaptionText = 0x80000013;

using ProjectErrors::Require;

QString blankTemplate(const char* name)
{
    return MainModule::strAppPath + QStringLiteral("Template/Blank/") + QString::fromLatin1(name);
}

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

} // namespace

LabelProject::LabelProject(ProjectHost& host, QObject* parent) : QObject(parent), m_host(host)
{
    pdWork = host.Controls().DrawCtl1;
    pdMaster = host.Controls().DrawCtl2;
    pdLabel = host.Controls().DrawCtl3;
}

LabelProject::~LabelProject() = default;

void LabelProject::openFile()
{
    Guarded(QStringLiteral("openFile"), ErrorOrigin::MainWindow, [&] {
        const QString path = Prompts::OpenFileName(QStringLiteral("Open Label"), QString(),
                                                   QStringLiteral("Label files (*.lbl)"));
        DrawAdapter::SetActivePD(pdWork);
        if (path.isEmpty())
            return;
        MainModule::strProjectFile = path;
        MainModule::blLandscapePreset = false;
        LoadLabelFile(MainModule::strProjectFile);
    });
}

void LabelProject::showEditorControls(bool visible)
{
    const ProjectControls& c = controls();
    for (QAbstractButton* button : c.btnMovePage)
        button->setVisible(visible);
    c.TabStrip1->setVisible(visible);
    c.txtPageId->setVisible(visible);
}

void LabelProject::LoadLabelFile(const QString& strFileName)
{
    const ProjectControls& c = controls();
    try {
        MainModule::SetScreenMousePointer(MainModule::vbHourglass);
        MainModule::blProjectOpen = true;

        c.DrawCtl1->show();
        showEditorControls(true);
        m_host.SetBackColor(InactiveCaptionText);
        m_host.DrawEnable(false);

        const QString workingCopy = WorkingCopyPath();
        if (QFileInfo(strFileName).absoluteFilePath() != QFileInfo(workingCopy).absoluteFilePath()) {
            if (!QFileInfo(strFileName).isFile())
                throw RuntimeError(ErrNo::Unspecified,
                                   QStringLiteral("Could not find file '%1'.").arg(strFileName));
            Runtime::FileCopy(strFileName, workingCopy);
        }

        for (drawctl::DrawCtl* canvas : {pdLabel, pdWork, pdMaster}) {
            DrawAdapter::SetActivePD(canvas);
            DrawAdapter::SetEnvironment();
        }

        strConnect = ProjectConnectionString(workingCopy);
        cnn = ADODB::Connection();
        cnn.Open(strConnect, QString(), QString());
        ADODB::Recordset pictures;
        pictures.Open(QStringLiteral("PicTable"), cnn, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        ADODB::Recordset thumbs;
        thumbs.Open(QStringLiteral("ThumbTable"), cnn, ADODB::adOpenKeyset, ADODB::adLockOptimistic);

        intAllLabel = Runtime::CInt(pictures.RecordCount());
        if (intAllLabel < 1)
            throw RuntimeError(ErrNo::Unspecified,
                               QStringLiteral("%1 holds no label page.").arg(strFileName));
        if (thumbs.RecordCount() < intAllLabel)
            throw RuntimeError(ErrNo::Unspecified,
                               QStringLiteral("%1 lacks the previews of some of its pages.").arg(strFileName));
        pictures.MoveFirst();
        thumbs.MoveFirst();
        const QStringList pageColumns{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Description"),
                                      QStringLiteral("Picture")};
        for (int16_t a = 1; a <= intAllLabel; ++a) {
            const int16_t label = a - 1;
            for (auto [path, source] : {std::pair{PageDatabasePath(label), &pictures},
                                        std::pair{ThumbDatabasePath(label), &thumbs}}) {
                Runtime::FileCopy(blankTemplate("subpak.lbi"), path);
                Require(OpenSubLb(path, QStringLiteral("PicTable")));
                rsTemp.AddNew();
                for (const QString& column : pageColumns)
                    rsTemp.Fields()[column] = source->Fields()[column].Value();
                rsTemp.Update();
                CloseSubLb();
            }
            if (a < intAllLabel) {
                pictures.MoveNext();
                thumbs.MoveNext();
            }
        }
        pictures.Close();
        thumbs.Close();

        Runtime::FileCopy(blankTemplate("piccolect.lbi"), PictureStorePath());
        ADODB::Recordset collection;
        collection.Open(QStringLiteral("PicCollection"), cnn, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        if (collection.RecordCount() > 0) {
            Require(OpenSubLb(PictureStorePath(), QStringLiteral("PicCollection")));
            cnnTemp.BeginTrans();
            copyRows(collection, rsTemp,
                     {QStringLiteral("PicId"), QStringLiteral("LabelId"), QStringLiteral("OBJId"),
                      QStringLiteral("Picture")});
            cnnTemp.CommitTrans();
            CloseSubLb();
        }
        collection.Close();

        intCurSelectTab = 1;
        Require(OpenCurLb(intCurSelectTab - 1));
        if (rs.RecordCount() > 0) {
            rs.MoveFirst();
            Require(ReadBlob(QStringLiteral("master"), QStringLiteral("work")));
        }
        Require(showMasterPD());

        QTabBar* tabs = c.TabStrip1;
        while (tabs->count() > 0)
            tabs->removeTab(tabs->count() - 1);
        tabs->addTab(QStringLiteral("Master"));
        for (int16_t a = 2; a <= intAllLabel; ++a)
            tabs->addTab(QStringLiteral("Label%1").arg(a - 1));
        intCurSelectTab = 1;
        tabs->setCurrentIndex(0);
        c.txtPageId->setText(QStringLiteral("0"));
        check_btnMoveEnable();

        rs2 = ADODB::Recordset();
        rs2.Open(QStringLiteral("PicDetail"), cnn, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        if (rs2.RecordCount() < 1)
            throw RuntimeError(ErrNo::Unspecified,
                               QStringLiteral("%1 holds no sheet layout.").arg(strFileName));
        rs2.MoveFirst();
        GetPaperDetail();

        bool landscape = MainModule::blLandscape;
        if (!MainModule::blLandscapePreset) {
            const QVariant stored = rs2.Fields()["landscape"].Value();
            if (!stored.isValid() || stored.isNull())
                throw RuntimeError(ErrNo::InvalidUseOfNull);
            landscape = stored.typeId() == QMetaType::Bool ? stored.toBool() : Runtime::CBool(stored.toString());
            MainModule::blLandscape = landscape;
        }
        for (drawctl::DrawCtl* canvas : {c.DrawCtl1, c.DrawCtl2, c.DrawCtl3})
            canvas->ActivePage().setLandscape(landscape);

        m_host.resizeForm();
        DrawAdapter::pdWindow.Fit(drawctl::FitMode::WholePage);
        c.Combo1->setEditText(
            QString::number(Runtime::CLng(DrawAdapter::pdEnv.Zoom())) + QStringLiteral("%"));

        DrawAdapter::DupEnvironment(pdLabel, pdMaster);
        DrawAdapter::DupEnvironment(pdWork, pdMaster);
        for (drawctl::DrawCtl* canvas : {c.DrawCtl1, c.DrawCtl2, c.DrawCtl3})
            canvas->ActiveWindow().Fit(drawctl::FitMode::WholePage);
        for (drawctl::DrawCtl* canvas : {c.DrawCtl1, c.DrawCtl2, c.DrawCtl3})
            canvas->ActiveWindow().RefreshWindow();
        for (drawctl::DrawCtl* canvas : {c.DrawCtl1, c.DrawCtl2, c.DrawCtl3})
            canvas->UpdateView();

        rs3 = ADODB::Recordset();
        rs3.Open(QStringLiteral("LinkDB"), cnn, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        rs4 = ADODB::Recordset();
        rs4.Open(QStringLiteral("DTNum"), cnn, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        rs5 = ADODB::Recordset();
        rs5.Open(QStringLiteral("SerialNum"), cnn, ADODB::adOpenKeyset, ADODB::adLockOptimistic);

        const bool unsaved =
            QFileInfo(strFileName).absoluteFilePath() == QFileInfo(workingCopy).absoluteFilePath();
        c.window->setWindowTitle(unsaved ? QStringLiteral("Marquill ") + MainModule::sheetLayout.strLabelCode
                                         : QStringLiteral("Marquill ") + MainModule::sheetLayout.strLabelCode
                                               + QStringLiteral(" ") + strFileName);

        m_host.MenuEnable(true);
        m_host.DrawEnable(true);
        for (drawctl::DrawCtl* canvas : {c.DrawCtl1, c.DrawCtl2, c.DrawCtl3})
            canvas->UpdateView();

        blModified = false;
        MainModule::SetScreenMousePointer(MainModule::varMousePointer);
    } catch (...) {
        MainModule::SetScreenMousePointer(MainModule::varMousePointer);
        ProjectErrors::ReportUnlessReported(QStringLiteral("LoadLabelFile"), QStringLiteral(": <<Error!! >> : "));
        // A project that did not load is not left half open.
        closeToEmptyEditor();
    }
}

bool LabelProject::GetPaperDetail()
{
    try {
        SheetLayout& layout = MainModule::sheetLayout;
        ReadSheetLayout(rs2.Fields(), SheetLayoutRow::PicDetail, layout);
        if (layout.strLinkDbFilename != QStringLiteral(" ") && !layout.strLinkDbFilename.isEmpty()) {
            MergeDb::connectDbFilename(layout.strLinkDbFilename);
            controls().mnuDbLoad->setEnabled(!MergeDb::blDbConnected);
        } else {
            controls().mnuDbLoad->setEnabled(true);
        }
        return true;
    } catch (...) {
        ErrorHandler::ReportCurrent(QStringLiteral("GetPaperDetail"), ErrorOrigin::MainWindow);
        return false;
    }
}

LabelProject::SaveResult LabelProject::saveFile()
{
    SaveResult result = SaveResult::Failed;
    Guarded(QStringLiteral("saveFile"), ErrorOrigin::MainWindow, [&] {
        if (QFileInfo(MainModule::strProjectFile).absoluteFilePath()
            != QFileInfo(WorkingCopyPath()).absoluteFilePath())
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
        QString path = Prompts::SaveFileName(QStringLiteral("Save As"), QString(),
                                             QStringLiteral("Label Files (*.lbl);;All Files (*)"));
        if (path.isEmpty()) {
            result = SaveResult::Cancelled;
            return;
        }
        // A name typed without an extension is saved as a label file.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".lbl");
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
    const ProjectControls& c = controls();
    const QString draft = MainModule::strAppPath + QStringLiteral("temp/labelpa2.tmp");
    bool saved = false;
    try {
        m_host.DrawEnable(false);

        SaveCurLb(intCurSelectTab - 1);
        CloseCurLb();
        intOldSelectTab = intCurSelectTab;

        Require(OpenCurLb(0));
        rs.MoveFirst();
        SaveCurLb(0);
        CloseCurLb();

        Runtime::FileCopy(blankTemplate("dfblank.lbi"), draft);
        strConnect = ProjectConnectionString(draft);
        ADODB::Connection cnnFile;
        cnnFile.Open(strConnect, QString(), QString());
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

        ADODB::Recordset table;
        table.Open(QStringLiteral("PicTable"), cnnFile, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        for (int16_t i = 1; i <= intAllLabel; ++i) {
            Require(OpenCurLb(i - 1));
            appendPage(table, i, rs);
            CloseCurLb();
        }
        table.Close();

        table.Open(QStringLiteral("ThumbTable"), cnnFile, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        for (int16_t i = 1; i <= intAllLabel; ++i) {
            Require(OpenSubLb(ThumbDatabasePath(i - 1), QStringLiteral("PicTable")));
            appendPage(table, i, rsTemp);
            CloseSubLb();
        }
        table.Close();

        table.Open(QStringLiteral("PicCollection"), cnnFile, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        Require(OpenSubLb(PictureStorePath(), QStringLiteral("PicCollection")));
        copyRows(rsTemp, table,
                 {QStringLiteral("PicId"), QStringLiteral("LabelId"), QStringLiteral("OBJId"),
                  QStringLiteral("Picture")});
        CloseSubLb();
        table.Close();

        table.Open(QStringLiteral("PicDetail"), cnnFile, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        table.AddNew();
        for (const char* column : {"ID", "numcol", "numrow", "offsetcol", "offsetrow", "spacecol", "spacerow",
                                   "width", "height", "DbFilename", "labelcode"})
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
            table.Open(QString::fromLatin1(fieldTable.name), cnnFile, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
            copyRows(*fieldTable.live, table, fieldTable.columns);
            table.Close();
        }
        cnnFile.CommitTrans();
        cnnFile.Close();

        // The project file is replaced in one step, once the new one is
        // complete on disk: a failed save leaves the old file as it was.
        QFile draftFile(draft);
        if (!draftFile.open(QIODevice::ReadOnly))
            throw RuntimeError(ErrNo::PathFileAccessError, QStringLiteral("%1 cannot be read.").arg(draft));
        QSaveFile out(target);
        out.setDirectWriteFallback(false);
        if (!out.open(QIODevice::WriteOnly))
            throw RuntimeError(ErrNo::PermissionDenied,
                               QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString()));
        while (!draftFile.atEnd()) {
            const QByteArray piece = draftFile.read(1 << 20);
            if (out.write(piece) != piece.size())
                throw RuntimeError(ErrNo::DiskFull,
                                   QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString()));
        }
        draftFile.close();
        if (!out.commit())
            throw RuntimeError(ErrNo::PathFileAccessError,
                               QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString()));
        QFile::remove(draft);
        saved = true;
    } catch (...) {
        ProjectErrors::ReportUnlessReported(QStringLiteral("SaveLabelFile"));
        CloseSubLb();
        CloseCurLb();
        QFile::remove(draft);
    }

    // The page shown comes back without being flushed again, whether or not
    // the save went through, so the editor goes on working on it.
    Guarded(QStringLiteral("SaveLabelFile"), ErrorOrigin::MainWindow, [&] {
        if (OpenCurLb(intCurSelectTab - 1) && rs.RecordCount() > 0) {
            rs.MoveFirst();
            if (intCurSelectTab != 1) {
                ReadBlob(QStringLiteral("label"), QStringLiteral("work"));
                showWorkingPD();
            } else if (!saved) {
                ReadBlob(QStringLiteral("master"), QStringLiteral("work"));
                showMasterPD();
            }
        }
        if (saved) {
            c.window->setWindowTitle(QStringLiteral("Marquill ") + MainModule::sheetLayout.strLabelCode + QStringLiteral(" ")
                                     + target);
            m_host.SetStatusText(QStringLiteral("Marquill ") + target + QStringLiteral(" ")
                                 + MainModule::sheetLayout.strLabelCode);
            blModified = false;
        }
    });
    m_host.DrawEnable(true);
    return saved;
}

bool LabelProject::closeProject(int16_t intCloseType)
{
    bool closed = false;
    Guarded(QStringLiteral("closeProject"), ErrorOrigin::MainWindow, [&] {
        m_host.EndPolygonDraw();
        int answer = Prompts::vbOK;
        if (intCloseType > 1) {
            answer = blModified
                         ? Prompts::MsgBox(QStringLiteral("Your Project has not been save.\r"
                                                          "Do you want to save it before you Close or Open new "
                                                          "project?"),
                                           Prompts::vbYesNoCancel + Prompts::vbQuestion,
                                           QStringLiteral("Close & Save your Project?"))
                         : Prompts::MsgBox(QStringLiteral("Do you want to Close this project?"),
                                           Prompts::vbOKCancel + Prompts::vbQuestion + Prompts::vbDefaultButton2,
                                           QStringLiteral("Close your Project?"));
            if (answer == Prompts::vbCancel)
                return;
        }
        // A save that fails keeps the project open: closing now would throw
        // away the work the user just asked to keep.
        if ((intCloseType == 1 || answer == Prompts::vbYes) && saveFile() == SaveResult::Failed)
            return;

        controls().window->setWindowTitle(QStringLiteral("Marquill "));
        if (MergeDb::blDbConnected) {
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
            CloseSubLb();
            CloseCurLb();
            CloseToTempDB();
            deleteWorkingFiles();
        }
        controls().window->setWindowTitle(QStringLiteral("Marquill "));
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
    QDir temp(MainModule::TempFolder());
    for (const QString& name : temp.entryList(QDir::Files | QDir::Hidden | QDir::System))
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
