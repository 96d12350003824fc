// Opening, editing, saving and closing projects through the main window.

#include "core/main_module.h"
#include "core/sheet_layout.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "support/project_fixture.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include "ado/ado.h"
#include "drawctl/picture.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList tabCaptions(const frmMain& window)
{
    return TabCaptions(*window.TabStrip1);
}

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
    rs.MoveFirst();
    change(rs.Fields());
    rs.Update();
    rs.Close();
    cnn.Close();
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct ProjectWindow : ::testing::Test {
    ProjectAppDir app;
    ScriptedPrompts prompts;
    QString projectPath;
    std::unique_ptr<frmMain> window;

    void SetUp() override
    {
        projectPath = app.file(QStringLiteral("Price Tags.lbl"));
        WriteProject(projectPath, {{{"Shop"}}, {{"Apples"}}, {{"Pears", "Plums"}}});
        window = std::make_unique<frmMain>();
        window->show();
    }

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
    EXPECT_EQ(workingFiles(app), (QStringList{"labelpak.tmp", "piccolect.tmp", "subpak0.tmp", "subpak1.tmp",
                                              "subpak2.tmp", "thumb_0.tmp", "thumb_1.tmp", "thumb_2.tmp"}));
}

TEST_F(ProjectWindow, ASheetLayoutThatCannotBeReadIsReportedAndTheLoadGoesOn)
{
    // 300 x 300 labels a sheet is beyond a 16-bit count.
    changeFirstRow(projectPath, "PicDetail", [](ADODB::Fields row) {
        row["numcol"] = 300;
        row["numrow"] = 300;
    });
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
    EXPECT_EQ(canvasTexts(window->DrawCtl1).size(), 3);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(ProjectWindow, CloseQuestionAnswers)
{
    open(projectPath);
    window->Project->blModified = true;
    const QByteArray before = fileBytes(projectPath);

    prompts.messageAnswers.enqueue(Prompts::vbCancel);
    window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger();
    EXPECT_TRUE(MainModule::blProjectOpen);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV221 ") + projectPath);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Close & Save your Project?"));

    prompts.messageAnswers.enqueue(Prompts::vbNo);
    window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger();
    EXPECT_FALSE(MainModule::blProjectOpen);
    EXPECT_EQ(fileBytes(projectPath), before);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill "));
    EXPECT_TRUE(workingFiles(app).isEmpty());
    EXPECT_FALSE(window->DrawCtl2->isVisible());
    EXPECT_FALSE(window->TabStrip1->isVisible());
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->isEnabled());

    open(projectPath);
    window->DrawCtl2->ActivePage().Objects().AddText(QStringLiteral("Extra"), 1, 1);
    window->Project->blModified = true;
    prompts.messageAnswers.enqueue(Prompts::vbYes);
    window->findChild<QAction*>(QStringLiteral("mnuFileClose"))->trigger();
    EXPECT_FALSE(MainModule::blProjectOpen);
    EXPECT_EQ(TableRows(projectPath, QStringLiteral("PicTable")).value(0),
              QStringLiteral("1|Master|<null>|drawing[1:Shop,2:Extra]"));
}

TEST_F(ProjectWindow, UnchangedProjectAsksOnlyWhetherToClose)
{
    open(projectPath);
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
    window->btnMovePage[2]->click();
    window->DrawCtl1->ActivePage().Objects().AddText(QStringLiteral("new"), 1, 1);
    const QByteArray before = fileBytes(projectPath);

    // A page's thumb database has gone: the save stops half way.
    QFile::remove(app.file(QStringLiteral("temp/thumb_2.tmp")));
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(fileBytes(projectPath), before);
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("temp/labelpa2.tmp"))));

    // A target that cannot be written at all: a folder stands there.
    const QString folder = app.file(QStringLiteral("taken.lbl"));
    QDir().mkpath(folder);
    prompts.fileAnswers.enqueue(folder);
    window->findChild<QAction*>(QStringLiteral("mnuFileSaveAs"))->trigger();
    ASSERT_EQ(prompts.messages.size(), 2);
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
        EXPECT_EQ(TableRows(projectPath, QStringLiteral("PicTable")).value(0).contains(QStringLiteral(":Extra")),
                  c.saves)
            << c.answer;
        if (!c.closes)
            window->closeProject(0);
    }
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
        QBuffer buffer(&reduced);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "BMP");
    }
    reduced.append(QByteArray(16384 - reduced.size(), '\0')); // a value longer than its picture
    app.write(QStringLiteral("reduced.bmp"), reduced);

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
    EXPECT_EQ(pictureOf(storedPicture("temp/subpak0.tmp"), onMaster.ObjectId()), fileBytes(full));
    EXPECT_EQ(pictureOf(storedPicture("temp/thumb_0.tmp"), onMaster.ObjectId()).left(reduced.size()), reduced);
    EXPECT_EQ(window->DrawCtl2->ActivePage().Objects().ItemById(onMaster.ObjectId()).Fill().Picture().Bytes(),
              fileBytes(full));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
}

TEST_F(ProjectWindow, ASaveThatFailsOnTheWayOutKeepsTheProject)
{
    open(projectPath);
    window->DrawCtl2->ActivePage().Objects().AddText(QStringLiteral("unsaved work"), 1, 1);
    window->Project->blModified = true;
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
    EXPECT_FALSE(workingFiles(app).isEmpty());
}
