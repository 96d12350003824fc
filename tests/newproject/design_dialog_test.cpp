// The pre-design dialog: groups, thumbnails, and new projects made from a
// pre-designed label.

#include "core/main_module.h"
#include "core/project_files.h"
#include "core/sheet_layout.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "project/frmNewDesign.h"
#include "runtime/file_system.h"
#include "new_project_fixture.h"
#include "support/shown_windows.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the pre-design dialog with simulated mouse clicks in a private application folder, then
// checks the dialog, the main window and the MainModule globals. A test that needs its own groups
// writes them with layOutGroups before it opens the dialog through show. Rows are picked with
// chooseGroup and chooseDesign; btnSelect[0] then opens the design and btnSelect[1] cancels.
// Messages land in prompts.messages, so an empty list stands for success and one entry for a
// reported failure.
QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

struct DesignDialog : ::testing::Test {
    // Declared before the window on purpose: members are built in order and destroyed in reverse,
    // so the folder and the scripted prompts exist before the main window and outlive it.
    NewProjectAppDir app;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window = StartedMainWindow();

    frmNewDesign* show() { return ShowNewDesignDialog(*window->Project, window.get()); }

    // Clicks the group in the group list, as a user would.
    static void chooseGroup(frmNewDesign& dialog, int row)
    {
        // visualItemRect gives viewport coordinates, so the click has to go to the viewport and
        // not to the list widget itself.
        const QRect item = dialog.List1->visualItemRect(dialog.List1->item(row));
        QTest::mouseClick(dialog.List1->viewport(), Qt::LeftButton, {}, item.center());
    }

    static void chooseDesign(frmNewDesign& dialog, const QString& text)
    {
        const QList<QListWidgetItem*> found = dialog.ListView1->findItems(text, Qt::MatchExactly);
        // Guards found[0] against an empty result. A fatal assertion leaves only this helper,
        // which must therefore return void; the calling test goes on with its next line.
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        const QRect item = dialog.ListView1->visualItemRect(found[0]);
        QTest::mouseClick(dialog.ListView1->viewport(), Qt::LeftButton, {}, item.center());
    }

    // Replaces the shipped pre-designs with groups of the given files; a
    // ".lbl" file is a project whose label code is its base name.
    void layOutGroups(const QList<QPair<QString, QStringList>>& groups)
    {
        // Clears the shipped groups, so the group list holds exactly what the test passes in.
        QDir(app.file(QStringLiteral("Template/Pre-Design"))).removeRecursively();
        for (const auto& [group, files] : groups) {
            // Made even when the group has no files, which is how a test gets an empty group.
            QDir().mkpath(app.file(QStringLiteral("Template/Pre-Design/") + group));
            for (const QString& name : files) {
                const QString path = app.file(QStringLiteral("Template/Pre-Design/%1/%2").arg(group, name));
                // Dropping four characters turns "Shop.lbl" into the label code "Shop", which
                // later shows in the main window's title. A file with another ending is a copy of
                // the same real picture, so "Notes.txt" and "Plain.png" can be kept out of the
                // design list by their names alone.
                if (name.endsWith(QLatin1String(".lbl")))
                    WriteProject(path, {{{"Design"}}}, name.chopped(4));
                else
                    Runtime::FileCopy(ShippedFile(QStringLiteral("pic/wiz0.jpg")), path);
            }
        }
    }
};

TEST_F(DesignDialog, GroupsAreListedInCapitalsAndOpenTheirOwnFolder)
{
    layOutGroups({{"Name Badges", {"Badge.jpg", "Badge.lbl"}}, {"address", {"Home.jpg", "Home.lbl"}}});
    frmNewDesign* dialog = show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select Pre-Design Label"));
    // The groups are laid out in the other order and in mixed case. By character code "N" sorts
    // before "a", so "ADDRESS" comes first only when the order ignores case.
    EXPECT_EQ(itemTexts(dialog->List1), (QStringList{"ADDRESS", "NAME BADGES"}));
    EXPECT_EQ(dialog->List1->currentRow(), 0);
    // The folder label keeps the spelling on disk; the capitals are for the list alone.
    EXPECT_EQ(dialog->lblFolder->text(), app.file(QStringLiteral("Template/Pre-Design/address")));
    EXPECT_EQ(itemTexts(dialog->ListView1), QStringList{"Home.jpg"});
    EXPECT_FALSE(dialog->ListView1->item(0)->icon().isNull());

    chooseGroup(*dialog, 1);
    EXPECT_EQ(dialog->lblFolder->text(), app.file(QStringLiteral("Template/Pre-Design/Name Badges")));
    EXPECT_EQ(itemTexts(dialog->ListView1), QStringList{"Badge.jpg"});
}

TEST_F(DesignDialog, OnlyPicturesNamedDotJpgAreListedAndTheDesignIsTheTextBeforeIt)
{
    // Only the first name counts as a picture: "Shop.JPG" has the ending in the wrong case.
    // Cutting "Shop.jpg.jpg" at its first ".jpg" leaves "Shop", which matches Shop.lbl; cutting at
    // the last would leave "Shop.jpg", which has no project.
    layOutGroups({{"Shop", {"Shop.jpg.jpg", "Shop.JPG", "Shop.lbl", "Notes.txt"}},
                  {"Empty", {}},
                  {"No Pictures", {"Plain.lbl", "Plain.png"}}});
    frmNewDesign* dialog = show();
    ASSERT_EQ(itemTexts(dialog->List1), (QStringList{"EMPTY", "NO PICTURES", "SHOP"}));
    EXPECT_EQ(itemTexts(dialog->ListView1), QStringList());
    chooseGroup(*dialog, 1);
    EXPECT_EQ(itemTexts(dialog->ListView1), QStringList());
    chooseGroup(*dialog, 2);
    EXPECT_EQ(itemTexts(dialog->ListView1), QStringList{"Shop.jpg.jpg"});
    // Going back from a filled group to an empty one shows that the old entries are cleared and
    // not just added to.
    chooseGroup(*dialog, 0);
    EXPECT_EQ(itemTexts(dialog->ListView1), QStringList());

    chooseGroup(*dialog, 2);
    chooseDesign(*dialog, QStringLiteral("Shop.jpg.jpg"));
    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill Shop"));
    EXPECT_EQ(MainModule::strProjectFile, ProjectFiles::WorkingCopy());
    // A pre-design leaves this flag false, while a project made from a blank label sets it to
    // true.
    EXPECT_FALSE(MainModule::blLandscapePreset);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(DesignDialog, OpenWithoutADesignIsReportedAndTheDialogStaysOpen)
{
    layOutGroups({{"Shop", {"Shop.jpg", "Shop.lbl"}}});
    // The QPointer turns null once the dialog is deleted, so isNull tells a dialog that is gone
    // from one that stayed open.
    QPointer<frmNewDesign> dialog = show();
    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    // Runs before the checks so that a dialog which had closed would already be deleted and show
    // up as null.
    DeleteClosedWindows();
    ASSERT_EQ(prompts.messages.size(), 1);
    // The mask keeps the icon bits of the message style and ignores the buttons; 16 is the
    // critical icon.
    EXPECT_EQ(prompts.messages[0].style & 0xF0, 16);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(MainModule::blProjectOpen);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("frmNewDesign.btnSelect_Click")));
}

TEST_F(DesignDialog, ADesignWhoseProjectIsMissingIsReported)
{
    // The list goes by pictures, so Lost.jpg can be chosen although there is no Lost.lbl; the
    // failure comes up only when the design is opened.
    layOutGroups({{"Shop", {"Lost.jpg"}}});
    QPointer<frmNewDesign> dialog = show();
    chooseDesign(*dialog, QStringLiteral("Lost.jpg"));
    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(MainModule::blProjectOpen);
}

TEST_F(DesignDialog, CancelAndDoubleClick)
{
    layOutGroups({{"Shop", {"Shop.jpg", "Shop.lbl"}}});
    QPointer<frmNewDesign> dialog = show();
    QTest::mouseClick(dialog->btnSelect[1], Qt::LeftButton);
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(MainModule::blProjectOpen);

    // Cancelling enabled the main window, so it is put back into the disabled state in which
    // StartedMainWindow leaves it.
    window->setEnabled(false);
    dialog = show();
    const QRect item = dialog->ListView1->visualItemRect(dialog->ListView1->item(0));
    QTest::mouseClick(dialog->ListView1->viewport(), Qt::LeftButton, {}, item.center());
    // The double click has to do the work of btnSelect[0], which is not pressed here.
    QTest::mouseDClick(dialog->ListView1->viewport(), Qt::LeftButton, {}, item.center());
    DeleteClosedWindows();
    ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill Shop"));
}

TEST_F(DesignDialog, EveryShippedDesignOpensOnItsProductsLayout)
{
    // This first dialog serves only to count the groups; each later step opens a dialog of its
    // own.
    QPointer<frmNewDesign> dialog = show();
    const int groups = dialog->List1->count();
    ASSERT_GE(groups, 3);
    dialog->close();
    int opened = 0;
    for (int g = 0; g < groups; ++g) {
        // Closing a dialog enables the main window again, so it is disabled before each new one as
        // at start-up.
        window->setEnabled(false);
        dialog = show();
        chooseGroup(*dialog, g);
        const QStringList designs = itemTexts(dialog->ListView1);
        EXPECT_GE(designs.size(), 2) << dialog->List1->item(g)->text().toStdString();
        dialog->close();
        for (const QString& design : designs) {
            SCOPED_TRACE(design.toStdString());
            window->setEnabled(false);
            dialog = show();
            chooseGroup(*dialog, g);
            chooseDesign(*dialog, design);
            QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
            ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
            // Compared with the label code that was loaded and not with the design's file name, so
            // a design may be called anything. The next line keeps two empty codes from passing.
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill ") + MainModule::sheetLayout.strLabelCode);
            EXPECT_FALSE(MainModule::sheetLayout.strLabelCode.isEmpty());
            drawctl::Page master = window->DrawCtl2->ActivePage();
            // The master page has to be exactly one label in size and, as checked below, not
            // turned.
            EXPECT_DOUBLE_EQ(master.Width(), MainModule::sheetLayout.dblLabelW);
            EXPECT_DOUBLE_EQ(master.Height(), MainModule::sheetLayout.dblLabelH);
            EXPECT_GE(master.Objects().Count(), 3);
            EXPECT_FALSE(master.Landscape());
            // Closes the project so that the next design starts with none open.
            ASSERT_TRUE(window->closeProject(0));
            ++opened;
        }
    }
    // Three groups with at least two designs each make six, so this also catches a loop that
    // opened nothing.
    EXPECT_GE(opened, 6);
}

} // namespace
