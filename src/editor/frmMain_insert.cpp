// The main window's Insert and Database menus, the insert tools' dialogs,
// PrintText and the master's field objects, and what the merge-database
// windows need of the main window.

#include "core/current_font.h"
#include "core/draw_adapter.h"
#include "core/error_handler.h"
#include "core/main_module.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "mergedb/merge_host.h"
#include "mergedb/merge_link.h"
#include "objects/field_objects.h"
#include "objects/frmBarcode.h"
#include "objects/frmInsertCircleText.h"
#include "objects/frmInsertDateTime.h"
#include "objects/frmInsertSerial.h"
#include "objects/frmInsertText.h"
#include "objects/insert_image.h"
#include "runtime/conversion.h"

#include <QAction>
#include <QComboBox>

// The handlers below hold no error guard of their own: the Guarded call added here reports their
// failures under the menu item's name. ShowTextDialog is also reached from mnuFormatTxt_Click,
// which brings its own guard.
void frmMain::connectInsertCommands()
{
    auto on = [this](const char* name, void (frmMain::*show)()) {
        // Worked out once and captured by value, since the lambda runs long after this function
        // has returned.
        const QString procedure = clickProcedure(name);
        connect(command(name), &QAction::triggered, this, [this, procedure, show] {
            Guarded(procedure, ErrorOrigin::MainWindow, [&] { (this->*show)(); });
        });
    };

    // Insert
    on("mnuInsertBarcode", &frmMain::ShowBarcodeDialog);
    on("mnuInsertText", &frmMain::mnuInsertText_Click);
    on("mnuInsertRoundText", &frmMain::ShowCircleTextDialog);
    on("mnuInsertSerialNum", &frmMain::ShowSerialDialog);
    on("mnuInsertDateTime", &frmMain::ShowDateTimeDialog);
    on("mnuInsertImage", &frmMain::InsertImage);

    // Database
    on("mnuDbCreate", &frmMain::mnuDbCreate_Click);
    on("mnuDbLoad", &frmMain::mnuDbLoad_Click);
    on("mnuDbDataEdit", &frmMain::mnuDbDataEdit_Click);
    on("mnuDbInsertField", &frmMain::mnuDbInsertField_Click);
}

// Each callback looks up Project when it is called, not now, so the host follows a change of
// project without being set again. The callbacks hold this window's pointer and must not run once
// the window is gone.
void frmMain::SetMergeHost()
{
    MergeDb::Host host;
    host.mainWindow = this;
    host.MenuDbEnable = [this](bool on) { MenuDbEnable(on); };
    host.SetDbLoadEnabled = [this](bool on) { mnuDbLoad->setEnabled(on); };
    host.PrintText = printTextCall();
    host.RemoveText = [](int32_t id) { DrawAdapter::pdObjects.ItemById(id).Delete(); };
    host.ProjectOpen = [] { return MainModule::blProjectOpen; };
    host.MasterShown = [this] { return Project->intCurSelectTab == 1; };
    host.PicDetail = [this] { return Project->rs2; };
    host.LinkDB = [this] { return Project->rs3; };
    MergeDb::SetHost(std::move(host));
}

DrawEnableFunction frmMain::drawEnableCall()
{
    return [this](bool on) { DrawEnable(on); };
}

PrintTextFunction frmMain::printTextCall()
{
    return [this](const QString& text, int32_t x, int32_t y) { PrintText(text, x, y); };
}

// The leading :: is needed: inside the class the plain name finds this three-argument member, not
// the free function that also takes the DrawEnable call.
void frmMain::PrintText(const QString& prntxt, int32_t X, int32_t Y)
{
    ::PrintText(prntxt, X, Y, drawEnableCall());
}

// Project and its pdMaster are dereferenced unchecked, so call this only while both are set.
FieldObjects frmMain::MasterFields() const
{
    return FieldObjects(*Project->pdMaster, Project->rs3, Project->rs4, Project->rs5);
}

void frmMain::ShowCurrentFont()
{
    const CurrentFont& current = MainModule::currentFont;
    // setChecked emits toggled but not triggered, so Toolbar3_ButtonClick does not run and the
    // selection is not restyled by merely showing the font.
    const std::pair<bool, const char*> styles[] = {
        {current.blFontBold, "chkBold"}, {current.blFontItalic, "chkItalic"}, {current.blFontUnder, "chkUnder"}};
    for (auto [on, key] : styles)
        command(key)->setChecked(on);
    // A face the list does not offer leaves the box as it is.
    const int face = Combo2->findText(current.strFontName, Qt::MatchFixedString);
    // The match ignores case, so "arial" finds "Arial"; findText gives -1 for no match. Setting
    // the index from code does not emit activated, so Combo2_Click stays quiet.
    if (face >= 0)
        Combo2->setCurrentIndex(face);
    Combo3->setEditText(QString::number(current.lngFontSize));
}

void frmMain::PrepareTextDialog()
{
    // Only a text that is the current object is edited; anything else adds one.
    if (DrawAdapter::SelectionExists2() && DrawAdapter::IsPlainText(MainModule::lngCurObjId)) {
        insertTextType = QStringLiteral("edit");
        insertEditId = MainModule::lngCurObjId;
    } else {
        // insertEditId keeps its earlier value here; it has meaning only while the mode is "edit".
        insertTextType = QStringLiteral("add");
    }
}

void frmMain::ShowTextDialog()
{
    // The second argument lets the dialog bring the format bar up to date through ShowCurrentFont.
    // The mode is copied in before show(), so later changes to the window's fields do not reach
    // this dialog.
    auto* dialog = new frmInsertText(drawEnableCall(), [this] { ShowCurrentFont(); }, this);
    dialog->insertTextType = insertTextType;
    dialog->insertEditId = insertEditId;
    dialog->show();
}

// Adds a text even when one is selected; editing the selected text goes through PrepareTextDialog
// instead.
void frmMain::mnuInsertText_Click()
{
    insertTextType = QStringLiteral("add");
    ShowTextDialog();
}

void frmMain::ShowCircleTextDialog()
{
    (new frmInsertCircleText(drawEnableCall(), this))->show();
}

void frmMain::ShowBarcodeDialog()
{
    (new frmBarcode(this, DrawCtl1))->show();
}

void frmMain::ShowSerialDialog()
{
    (new frmInsertSerial(Project->rs5, printTextCall(), this))->show();
}

void frmMain::ShowDateTimeDialog()
{
    (new frmInsertDateTime(Project->rs4, printTextCall(), this))->show();
}

void frmMain::InsertImage()
{
    // Tabs count from 1 with the master first, so the master is passed as label 0 and tab 3 as
    // label 2. The subtraction yields an int, hence the cast back to int16_t.
    insertImage({this, DrawCtl1, int16_t(Project->intCurSelectTab - 1), drawEnableCall(),
                 [this](const QString& path, int16_t label, int32_t id) {
                     Project->WriteImgDB(path, label, Runtime::CInt(id));
                 }});
}

void frmMain::mnuDbCreate_Click()
{
    MergeDb::CreateNewDatabase();
}

void frmMain::mnuDbLoad_Click()
{
    MergeDb::selectDbFilename();
}

void frmMain::mnuDbDataEdit_Click()
{
    MergeDb::EditData();
}

void frmMain::mnuDbInsertField_Click()
{
    MergeDb::InsertField();
}
