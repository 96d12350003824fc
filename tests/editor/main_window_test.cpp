/*
 * Checks the main window's menus, combo boxes, layout and closing without opening a project. Each
 * test builds its own frmMain and drives it through the public switches (MenuEnable, MenuDbEnable,
 * MenuFieldEnable), through resizing and closing, or by triggering an action found by its object
 * name. The Shell fixture supplies a temporary application folder and scripted answers, which must
 * exist before the window does. It also resets the merge database flag, which is shared by the
 * whole process, around every test.
 */
#include "core/current_font.h"
#include "core/main_module.h"
#include "drawctl/widgets/drawctl.h"
#include "core/frmAbout.h"
#include "editor/frmMain.h"
#include "mergedb/merge_state.h"
#include "support/scripted_prompts.h"
#include "support/temp_app_dir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include "support/shown_windows.h"

#include <gtest/gtest.h>

namespace {

// A name that matches nothing records a failure and returns null. enabled() then gives false, so a
// misspelt name in a list of disabled commands still fails the test here instead of passing
// unnoticed.
QAction* action(const frmMain& window, const char* name)
{
    QAction* found = window.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

bool enabled(const frmMain& window, const char* name)
{
    QAction* a = action(window, name);
    return a && a->isEnabled();
}

// Hidden entries are left out and a separator becomes "-", so a whole menu can be compared with
// one list. Captions keep their ampersands and padding spaces.
QStringList captions(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        if (a->isVisible())
            out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

struct Shell : ::testing::Test {
    TempAppDir app;
    ScriptedPrompts prompts;
    // The flag outlives a window and a test. Clearing it before and after keeps a value set here
    // from reaching another test, and the other way round.
    void SetUp() override { MergeDb::blDbConnected = false; }
    void TearDown() override { MergeDb::blDbConnected = false; }
};

} // namespace

TEST_F(Shell, MenuBarCaptionsAndStateAtLoad)
{
    frmMain window;
    QStringList bar;
    for (QAction* a : window.menuBar()->actions())
        bar.append(a->text());
    EXPECT_EQ(bar, (QStringList{"&File", "&Edit", "&View", "&Label", "&Insert", "Lay&out", "Draw", "F&ormat",
                                "&Database", "&Help"}));
    EXPECT_EQ(captions(window.mnuFile),
              (QStringList{"New Project from Pre-Design        ", "New Project form Blank Label", "-", "Open", "Save",
                           "Save As", "Close Project", "-", "Print", "Print Setup", "Print Preview", "Page Custom",
                           "-", "Exit"}));
    // The keys are part of the caption text here, so the number of spaces counts in the
    // comparison.
    EXPECT_EQ(captions(window.mnuProp).mid(0, 3),
              (QStringList{"Cut                 Ctrl-X", "Copy               Ctrl-C", "Paste              Ctrl-V"}));
    EXPECT_EQ(action(window, "mnuFileNewDesign")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(action(window, "mnuEditUndo")->text(), QStringLiteral("Undo         "));

    // Names of whole menus such as mnuEdit work here as well, because a menu is looked up through
    // its action.
    for (const char* off : {"mnuFileSave", "mnuFileSaveAs", "mnuFileClose", "mnuFilePrint", "mnuFilePrintSetup",
                            "mnuFilePrintPreview", "mnuFilePrintCustom", "mnuEdit", "mnuView", "mnuLabel",
                            "mnuInsert", "mnuLayout", "mnuDraw", "mnuFormat", "mnuDbLoad", "mnuDbDataEdit",
                            "mnuDbInsertField"})
        EXPECT_FALSE(enabled(window, off)) << off;
    for (const char* on : {"mnuFileNewDesign", "mnuFileNewTemplate", "mnuFileOpen", "mnuFileExit", "mnuDb",
                           "mnuDbCreate", "mnuHelp", "mnuHelpAbout"})
        EXPECT_TRUE(enabled(window, on)) << on;
    EXPECT_FALSE(window.Combo1->isEnabled());
    EXPECT_FALSE(window.Combo2->isEnabled());
    EXPECT_FALSE(window.Combo3->isEnabled());

    // Start values of the lists and the current font.
    EXPECT_EQ(window.Combo1->count(), 10);
    EXPECT_EQ(window.Combo1->itemText(9), QStringLiteral("Custom"));
    EXPECT_EQ(window.Combo3->currentText(), QStringLiteral("18"));
    EXPECT_EQ(MainModule::currentFont.lngFontSize, 18);
    // The font depends on the machine, so it is compared with the list's choice instead of a fixed
    // name; the next check rules out that both are empty.
    EXPECT_EQ(MainModule::currentFont.strFontName, window.Combo2->currentText());
    EXPECT_FALSE(MainModule::currentFont.strFontName.isEmpty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Marquill"));
}

// The lists mix menu entries (mnuFileSave) with toolbar actions (Save, Undo, chkBold), since one
// call has to switch both. Switching off must leave the commands that need no project, such as New
// and Open, enabled.
TEST_F(Shell, MenuEnableSwitchesTheProjectCommandsOnly)
{
    frmMain window;
    window.MenuEnable(true);
    for (const char* on : {"mnuFileSave", "mnuFileClose", "mnuEdit", "mnuFormat", "mnuProp", "Save", "Undo"})
        EXPECT_TRUE(enabled(window, on)) << on;
    EXPECT_TRUE(window.Toolbar2->isEnabled());
    EXPECT_TRUE(window.Combo2->isEnabled());
    EXPECT_TRUE(action(window, "chkBold")->isEnabled());

    window.MenuEnable(false);
    for (const char* off : {"mnuFileSave", "mnuEdit", "mnuProp", "Save", "Print Preview", "Redo", "chkBold"})
        EXPECT_FALSE(enabled(window, off)) << off;
    for (const char* on : {"New", "Open", "mnuFileNewDesign", "mnuFileNewTemplate", "mnuFileOpen", "mnuFileExit",
                           "mnuDb", "mnuHelp"})
        EXPECT_TRUE(enabled(window, on)) << on;
    EXPECT_FALSE(window.Toolbar2->isEnabled());
}

// Qt passes a window's enabled state down to its child widgets, menus included, and a QMenu passes
// its own on to its menu action. A menu switched off through its action alone could therefore come
// back switched on once the window is enabled again.
TEST_F(Shell, ADialogsDisablingLeavesEveryMenuAsItWas)
{
    frmMain window;
    window.show();
    const auto menuStates = [&] {
        QStringList states;
        // One entry per menu, its name followed by "+" or "-", so a disabled Edit menu reads
        // "mnuEdit-" and a difference names the menu.
        for (const QMenu* menu : window.findChildren<QMenu*>())
            states.append(menu->objectName() + (menu->menuAction()->isEnabled() ? "+" : "-"));
        return states;
    };
    // Without a project, and with one.
    for (const bool project : {false, true}) {
        window.MenuEnable(project);
        const QStringList before = menuStates();
        // Makes sure MenuEnable() had an effect, so that the comparison below covers both a
        // disabled and an enabled Edit menu.
        EXPECT_EQ(before.contains(QStringLiteral("mnuEdit-")), !project);
        window.setEnabled(false);
        window.setEnabled(true);
        EXPECT_EQ(menuStates(), before);
    }
}

TEST_F(Shell, DatabaseAndFieldCommands)
{
    frmMain window;
    window.MenuDbEnable(true);
    EXPECT_TRUE(enabled(window, "mnuDbDataEdit"));
    EXPECT_TRUE(enabled(window, "mnuDbInsertField"));
    // Loading runs opposite to the other two: it is off while a database is in use and on again
    // afterwards.
    EXPECT_FALSE(enabled(window, "mnuDbLoad"));
    window.MenuDbEnable(false);
    EXPECT_FALSE(enabled(window, "mnuDbInsertField"));
    EXPECT_TRUE(enabled(window, "mnuDbLoad"));

    // Without a merge database only the serial and date commands follow.
    window.MenuFieldEnable(true);
    // The insert-field command was switched off just above, so finding it still off shows that
    // MenuFieldEnable() did not turn it on.
    EXPECT_TRUE(enabled(window, "mnuInsertSerialNum"));
    EXPECT_TRUE(enabled(window, "mnuInsertDateTime"));
    EXPECT_FALSE(enabled(window, "mnuDbInsertField"));

    // The flag is set by hand, with no database opened. The commands follow only at the next
    // MenuFieldEnable() call, which is why it is repeated.
    MergeDb::blDbConnected = true;
    window.MenuFieldEnable(true);
    EXPECT_TRUE(enabled(window, "mnuDbInsertField"));
    window.MenuFieldEnable(false);
    EXPECT_FALSE(enabled(window, "mnuDbInsertField"));
    EXPECT_FALSE(enabled(window, "mnuInsertSerialNum"));
}

TEST_F(Shell, LayoutFollowsTheWindowAndIgnoresTinySizes)
{
    frmMain window;
    window.show();
    window.resize(900, 650);
    QApplication::processEvents();
    const QRect canvas = window.DrawCtl1->geometry();
    // QRect::right() is the last pixel inside, so the first + 1 steps past the bar and the second
    // is the gap. A bar at x = 0 that is 40 wide has right() = 39, and the canvas starts at 41.
    EXPECT_EQ(canvas.left(), window.CoolBar2->geometry().right() + 1 + 1);  // 15 twips right of the left bar
    EXPECT_EQ(canvas.top(), window.CoolBar1->geometry().bottom() + 1 + 1); // 15 twips below the top bar
    // The three canvases lie on top of each other in the same rectangle.
    EXPECT_EQ(window.DrawCtl2->geometry(), canvas);
    EXPECT_EQ(window.DrawCtl3->geometry(), canvas);
    // From here the bottom row is followed from left to right, each control starting on the pixel
    // after its neighbour.
    EXPECT_EQ(window.btnMovePage[0]->geometry().left(), canvas.left());
    EXPECT_EQ(window.btnMovePage[1]->geometry().left(), window.btnMovePage[0]->geometry().right() + 1);
    EXPECT_EQ(window.txtPageId->geometry().left(), window.btnMovePage[1]->geometry().right() + 1);
    EXPECT_EQ(window.btnMovePage[2]->geometry().left(), window.txtPageId->geometry().right() + 1);
    EXPECT_EQ(window.TabStrip1->geometry().left(), window.btnMovePage[5]->geometry().right() + 1);
    EXPECT_LE(window.btnMovePage[0]->geometry().bottom(), window.StatusBar1->geometry().top());

    // 3000 twips (200 pixels) or less: everything stays where it was.
    const int frameExtra = window.frameGeometry().height() - window.height();
    window.resize(900, 200 - frameExtra);
    QApplication::processEvents();
    // If the window did not take exactly this height, the unchanged canvas below would say nothing
    // about the limit.
    ASSERT_EQ(window.frameGeometry().height(), 200);
    EXPECT_EQ(window.DrawCtl1->geometry(), canvas);

    // Just above the limit the layout follows again.
    window.resize(900, 201 - frameExtra);
    QApplication::processEvents();
    EXPECT_NE(window.DrawCtl1->geometry(), canvas);
    EXPECT_EQ(window.DrawCtl1->geometry().left(), window.CoolBar2->geometry().right() + 2);
}

TEST_F(Shell, ExitQuestionWithoutAProject)
{
    {
        frmMain window;
        window.show();
        // The answer is queued first because the question is asked while close() is still running.
        prompts.messageAnswers.enqueue(Prompts::vbCancel);
        window.close();
        EXPECT_TRUE(window.isVisible());
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("Do you really want to exit the application?"));
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Exit Program"));
        // The second button is the default, so pressing Enter at once means Cancel and keeps the
        // application open.
        EXPECT_EQ(prompts.messages[0].style, Prompts::vbOKCancel + Prompts::vbQuestion + Prompts::vbDefaultButton2);

        prompts.messageAnswers.enqueue(Prompts::vbOK);
        window.close();
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(Shell, AboutBoxClosesWhenAnotherWindowIsActivated)
{
    frmMain window;
    window.show();
    QTest::qWait(1);
    window.findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
    frmAbout* about = ShownWindow<frmAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
    // The main window stays usable while the box is shown, so the user can activate it and thereby
    // close the box.
    EXPECT_TRUE(window.isEnabled());
    const QLabel* text = about->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("Marquill Version 1.0 build 1052\n\n")));

    // Becomes null if closing also deletes the box, so the last check accepts a deleted box as
    // well as a hidden one without touching freed memory.
    QPointer<frmAbout> watch(about);
    // The box has to be active first; only then does activating the main window take the
    // activation away from it.
    QApplication::setActiveWindow(about);
    QApplication::setActiveWindow(&window);
    // Gives the event loop time to carry out a close that is not done at once.
    QTest::qWait(10);
    EXPECT_TRUE(watch.isNull() || !watch->isVisible());
}
