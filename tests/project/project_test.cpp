// Opening, editing, saving and closing projects through the main window.

#include "core/draw_adapter.h"
#include "core/main_module.h"
#include "core/project_files.h"
#include "core/sheet_layout.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/StatusPathLabel.h"
#include "editor/frmMain.h"
#include "support/project_fixture.h"
#include "support/scripted_prompts.h"
#include "support/small_file_system.h"
#include "support/temporary_home.h"
#include "mergedb/database_file_dialog.h"
#include "core/user_folders.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include "ado/ado.h"
#include "ado/database_script.h"
#include "drawctl/picture.h"
#include "runtime/file_system.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QProgressBar>
#include <QMap>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Exercises a project's life in the main window: open, edit, move between pages, save, close and
// leave. Opening splits the project file into working files under temp, one drawing and one thumb
// database per page beside the shared ones. Moving off a page or saving stores the canvas, and a
// save brings the pages together in the project file. The checks therefore compare canvas, working
// files, project file, error.log and the recorded prompts. MainModule::blProjectOpen,
// MainModule::strProjectFile and Project->blModified carry the state between steps, and prompt
// answers are queued before the action that asks.
QStringList tabCaptions(const frmMain& window)
{
    return TabCaptions(*window.TabStrip1);
}

// Each entry reads number:text, with a mark on locked objects, for instance 1:Apples for an object
// of the label's own. Items are numbered from 1. The object number is included so that a lost or
// changed id shows up as a difference; tests about text alone strip it off.
QStringList canvasTexts(drawctl::DrawCtl* canvas)
{
    QStringList texts;
    const drawctl::Objects objects = canvas->ActivePage().Objects();
    for (int i = 1; i <= objects.Count(); ++i) {
        const drawctl::DrawObject object = objects.Item(i);
        texts.append(QStringLiteral("%1:%2%3")
                         .arg(object.ObjectId())
                         .arg(object.Text().Value(), object.Protection().Locked() ? QStringLiteral(" (locked)")
                                                                                  : QString()));
    }
    return texts;
}

// Sorted by name, since callers compare the whole list in order. Folders are left out.
QStringList workingFiles(const ProjectAppDir& app)
{
    return QDir(app.file(QStringLiteral("temp"))).entryList(QDir::Files, QDir::Name);
}

// Changes the first row of a table of a project file.
void changeFirstRow(const QString& path, const char* table, const std::function<void(ADODB::Fields)>& change)
{
    ADODB::Connection cnn;
    cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path);
    ADODB::Recordset rs;
    rs.Open(QString::fromLatin1(table), cnn);
    // The row must be current before its fields are handed out, and Update has to follow the
    // change and precede Close, as it is what writes the new values to the row.
    rs.MoveFirst();
    change(rs.Fields());
    rs.Update();
    rs.Close();
    cnn.Close();
}

// Holds one project of three pages: a master with Shop, label 1 with Apples, label 2 with Pears
// and Plums. The window is declared last and so destroyed first, while the scripted prompts and
// the folder still exist.
struct ProjectWindow : ::testing::Test {
    ProjectAppDir app;
    ScriptedPrompts prompts;
    QString projectPath;
    std::unique_ptr<frmMain> window;

    // The project is written but not opened, so a test can damage or alter the file first and then
    // call open.
    void SetUp() override
    {
        projectPath = app.file(QStringLiteral("Price Tags.lbl"));
        WriteProject(projectPath, {{{"Shop"}}, {{"Apples"}}, {{"Pears", "Plums"}}});
        window = std::make_unique<frmMain>();
        window->show();
    }

    // Queues the path before the menu action, because the action runs the dialog and takes the
    // answer at once. It does not check the outcome: several tests open files that must fail. With
    // a project already open, the question about closing it comes before the dialog.
    void open(const QString& path)
    {
        prompts.fileAnswers.enqueue(path);
        window->findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
    }
};

} // namespace

TEST_F(ProjectWindow, OpeningShowsTheMasterWithATabPerPage)
{
    open(projectPath);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    EXPECT_EQ(prompts.fileCaptions, QStringList{QStringLiteral("Open Label")});
    EXPECT_EQ(tabCaptions(*window), (QStringList{"Master", "Label1", "Label2"}));
    EXPECT_EQ(window->TabStrip1->currentIndex(), 0);
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("0"));
    // DrawCtl2 is the canvas of the master and DrawCtl1 that of the labels; one is visible at a
    // time while a project is open.
    EXPECT_TRUE(window->DrawCtl2->isVisible());
    EXPECT_FALSE(window->DrawCtl1->isVisible());
    EXPECT_EQ(canvasTexts(window->DrawCtl2), QStringList{QStringLiteral("1:Shop")});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV221 ") + projectPath);
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->isEnabled());
    EXPECT_FALSE(window->btnMovePage[0]->isEnabled());
    EXPECT_TRUE(window->btnMovePage[2]->isEnabled());
    EXPECT_EQ(MainModule::sheetLayout.intNumCol, 3);
    EXPECT_EQ(MainModule::sheetLayout.intLabelPerSheet, 21);
    EXPECT_DOUBLE_EQ(MainModule::sheetLayout.dblLabelW, 63.5);
    EXPECT_EQ(window->Project->intAllLabel, 3);
    // Three pages give subpak0 to subpak2 and thumb_0 to thumb_2; labelpak.tmp and piccolect.tmp
    // exist once for the whole project.
    EXPECT_EQ(workingFiles(app), (QStringList{"labelpak.tmp", "piccolect.tmp", "subpak0.tmp", "subpak1.tmp",
                                              "subpak2.tmp", "thumb_0.tmp", "thumb_1.tmp", "thumb_2.tmp"}));
}

TEST_F(ProjectWindow, ASheetLayoutThatCannotBeReadIsReportedAndTheLoadGoesOn)
{
    // 300 x 300 labels a sheet is beyond a 16-bit count.
    changeFirstRow(projectPath, "PicDetail", [](ADODB::Fields row) {
        // 300 times 300 is 90000, above the 32767 a signed 16-bit number can hold, although each
        // factor fits by itself.
        row["numcol"] = 300;
        row["numrow"] = 300;
    });
    // A marker value. The spacing is read after the count that overflows, so a 99 that survives
    // shows where the reading stopped.
    MainModule::sheetLayout.dblSpaceCol = 99;
    open(projectPath);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("GetPaperDetail: <<Error!!>> : Overflow")));
    // What was read before the failure stays read; the rest keeps its value.
    EXPECT_EQ(MainModule::sheetLayout.intNumCol, 300);
    EXPECT_EQ(MainModule::sheetLayout.intNumRow, 300);
    EXPECT_EQ(MainModule::sheetLayout.dblSpaceCol, 99);
    EXPECT_TRUE(MainModule::blProjectOpen);
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->isEnabled());
    EXPECT_EQ(tabCaptions(*window), (QStringList{"Master", "Label1", "Label2"}));
}

TEST_F(ProjectWindow, EditsSurviveMovingBetweenPagesSavingAndReopening)
{
    open(projectPath);
    window->DrawCtl2->ActivePage().Objects().AddText(QStringLiteral("Sale"), 5, 20);

    window->btnMovePage[2]->click(); // Next: label 1
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("1"));
    EXPECT_TRUE(window->DrawCtl1->isVisible());
    // The master's objects lie locked beneath the label's own.
    EXPECT_EQ(canvasTexts(window->DrawCtl1).size(), 3);
    EXPECT_TRUE(canvasTexts(window->DrawCtl1).contains(QStringLiteral("1:Apples")));
    EXPECT_EQ(canvasTexts(window->DrawCtl1).filter(QStringLiteral("(locked)")).size(), 2);
    window->DrawCtl1->ActivePage().Objects().AddText(QStringLiteral("0.99"), 30, 5);

    window->btnMovePage[2]->click(); // label 2
    window->btnMovePage[0]->click(); // back to the master
    EXPECT_EQ(canvasTexts(window->DrawCtl2), (QStringList{"1:Shop", "2:Sale"}));

    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV221 ") + projectPath);

    const QStringList pages = TableRows(projectPath, QStringLiteral("PicTable"));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0], QStringLiteral("1|Master|<null>|drawing[1:Shop,2:Sale]"));
    // The two ends are compared and not the whole row, which leaves the number given to 0.99 open.
    // Label 2's row below shows that the master's copies are not stored with a label.
    EXPECT_TRUE(pages[1].startsWith(QStringLiteral("2|Label1|<null>|drawing[1:Apples,")));
    EXPECT_TRUE(pages[1].endsWith(QStringLiteral(":0.99]")));
    EXPECT_EQ(pages[2], QStringLiteral("3|Label2|<null>|drawing[1:Pears,2:Plums]"));
    EXPECT_EQ(TableRows(projectPath, QStringLiteral("SerialNum")).size(), 1);
    EXPECT_EQ(TableRows(projectPath, QStringLiteral("PicDetail")).size(), 1);

    // Reopened, the pages hold what was drawn, with the same ids.
    open(projectPath);
    EXPECT_EQ(canvasTexts(window->DrawCtl2), (QStringList{"1:Shop", "2:Sale"}));
    window->btnMovePage[2]->click();
    const QStringList label1 = canvasTexts(window->DrawCtl1);
    EXPECT_TRUE(label1.contains(QStringLiteral("1:Apples")));
    EXPECT_EQ(label1.filter(QStringLiteral("0.99")).size(), 1);
    EXPECT_EQ(TableRows(projectPath, QStringLiteral("SerialNum")),
              TableRows(app.file(QStringLiteral("temp/labelpak.tmp")), QStringLiteral("SerialNum")));
}

TEST_F(ProjectWindow, SavingTwiceWritesTheSameTables)
{
    open(projectPath);
    window->btnMovePage[3]->click(); // Last
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    QMap<QString, QStringList> first;
    for (const char* table : {"PicTable", "ThumbTable", "PicDetail", "LinkDB", "DTNum", "SerialNum"})
        first[table] = TableRows(projectPath, QString::fromLatin1(table));
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    for (const char* table : {"PicTable", "ThumbTable", "PicDetail", "LinkDB", "DTNum", "SerialNum"})
        EXPECT_EQ(TableRows(projectPath, QString::fromLatin1(table)), first[table]) << table;
    // Label 2 is still the page shown, with the master's copies beneath it.
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("2"));
    // Pears and Plums plus the locked copy of Shop: saving must not leave the copies stripped off
    // or doubled on the canvas.
    EXPECT_EQ(canvasTexts(window->DrawCtl1).size(), 3);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(ProjectWindow, CloseQuestionAnswers)
{
    open(projectPath);
    // Nothing has been drawn, so the flag is set directly. It decides between the question about
    // saving and the plain question whether to close.
    window->Project->blModified = true;
    const QByteArray before = FileBytes(projectPath);

    prompts.messageAnswers.enqueue(Prompts::vbCancel);
    window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger();
    EXPECT_TRUE(MainModule::blProjectOpen);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV221 ") + projectPath);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Close & Save your Project?"));

    // No closes without saving: the file is compared byte for byte, the working files must be
    // gone, and canvas, tabs and the save command are hidden or disabled.
    prompts.messageAnswers.enqueue(Prompts::vbNo);
    window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger();
    EXPECT_FALSE(MainModule::blProjectOpen);
    EXPECT_EQ(FileBytes(projectPath), before);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill "));
    EXPECT_TRUE(workingFiles(app).isEmpty());
    EXPECT_FALSE(window->DrawCtl2->isVisible());
    EXPECT_FALSE(window->TabStrip1->isVisible());
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->isEnabled());

    open(projectPath);
    window->DrawCtl2->ActivePage().Objects().AddText(QStringLiteral("Extra"), 1, 1);
    window->Project->blModified = true;
    // Yes saves before closing, so the added text must be in the file's first row, the master.
    prompts.messageAnswers.enqueue(Prompts::vbYes);
    window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger();
    EXPECT_FALSE(MainModule::blProjectOpen);
    EXPECT_EQ(TableRows(projectPath, QStringLiteral("PicTable")).value(0),
              QStringLiteral("1|Master|<null>|drawing[1:Shop,2:Extra]"));
}

TEST_F(ProjectWindow, TheStatusBarNamesTheProjectOpenAndNothingOfAClosedOne)
{
    const auto* status = window->findChild<StatusPathLabel*>(QStringLiteral("StatusBar1Panel1"));
    ASSERT_NE(status, nullptr);
    const QString shelf = app.file(QStringLiteral("shelf.lbl"));
    const QString addresses = app.file(QStringLiteral("addresses.lbl"));
    WriteProject(addresses, {{{"Street"}}});

    open(projectPath);
    EXPECT_EQ(status->fullText(), QStringLiteral("Marquill ") + projectPath + QStringLiteral(" QV221"));
    // Save As makes the new file the current one, so the status bar has to switch to its name.
    prompts.fileAnswers.enqueue(shelf);
    window->findChild<QAction*>(QStringLiteral("mnuFileSaveAs"))->trigger();
    EXPECT_EQ(status->fullText(), QStringLiteral("Marquill ") + shelf + QStringLiteral(" QV221"));

    // Another project opened over it, then closed: the name follows, then goes.
    prompts.messageAnswers.enqueue(Prompts::vbOK);
    open(addresses);
    ASSERT_EQ(window->windowTitle(), QStringLiteral("Marquill QV221 ") + addresses);
    EXPECT_EQ(status->fullText(), QStringLiteral("Marquill ") + addresses + QStringLiteral(" QV221"));
    prompts.messageAnswers.enqueue(Prompts::vbOK);
    window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger();
    ASSERT_FALSE(MainModule::blProjectOpen);
    // The full text, the shortened text and the tool tip are separate values on the label, and a
    // name left in one of them would outlast the project.
    EXPECT_EQ(status->fullText(), QString());
    EXPECT_EQ(status->text(), QString());
    EXPECT_TRUE(status->toolTip().isEmpty());
}

TEST_F(ProjectWindow, UnchangedProjectAsksOnlyWhetherToClose)
{
    open(projectPath);
    // Without changes the question offers no saving, and OK is the answer that closes.
    prompts.messageAnswers.enqueue(Prompts::vbOK);
    window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("Do you want to Close this project?"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Close your Project?"));
    EXPECT_FALSE(MainModule::blProjectOpen);
}

TEST_F(ProjectWindow, AFailedSaveLeavesTheOldFileAndTheEditorWorking)
{
    open(projectPath);
    // Label 1 is on show with an unsaved object when the saves fail, so the test also covers
    // keeping the page as it was edited.
    window->btnMovePage[2]->click();
    window->DrawCtl1->ActivePage().Objects().AddText(QStringLiteral("new"), 1, 1);
    const QByteArray before = FileBytes(projectPath);

    // A page's thumb database has gone: the save stops half way.
    QFile::remove(app.file(QStringLiteral("temp/thumb_2.tmp")));
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    // The old file has to stay byte for byte the same, and no half-written labelpa2.tmp may remain
    // in temp.
    EXPECT_EQ(FileBytes(projectPath), before);
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("temp/labelpa2.tmp"))));

    // A target that cannot be written at all: a folder stands there.
    const QString folder = app.file(QStringLiteral("taken.lbl"));
    QDir().mkpath(folder);
    prompts.fileAnswers.enqueue(folder);
    window->findChild<QAction*>(QStringLiteral("mnuFileSaveAs"))->trigger();
    ASSERT_EQ(prompts.messages.size(), 2);
    // The current file name changes only when the save succeeds; after a failure it still names
    // the original.
    EXPECT_EQ(MainModule::strProjectFile, projectPath);
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // Still editing label 1 with its new object, and moving on works.
    EXPECT_TRUE(window->DrawCtl1->isVisible());
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("1"));
    EXPECT_TRUE(canvasTexts(window->DrawCtl1).filter(QStringLiteral(":new")).size() == 1);
    window->btnMovePage[0]->click();
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("0"));
    EXPECT_EQ(prompts.messages.size(), 2);
}

TEST_F(ProjectWindow, ADamagedDrawingIsReportedAndNothingStaysOpen)
{
    // The first row of PicTable is the master. The master is drawn as part of opening, so its
    // damage ends the load, whereas a damaged label is first met when someone goes to it.
    changeFirstRow(projectPath, "PicTable",
                   [](ADODB::Fields row) { row["Picture"] = QByteArray("MQDRAW\r\n garbage that is no drawing"); });
    open(projectPath);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_FALSE(MainModule::blProjectOpen);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill "));
    EXPECT_FALSE(window->DrawCtl2->isVisible());
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->isEnabled());
    EXPECT_TRUE(workingFiles(app).isEmpty());
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("ReadBlob: <<Error!!>> : ")));
}

TEST_F(ProjectWindow, FilesThatAreNoProjectFailToLoad)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    for (const Case& c : {Case{"missing.lbl", QByteArray()}, Case{"notes.lbl", "just some text"}}) {
        prompts.messages.clear();
        const QString path = app.file(QString::fromLatin1(c.name));
        // A case without bytes is not written, so open is given the path of a file that is not
        // there.
        if (!c.bytes.isEmpty())
            app.write(QString::fromLatin1(c.name), c.bytes);
        open(path);
        ASSERT_EQ(prompts.messages.size(), 1) << c.name;
        EXPECT_FALSE(MainModule::blProjectOpen) << c.name;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill ")) << c.name;
        EXPECT_TRUE(workingFiles(app).isEmpty()) << c.name;
    }
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("LoadLabelFile: <<Error!! >> : ")));
}

TEST_F(ProjectWindow, ExitWithAChangedProject)
{
    struct Case {
        int answer;
        bool closes;
        bool saves;
    };
    for (const Case& c : {Case{Prompts::vbCancel, false, false}, Case{Prompts::vbNo, true, false},
                          Case{Prompts::vbYes, true, true}}) {
        // A pass can close the window or save into the file, so both are made afresh each time.
        WriteProject(projectPath, {{{"Shop"}}, {{"Apples"}}});
        window = std::make_unique<frmMain>();
        window->show();
        open(projectPath);
        window->DrawCtl2->ActivePage().Objects().AddText(QStringLiteral("Extra"), 1, 1);
        window->Project->blModified = true;
        prompts.messages.clear();
        prompts.messageAnswers.enqueue(c.answer);
        window->close();
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("Do you really want to save and exit the application?"));
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Save & Exit Program"));
        EXPECT_EQ(window->isVisible(), !c.closes) << c.answer;
        EXPECT_EQ(MainModule::blProjectOpen, !c.closes) << c.answer;
        // The colon ties the match to an object's text, which the row writes after its number, as
        // in 2:Extra.
        EXPECT_EQ(TableRows(projectPath, QStringLiteral("PicTable")).value(0).contains(QStringLiteral(":Extra")),
                  c.saves)
            << c.answer;
        // Cancel leaves the project open, and it has to be closed before the next pass starts with
        // a new window.
        if (!c.closes)
            window->closeProject(0);
    }
}

TEST_F(ProjectWindow, OpenAsksFirstAndClosesTheProjectOnlyForAChosenFile)
{
    const QString other = app.file(QStringLiteral("Other.lbl"));
    WriteProject(other, {{{"Other"}}});
    struct Case {
        const char* name;
        int answer;
        const char* chosen; // nullptr: the Open dialog is cancelled
        bool asksForFile;
        bool keepsProject;
        bool saves;
    };
    // Saving and choosing a file are independent. Yes writes the file even when the dialog is
    // cancelled afterwards, and the project then stays open, saved. With Cancel in the question
    // the dialog does not appear.
    const Case cases[] = {
        {"Cancel in the question", Prompts::vbCancel, nullptr, false, true, false},
        {"No, then Cancel in the dialog", Prompts::vbNo, nullptr, true, true, false},
        {"Yes, then Cancel in the dialog", Prompts::vbYes, nullptr, true, true, true},
        {"No, then another file", Prompts::vbNo, "Other.lbl", true, false, false},
        {"Yes, then another file", Prompts::vbYes, "Other.lbl", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteProject(projectPath, {{{"Shop"}}, {{"Apples"}}});
        window = std::make_unique<frmMain>();
        window->show();
        open(projectPath);
        window->DrawCtl2->ActivePage().Objects().AddText(QStringLiteral("UNSAVED CHANGE"), 1, 1);
        prompts.messages.clear();
        prompts.openRequests.clear();

        prompts.messageAnswers.enqueue(c.answer);
        // An answer is queued only when the dialog will ask for it; one left over would be taken
        // by the next open.
        if (c.asksForFile)
            prompts.fileAnswers.enqueue(c.chosen ? app.file(QString::fromLatin1(c.chosen)) : QString());
        window->findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();

        ASSERT_FALSE(prompts.messages.isEmpty());
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Close & Save your Project?"));
        EXPECT_EQ(prompts.openRequests.size(), c.asksForFile ? 1 : 0);
        EXPECT_EQ(TableRows(projectPath, QStringLiteral("PicTable")).value(0).contains(QStringLiteral(":UNSAVED CHANGE")),
                  c.saves);
        ASSERT_TRUE(MainModule::blProjectOpen);
        if (c.keepsProject) {
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV221 ") + projectPath);
            EXPECT_EQ(canvasTexts(window->DrawCtl2), (QStringList{"1:Shop", "2:UNSAVED CHANGE"}));
            // A project kept after No or Cancel still has its unsaved change, while one kept after
            // Yes is saved and no longer marked.
            EXPECT_EQ(window->Project->blModified, !c.saves);
            EXPECT_EQ(tabCaptions(*window), (QStringList{"Master", "Label1"}));
            // The editor goes on with the master, where it was.
            EXPECT_EQ(DrawAdapter::pdObjects.Count(), 2);
            window->btnMovePage[2]->click();
            EXPECT_EQ(canvasTexts(window->DrawCtl1).filter(QStringLiteral("Apples")).size(), 1);
        } else {
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV221 ") + other);
            EXPECT_EQ(canvasTexts(window->DrawCtl2), QStringList{QStringLiteral("1:Other")});
            EXPECT_FALSE(window->Project->blModified);
        }
        EXPECT_EQ(prompts.messages.size(), 1);
        ASSERT_TRUE(window->closeProject(0));
    }
}

TEST_F(ProjectWindow, ANewProjectStaysOpenWhenItsSaveAsIsCancelled)
{
    // A project made from a template is the working copy, never saved.
    Runtime::FileCopy(projectPath, ProjectFiles::WorkingCopy());
    // The project file and the working copy being the same path is what marks a project that has
    // no file of its own, so Yes to saving has to go through Save As.
    MainModule::strProjectFile = ProjectFiles::WorkingCopy();
    window->LoadLabelFile(MainModule::strProjectFile);
    ASSERT_TRUE(MainModule::blProjectOpen);
    window->DrawCtl2->ActivePage().Objects().AddText(QStringLiteral("UNSAVED CHANGE"), 1, 1);

    // Yes to saving, then Esc in the Save As dialog, for each way out.
    const std::function<void()> ways[] = {
        [&] { window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger(); },
        [&] { window->close(); },
        [&] { window->findChild<QAction*>(QStringLiteral("mnuFileNewTemplate"))->trigger(); },
        [&] { window->findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger(); },
    };
    for (const auto& leave : ways) {
        prompts.messages.clear();
        prompts.fileCaptions.clear();
        prompts.openRequests.clear();
        // Only the question gets an answer. No file name is queued, so the Save As dialog that
        // follows returns without one.
        prompts.messageAnswers.enqueue(Prompts::vbYes);
        leave();
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.fileCaptions.size(), 1) << "the Save As dialog";
        // The way out stops at the cancelled Save As, so no Open dialog follows it, even where the
        // action was Open.
        EXPECT_TRUE(prompts.openRequests.isEmpty());
        EXPECT_TRUE(MainModule::blProjectOpen);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV221"));
        // The same state is required after each way out, since the next one starts from it: the
        // loop does not rebuild the project.
        EXPECT_EQ(canvasTexts(window->DrawCtl2), (QStringList{"1:Shop", "2:UNSAVED CHANGE"}));
        EXPECT_TRUE(window->Project->blModified);
        EXPECT_EQ(MainModule::strProjectFile, ProjectFiles::WorkingCopy());
    }
    EXPECT_FALSE(QFileInfo::exists(app.file(QStringLiteral("temp/labelpa2.tmp"))));
    ASSERT_TRUE(window->closeProject(0));
}

TEST_F(ProjectWindow, PicturesInTheStoreFollowTheirPage)
{
    open(projectPath);
    // A picture of exactly one piece, placed on the master and on label 1.
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString full = app.file(QStringLiteral("full.png"));
    image.save(full);
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QByteArray reduced;
    {
        // The inner block ends the buffer's life before the array it writes to is lengthened.
        QBuffer buffer(&reduced);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "BMP");
    }
    // Filled up to 16384 bytes, the size the collection's row is expected to report further down.
    reduced.append(QByteArray(16384 - reduced.size(), '\0')); // a value longer than its picture
    app.write(QStringLiteral("reduced.bmp"), reduced);

    // The canvas gets the full picture, and the reduced one goes into the collection under page 0
    // and this object's number.
    const drawctl::DrawObject onMaster = window->DrawCtl2->ActivePage().Objects().AddPicture(
        drawctl::Picture::LoadFile(full), 5, 5, 20, 20);
    window->Project->WriteImgDB(app.file(QStringLiteral("reduced.bmp")), 0, onMaster.ObjectId());
    // A row of another page with the same object number must not touch it.
    window->Project->WriteImgDB(full, 1, onMaster.ObjectId());

    const QStringList rows = [&] {
        QStringList out;
        ADODB::Connection cnn;
        cnn.Open(app.file(QStringLiteral("temp/piccolect.tmp")));
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("PicCollection"), cnn);
        for (rs.MoveFirst(); !rs.EndOfFile(); rs.MoveNext())
            out.append(QStringLiteral("%1/%2/%3")
                           .arg(rs.Fields()["LabelId"].Value().toInt())
                           .arg(rs.Fields()["OBJId"].Value().toInt())
                           .arg(rs.Fields()["Picture"].ActualSize()));
        return out;
    }();
    EXPECT_EQ(rows.value(0), QStringLiteral("0/%1/16384").arg(onMaster.ObjectId()));

    // Flushing the master: the work copy keeps the full picture, the thumb
    // copy gets the reduced one, and the master shows the full one again.
    window->btnMovePage[2]->click();
    // Reads the picture back from the stored drawing through a canvas of its own, so what the
    // window has in memory cannot influence the result.
    auto pictureOf = [](const QByteArray& stored, drawctl::ObjectId id) {
        drawctl::DrawCtl canvas;
        canvas.LoadFromMemory(stored);
        return canvas.ActivePage().Objects().ItemById(id).Fill().Picture().Bytes();
    };
    auto storedPicture = [&](const char* database) {
        ADODB::Connection cnn;
        cnn.Open(app.file(QString::fromLatin1(database)));
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("PicTable"), cnn);
        rs.MoveFirst();
        return rs.Fields()["Picture"].Value().toByteArray();
    };
    EXPECT_EQ(pictureOf(storedPicture("temp/subpak0.tmp"), onMaster.ObjectId()), FileBytes(full));
    // The page number helps pick the row of the collection: page 1 holds the full picture under
    // the same object number, and taking that row would leave the thumb copy unreduced.
    EXPECT_EQ(pictureOf(storedPicture("temp/thumb_0.tmp"), onMaster.ObjectId()).left(reduced.size()), reduced);
    EXPECT_EQ(window->DrawCtl2->ActivePage().Objects().ItemById(onMaster.ObjectId()).Fill().Picture().Bytes(),
              FileBytes(full));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
}

TEST_F(ProjectWindow, ASaveThatFailsOnTheWayOutKeepsTheProject)
{
    open(projectPath);
    window->DrawCtl2->ActivePage().Objects().AddText(QStringLiteral("unsaved work"), 1, 1);
    window->Project->blModified = true;
    // With one thumb database missing the save cannot finish, so leaving after Yes has to stop.
    QFile::remove(app.file(QStringLiteral("temp/thumb_1.tmp")));

    prompts.messageAnswers.enqueue(Prompts::vbYes);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(MainModule::blProjectOpen);
    EXPECT_EQ(prompts.messages.size(), 2); // the question, then the failure
    EXPECT_EQ(canvasTexts(window->DrawCtl2).filter(QStringLiteral("unsaved work")).size(), 1);

    // The same through Close Project.
    prompts.messageAnswers.enqueue(Prompts::vbYes);
    window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger();
    EXPECT_TRUE(MainModule::blProjectOpen);
    // The working files hold the project while it is open, so a failed save must not clear them.
    EXPECT_FALSE(workingFiles(app).isEmpty());
}

namespace {

// The Picture values of a table, row by row, as stored.
QList<QByteArray> storedPictures(const QString& databasePath, const char* table = "PicTable")
{
    ADODB::Connection cnn;
    cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + databasePath);
    ADODB::Recordset rs;
    rs.Open(QString::fromLatin1(table), cnn);
    QList<QByteArray> pictures;
    // Rows are taken in the order of the table, so for a project file an index in the result is
    // the page number, with 0 for the master. A working file of one page gives a list of one.
    for (rs.MoveFirst(); !rs.EndOfFile(); rs.MoveNext())
        pictures.append(rs.Fields()["Picture"].Value().toByteArray());
    return pictures;
}

// The texts of a stored drawing, in order, without the objects' numbers.
QString storedTexts(const QString& databasePath, int row)
{
    QStringList texts;
    // DrawingTexts gives number:text. Taking everything after the first colon drops the number and
    // keeps colons inside the text, so 4:Fresh becomes Fresh.
    for (const QString& text : DrawingTexts(storedPictures(databasePath).value(row)))
        texts.append(text.section(u':', 1));
    return texts.join(QStringLiteral(", "));
}

// What a canvas shows, in order, marking the master's locked copies.
QString shownTexts(drawctl::DrawCtl* canvas)
{
    QStringList texts;
    // Works on the strings of canvasTexts, so the locked mark stays: 3:Shop (locked) becomes Shop
    // (locked).
    for (const QString& text : canvasTexts(canvas))
        texts.append(text.section(u':', 1));
    return texts.join(QStringLiteral(", "));
}

// Damages the stored drawing of one page, its work and its thumb copy.
QByteArray damagePage(const QString& projectPath, int page)
{
    // Page 0 is the master. The bytes returned come from ThumbTable, yet callers compare them with
    // the PicTable value too, so the damage has to leave the same bytes in both tables.
    DamageDrawing(projectPath, QStringLiteral("PicTable"), page);
    return DamageDrawing(projectPath, QStringLiteral("ThumbTable"), page);
}

} // namespace

TEST_F(ProjectWindow, ALabelWhoseDrawingCannotBeReadKeepsItThroughAVisitAndASave)
{
    // Done before opening, because the working files are made from the project file when it is
    // opened.
    const QByteArray damaged = damagePage(projectPath, 2);
    open(projectPath);
    // Opening reports nothing: a label's drawing is not read until its page is shown.
    ASSERT_TRUE(prompts.messages.isEmpty());

    window->btnMovePage[3]->click(); // Last: label 2
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].prompt.startsWith(QStringLiteral("The drawing of Label2 cannot be read: Invalid drawing data")))
        << prompts.messages[0].prompt.toStdString();
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("ReadBlob: <<Error!!>> : ")));
    // The label is shown, with the master's copies and nothing of its own.
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("2"));
    EXPECT_EQ(window->TabStrip1->currentIndex(), 2);
    EXPECT_TRUE(window->DrawCtl1->isVisible());
    EXPECT_EQ(shownTexts(window->DrawCtl1), QStringLiteral("Shop (locked)"));

    // Leaving it keeps what is stored, work copy and thumb copy alike.
    window->btnMovePage[1]->click(); // Previous: label 1
    EXPECT_EQ(prompts.messages.size(), 1);
    // The visit put a page with none of the label's own objects on the canvas. Writing that back
    // would destroy the stored drawing, so an unreadable page left untouched must keep its bytes
    // exactly.
    EXPECT_EQ(storedPictures(app.file(QStringLiteral("temp/subpak2.tmp"))), QList<QByteArray>{damaged});
    EXPECT_EQ(storedPictures(app.file(QStringLiteral("temp/thumb_2.tmp"))), QList<QByteArray>{damaged});

    // Back on it, saved from there and from elsewhere: the file keeps it too.
    window->btnMovePage[2]->click();
    // The second visit reads the drawing again and reports it again; the save after it adds no
    // message.
    EXPECT_EQ(prompts.messages.size(), 2);
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    EXPECT_EQ(prompts.messages.size(), 2) << prompts.messages.last().prompt.toStdString();
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("2"));
    EXPECT_EQ(shownTexts(window->DrawCtl1), QStringLiteral("Shop (locked)"));
    EXPECT_EQ(storedPictures(projectPath).value(2), damaged);
    EXPECT_EQ(storedPictures(projectPath, "ThumbTable").value(2), damaged);

    window->btnMovePage[0]->click(); // the master
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    EXPECT_EQ(storedPictures(projectPath).value(2), damaged);
    const QList<QByteArray> pages = storedPictures(projectPath);
    // The other pages are still stored normally. Label 1 was visited in between and must hold its
    // own text without the master's copy.
    EXPECT_EQ(DrawingTexts(pages.value(0)), QStringList{QStringLiteral("1:Shop")});
    EXPECT_EQ(DrawingTexts(pages.value(1)), QStringList{QStringLiteral("1:Apples")});
}

TEST_F(ProjectWindow, ALabelWhoseDrawingCannotBeReadIsSavedAsTheUserDrawsIt)
{
    damagePage(projectPath, 2);
    open(projectPath);
    window->btnMovePage[3]->click();
    ASSERT_EQ(prompts.messages.size(), 1);
    // Drawing on the page is what ends the protection of the unreadable bytes: from here the
    // canvas is what gets stored.
    window->DrawCtl1->ActivePage().Objects().AddText(QStringLiteral("Fresh"), 3, 3);

    window->btnMovePage[1]->click();
    // The working file has one row, so row 0 here is label 2; in the project file the same page is
    // row 2.
    EXPECT_EQ(storedTexts(app.file(QStringLiteral("temp/subpak2.tmp")), 0), QStringLiteral("Fresh"));
    window->btnMovePage[2]->click();
    EXPECT_EQ(prompts.messages.size(), 1); // readable now
    // The master's copy comes first because it lies beneath the label's own objects.
    EXPECT_EQ(shownTexts(window->DrawCtl1), QStringLiteral("Shop (locked), Fresh"));
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    EXPECT_EQ(storedTexts(projectPath, 2), QStringLiteral("Fresh"));

    // Drawn on and saved while it is shown, without leaving it.
    ASSERT_TRUE(window->closeProject(0));
    // The file is damaged again only after the project is closed, and the next open then works
    // from the new bytes.
    damagePage(projectPath, 1);
    open(projectPath);
    window->btnMovePage[2]->click(); // label 1
    ASSERT_EQ(prompts.messages.size(), 2);
    window->DrawCtl1->ActivePage().Objects().AddText(QStringLiteral("New price"), 3, 3);
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    EXPECT_EQ(prompts.messages.size(), 2);
    // The page was not left, so the save itself has to store the canvas and then go on showing the
    // master's copy with the new text.
    EXPECT_EQ(storedTexts(projectPath, 1), QStringLiteral("New price"));
    EXPECT_EQ(shownTexts(window->DrawCtl1), QStringLiteral("Shop (locked), New price"));
}

TEST_F(ProjectWindow, ALongProjectPathLeavesTheWindowAsWideAsItWas)
{
    window->showNormal();
    window->resize(700, 500);
    // Layout changes are applied from the event loop, so it has to run before sizes are read.
    QApplication::processEvents();
    open(projectPath);
    QApplication::processEvents();
    const QRect before = window->frameGeometry();

    // 250 characters in all.
    const QString folder = app.path();
    // The 4 is the length of .lbl. With a folder of 30 characters the name gets 216, and the sum
    // is 30 + 216 + 4 = 250.
    const QString longPath = folder + QString(250 - folder.size() - 4, u'x') + QStringLiteral(".lbl");
    ASSERT_EQ(longPath.size(), 250);
    prompts.fileAnswers.enqueue(longPath);
    window->findChild<QAction*>(QStringLiteral("mnuFileSaveAs"))->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    ASSERT_TRUE(QFile::exists(longPath));

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV221 ") + longPath);
    EXPECT_EQ(window->frameGeometry(), before);
    // A plain label asks for the width of its text, which would force the window wider. The
    // minimum sizes must stay within the old width, or the window could not be made that small
    // again.
    EXPECT_LE(window->minimumSizeHint().width(), before.width());
    EXPECT_LE(window->minimumWidth(), before.width());
    // The status bar shows what fits; its tool tip holds the whole text.
    const auto* status = window->findChild<QLabel*>(QStringLiteral("StatusBar1Panel1"));
    ASSERT_NE(status, nullptr);
    const QString full = QStringLiteral("Marquill ") + longPath + QStringLiteral(" QV221");
    EXPECT_EQ(status->toolTip(), full);
    // U+2026 is the ellipsis that marks shortened text; the next check measures the shortened text
    // in the label's own font.
    EXPECT_TRUE(status->text().contains(QChar(0x2026))) << status->text().toStdString();
    EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->width());
    EXPECT_LE(window->StatusBar1->geometry().right(), window->rect().right());

    // Wider again, more of the text shows.
    const QString shortened = status->text();
    // Widening must make the label shorten the full text anew and not the text already cut.
    window->resize(1200, 500);
    QApplication::processEvents();
    EXPECT_GT(status->text().size(), shortened.size());
}

TEST_F(ProjectWindow, EveryFileThatCannotBeOpenedIsNamedInTheReport)
{
    // A real project cut short, a database of another kind, and files that
    // are no database at all.
    const QByteArray project = FileBytes(projectPath);
    // The file object is closed when the lambda returns, so the bytes are written out before open
    // reads them.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(app.file(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    };
    write("empty.lbl", QByteArray());
    write("notes.lbl", "just some text");
    write("cut.lbl", project.left(project.size() / 2));
    write("other.lbl", FileBytes(app.file(QStringLiteral("Template/Blank/subpak.lbi"))));
    QDir().mkpath(app.file(QStringLiteral("folder.lbl")));

    struct Case {
        const char* name;
        const char* says;
    };
    const Case cases[] = {
        {"missing.lbl", "Could not find file"},
        {"empty.lbl", "Unrecognized database format"},
        {"notes.lbl", "Unrecognized database format"},
        {"cut.lbl", ""},
        {"other.lbl", ""},
        {"folder.lbl", "is a folder, not a label file"},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        const QString path = app.file(QString::fromLatin1(c.name));
        open(path);
        ASSERT_EQ(prompts.messages.size(), 1) << c.name;
        const QString said = prompts.messages[0].prompt;
        // The user has to see the path that was chosen. The loader works on a copy called
        // labelpak.tmp, and a message naming that copy would tell the user nothing.
        EXPECT_TRUE(said.contains(QStringLiteral("'%1'").arg(path))) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.says))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("labelpak.tmp"))) << said.toStdString();
        EXPECT_FALSE(MainModule::blProjectOpen) << c.name;
        EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(said)) << c.name;
    }
}

namespace {

// A project file of two pages written with SQL, as another program might
// write it: its sheet layout can hold values the database layer would refuse
// to store. One value of the layout row is given as SQL text.
void writeProjectBySql(const QString& path, const QByteArray& drawing, const QString& column, const QString& value)
{
    QStringList scripts;
    // The table definitions go into the list first and the inserts after them. The inserts depend
    // on the tables, so the list has to keep that order.
    for (const char* table : {"PicTable", "ThumbTable", "PicCollection", "PicDetail", "LinkDB", "DTNum", "SerialNum"}) {
        // MARQUILL_SCHEMA_DIR comes from the build and joins with the text beside it into one
        // literal, so it must be defined as a quoted string.
        QFile schema(QStringLiteral(MARQUILL_SCHEMA_DIR "/%1.sql").arg(QLatin1String(table)));
        schema.open(QIODevice::ReadOnly);
        scripts << QString::fromUtf8(schema.readAll());
    }
    // An SQL blob literal: X followed by the bytes in hexadecimal between quotes.
    const QString picture = QStringLiteral("X'%1'").arg(QString::fromLatin1(drawing.toHex()));
    for (const char* table : {"PicTable", "ThumbTable"})
        scripts << QStringLiteral("INSERT INTO \"%1\" (ID, Name, Picture) VALUES (1, 'Master', %2), (2, 'Label1', %2);")
                       .arg(QLatin1String(table), picture);
    // Values are SQL text, so a string brings its own quotes, as 'QV221' does. Keys and values are
    // listed in the same sorted order, which keeps each value under its column in the INSERT
    // below.
    QMap<QString, QString> layout{{"numcol", "3"},       {"numrow", "7"},          {"offsetcol", "7.25"},
                                  {"offsetrow", "15.15"}, {"spacecol", "2.5"},     {"spacerow", "0"},
                                  {"width", "63.5"},      {"height", "38.1"},      {"DbFilename", "' '"},
                                  {"labelcode", "'QV221'"}, {"landscape", "0"}};
    layout[column] = value;
    scripts << QStringLiteral("INSERT INTO \"PicDetail\" (%1) VALUES (%2);")
                   .arg(layout.keys().join(u','), layout.values().join(u','));
    ADODB::BuildDatabaseFile(path, scripts);
}

} // namespace

TEST_F(ProjectWindow, AValueThatCannotBeReadIsNamedWithItsFile)
{
    // Borrowed from the sound project, so the pages are readable and a failure comes from the
    // layout value.
    const QByteArray drawing = storedPictures(projectPath).value(0);
    struct Case {
        const char* column;
        const char* value;
        const char* says;
        bool loads; // a sheet layout that cannot be read is reported and the load goes on
    };
    // 70000 and -40000 are outside the 16-bit range of -32768 to 32767. 20000 fits, but with the 3
    // columns the product is 60000 and overflows. These three are reported and the project still
    // loads; a landscape value that cannot be read ends the load.
    const Case cases[] = {
        {"numcol", "70000", "In the label file '%1': Overflow reading the value 'numcol' (70000)", true},
        {"numrow", "-40000", "In the label file '%1': Overflow reading the value 'numrow' (-40000)", true},
        {"numrow", "20000", "In the label file '%1': Overflow reading the value 'numrow' × 'numcol' (20000 × 3)", true},
        {"landscape", "'sideways'", "In the label file '%1': Type mismatch reading the value 'landscape' (sideways)",
         false},
        {"landscape", "NULL", "In the label file '%1': Invalid use of Null reading the value 'landscape' (Null)",
         false},
    };
    const QString path = app.file(QStringLiteral("made elsewhere.lbl"));
    for (const Case& c : cases) {
        writeProjectBySql(path, drawing, QString::fromLatin1(c.column), QString::fromLatin1(c.value));
        prompts.messages.clear();
        open(path);
        ASSERT_EQ(prompts.messages.size(), 1) << c.value;
        // Read as UTF-8, because one message contains a multiplication sign. The path replaces %1.
        EXPECT_EQ(prompts.messages[0].prompt, QString::fromUtf8(c.says).arg(path));
        EXPECT_EQ(MainModule::blProjectOpen, c.loads) << c.value;
        // Called after failed loads as well, so that each case starts with nothing open.
        window->closeProject(0);
    }

    // The same file with sound values opens without a word.
    writeProjectBySql(path, drawing, QStringLiteral("numcol"), QStringLiteral("3"));
    prompts.messages.clear();
    open(path);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(tabCaptions(*window), (QStringList{"Master", "Label1"}));
    EXPECT_EQ(MainModule::sheetLayout.intLabelPerSheet, 21);
}

TEST_F(ProjectWindow, ALoadShowsItsProgressAndKeepsTheWindowOpen)
{
    auto* progress = window->findChild<QProgressBar*>(QStringLiteral("LoadProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->isVisible());
    QStringList seen;
    bool closedDuringLoad = false;
    // Called from inside the load, each time the bar moves. It records the value and asks the
    // window to close in the middle of the load, which must be refused.
    QObject::connect(progress, &QProgressBar::valueChanged, [&](int value) {
        seen.append(QStringLiteral("%1 of %2%3").arg(value).arg(progress->maximum()).arg(progress->isVisible() ? "" : " (hidden)"));
        // The window paints meanwhile; asked to close, it stays with the load.
        closedDuringLoad = window->close();
    });
    open(projectPath);
    ASSERT_FALSE(seen.isEmpty());
    // The maximum is the number of pages, master included. The signal fires only when the value
    // changes, so the bar must not already stand at 0 when the load begins.
    EXPECT_EQ(seen.first(), QStringLiteral("0 of 3"));
    EXPECT_FALSE(closedDuringLoad);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(MainModule::blProjectOpen);
    EXPECT_FALSE(progress->isVisible());
}

TEST_F(ProjectWindow, ClosingAProjectKeepsTheWorkingFolderThisCopys)
{
    // The claim puts the lock into the temp folder. Tests that close a project without claiming
    // first find the folder empty instead.
    ASSERT_EQ(MainModule::ClaimTempFolder(), MainModule::TempFolderClaim::Taken);
    open(projectPath);
    prompts.messageAnswers.enqueue(Prompts::vbOK);
    window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger();
    ASSERT_FALSE(MainModule::blProjectOpen);

    // Every working file is gone but the lock: a copy started now still
    // finds the folder held.
    EXPECT_EQ(workingFiles(app), QStringList{QStringLiteral("marquill.lock")});
    QLockFile otherCopy(app.file(QStringLiteral("temp/marquill.lock")));
    // A stale time of 0 keeps the age of the lock from counting, so the attempt cannot succeed by
    // taking the lock for abandoned merely because it is old.
    otherCopy.setStaleLockTime(0);
    EXPECT_FALSE(otherCopy.tryLock(0));
    // This error means that someone holds the lock, as opposed to a folder that cannot be written.
    EXPECT_EQ(otherCopy.error(), QLockFile::LockFailedError);
}

TEST_F(ProjectWindow, SavingOntoAFullDiskKeepsTheOldFileAndTheProjectOpen)
{
    SmallFileSystem fs(4 << 20);
    // Where the small file system cannot be mounted the test is skipped, as it needs a disk it can
    // really fill.
    SKIP_UNLESS_MOUNTED(fs);
    const QString path = fs.file(QStringLiteral("Price Tags.lbl"));
    ASSERT_TRUE(QFile::copy(projectPath, path));
    open(path);
    window->DrawCtl2->ActivePage().Objects().AddText(QStringLiteral("unsaved work"), 1, 1);
    window->Project->blModified = true;
    // Read before the disk is filled. The same bytes after the failed save show that the old file
    // was neither cut short nor partly overwritten.
    const QByteArray before = FileBytes(path);
    fs.fillLeaving(4096);

    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    const QString message = prompts.messages[0].prompt;
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("disk full"))) << message.toStdString();
    // The mask keeps bits 4 to 7 of the style, so the low bits do not matter: 16 and 17 both pass,
    // 48 does not.
    EXPECT_EQ(prompts.messages[0].style & 0xF0, 16);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("SaveLabelFile: <<Error!!>> : Disk full")));
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(QDir(fs.path()).entryList(QDir::Files).join(u'|'), QStringLiteral("Price Tags.lbl"));

    // The project is still open with the change, and saves once there is room.
    EXPECT_TRUE(MainModule::blProjectOpen);
    EXPECT_EQ(MainModule::strProjectFile, path);
    EXPECT_TRUE(window->Project->blModified);
    EXPECT_EQ(canvasTexts(window->DrawCtl2).filter(QStringLiteral("unsaved work")).size(), 1);
    fs.empty();
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    // Still the one message from the failed save: the retry succeeds silently once the disk has
    // room.
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(DrawingTexts(storedPictures(path).value(0)).filter(QStringLiteral("unsaved work")).size(), 1);
}

// Save As asks before it replaces a file, about the name it will write: a
// name typed without ".lbl" asks about the ".lbl" file.
TEST_F(ProjectWindow, SaveAsAsksBeforeReplacingTheFileItWillWrite)
{
    const QString shop = app.file(QStringLiteral("shop.lbl"));
    // The question depends on the file being there and not on what it holds; the plain text makes
    // an overwrite easy to detect.
    app.write(QStringLiteral("shop.lbl"), "another project");
    open(projectPath);
    const QString question = shop + QStringLiteral(" already exists.\nDo you want to replace it?");
    QAction* saveAs = window->findChild<QAction*>(QStringLiteral("mnuFileSaveAs"));

    // No brings the dialog back; cancelling it saves nothing.
    prompts.fileAnswers.enqueue(app.file(QStringLiteral("shop")));
    prompts.messageAnswers.enqueue(Prompts::vbNo);
    saveAs->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt, question);
    // The second button, No, is the default, so pressing Return does not replace the file.
    EXPECT_EQ(prompts.messages[0].style, Prompts::vbYesNo + Prompts::vbExclamation + Prompts::vbDefaultButton2);
    // Save As appears twice: once for the queued name, once more after No. The second finds no
    // queued answer and counts as cancelled.
    EXPECT_EQ(prompts.fileCaptions, (QStringList{"Open Label", "Save As", "Save As"}));
    EXPECT_EQ(app.read(QStringLiteral("shop.lbl")), QStringLiteral("another project"));
    EXPECT_EQ(MainModule::strProjectFile, projectPath);

    // Yes replaces it.
    prompts.fileAnswers.enqueue(app.file(QStringLiteral("shop")));
    prompts.messageAnswers.enqueue(Prompts::vbYes);
    saveAs->trigger();
    EXPECT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(MainModule::strProjectFile, shop);
    EXPECT_EQ(TableRows(shop, QStringLiteral("PicTable")).size(), 3);

    // A new name asks nothing.
    prompts.fileAnswers.enqueue(app.file(QStringLiteral("fresh")));
    saveAs->trigger();
    EXPECT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(QFile::exists(app.file(QStringLiteral("fresh.lbl"))));
}

// The user's files start in the documents folder, then in the folder last
// used, never in the program's folder.
TEST_F(ProjectWindow, FileDialogsStartInTheDocumentsFolderThenInTheFolderLastUsed)
{
    QTemporaryDir homeFolder;
    // Declared after homeFolder, whose path it uses, so it is destroyed while that folder still
    // exists.
    const TemporaryHome home(homeFolder.path());
    const QString elsewhere = homeFolder.filePath(QStringLiteral("shop labels"));
    QDir().mkpath(elsewhere);
    const QString moved = elsewhere + QStringLiteral("/Price Tags.lbl");
    ASSERT_TRUE(QFile::copy(projectPath, moved));

    // The first dialog of the run shows the documents folder.
    open(moved);
    EXPECT_EQ(prompts.fileFolders.value(0), home.documents());
    // A database dialog made now starts in the folder of the project just opened, so the two kinds
    // of dialog share the remembered folder.
    EXPECT_EQ(DatabaseFileDialog().InitDir, elsewhere);

    // Every later one starts where the last file came from.
    prompts.fileAnswers.enqueue(home.documents() + QStringLiteral("/copy"));
    window->findChild<QAction*>(QStringLiteral("mnuFileSaveAs"))->trigger();
    EXPECT_EQ(prompts.fileFolders.value(1), elsewhere);
    EXPECT_TRUE(QFile::exists(home.documents() + QStringLiteral("/copy.lbl")));

    DatabaseFileDialog databases;
    // Save As wrote into the documents folder, which is therefore the last one used.
    EXPECT_EQ(databases.InitDir, home.documents());
    databases.OpenDatabase();
    EXPECT_EQ(prompts.fileFolders.value(2), home.documents());
    EXPECT_FALSE(prompts.fileFolders.contains(app.path()));
    // The program's folder is looked for a second time without its final character, since a folder
    // may be given without the closing slash.
    EXPECT_FALSE(prompts.fileFolders.contains(app.path().chopped(1)));

    // A folder that has gone since is not offered: the documents folder is.
    QDir(elsewhere).removeRecursively();
    // Remembered after it was removed, so StartFolder has to check that the folder exists when it
    // is asked.
    UserFolders::Remember(elsewhere + QStringLiteral("/x.lbl"));
    EXPECT_EQ(UserFolders::StartFolder(), home.documents());
}
