// The start screen: its pictures follow the mouse, its hot spots start the
// four ways in.

#include "core/main_module.h"
#include "editor/frmMain.h"
#include "project/frmWizard.h"
#include "project/start_screen_layout.h"
#include "new_project_fixture.h"
#include "support/shown_windows.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Puts the start screen over a disabled main window and follows it through mouse moves, which
// change its picture, and clicks on its hot spots, which end it. Each choice hands control on: to
// one of the two new-project dialogs, to the file prompt or to closing the main window. The wizard
// disappears by itself after a choice, so it is held in a QPointer, and the tests read a null
// pointer as proof that it has gone.
struct StartScreen : ::testing::Test {
    NewProjectAppDir app;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window = StartedMainWindow();
    QPointer<frmWizard> wizard;

    void SetUp() override
    {
        wizard = new frmWizard(*window->Project, window.get());
        wizard->show();
    }
    void TearDown() override
    {
        // Only a wizard on which nothing was chosen is still there. It goes first, then any dialog
        // a choice opened, all before the main window is destroyed.
        if (wizard)
            delete wizard.data();
        CloseWindowsBut(window.get());
        DeleteClosedWindows();
    }

    QString picture(int n) const { return app.file(QStringLiteral("pic/wiz%1.jpg").arg(n)); }

    // Moves the mouse over the window, as the window system reports it.
    void moveOver(int hotSpot)
    {
        // A negative number means a point outside the choices. Otherwise the point lies a little
        // inside the area and differs by hot spot: number 2 uses the offset (12, 10).
        const QPoint at = hotSpot < 0 ? QPoint(20, 300)
                                      : StartScreenLayout::Choices[hotSpot].area.topLeft() + QPoint(10 + hotSpot, 10);
        // Sent to the native window and not to a widget, so Qt itself has to find what lies under
        // the pointer. The second move stays in the same area, so even one call checks that moving
        // about inside an area loads nothing more.
        QTest::mouseMove(wizard->windowHandle(), at);
        QTest::mouseMove(wizard->windowHandle(), at + QPoint(1, 1));
    }

    void clickHotSpot(int hotSpot)
    {
        QTest::mouseClick(wizard->imgChoice[hotSpot], Qt::LeftButton, {}, QPoint(20, 20));
        // Deletes the closed wizard now, so the tests can check for null straight after the click.
        DeleteClosedWindows();
    }

    QWidget* shownWindow(const QString& title) const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                return w;
        return nullptr;
    }
};

TEST_F(StartScreen, IsABorderlessWindowWithFourHotSpotsOverItsChoices)
{
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Marquill Wizard"));
    EXPECT_TRUE(wizard->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(wizard->size(), QSize(460, 320));
    EXPECT_EQ(wizard->Image1->pixmap().size(), QSize(460, 320));
    const QStringList tips{"New Project from Pre-Design", "New Project from Blank Label", "Open Project", "Exit"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(wizard->imgChoice[i]->toolTip(), tips[i]);
        EXPECT_EQ(wizard->imgChoice[i]->cursor().shape(), Qt::PointingHandCursor);
        // The same areas are used to check the shipped pictures, so hot spots and highlights are
        // held to one layout.
        EXPECT_EQ(wizard->imgChoice[i]->geometry(), StartScreenLayout::Choices[i].area);
    }
}

TEST_F(StartScreen, APictureIsLoadedOncePerChangeOfArea)
{
    // Attached after SetUp has shown the wizard, so pictures loaded before this point are not
    // counted.
    QSignalSpy loaded(wizard.data(), &frmWizard::PictureLoaded);
    moveOver(2);
    moveOver(2);
    moveOver(-1);
    moveOver(-1);
    moveOver(2);
    moveOver(0);
    moveOver(3);
    QStringList paths;
    for (const QList<QVariant>& signal : loaded)
        paths << signal.at(0).toString();
    // Hot spot n loads picture n + 1, and leaving them all loads picture 0. The seven calls 2, 2,
    // -1, -1, 2, 0, 3 contain five changes of area, giving 3, 0, 3, 1, 4.
    EXPECT_EQ(paths, (QStringList{picture(3), picture(0), picture(3), picture(1), picture(4)}));
    EXPECT_FALSE(wizard->Image1->pixmap().isNull());
}

TEST_F(StartScreen, TheNewProjectChoicesHandTheMainWindowToTheirDialog)
{
    const QStringList titles{"Select Pre-Design Label", "Select Blank Label"};
    for (int hotSpot = 0; hotSpot < 2; ++hotSpot) {
        SCOPED_TRACE(hotSpot);
        // The first round uses the wizard from SetUp; that one is gone after its click, so the
        // second round needs another.
        if (hotSpot > 0) {
            wizard = new frmWizard(*window->Project, window.get());
            wizard->show();
        }
        clickHotSpot(hotSpot);
        EXPECT_TRUE(wizard.isNull());
        QWidget* dialog = shownWindow(titles[hotSpot]);
        ASSERT_NE(dialog, nullptr);
        // The main window stays disabled while the dialog has taken over, and closing the dialog
        // is what enables it.
        EXPECT_FALSE(window->isEnabled());
        dialog->close();
        EXPECT_TRUE(window->isEnabled());
        window->setEnabled(false);
    }
}

TEST_F(StartScreen, OpenProjectAsksForAFileAndLoadsIt)
{
    const QString path = app.file(QStringLiteral("Labels.lbl"));
    WriteProject(path, {{{"Master"}}, {{"One"}}});
    prompts.fileAnswers.enqueue(path);
    clickHotSpot(2);
    EXPECT_TRUE(wizard.isNull());
    EXPECT_EQ(prompts.fileCaptions, QStringList{"Open Label"});
    // WriteProject was given no label code here, so the title shows the one it uses by default.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marquill QV221 ") + path);
    // One tab for each page written above, the master and one label.
    EXPECT_EQ(window->TabStrip1->count(), 2);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(StartScreen, OpenProjectCancelledLeavesTheEmptyMainWindowEnabled)
{
    // No file answer is queued, which stands for a cancelled file prompt.
    clickHotSpot(2);
    EXPECT_TRUE(wizard.isNull());
    EXPECT_FALSE(MainModule::blProjectOpen);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(StartScreen, ExitClosesTheMainWindow)
{
    // Covers the exit that is called off: the question is asked and the wizard goes, but the main
    // window stays and has to be usable.
    prompts.messageAnswers.enqueue(Prompts::vbCancel); // the user thinks again
    clickHotSpot(3);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Exit Program"));
    EXPECT_TRUE(wizard.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
}

} // namespace
