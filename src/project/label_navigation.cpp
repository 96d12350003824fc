// Moving between the pages of the project, and adding, copying, removing
// and renaming labels.

#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/project_files.h"
#include "core/prompts.h"
#include "drawctl/widgets/drawctl.h"
#include "project/frmRenameLabel.h"
#include "project/label_project.h"
#include "runtime/conversion.h"
#include "runtime/file_system.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>

namespace {

// Compared with the code given to txtPageId_KeyDown. Qt's own Key_Return and Key_Enter have other
// values and would not match.
constexpr int KeyEnter = 13;

} // namespace

// Tabs count from 1 and labels from 0: tab 1 is the master, label 0, and tab 4 is label 3. Unlike
// showTab, this neither calls SaveCurLb nor sets intCurSelectTab.
void LabelProject::ShowStoredPage(int16_t tab)
{
    OpenCurLb(tab - 1);
    const bool master = tab == 1;
    // Without a row nothing is read, but the page is still shown below.
    if (FirstPageRow())
        ReadBlob(master ? QStringLiteral("master") : QStringLiteral("label"));
    if (master)
        showMasterPD();
    else
        showWorkingPD();
}

// Shows the page of intCurSelectTab, whose database must be open already. A failed read is handed
// back instead of thrown, so that the page change can finish before the user is told; null means
// there is nothing to tell.
std::exception_ptr LabelProject::loadShownLabel()
{
    m_shownPageUnread = false;
    if (intCurSelectTab == 1) {
        showMasterPD();
        return nullptr;
    }
    std::exception_ptr unread;
    if (rs.RecordCount() > 0) {
        try {
            ReadBlob(QStringLiteral("label"));
        } catch (const ProcedureFailure& failure) {
            // The label is shown without its drawing, over the master's
            // copies; what is stored stays stored (SaveCurLb).
            m_shownPageUnread = true;
            unread = failure.error;
            // The active page may still hold objects of the page shown before or of a
            // half-finished read; they must not appear as this label's.
            pdLabel->ActivePage().Objects().Clear();
        }
    }
    showWorkingPD();
    return unread;
}

QString LabelProject::PageName(int16_t label) const
{
    const QTabBar* tabs = controls().TabStrip1;
    // The caption carries a renamed label's name. Without a tab strip, or with a number outside
    // it, the standard name is used: 3 gives "Label3".
    if (tabs && label >= 0 && label < tabs->count())
        return tabs->tabText(label);
    return label == 0 ? QStringLiteral("Master") : QStringLiteral("Label%1").arg(label);
}

// Keeps the number and the source of the failure and rewords just its description, as in "The
// drawing of Label2 cannot be read: ...".
RuntimeError LabelProject::UnreadDrawing(int16_t label, const std::exception_ptr& failure,
                                         const QString& afterwards) const
{
    const RuntimeError error = ToRuntimeError(failure);
    QString description =
        QStringLiteral("The drawing of %1 cannot be read: %2.").arg(PageName(label), error.Description());
    if (!afterwards.isEmpty())
        description += u' ' + afterwards;
    return RuntimeError(error.Number(), description, error.Source());
}

namespace {

// Runs `read`, a read of the drawing of `label`; its failure passes on
// naming the page.
template <typename Read>
void namingPage(const LabelProject& project, int16_t label, Read read)
{
    try {
        read();
    } catch (const ProcedureFailure& failure) {
        throw project.UnreadDrawing(label, failure.error);
    }
}

} // namespace

void LabelProject::ReadDrawingOf(int16_t label, const QString& page)
{
    namingPage(*this, label, [&] { ReadBlob(page); });
}

void LabelProject::ReadDrawingOf(int16_t label, const QString& page, const WorkingTable& thumb)
{
    namingPage(*this, label, [&] { ReadBlob(page, thumb); });
}

// Reads into the caller's drawing from the record set now open. `label` merely names the page in a
// failure, so the caller has to open that label's page first.
void LabelProject::ReadDrawingInto(int16_t label, drawctl::Drawing& drawing)
{
    namingPage(*this, label, [&] { readBlob(&drawing, rs); });
}

void LabelProject::reportUnreadDrawing(const std::exception_ptr& failure)
{
    if (!failure)
        return;
    // Taken from intCurSelectTab, so this has to run after the move to the new page.
    const int16_t label = intCurSelectTab - 1;
    const RuntimeError described = UnreadDrawing(
        label, failure,
        QStringLiteral("%1 keeps its drawing as it is stored, unless you draw on it.").arg(PageName(label)));
    ErrorHandler::Report(QStringLiteral("ReadBlob"), ErrorOrigin::MainWindow, std::make_exception_ptr(described));
}

// The common last step of showTab, AddTab, CopyTab and DelTab, which turn drawing off beforehand
// and set intCurSelectTab. Here drawing comes back on, and the page number, the tab strip and the
// move buttons are brought in line with the new page.
void LabelProject::finishPageChange(int16_t tab, const std::exception_ptr& unreadDrawing)
{
    m_host.DrawEnable(true);
    controls().txtPageId->setText(QString::number(tab - 1));
    controls().TabStrip1->setCurrentIndex(tab - 1);
    check_btnMoveEnable();
    // The page is shown; now the user learns what could not be read on it.
    reportUnreadDrawing(unreadDrawing);
}

void LabelProject::showTab(int16_t tab)
{
    // Moving changes no page, though it flushes one and composes another.
    const ProgramWork moving(*this);
    // The page shown is flushed first, whichever way the move goes.
    m_host.DrawEnable(false);
    // Has to run while intCurSelectTab and the open database still belong to the page being left;
    // the number changes after both the save and the close.
    SaveCurLb(intCurSelectTab - 1);
    m_host.MenuFieldEnable(tab == 1);
    CloseCurLb();
    intCurSelectTab = tab;
    OpenCurLb(tab - 1);
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    // The argument is worked out first, so the page is composed while drawing is still off.
    finishPageChange(tab, loadShownLabel());
}

void LabelProject::GoMaster()
{
    Guarded(QStringLiteral("GoMaster"), ErrorOrigin::MainWindow, [&] { showTab(1); });
}

void LabelProject::GoPrev()
{
    Guarded(QStringLiteral("GoPrev"), ErrorOrigin::MainWindow, [&] {
        // Tab 2 can still go back, to the master; the master itself cannot.
        if (intCurSelectTab < 2)
            return;
        showTab(intCurSelectTab - 1);
    });
}

void LabelProject::GoNext()
{
    Guarded(QStringLiteral("GoNext"), ErrorOrigin::MainWindow, [&] {
        // intAllLabel counts the master too: with three labels it is 4, and tab 4 is the last.
        if (intCurSelectTab >= intAllLabel)
            return;
        showTab(intCurSelectTab + 1);
    });
}

void LabelProject::GoLast()
{
    Guarded(QStringLiteral("GoLast"), ErrorOrigin::MainWindow, [&] {
        if (intAllLabel == 1) {
            GoMaster();
            return;
        }
        showTab(intAllLabel);
    });
}

void LabelProject::GoLabel(int16_t lblid)
{
    Guarded(QStringLiteral("GoLabel"), ErrorOrigin::MainWindow, [&] {
        // With intAllLabel at 5, 0 goes to the master, 4 to the last page and 1 to 3 to tabs 2 to
        // 4. Other numbers do nothing and give no message, which is left to LabelNumberInRange.
        if (lblid == 0)
            GoMaster();
        else if (lblid == intAllLabel - 1)
            GoLast();
        else if (lblid >= 1 && lblid <= intAllLabel - 2)
            showTab(lblid + 1);
    });
}

void LabelProject::pagesChanged()
{
    // Pages live in their own page databases, beside the project's tables:
    // adding or removing one is a change of its own.
    if (MainModule::blProjectOpen)
        blModified = true;
}

void LabelProject::check_btnMoveEnable()
{
    Guarded(QStringLiteral("check_btnMoveEnable"), ErrorOrigin::MainWindow, [&] {
        const auto& buttons = controls().btnMovePage;
        // Buttons 0, 1 and 5 follow `back`, 2 and 3 follow `forward`. In a project with just the
        // master both are false.
        const bool back = intCurSelectTab >= 2;
        const bool forward = intCurSelectTab < intAllLabel;
        buttons[0]->setEnabled(back);
        buttons[1]->setEnabled(back);
        buttons[5]->setEnabled(back);
        buttons[2]->setEnabled(forward);
        buttons[3]->setEnabled(forward);
    });
}

void LabelProject::AddTab()
{
    Guarded(QStringLiteral("AddTab"), ErrorOrigin::MainWindow, [&] {
        const ProgramWork adding(*this);
        m_host.DrawEnable(false);
        QTabBar* tabs = controls().TabStrip1;
        // The count is taken before the tab is added: the master and two labels make 3, so the new
        // caption is "Label3".
        tabs->addTab(QStringLiteral("Label%1").arg(tabs->count()));

        SaveCurLb(intCurSelectTab - 1);
        CloseCurLb();
        m_host.MenuFieldEnable(false);

        // The old count is the new label's number: with the master and labels 1 and 2 it is 3, and
        // the new page stands on tab 4.
        const int16_t label = intAllLabel;
        intAllLabel = Runtime::CInt(intAllLabel + 1);
        intCurSelectTab = intAllLabel;
        pagesChanged();

        const QString name = QStringLiteral("Label%1").arg(label);
        Runtime::FileCopy(ProjectFiles::BlankPageDatabase(), ProjectFiles::PageDatabase(label));
        OpenCurLb(label);
        rs.AddNew();
        // The stored ID is the tab number, one above the label: label 3 gets ID 4.
        rs.Fields()["ID"] = label + 1;
        rs.Fields()["Name"] = name;
        rs.Update();
        rs.MoveFirst();
        Runtime::FileCopy(ProjectFiles::BlankPageDatabase(), ProjectFiles::ThumbDatabase(label));
        WorkingTable thumb = OpenSubLb(ProjectFiles::ThumbDatabase(label), QStringLiteral("PicTable"));
        thumb.records.AddNew();
        thumb.records.Fields()["ID"] = label + 1;
        thumb.records.Fields()["Name"] = name;
        thumb.records.Update();
        // The thumbnail database was needed just for its first row, while the page database stays
        // open in rs as the page shown.
        thumb.Close();

        // Nothing is read for a new page, so the drawing of the label left has to be cleared by
        // hand.
        pdLabel->ActivePage().Objects().Clear();
        // A mark left by an unreadable page shown before must not pass to the new one.
        m_shownPageUnread = false;
        showWorkingPD();
        finishPageChange(intCurSelectTab);
    });
}

// Does not use Guarded, so a failure goes on to the caller.
void LabelProject::CopyTab()
{
    const ProgramWork copying(*this);
    m_host.DrawEnable(false);
    QTabBar* tabs = controls().TabStrip1;
    tabs->addTab(QStringLiteral("Label%1").arg(tabs->count()));

    // The copy is made from the files, so the drawing on the screen has to be stored and its
    // database closed first, or the copy would miss the latest changes.
    SaveCurLb(intCurSelectTab - 1);
    m_host.MenuFieldEnable(false);
    CloseCurLb();

    // Noted before intCurSelectTab moves to the copy: on tab 2 of 4 the source is label 1 and the
    // copy becomes label 4.
    const int16_t source = intCurSelectTab - 1;
    const int16_t label = intAllLabel;
    intAllLabel = Runtime::CInt(intAllLabel + 1);
    pagesChanged();
    Runtime::FileCopy(ProjectFiles::PageDatabase(source), ProjectFiles::PageDatabase(label));
    Runtime::FileCopy(ProjectFiles::ThumbDatabase(source), ProjectFiles::ThumbDatabase(label));

    intCurSelectTab = intAllLabel;
    OpenCurLb(label);
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    finishPageChange(intCurSelectTab, loadShownLabel());
}

void LabelProject::DelTab()
{
    Guarded(QStringLiteral("DelTab"), ErrorOrigin::MainWindow, [&] {
        if (intCurSelectTab == 1) {
            Prompts::MsgBox(QStringLiteral("You cannot remove Master"), Prompts::vbExclamation,
                            QStringLiteral("Warning"));
            return;
        }
        m_host.DrawEnable(false);
        QTabBar* tabs = controls().TabStrip1;
        const int answer = Prompts::MsgBox(QStringLiteral("Do you realy want to remove ")
                                               + tabs->tabText(intCurSelectTab - 1),
                                           Prompts::vbExclamation + Prompts::vbYesNo,
                                           QStringLiteral("Confirm Remove Label"));
        if (answer != Prompts::vbYes) {
            // Drawing was turned off before the question, so a "no" has to turn it on again.
            m_host.DrawEnable(true);
            return;
        }

        const ProgramWork removing(*this);
        const int16_t removed = intCurSelectTab - 1;
        // The page is closed without a save, as its files are deleted next.
        CloseCurLb();
        Runtime::Kill(ProjectFiles::PageDatabase(removed));
        Runtime::Kill(ProjectFiles::ThumbDatabase(removed));
        // Closes the gap in the file numbers. Removing label 2 of 4 (tab 3, intAllLabel 5) renames
        // 3 to 2, then 4 to 3. The order has to rise, so that each target name is already free;
        // for the last label the loop does nothing.
        for (int16_t i = intCurSelectTab; i <= intAllLabel - 1; ++i) {
            Runtime::Name(ProjectFiles::PageDatabase(i), ProjectFiles::PageDatabase(i - 1));
            Runtime::Name(ProjectFiles::ThumbDatabase(i), ProjectFiles::ThumbDatabase(i - 1));
        }
        renumberPictures(removed);

        intAllLabel = intAllLabel - 1;
        tabs->removeTab(intCurSelectTab - 1);
        // The page before the removed one is shown next. The master was refused above, so the
        // result is at least 1.
        intCurSelectTab = intCurSelectTab - 1;
        pagesChanged();

        OpenCurLb(intCurSelectTab - 1);
        if (rs.RecordCount() > 0)
            rs.MoveFirst();
        const std::exception_ptr unread = loadShownLabel();
        m_host.MenuFieldEnable(intCurSelectTab == 1);
        finishPageChange(intCurSelectTab, unread);
    });
}

void LabelProject::renumberPictures(int16_t removedLabel)
{
    // The pictures follow their labels: the removed label's go, the later
    // labels' move down by one with their pages.
    WorkingTable store(ProjectFiles::PictureStoreConnectionString(), QStringLiteral("PicCollection"));
    ADODB::Recordset& pictures = store.records;
    // One transaction, so that the deletions and the new numbers take effect together.
    store.connection.BeginTrans();
    if (pictures.RecordCount() > 0) {
        pictures.MoveFirst();
        while (!pictures.EndOfFile()) {
            const QVariant label = pictures.Fields()["LabelId"].Value();
            // Pictures without a label number are left as they are.
            if (label.isValid() && !label.isNull()) {
                if (label.toInt() == removedLabel) {
                    // In ADO a deleted record stays current until the next move, so the MoveNext
                    // below is right for this case too.
                    pictures.Delete();
                } else if (label.toInt() > removedLabel) {
                    // When label 2 is removed, a picture of label 5 goes to 4 and one of label 1
                    // is not touched.
                    pictures.Fields()["LabelId"] = label.toInt() - 1;
                    pictures.Update();
                }
            }
            pictures.MoveNext();
        }
    }
    store.connection.CommitTrans();
}

void LabelProject::RenameTab()
{
    Guarded(QStringLiteral("RenameTab"), ErrorOrigin::MainWindow, [&] {
        if (intCurSelectTab == 1) {
            Prompts::MsgBox(QStringLiteral("You cannot rename Master"), Prompts::vbExclamation,
                            QStringLiteral("Warning"));
            return;
        }
        auto* dialog = new frmRenameLabel(*controls().TabStrip1, intCurSelectTab - 1, controls().window);
        dialog->show();
        // show() returns at once, so the dialog is still open here. Disabling the main window
        // keeps the user from changing the tabs while the dialog holds a tab index; the dialog
        // enables it again.
        controls().window->setEnabled(false);
    });
}

std::optional<int16_t> LabelProject::LabelNumberInRange(const QString& text)
{
    const int16_t label = Runtime::CInt(Runtime::BoxVal(text));
    // With intAllLabel at 5 the numbers 0 to 4 pass, 0 being the master.
    if (label > intAllLabel - 1 || label < 0) {
        Prompts::MsgBox(QStringLiteral("Label range must be between 0 to %1").arg(intAllLabel - 1),
                        Prompts::vbOKOnly);
        // Puts the number of the page shown back in the box, so that a refused number does not
        // stay there.
        controls().txtPageId->setText(QString::number(intCurSelectTab - 1));
        return std::nullopt;
    }
    return label;
}

void LabelProject::txtPageId_KeyDown(int keyCode)
{
    Guarded(QStringLiteral("txtPageId_KeyDown"), ErrorOrigin::MainWindow, [&] {
        if (keyCode != KeyEnter)
            return;
        if (const std::optional<int16_t> label = LabelNumberInRange(controls().txtPageId->text()))
            GoLabel(*label);
    });
}
