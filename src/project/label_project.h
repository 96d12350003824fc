#pragma once
// The open label project as the main window works on it: the working copy
// of the project file and one page database (and thumb database) per page
// in the working folder, the three canvases that compose the page shown,
// loading, saving and closing, and moving between pages.

#include "ado/ado.h"
#include "project/project_host.h"

#include <QObject>
#include <QString>
#include <cstdint>

namespace drawctl {
class DrawCtl;
}

class LabelProject : public QObject {
    Q_OBJECT
public:
    explicit LabelProject(ProjectHost& host, QObject* parent = nullptr);
    ~LabelProject() override;

    // ---- page state
    int16_t intCurSelectTab = 1; // the tab shown; 1 is the master
    int16_t intOldSelectTab = 1; // the tab the next move flushes
    int16_t intAllLabel = 0;     // pages, the master included
    bool blModified = false;     // changed since the last load or save

    // The canvases: pdWork shows a label as master copies and its own
    // objects, pdMaster holds the master, pdLabel a label's own objects.
    drawctl::DrawCtl* pdWork = nullptr;
    drawctl::DrawCtl* pdMaster = nullptr;
    drawctl::DrawCtl* pdLabel = nullptr;
    // The Open dialog's preview canvas, read by ReadBlob("preview", ...).
    drawctl::DrawCtl* drawPreView = nullptr;

    // ---- working databases
    ADODB::Connection cnnSub; // page database of the page shown
    ADODB::Recordset rs;
    ADODB::Connection cnnTemp; // any working database, within one operation
    ADODB::Recordset rsTemp;
    ADODB::Connection cnnImage; // the picture store
    ADODB::Recordset rsImage;
    ADODB::Connection cnn; // the working copy of the project file
    ADODB::Recordset rs2;  // PicDetail
    ADODB::Recordset rs3;  // LinkDB
    ADODB::Recordset rs4;  // DTNum
    ADODB::Recordset rs5;  // SerialNum
    QString strConnect;    // the connection string last built

    // ---- file names in the working folder
    static QString WorkingCopyPath();                // temp/labelpak.tmp
    static QString PageDatabasePath(int16_t label);  // temp/subpak<N>.tmp
    static QString ThumbDatabasePath(int16_t label); // temp/thumb_<N>.tmp
    static QString PictureStorePath();               // temp/piccolect.tmp
    static QString ProjectConnectionString(const QString& path);

    // ---- the workspace store. Those returning bool report their own
    // failure and return false; the others let it pass to the caller.
    bool OpenCurLb(int16_t label);
    void CloseCurLb();
    bool OpenSubLb(const QString& path, const QString& table);
    void CloseSubLb();
    bool WriteBlob(const QString& page, const QString& target);
    bool ReadBlob(const QString& page, const QString& source);
    void SaveCurLb(int16_t label);
    bool ReadImgDB(int16_t label);
    void WriteImgDB(const QString& pictureFile, int16_t label, int16_t objectId);

    // ---- page composition
    bool showMasterPD();
    bool showWorkingPD();
    void SetDrawTool();
    bool deleteLock();
    void LockSelection(bool locked);

    // ---- load, save and close
    void openFile();
    void LoadLabelFile(const QString& strFileName);
    bool GetPaperDetail();
    // How a save ended: written, the user cancelled the name, or it failed
    // (and was reported).
    enum class SaveResult { Saved, Cancelled, Failed };
    SaveResult saveFile();
    SaveResult saveFileAs();
    bool SaveLabelFile(const QString& target);
    // 0 close without saving, 1 save then close, 2 ask. False when the user
    // cancelled and the project stays open.
    bool closeProject(int16_t intCloseType);
    void CloseToTempDB();

    // ---- tabs and navigation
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
    // Reads a label number typed by the user; false (after the range message)
    // when it is no label of the project.
    bool LabelNumberInRange(const QString& text, int16_t& label);

private:
    const ProjectControls& controls() const { return m_host.Controls(); }
    void showTab(int16_t leaving, int16_t tab);
    void finishPageChange(int16_t tab);
    void loadShownLabel();
    void showEditorControls(bool visible);
    void closeToEmptyEditor();
    void deleteWorkingFiles();
    void renumberPictures(int16_t removedLabel);
    drawctl::DrawCtl* canvasForPage(const QString& page);

    ProjectHost& m_host;
};
