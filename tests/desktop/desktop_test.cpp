// The program on a desktop with a window manager, as a user sees it: a
// dialog stays in front of the main window it disables whatever is clicked,
// the Open dialog's preview shows beside its list, and after a dialog the
// keys are the drawing's again.

#include "desktop.h"

#include "core/cmn_dialog.h"
#include "core/frmMyDialog.h"
#include "drawctl/widgets/drawctl.h"
#include "editor/frmSetGrid.h"
#include "editor/open_window_fixture.h"
#include "support/shown_windows.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

struct OnADesktop : OpenWindowTest {
    void SetUp() override
    {
        if (!Desktop().Running())
            GTEST_SKIP() << "no window manager to try this under: " << Desktop().Missing().toStdString();
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_NO_FATAL_FAILURE(OpenProject(QStringLiteral("shelf.lbl"), {{{"Shop"}}, {{"Apples"}}}));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    frmSetGrid* OpenGridDialog()
    {
        action("mnuViewGridSet")->trigger();
        frmSetGrid* grid = ShownWindow<frmSetGrid>();
        if (grid) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(grid));
        }
        return grid;
    }

    // Where the window manager stacks a window: higher is nearer the user.
    static qsizetype Level(const QWidget* w) { return Desktop().Stacking().indexOf(quint64(w->winId())); }
};

} // namespace

TEST_F(OnADesktop, AClickOnTheMainWindowLeavesTheDialogInFront)
{
    frmSetGrid* grid = OpenGridDialog();
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(window->isEnabled());
    ASSERT_GE(Level(grid), 0);

    // A click on the main window where the dialog is not.
    const QRect dialog = grid->frameGeometry();
    const QRect main = window->frameGeometry();
    QPoint at(main.left() + 30, main.bottom() - 30);
    if (dialog.contains(at))
        at = QPoint(main.right() - 30, main.top() + 60);
    ASSERT_FALSE(dialog.contains(at));
    Desktop().ClickAt(at.x(), at.y());
    // The window manager restacks in its own time; on a busy machine the
    // order may settle later than the click.
    QTest::qWait(300);
    (void)QTest::qWaitFor([&] { return Level(grid) > Level(window.get()); }, 3000);

    EXPECT_GT(Level(grid), Level(window.get())) << "the dialog stays above the main window";
    EXPECT_TRUE(grid->isVisible());
    EXPECT_TRUE(grid->isEnabled());

    // It still answers: Escape closes it and the main window is usable.
    grid->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid));
    QTest::keyClick(grid, Qt::Key_Escape);
    DeleteClosedWindows();
    EXPECT_EQ(ShownWindow<frmSetGrid>(), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(OnADesktop, AfterADialogTheKeysAreTheDrawingsAgain)
{
    window->DrawCtl2->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->DrawCtl2));
    frmSetGrid* grid = OpenGridDialog();
    ASSERT_NE(grid, nullptr);
    QTest::keyClick(grid, Qt::Key_Escape);
    DeleteClosedWindows();
    // The window manager gives the activation back to the main window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->DrawCtl2));
}

TEST_F(OnADesktop, TheInsertImagePreviewShowsBesideItsDialog)
{
    const QString folder = app.file(QStringLiteral("pictures"));
    QDir().mkpath(folder);
    QImage red(160, 100, QImage::Format_RGB32);
    red.fill(QColor(220, 20, 20));
    ASSERT_TRUE(red.save(folder + QStringLiteral("/red.bmp"), "BMP"));
    CmnDialog::SetOpenFileAnswerer(nullptr);

    bool looked = false;
    QTimer::singleShot(0, window.get(), [&] {
        QFileDialog* dialog = nullptr;
        (void)QTest::qWaitFor([&] { return (dialog = ShownWindow<QFileDialog>()) != nullptr; }, 5000);
        if (!dialog) {
            ADD_FAILURE() << "no Open dialog";
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        dialog->setDirectory(folder);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name)
            QTest::keyClicks(name, QStringLiteral("red.bmp"));
        frmMyDialog* preview = CmnDialog::PreviewWindow;
        EXPECT_TRUE(preview && QTest::qWaitFor([&] { return !preview->Picture1().IsNull(); }, 3000));
        if (preview) {
            QTest::qWait(300);
            // What the screen shows there, whatever the window manager stacked.
            const QPoint centre = preview->Image1->mapToGlobal(preview->Image1->rect().center());
            const QImage screen = dialog->screen()->grabWindow(0).toImage();
            const QColor shown = screen.pixelColor(centre * screen.devicePixelRatio());
            EXPECT_GT(shown.red(), 180) << "the picture is on the screen";
            EXPECT_LT(shown.green(), 80);
            EXPECT_TRUE(dialog->frameGeometry().contains(QRect(preview->mapToGlobal(QPoint(0, 0)), preview->size())))
                << "beside the list, in the dialog";
            looked = true;
        }
        dialog->reject();
    });
    QAction* addImage = nullptr;
    for (QAction* a : window->Toolbar2->actions())
        if (a->data().toString() == QStringLiteral("addImage"))
            addImage = a;
    ASSERT_NE(addImage, nullptr);
    addImage->trigger();
    CmnDialog::SetOpenFileAnswerer(&prompts);
    EXPECT_TRUE(looked);
}
