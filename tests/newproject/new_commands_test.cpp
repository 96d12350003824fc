// The main window's New commands and a new project's first save.

#include "core/main_module.h"
#include "editor/frmMain.h"
#include "project/frmNewDesign.h"
#include "project/frmNewTemplate.h"
#include "new_project_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include "support/shown_windows.h"

#include <gtest/gtest.h>

namespace {

// Exercises the main window's own New and Save commands through a shortcut, a toolbar button and
// menu actions. Unlike the dialog tests, it starts from an enabled, active window that SetUp
// builds itself. Dialogs are then looked up by type with ShownWindow, which yields null when none
// of that type is showing, and TearDown closes what a test leaves open.
struct NewCommands : ::testing::Test {
    NewProjectAppDir app;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;

    void SetUp() override
    {
        window = std::make_unique<frmMain>();
        window->show();
        // Qt matches shortcuts against the active window, so without this Ctrl+N might not reach
        // its command.
        QApplication::setActiveWindow(window.get());
    }
    // Runs before the members are destroyed, so leftover dialogs close while the main window, the
    // prompts and the folder still exist.
    void TearDown() override { CloseWindowsBut(window.get()); }
};

} // namespace

TEST_F(NewCommands, CtrlNOpensThePreDesignsAndTheNewButtonTheBlankLabels)
{
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    frmNewDesign* design = ShownWindow<frmNewDesign>();
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->windowTitle(), QStringLiteral("Select Pre-Design Label"));
    EXPECT_FALSE(window->isEnabled());
    design->close();
    EXPECT_TRUE(window->isEnabled());

    QAction* newButton = window->Toolbar1->actions().constFirst();
    auto* button = qobject_cast<QToolButton*>(window->Toolbar1->widgetForAction(newButton));
    ASSERT_NE(button, nullptr);
    // Clicks near the left edge, away from the right side where Qt puts the menu arrow of a split
    // button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    frmNewTemplate* blank = ShownWindow<frmNewTemplate>();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->windowTitle(), QStringLiteral("Select Blank Label"));
    // The button must open the blank labels alone and not bring back the pre-designs closed above.
    EXPECT_EQ(ShownWindow<frmNewDesign>(), nullptr);
}

TEST_F(NewCommands, ANewProjectAsksForANameAtItsFirstSave)
{
    window->findChild<QAction*>(QStringLiteral("mnuFileNewTemplate"))->trigger();
    frmNewTemplate* blank = ShownWindow<frmNewTemplate>();
    ASSERT_NE(blank, nullptr);
    ChooseProduct(*blank, QStringLiteral("QV208"));
    QTest::mouseClick(blank->btnSelect[0], Qt::LeftButton);
    ASSERT_TRUE(MainModule::blProjectOpen);
    // With no file name chosen yet, the title carries only the label code.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV208"));

    const QString target = app.file(QStringLiteral("My Labels"));
    // Queued before Save because the file prompt takes its answer from here. The name has no
    // extension: "My Labels" has to come out as "My Labels.lbl" on disk, in strProjectFile and in
    // the title.
    prompts.fileAnswers.enqueue(target);
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    ASSERT_EQ(prompts.fileCaptions.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral(".lbl")));
    EXPECT_EQ(MainModule::strProjectFile, target + QStringLiteral(".lbl"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV208 ") + target + QStringLiteral(".lbl"));

    // Saved once, Save no longer asks.
    window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    // The count still includes the first save's prompt, so a second one would make it 2.
    EXPECT_EQ(prompts.fileCaptions.size(), 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
}
