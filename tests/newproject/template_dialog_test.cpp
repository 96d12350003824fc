// The blank-label dialog: products, layout options, and new projects made
// from a product's blank project.

#include "core/main_module.h"
#include "core/project_files.h"
#include "core/sheet_layout.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "project/frmNewTemplate.h"
#include "project/label_project.h"
#include "new_project_fixture.h"
#include "support/shown_windows.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Drives the blank-label dialog from picking a product to the finished project, and checks it
// against the sheet layout, both canvases and the landscape flags in MainModule. Tests open the
// dialog with show, pick with ChooseProduct, turn the label with optLayout and finish with
// btnSelect. Some replace the product table with SetProducts before the dialog opens, while others
// rely on shipped products. The flags are globals shared by dialog, project and canvases, so a
// test that makes several projects closes each before the next.
struct TemplateDialog : ::testing::Test {
    NewProjectAppDir app;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window = StartedMainWindow();

    frmNewTemplate* show()
    {
        frmNewTemplate* dialog = ShowNewTemplateDialog(*window->Project, window.get());
        EXPECT_TRUE(dialog->isVisible());
        return dialog;
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

using MainModule::blLandscape;

TEST_F(TemplateDialog, LayoutOptionsFollowTheShapeOfTheLabel)
{
    app.SetProducts({{"SQUARE", 50, 50}, {"WIDE", 60, 40}, {"TALL", 40, 60}, {"SQUARE2", 50, 50}});
    struct Case {
        const char* code;
        bool optionsEnabled;
        int chosen; // the option checked when enabled
    };
    // Wider than high checks option 1, higher than wide option 0, and equal sides switch the
    // options off. The order goes from a square back to an oblong label, so the options must also
    // come on again.
    const Case cases[] = {{"WIDE", true, 1}, {"SQUARE", false, -1}, {"TALL", true, 0}, {"WIDE", true, 1}, {"SQUARE2", false, -1}};
    frmNewTemplate* dialog = show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ChooseProduct(*dialog, QString::fromLatin1(c.code));
        EXPECT_EQ(dialog->fraLayout->isEnabled(), c.optionsEnabled);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(dialog->optLayout[i]->isEnabled(), c.optionsEnabled);
            EXPECT_EQ(dialog->imgLayout[i]->isVisible(), c.optionsEnabled);
        }
        // Squares carry -1 as the chosen option, which must not be used as an index.
        if (c.optionsEnabled) {
            EXPECT_TRUE(dialog->optLayout[c.chosen]->isChecked());
        }
        // The flag records a turn away from the label's own shape, not the shape itself, so it is
        // false even for the 60 x 40 label.
        EXPECT_FALSE(blLandscape);
        EXPECT_EQ(MainModule::sheetLayout.strLabelCode, QString::fromLatin1(c.code));
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(TemplateDialog, TurningTheLayoutFlipsLandscapeUntilAnotherProductIsPicked)
{
    app.SetProducts({{"WIDE", 60, 40}, {"TALL", 40, 60}});
    frmNewTemplate* dialog = show();
    ASSERT_TRUE(dialog->optLayout[1]->isChecked());
    ASSERT_FALSE(blLandscape);

    // The wide label starts on option 1, so option 0 is the turned one: it sets the flag, and
    // going back to option 1 clears it.
    click(dialog->optLayout[0]);
    EXPECT_TRUE(blLandscape);
    click(dialog->optLayout[0]); // already chosen: nothing turns
    EXPECT_TRUE(blLandscape);
    click(dialog->optLayout[1]);
    EXPECT_FALSE(blLandscape);
    click(dialog->optLayout[0]);
    EXPECT_TRUE(blLandscape);

    // Picked while the flag is still true, to show that a new product clears it. The tall label
    // starts on option 0, so now option 1 is the turn.
    ChooseProduct(*dialog, QStringLiteral("TALL"));
    EXPECT_TRUE(dialog->optLayout[0]->isChecked());
    EXPECT_FALSE(blLandscape);
    click(dialog->optLayout[1]);
    EXPECT_TRUE(blLandscape);
}

TEST_F(TemplateDialog, ShowsTheFirstProductAndThenThePickedOne)
{
    frmNewTemplate* dialog = show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select Blank Label"));
    EXPECT_EQ(dialog->Combo1->currentText(), QStringLiteral("QV201"));
    EXPECT_EQ(dialog->Combo1->count(), 34);
    auto detail = [&] {
        // Exactly one row, so picking another product must replace the old details and not add to
        // them.
        EXPECT_EQ(dialog->lvwDetail->topLevelItemCount(), 1);
        QStringList texts;
        for (int column = 0; column < 3; ++column)
            texts << dialog->lvwDetail->topLevelItem(0)->text(column);
        return texts.join(u'|');
    };
    // The columns are the code, the number of labels on a sheet and the size text.
    EXPECT_EQ(detail(), QStringLiteral("QV201|1|199.6 x 289.1 mm"));
    // A pixmap's cache key changes with its contents, so a different key later shows that the
    // preview was replaced.
    const qint64 firstPicture = dialog->imgPreview->pixmap().cacheKey();
    EXPECT_FALSE(dialog->imgPreview->pixmap().isNull());

    ChooseProduct(*dialog, QStringLiteral("QR212"));
    EXPECT_EQ(detail(), QStringLiteral("QR212|12|63.5 mm round"));
    EXPECT_FALSE(dialog->imgPreview->pixmap().isNull());
    EXPECT_NE(dialog->imgPreview->pixmap().cacheKey(), firstPicture);
}

TEST_F(TemplateDialog, OpenStartsAnUnsavedProjectWithTheProductsSheetAndMaster)
{
    struct Case {
        const char* code;
        bool turnLayout;
        double width, height;
        int columns, rows;
        bool landscape;
    };
    const Case cases[] = {
        {"QV221", false, 63.5, 38.1, 3, 7, false},
        {"QV214", true, 99.1, 38.1, 2, 7, true},
        {"QV265", false, 38.1, 21.2, 5, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        QPointer<frmNewTemplate> dialog = show();
        ChooseProduct(*dialog, code);
        // Clicks whichever option is not checked, so a case can ask for a turn without knowing the
        // label's shape.
        if (c.turnLayout)
            click(dialog->optLayout[dialog->optLayout[0]->isChecked() ? 1 : 0]);
        click(dialog->btnSelect[0]);
        DeleteClosedWindows();

        ASSERT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
        EXPECT_TRUE(dialog.isNull());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill ") + code);
        EXPECT_EQ(MainModule::strProjectFile, ProjectFiles::WorkingCopy());
        // Set for projects made from a blank label; opening a pre-design leaves it false.
        EXPECT_TRUE(MainModule::blLandscapePreset);
        EXPECT_EQ(MainModule::sheetLayout.strLabelCode, code);
        EXPECT_EQ(MainModule::sheetLayout.intNumCol, c.columns);
        EXPECT_EQ(MainModule::sheetLayout.intNumRow, c.rows);
        EXPECT_EQ(MainModule::sheetLayout.intLabelPerSheet, c.columns * c.rows);
        // The sheet layout keeps the label's size as the product gives it, even when the label is
        // turned. Only the page swaps its sides: QV214 stays 99.1 x 38.1 here, while its page
        // below is 38.1 x 99.1.
        EXPECT_DOUBLE_EQ(MainModule::sheetLayout.dblLabelW, c.width);
        EXPECT_DOUBLE_EQ(MainModule::sheetLayout.dblLabelH, c.height);
        EXPECT_EQ(window->TabStrip1->count(), 1);
        // A turned label is drawn turned.
        const double pageWidth = c.landscape ? c.height : c.width;
        const double pageHeight = c.landscape ? c.width : c.height;
        // Both canvases are checked, because a turn that reached only one of them would leave the
        // master and the label page at odds.
        for (drawctl::DrawCtl* canvas : {window->DrawCtl2, window->DrawCtl1}) {
            const drawctl::Page page = canvas->ActivePage();
            EXPECT_DOUBLE_EQ(page.Width(), pageWidth);
            EXPECT_DOUBLE_EQ(page.Height(), pageHeight);
            EXPECT_EQ(page.Landscape(), c.landscape);
        }
        // These products start with an empty master, unlike the disc sheet tested further down.
        EXPECT_EQ(MasterObjectIds(*window), QList<int>());

        // The next case needs a window without a project, disabled as at start-up.
        ASSERT_TRUE(window->closeProject(0));
        window->setEnabled(false);
    }
}

// The page of a turned label stays turned through a new label, a save and
// an Open; the saved project is not turned again.
TEST_F(TemplateDialog, ATurnedLabelKeepsItsTurnedPageSavedAndOpenedAgain)
{
    QPointer<frmNewTemplate> dialog = show();
    ChooseProduct(*dialog, QStringLiteral("QV214"));   // 99.1 x 38.1, chosen "Landscape"
    click(dialog->optLayout[0]);
    click(dialog->btnSelect[0]);
    DeleteClosedWindows();
    ASSERT_TRUE(MainModule::blProjectOpen);
    // Used after every step with the same expected numbers; the trace names the step that failed.
    auto expectTurned = [&](const char* when) {
        SCOPED_TRACE(when);
        for (drawctl::DrawCtl* canvas : {window->DrawCtl1, window->DrawCtl2}) {
            const drawctl::Page page = canvas->ActivePage();
            EXPECT_DOUBLE_EQ(page.Width(), 38.1);
            EXPECT_DOUBLE_EQ(page.Height(), 99.1);
            EXPECT_TRUE(page.Landscape());
        }
    };
    expectTurned("new");
    // The turn is part of the new project, not a step to undo.
    QAction* undo = window->findChild<QAction*>(QStringLiteral("mnuEditUndo"));
    ASSERT_NE(undo, nullptr);
    // With nothing else done yet, Undo would take back the turn if it had been recorded as a step.
    undo->trigger();
    expectTurned("after Undo");
    window->btnMovePage[4]->click();   // New Label
    expectTurned("on the new label");
    window->btnMovePage[0]->click();   // First: the master
    expectTurned("back on the master");

    const QString target = app.file(QStringLiteral("turned.lbl"));
    prompts.fileAnswers.enqueue(target);
    // The project has no file of its own yet, so the save takes the name queued just above.
    ASSERT_EQ(window->Project->saveFile(), LabelProject::SaveResult::Saved);
    ASSERT_TRUE(window->closeProject(0));
    // Cleared so that the turned page seen after loading has to come from the saved file and not
    // from what the dialog left behind.
    MainModule::blLandscapePreset = false;
    window->Project->LoadLabelFile(target);
    ASSERT_TRUE(MainModule::blProjectOpen);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.value(0).prompt.toStdString();
    expectTurned("opened again");
    // The master and the label added with btnMovePage[4], so the reopened project has kept both.
    EXPECT_EQ(window->TabStrip1->count(), 2);
}

TEST_F(TemplateDialog, TheDiscSheetsMasterCarriesTheGuidesThePrintRunLeavesOff)
{
    frmNewTemplate* dialog = show();
    ChooseProduct(*dialog, QStringLiteral("QV212CD"));
    // The disc has equal sides, so there is no layout to choose.
    EXPECT_FALSE(dialog->fraLayout->isEnabled());
    click(dialog->btnSelect[0]);
    ASSERT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV212CD"));
    // The ids need not follow one another: the master holds two objects, numbered 1 and 3.
    EXPECT_EQ(MasterObjectIds(*window), (QList<int>{1, 3}));
}

TEST_F(TemplateDialog, ATypedProductWithoutFilesIsReportedAndTheDialogStaysOpen)
{
    // The second entry, put after "Template/Blank/", would lead back to the existing files of
    // QV221. It has to be refused for what was typed, as no file would be missing. The third is an
    // absolute path.
    for (const char* typed : {"QX999", "../Blank/QV221", "/etc/passwd"}) {
        SCOPED_TRACE(typed);
        // Each round expects exactly one message, so those of the round before must go.
        prompts.messages.clear();
        window->setEnabled(false);
        QPointer<frmNewTemplate> dialog = show();
        // The box already shows a product, and typed keys would be added to its text.
        dialog->Combo1->lineEdit()->clear();
        QTest::keyClicks(dialog->Combo1->lineEdit(), QString::fromLatin1(typed));
        ASSERT_EQ(dialog->Combo1->currentText(), QString::fromLatin1(typed));
        click(dialog->btnSelect[0]);
        DeleteClosedWindows();

        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0].style & 0xF0, 16); // critical
        // After the failure both windows can be used: the main window is enabled although the
        // dialog is still open.
        EXPECT_TRUE(window->isEnabled());
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(MainModule::blProjectOpen);
        // Trimmed because only the name matters here, not a space that may follow it when no label
        // code is shown.
        EXPECT_EQ(window->windowTitle().trimmed(), QStringLiteral("Marquill"));
        EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("NewTemplate.btnSelect_Click")));
        // The failed open left the dialog standing, and the next round brings up its own.
        dialog->close();
    }
}

TEST_F(TemplateDialog, CancelMakesNoProjectAndGivesTheMainWindowBack)
{
    QPointer<frmNewTemplate> dialog = show();
    // The second button cancels. As the next lines check, the dialog is deleted and not just
    // hidden, and the main window is enabled with no project open.
    click(dialog->btnSelect[1]);
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(MainModule::blProjectOpen);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

} // namespace
