// Moving between labels, adding, removing and renaming them.

#include "core/main_module.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmMain.h"
#include "project/frmGoLabel.h"
#include "project/frmRenameLabel.h"
#include "support/project_fixture.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include "support/shown_windows.h"

#include <gtest/gtest.h>

namespace {

// Drives the main window through its menus, tab strip, number box and dialogs, and checks which
// page ends up on show. The tests write a small project to a temporary folder, open it through the
// scripted file dialog and compare several views of one state: the selected tab, the page number,
// the texts on the canvas and, for removals, the working files. The master is page 0 and is drawn
// on DrawCtl2, labels on DrawCtl1. Project->intCurSelectTab counts tabs from 1, so label 1 is 2
// there. Answers to prompts have to be queued before the action that asks.
QStringList tabCaptions(const frmMain& window)
{
    return TabCaptions(*window.TabStrip1);
}

// Leaves out locked objects, which are the master's copies lying beneath a label, so a comparison
// sees just what belongs to the label itself. Item counts from 1 to Count, not from 0.
QStringList ownTexts(drawctl::DrawCtl* canvas)
{
    QStringList texts;
    const drawctl::Objects objects = canvas->ActivePage().Objects();
    for (int i = 1; i <= objects.Count(); ++i)
        if (!objects.Item(i).Protection().Locked())
            texts.append(objects.Item(i).Text().Value());
    return texts;
}

// Reads the rows of one page's working file in temp, for checking what was stored as opposed to
// what is shown.
QStringList pageDatabase(const ProjectAppDir& app, const char* name)
{
    return TableRows(app.file(QStringLiteral("temp/") + QString::fromLatin1(name)), QStringLiteral("PicTable"));
}

// Members are destroyed in reverse order, so the window goes first, while the prompts and the
// folder it was using still exist. Keep window declared last.
struct Navigation : ::testing::Test {
    ProjectAppDir app;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;

    // The first entry of pages is the master. A second call builds a new window and destroys the
    // old one, so widget pointers taken earlier have to be fetched again. The ASSERT at the end
    // leaves this helper alone; the calling test runs on.
    void openProject(const QList<PageSpec>& pages)
    {
        const QString path = app.file(QStringLiteral("labels.lbl"));
        WriteProject(path, pages);
        window = std::make_unique<frmMain>();
        window->show();
        prompts.fileAnswers.enqueue(path);
        window->findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
        ASSERT_TRUE(MainModule::blProjectOpen);
    }
    void menu(const char* name) { window->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }
    void typePageNumber(const QString& text)
    {
        window->txtPageId->setText(text);
        QTest::keyClick(window->txtPageId, Qt::Key_Return);
    }
};

} // namespace

TEST_F(Navigation, RemovingALabelMovesTheLaterOnesDown)
{
    openProject({{{"M"}}, {{"one"}}, {{"two"}}, {{"three"}}, {{"four"}}});
    typePageNumber(QStringLiteral("2"));
    ASSERT_EQ(ownTexts(window->DrawCtl1), QStringList{QStringLiteral("two")});

    prompts.messageAnswers.enqueue(Prompts::vbNo);
    menu("mnuLabelDelete");
    EXPECT_EQ(tabCaptions(*window), (QStringList{"Master", "Label1", "Label2", "Label3", "Label4"}));
    EXPECT_EQ(prompts.messages.last().prompt, QStringLiteral("Do you realy want to remove Label2"));
    EXPECT_TRUE(window->DrawCtl1->DrawingEnabled());

    // Label2 was page 2, so Label3 and Label4 move into the files numbered 2 and 3. Their rows
    // keep the IDs 4 and 5 and their names; the file number alone follows the new position, and
    // the files numbered 4 disappear.
    prompts.messageAnswers.enqueue(Prompts::vbYes);
    menu("mnuLabelDelete");
    EXPECT_EQ(tabCaptions(*window), (QStringList{"Master", "Label1", "Label3", "Label4"}));
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("1"));
    EXPECT_EQ(ownTexts(window->DrawCtl1), QStringList{QStringLiteral("one")});
    EXPECT_EQ(window->Project->intAllLabel, 4);
    EXPECT_EQ(pageDatabase(app, "subpak2.tmp").value(0), QStringLiteral("4|Label3|made by a test|drawing[1:three]"));
    EXPECT_EQ(pageDatabase(app, "subpak3.tmp").value(0), QStringLiteral("5|Label4|made by a test|drawing[1:four]"));
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("temp/subpak4.tmp"))));
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("temp/thumb_4.tmp"))));

    menu("mnuLabelNew");
    // The name comes from the new page's number, 4, although the label that was called Label4 from
    // the start now sits at position 3.
    EXPECT_EQ(tabCaptions(*window).last(), QStringLiteral("Label4"));
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("4"));
}

TEST_F(Navigation, RemovingTheOnlyLabelShowsTheMaster)
{
    openProject({{{"M"}}, {{"one"}}});
    menu("mnuViewLabelNext");
    prompts.messageAnswers.enqueue(Prompts::vbYes);
    menu("mnuLabelDelete");
    EXPECT_EQ(tabCaptions(*window), QStringList{QStringLiteral("Master")});
    EXPECT_TRUE(window->DrawCtl2->isVisible());
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("mnuInsertSerialNum"))->isEnabled());
    for (int i : {0, 1, 5})
        EXPECT_FALSE(window->btnMovePage[i]->isEnabled()) << i;

    // The master cannot be removed: a notice appears, and no answer is queued for it.
    menu("mnuLabelDelete");
    EXPECT_EQ(prompts.messages.last().prompt, QStringLiteral("You cannot remove Master"));
}

TEST_F(Navigation, LabelNumberBoxAndItsRange)
{
    openProject({{{"M"}}, {{"one"}}, {{"two"}}});
    struct Case {
        const char* typed;
        const char* shown;
        bool rangeMessage;
    };
    // The cases build on one another. After 1 has been accepted, -1 and 3 lie outside 0 to 2, so
    // the box returns to 1; 99999 is too large for the number type and stays in the box as typed.
    const Case cases[] = {
        {"2.5", "2", false}, {"abc", "0", false}, {"1", "1", false},
        {"-1", "1", true},   {"3", "1", true},    {"99999", "99999", false},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        typePageNumber(QString::fromLatin1(c.typed));
        EXPECT_EQ(window->txtPageId->text(), QString::fromLatin1(c.shown)) << c.typed;
        if (c.rangeMessage) {
            ASSERT_EQ(prompts.messages.size(), 1) << c.typed;
            EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("Label range must be between 0 to 2"));
        }
    }
    // 99999 does not fit a label number: an error report, nothing moves.
    EXPECT_EQ(window->Project->intCurSelectTab, 2);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("txtPageId_KeyDown: <<Error!!>> : Overflow")));
}

TEST_F(Navigation, TabClicksAndTheLabelMenu)
{
    openProject({{{"M"}}, {{"one"}}, {{"two"}}});
    const QRect second = window->TabStrip1->tabRect(2);
    QTest::mouseClick(window->TabStrip1, Qt::LeftButton, {}, second.center());
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("2"));
    EXPECT_EQ(ownTexts(window->DrawCtl1), QStringList{QStringLiteral("two")});

    // Right of the last tab nothing changes.
    QTest::mouseClick(window->TabStrip1, Qt::LeftButton, {}, QPoint(second.right() + 40, second.center().y()));
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("2"));
    EXPECT_EQ(window->Project->intCurSelectTab, 3);
}

TEST_F(Navigation, WheelAndArrowKeysOnTheTabsMoveAsAClickDoes)
{
    openProject({{{"M"}}, {{"one"}}, {{"two"}}, {{"three"}}});
    QTabBar* tabs = window->TabStrip1;
    // An angle delta of 120 is one notch of a usual wheel; a negative angle moves to the right,
    // towards later labels.
    const auto wheel = [&](int angle) {
        const QPointF at = tabs->tabRect(0).center();
        QWheelEvent event(at, tabs->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(tabs, &event);
    };
    const auto key = [&](Qt::Key k) { QTest::keyClick(tabs, k); };
    // The highlighted tab, the number box and the page shown agree after
    // every step: `shown` is the tab, 1 the master.
    const auto expectShown = [&](int shown) {
        EXPECT_EQ(window->Project->intCurSelectTab, shown);
        EXPECT_EQ(tabs->currentIndex(), shown - 1);
        EXPECT_EQ(window->txtPageId->text(), QString::number(shown - 1));
        EXPECT_EQ(window->DrawCtl2->isVisible(), shown == 1);
        const QStringList own[] = {{}, {"one"}, {"two"}, {"three"}};
        if (shown > 1) {
            EXPECT_EQ(ownTexts(window->DrawCtl1), own[shown - 1]);
        }
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        int shown;
    };
    // Each step starts from the tab the previous one left. Two half notches of -60 add up to one
    // move, from 2 to 3, while 240 is two notches and goes from 3 to 1. At either end the
    // selection stays put.
    const Step steps[] = {
        {"wheel up on the master", [&] { wheel(120); }, 1},
        {"wheel down", [&] { wheel(-120); }, 2},
        {"half a notch", [&] { wheel(-60); }, 2},
        {"the other half", [&] { wheel(-60); }, 3},
        {"right", [&] { key(Qt::Key_Right); }, 4},
        {"right on the last", [&] { key(Qt::Key_Right); }, 4},
        {"wheel down on the last", [&] { wheel(-120); }, 4},
        {"left", [&] { key(Qt::Key_Left); }, 3},
        {"wheel up twice", [&] { wheel(240); }, 1},
        {"left on the master", [&] { key(Qt::Key_Left); }, 1},
        {"a key the tabs leave alone", [&] { key(Qt::Key_Down); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        expectShown(step.shown);
    }
    // The page a step showed was flushed on leaving: the tab that is clicked
    // next shows its page.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    expectShown(2);

    // The strip's scroll buttons scroll the tabs and change no page.
    QList<PageSpec> many{{{"M"}}};
    for (int i = 1; i <= 40; ++i)
        many.append({{QStringLiteral("L%1").arg(i)}});
    openProject(many);
    // openProject has replaced the window, so the old strip is gone and its pointer must be
    // renewed before use.
    tabs = window->TabStrip1;
    const QList<QToolButton*> scrollers = tabs->findChildren<QToolButton*>();
    // The search also returns hidden buttons. Forty labels overflow the strip, and exactly two of
    // the buttons found must be visible.
    const auto shown = std::count_if(scrollers.begin(), scrollers.end(), [](QToolButton* b) { return b->isVisible(); });
    ASSERT_EQ(shown, 2);
    for (QToolButton* scroller : scrollers) {
        if (!scroller->isVisible())
            continue;
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(scroller, Qt::LeftButton);
        EXPECT_EQ(window->Project->intCurSelectTab, 1);
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
}

TEST_F(Navigation, RenameAndGotoDialogs)
{
    openProject({{{"M"}}, {{"one"}}, {{"two"}}});
    menu("mnuLabelRename");
    EXPECT_EQ(prompts.messages.last().prompt, QStringLiteral("You cannot rename Master"));

    menu("mnuViewLabelNext");
    menu("mnuLabelRename");
    auto* rename = ShownWindow<frmRenameLabel>();
    ASSERT_NE(rename, nullptr);
    // The main window is disabled while the dialog is up, and enabled again once it is done.
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(rename->txtRename->text(), QStringLiteral("Label1"));
    rename->txtRename->setText(QString());
    rename->btnOK->click();
    EXPECT_EQ(tabCaptions(*window), (QStringList{"Master", "", "Label2"}));
    EXPECT_TRUE(window->isEnabled());

    menu("mnuViewLabelGoto");
    auto* go = ShownWindow<frmGoLabel>();
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(window->isEnabled());
    go->txtLabel->setText(QStringLiteral("7"));
    go->btnOK->click();
    EXPECT_EQ(prompts.messages.last().prompt, QStringLiteral("Label range must be between 0 to 2"));
    // A number out of range keeps the same dialog open, so the user can correct it there.
    EXPECT_EQ(ShownWindow<frmGoLabel>(), go);
    go->txtLabel->setText(QStringLiteral("2"));
    go->btnOK->click();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("2"));
    EXPECT_EQ(ownTexts(window->DrawCtl1), QStringList{QStringLiteral("two")});
}

TEST_F(Navigation, CopyLabelAndAnEmptyNewLabel)
{
    openProject({{{"M"}}, {{"one"}}});
    menu("mnuLabelCopy"); // copying the master makes a label of its objects
    EXPECT_EQ(tabCaptions(*window), (QStringList{"Master", "Label1", "Label2"}));
    // The copied object comes out unlocked, because ownTexts would leave it out otherwise: it now
    // belongs to Label2.
    EXPECT_EQ(ownTexts(window->DrawCtl1), QStringList{QStringLiteral("M")});

    window->btnMovePage[4]->click(); // New Label
    EXPECT_EQ(window->txtPageId->text(), QStringLiteral("3"));
    EXPECT_TRUE(ownTexts(window->DrawCtl1).isEmpty());
    EXPECT_EQ(window->DrawCtl1->ActivePage().Objects().Count(), 1); // the master's copy
    EXPECT_FALSE(window->btnMovePage[2]->isEnabled());
    EXPECT_TRUE(window->btnMovePage[5]->isEnabled());
}

TEST_F(Navigation, EscapeClosesGoToLabelAndTheMainWindowIsUsableAgain)
{
    openProject({{{"M"}}, {{"one"}}});
    menu("mnuViewLabelGoto");
    auto* go = ShownWindow<frmGoLabel>();
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(window->isEnabled());
    QTest::keyClick(go->txtLabel, Qt::Key_Escape);
    // Lets pending events run, so that a close which is finished from the event loop has taken
    // effect before the checks.
    QApplication::processEvents();
    EXPECT_EQ(ShownWindow<frmGoLabel>(), nullptr);
    EXPECT_TRUE(window->isEnabled());
}
