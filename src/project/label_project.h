#pragma once
// The open label project as the main window works on it: the working copy
// of the project file and one page database (and thumb database) per page
// in the working folder, the three canvases that compose the page shown,
// loading, saving and closing, and moving between pages.
//
// Failures follow the program's one convention (core/error_handler.h): the
// commands report under their own names and end; the steps they are built
// from (opening a page database, reading or writing a drawing, composing a
// page) stop the command that runs them, which reports the failure once
// under the step's name.

#include "ado/ado.h"
#include "project/project_host.h"
#include "project/working_table.h"
#include "runtime/runtime_error.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <exception>
#include <optional>

namespace drawctl {
class DrawCtl;
class Drawing;
}

class LabelProject : public QObject {
    Q_OBJECT
public:
    explicit LabelProject(ProjectHost& host, QObject* parent = nullptr);
    ~LabelProject() override;

    // ---- page state
    int16_t intCurSelectTab = 1; // the tab shown; 1 is the master
    int16_t intAllLabel = 0;     // pages, the master included
    // Changed since the last load or save: by any change to the drawing of
    // the master or of the page shown (whoever makes it: a tool, a dialog, a
    // key, the format bar, undo and redo), to a row of the project's tables
    // (fields, links, layout), by a page added, copied or removed, and by
    // every mouse press on a canvas.
    bool blModified = false;

    // While one lives, changes to the canvases and the project's tables are
    // the program's own work on them (loading, composing, flushing, printing,
    // previewing), not the user's: they leave blModified as it is. Scopes nest.
    class ProgramWork {
    public:
        explicit ProgramWork(LabelProject& project) : m_project(project) { ++m_project.m_programWork; }
        ~ProgramWork() { --m_project.m_programWork; }
        ProgramWork(const ProgramWork&) = delete;
        ProgramWork& operator=(const ProgramWork&) = delete;

    private:
        LabelProject& m_project;
    };

    // The canvases: pdWork shows a label as master copies and its own
    // objects, pdMaster holds the master, pdLabel a label's own objects.
    drawctl::DrawCtl* pdWork = nullptr;
    drawctl::DrawCtl* pdMaster = nullptr;
    drawctl::DrawCtl* pdLabel = nullptr;
    // The Open dialog's preview canvas, the page "preview" of ReadBlob.
    drawctl::DrawCtl* drawPreView = nullptr;

    // The working copy of the project file and its live tables, open while
    // a project is open: PicDetail, LinkDB, DTNum and SerialNum.
    ADODB::Connection cnn;
    ADODB::Recordset rs2;
    ADODB::Recordset rs3;
    ADODB::Recordset rs4;
    ADODB::Recordset rs5;

    // ---- the workspace store
    // The page database of a page, standing on its row; one is open at a time.
    void OpenCurLb(int16_t label);
    void CloseCurLb();
    // Moves the open page database to its first row; false when it has none.
    bool FirstPageRow();
    // A table of any working database, open until it is closed or dropped.
    WorkingTable OpenSubLb(const QString& path, const QString& table);
    // A page's drawing ("master", "label") into the current row of the page
    // database (its work copy) or of a thumb database's table.
    void WriteBlob(const QString& page);
    void WriteBlob(const QString& page, WorkingTable& thumb);
    // The drawing of the current row into a page's canvas ("master", "label",
    // "preview"), from the page database or from a table of a thumb database.
    void ReadBlob(const QString& page);
    void ReadBlob(const QString& page, const WorkingTable& thumb);
    // The failure of reading the drawing of `label` (0 the master), told with
    // the page's name as its tab shows it: "The drawing of Label2 cannot be
    // read: ...". `afterwards`, when given, follows as a sentence of its own.
    RuntimeError UnreadDrawing(int16_t label, const std::exception_ptr& failure,
                               const QString& afterwards = QString()) const;
    // The name of the page of `label` as its tab shows it.
    QString PageName(int16_t label) const;
    // ReadBlob of the drawing of `label`, whose failure names the page
    // (UnreadDrawing) and passes to the caller.
    void ReadDrawingOf(int16_t label, const QString& page);
    void ReadDrawingOf(int16_t label, const QString& page, const WorkingTable& thumb);
    // The drawing of `label` from the page database's current row into a
    // drawing of the caller's own (a print run's copy); a failure names the
    // page as ReadDrawingOf does.
    void ReadDrawingInto(int16_t label, drawctl::Drawing& drawing);
    // Flushes the page being edited: work copy, reduced pictures, thumb copy.
    void SaveCurLb(int16_t label);
    // Opens the page database of tab `tab` (1 the master) and shows its page
    // as stored: the master, or the label over the master's copies. A page
    // database without a row leaves the canvas as it was.
    void ShowStoredPage(int16_t tab);
    // Replaces the pictures of a page's canvas by their reduced copies; a
    // failure is reported and the caller goes on.
    void ReadImgDB(int16_t label);
    // Adds one picture to the picture store.
    void WriteImgDB(const QString& pictureFile, int16_t label, int16_t objectId);

    // ---- page composition
    void showMasterPD();
    void showWorkingPD();
    // Empties the label view and the label's own objects (every object
    // selected, the selection deleted): composed, the label then shows the
    // master's objects alone.
    void ClearLabel();
    void SetDrawTool();
    void deleteLock();
    void LockSelection(bool locked);

    // ---- load, save and close
    void openFile();
    void LoadLabelFile(const QString& strFileName);
    // A load is under way (it lets the window paint and show its progress
    // now and then).
    bool Loading() const { return m_loading; }
    void GetPaperDetail();
    // How a save ended: written, the user cancelled the name, or it failed
    // (and was reported).
    enum class SaveResult { Saved, Cancelled, Failed };
    SaveResult saveFile();
    SaveResult saveFileAs();
    // Whether the project was written to target; a failure has been reported.
    bool SaveLabelFile(const QString& target);
    // 0 close without saving, 1 save then close, 2 ask. False when the user
    // cancelled (the question or the Save As dialog) or the save failed, and
    // the project stays open.
    bool closeProject(int16_t intCloseType);
    // The part of closeProject before anything is closed: ends a polygon
    // being drawn, asks (type 2) and saves (type 1, or the answer Yes).
    // Whether the project may be closed now; when not, it stays as it was.
    bool ReadyToClose(int16_t intCloseType);
    void CloseToTempDB();

    // ---- tabs and navigation. Every move flushes the page it leaves, the
    // one shown.
    void GoMaster();
    void GoPrev();
    void GoNext();
    void GoLast();
    void GoLabel(int16_t lblid);
    void AddTab();
    void CopyTab();
    void DelTab();
    void RenameTab();
    void check_btnMoveEnable();
    // Enter in the label-number box.
    void txtPageId_KeyDown(int keyCode);
    // The label a user typed; nothing (after the range message) when it is
    // no label of the project.
    std::optional<int16_t> LabelNumberInRange(const QString& text);

private:
    const ProjectControls& controls() const { return m_host.Controls(); }

    // A change to the project was made: it counts unless it is the
    // program's own work (ProgramWork) or no project is open.
    void noteChange();
    // A page was added, copied or removed.
    void pagesChanged();

    // Steps of a load.
    void showEditorControls(bool visible);
    void startLoading();
    void copyToWorkingCopy(const QString& strFileName);
    void setUpCanvases();
    void copyPagesToPageDatabases(const QString& strFileName);
    void copyPicturesToStore();
    void showLoadedMaster();
    void buildTabs();
    void readSheetLayout(const QString& strFileName);
    void applyOrientation();
    void fitCanvases();
    void openFieldTables();
    void finishLoading(const QString& strFileName);

    // Steps of a save.
    void flushPages();
    void writeProjectFile(const QString& path);
    void showPageAfterSave(bool saved);

    // Steps of a close.
    void closeToEmptyEditor();
    void deleteWorkingFiles();

    // Moving between pages.
    void showTab(int16_t tab);
    // Reads the label shown into its canvas and composes it. A drawing that
    // cannot be read is left out and its failure returned, to be reported
    // once the page is shown.
    std::exception_ptr loadShownLabel();
    void finishPageChange(int16_t tab, const std::exception_ptr& unreadDrawing = nullptr);
    // Whether the page shown still holds a drawing that could not be read,
    // and the user has not drawn on it since: then its stored drawing is
    // kept as it is, never saved over with what the canvas shows.
    bool keepsStoredDrawing() const;
    void reportUnreadDrawing(const std::exception_ptr& failure);
    void renumberPictures(int16_t removedLabel);

    void writeBlob(const QString& page, ADODB::Recordset& row);
    void readBlob(const QString& page, const ADODB::Recordset& row);
    void readBlob(drawctl::Drawing* drawing, const ADODB::Recordset& row);
    drawctl::DrawCtl* canvasForPage(const QString& page);

    // Lets the window paint and shows how far the load has come.
    void showLoadProgress(int done, int total);
    // A load failure that names the project file being loaded.
    std::exception_ptr namingProjectFile(const std::exception_ptr& failure) const;

    ProjectHost& m_host;
    int m_programWork = 0;
    bool m_loading = false;
    // The file being loaded, named in the load's failures.
    QString m_loadingFile;
    // The drawing of the page shown could not be read.
    bool m_shownPageUnread = false;
    // The page database of the page shown.
    ADODB::Connection cnnSub;
    ADODB::Recordset rs;
};
