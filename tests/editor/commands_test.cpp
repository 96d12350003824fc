// The main window's commands and the events of its canvases, on an open
// project.

#include "core/current_font.h"
#include "core/draw_adapter.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/open_window_fixture.h"

#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include "support/shown_windows.h"

#include <gtest/gtest.h>

namespace {

// Runs the main window on an open project through its menu actions, tool buttons and canvas input,
// then checks the canvases, the shared drawing environment and the MainModule state. DrawCtl2
// holds the master with the text "Shop"; DrawCtl1 shows a label, where a locked copy of the master
// lies beneath the label's own text. Message boxes are recorded in prompts, and a test queues the
// answer before the action that asks.
struct Commands : OpenWindowTest {
    void SetUp() override { OpenProject(QStringLiteral("tags.lbl"), {{{"Shop"}}, {{"Apples"}}}); }

    // Looks a button up by the key in its data, not by its caption. An unknown key gives null, and
    // the callers use the result directly, so the key must exist.
    QAction* tool(const char* key)
    {
        for (QAction* a : window->Toolbar2->actions())
            if (a->data().toString() == QString::fromLatin1(key))
                return a;
        return nullptr;
    }
    QWidget* canvasView(drawctl::DrawCtl* canvas) { return canvas->viewport(); }
    // Null while no menu is shown, which is how the tests prove that none opened.
    QMenu* openPopup() { return ShownWindow<QMenu>(); }
};

} // namespace

TEST_F(Commands, BackspaceDeletesTheSelectionAndNothingElse)
{
    drawctl::Objects objects = window->DrawCtl2->ActivePage().Objects();
    // Adding a text from code does not select it, so the first Backspace finds nothing to delete
    // and both texts stay.
    objects.AddText(QStringLiteral("Sale"), 5, 20);
    QTest::keyClick(canvasView(window->DrawCtl2), Qt::Key_Backspace);
    EXPECT_EQ(objects.Count(), 2);
    EXPECT_TRUE(prompts.messages.isEmpty());

    objects.Item(2).Select();
    QTest::keyClick(canvasView(window->DrawCtl2), Qt::Key_Backspace);
    EXPECT_EQ(objects.Count(), 1);
    EXPECT_EQ(objects.Item(1).Text().Value(), QStringLiteral("Shop"));
}

TEST_F(Commands, RightClickOpensPropertiesOnlyWithASelection)
{
    QWidget* view = canvasView(window->DrawCtl2);
    QTest::mouseClick(view, Qt::RightButton, {}, QPoint(20, 20));
    // The right click marks the project as changed even though it ends in a warning.
    EXPECT_TRUE(window->Project->blModified);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("Nothing selected!"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(openPopup(), nullptr);

    window->DrawCtl2->ActivePage().Objects().Item(1).Select();
    QTest::mouseClick(view, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(prompts.messages.size(), 1);
    QMenu* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, window->mnuProp);
    popup->close();
}

TEST_F(Commands, RightClickWhileAPolygonIsOpenEndsItAndOpensNothing)
{
    tool("Polygon")->trigger();
    EXPECT_EQ(DrawAdapter::pdEnv.EditMode(), 4);
    EXPECT_EQ(DrawAdapter::pdEnv.PolyKind(), 2);
    // With an object selected and the select tool on, a right click would open the menu, so it is
    // the polygon tool that holds it back here, before any point is placed.
    window->DrawCtl2->ActivePage().Objects().Item(1).Select();
    QTest::mouseClick(canvasView(window->DrawCtl2), Qt::RightButton, {}, QPoint(30, 30));
    EXPECT_EQ(openPopup(), nullptr);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(Commands, ALockedMasterCopyClickedOnALabelChangesNothing)
{
    drawctl::Objects master = window->DrawCtl2->ActivePage().Objects();
    drawctl::DrawObject big = master.Item(1);
    big.Text().Font().setBold(true);
    big.Text().Font().setSize(10.5);
    window->DrawCtl2->ReportObjectSelected(big.ObjectId());
    EXPECT_EQ(MainModule::lngCurObjId, big.ObjectId());
    EXPECT_TRUE(MainModule::currentFont.blFontBold);
    EXPECT_TRUE(action("chkBold")->isChecked());
    // Half sizes go to the even neighbour: 10.5 shows as 10 here, and 11.5 shows as 12 further
    // down.
    EXPECT_EQ(window->Combo3->currentText(), QStringLiteral("10"));

    window->btnMovePage[2]->click(); // label 1: the master's copy lies beneath
    drawctl::Objects label = window->DrawCtl1->ActivePage().Objects();
    const drawctl::DrawObject copy = label.Item(1);
    ASSERT_TRUE(copy.Protection().Locked());
    const drawctl::DrawObject own = label.Item(2);
    own.Text().Font().setSize(11.5);

    // The zero makes a change visible: it must survive the report for the locked copy and give way
    // to the id of the label's own text.
    MainModule::lngCurObjId = 0;
    window->DrawCtl1->ReportObjectSelected(copy.ObjectId());
    EXPECT_EQ(MainModule::lngCurObjId, 0);
    EXPECT_EQ(window->Combo3->currentText(), QStringLiteral("10"));

    window->DrawCtl1->ReportObjectSelected(own.ObjectId());
    EXPECT_EQ(MainModule::lngCurObjId, own.ObjectId());
    EXPECT_EQ(window->Combo3->currentText(), QStringLiteral("12"));
    EXPECT_FALSE(action("chkBold")->isChecked());
}

TEST_F(Commands, NewObjectsAreReportedAndTheToolBarSetsTheTool)
{
    const drawctl::DrawObject added = window->DrawCtl2->ActivePage().Objects().AddText(QStringLiteral("x"), 1, 1);
    EXPECT_EQ(MainModule::lngNewObjId, added.ObjectId());

    tool("Ellipse")->trigger();
    EXPECT_EQ(DrawAdapter::pdEnv.EditMode(), 4);
    EXPECT_EQ(DrawAdapter::pdEnv.ShapeType(), 3);
    // The Draw menu changes the tool, not the pressed button.
    action("mnuDrawStar")->trigger();
    // The shape type now comes from the menu, while the button pressed earlier stays down.
    EXPECT_EQ(DrawAdapter::pdEnv.ShapeType(), 12);
    EXPECT_TRUE(tool("Ellipse")->isChecked());

    // An insert tool hands over and puts the select tool back.
    tool("addText")->trigger();
    EXPECT_EQ(window->insertTextType, QStringLiteral("add"));
    EXPECT_TRUE(tool("Select")->isChecked());
    EXPECT_EQ(DrawAdapter::pdEnv.EditMode(), 1);
}

TEST_F(Commands, NewWithAChangedProjectAsksFirst)
{
    window->Project->blModified = true;
    // The answer must be waiting before the trigger, because the question is asked while the
    // action runs. Cancel leaves the project open.
    prompts.messageAnswers.enqueue(Prompts::vbCancel);
    action("mnuFileNewDesign")->trigger();
    EXPECT_TRUE(MainModule::blProjectOpen);
    EXPECT_TRUE(window->isEnabled());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Close & Save your Project?"));

    // The project still counts as changed, so the next command asks again; No lets it go ahead and
    // close the project.
    prompts.messageAnswers.enqueue(Prompts::vbNo);
    action("mnuFileNewTemplate")->trigger();
    EXPECT_FALSE(MainModule::blProjectOpen);
}

TEST_F(Commands, EditCommandsActOnTheVisibleCanvas)
{
    drawctl::Objects master = window->DrawCtl2->ActivePage().Objects();
    master.Item(1).Select();
    action("mnuEditCopy")->trigger();
    action("mnuEditPaste")->trigger();
    EXPECT_EQ(master.Count(), 2);
    // One Undo removes the pasted text, so copying left no step of its own.
    action("mnuEditUndo")->trigger();
    EXPECT_EQ(master.Count(), 1);
    action("mnuEditRedo")->trigger();
    EXPECT_EQ(master.Count(), 2);
    // The Properties items run the Edit items.
    master.Item(2).Select();
    action("mnuPropCut")->trigger();
    EXPECT_EQ(master.Count(), 1);
}
