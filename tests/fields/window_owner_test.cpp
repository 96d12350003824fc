// Every window the main window's commands open belongs to the window it is
// opened from (the window system keeps it above that one), answers while the
// main window is disabled, gives the main window back however it is closed,
// and leaves the keys with the drawing afterwards.

#include "open_project.h"

#include "colorpicker/ColorPicker.h"
#include "core/cmn_dialog.h"
#include "core/prompts.h"
#include "core/window_owner.h"
#include "drawctl/widgets/drawctl.h"
#include "mergedb/merge_link.h"
#include "objects/frmBarcode.h"
#include "project/frmWizard.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

// A window as it came up.
struct CameUp {
    QString name;                  // its object name, else its class
    QPointer<QWindow> owner;       // its transient parent
    bool enabled = false;          // whether it took input
    bool mainWindowEnabled = true; // the main window's state meanwhile
};

class WindowOwners : public OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        QStandardPaths::setTestModeEnabled(true);
        // The master's text, selected: the format commands act on it.
        master().Item(1).Select();
    }

    // Runs `open` and catches the first window that comes up and was not up
    // before (modal or not), notes what it is and closes it as `close` does
    // (by default: Escape, the way a user dismisses a window).
    CameUp OpenAndClose(const std::function<void()>& open,
                        const std::function<void(QWidget&)>& close = [](QWidget& w) { Escape(w); })
    {
        QSet<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before.insert(w);
        CameUp seen;
        bool closing = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (closing)
                return;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || before.contains(w) || w->windowType() == Qt::ToolTip)
                    continue;
                seen.name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                      : w->objectName();
                seen.owner = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
                seen.enabled = w->isEnabled();
                seen.mainWindowEnabled = window->isEnabled();
                closing = true;
                poll.stop();
                close(*w);
                return;
            }
        });
        poll.start();
        open();
        (void)QTest::qWaitFor([&] { return closing; }, 3000);
        poll.stop();
        DeleteClosedWindows();
        return seen;
    }

    static void Escape(QWidget& w)
    {
        QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == &w
                              ? QApplication::focusWidget()
                              : &w;
        QTest::keyClick(target, Qt::Key_Escape);
        // Windows that are no dialog, and popups, go by their own close.
        if (w.isVisible() && !qobject_cast<QDialog*>(&w))
            w.close();
    }

    QWindow* mainWindow() const { return window->windowHandle(); }
};

// The windows of the main window's commands, each opened as the user opens
// it: owned by the main window, usable, and the main window enabled again
// once Escape (or, for the print preview and the tool windows, their close)
// has dismissed it.
TEST_F(WindowOwners, EveryCommandsWindowBelongsToTheMainWindow)
{
    struct Case {
        const char* command;
        const char* window;
    };
    const Case cases[] = {
        {"mnuFilePrint", "frmPrint"},
        {"mnuFilePrintCustom", "frmPageCustom"},
        {"mnuFilePrintPreview", "MDIPrintPreview"},
        {"mnuViewGridSet", "frmSetGrid"},
        {"mnuViewZoomCustom", "frmZoomCustom"},
        {"mnuViewLabelGoto", "frmGoLabel"},
        {"mnuInsertText", "frmInsertText"},
        {"mnuInsertRoundText", "frmInsertCircleText"},
        {"mnuInsertBarcode", "frmBarcode"},
        {"mnuInsertSerialNum", "frmInsertSerial"},
        {"mnuInsertDateTime", "frmInsertDateTime"},
        {"mnuDbCreate", "frmCreateDB"},
        {"mnuHelpAbout", "frmAbout"},
        {"mnuFormatShadowEffect", "frmShadowLens"},
        {"mnuFormatLineStyle", "LineStyleDialog"},
        {"mnuFormatLineArrow", "LineArrowDialog"},
        {"mnuFormatFillShade", "FillShadeDialog"},
        {"mnuFormatFillTexture", "FillTextureDialog"},
        {"mnuFormatEffect", "TransparencyDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        master().Item(1).Select();
        const CameUp opened = OpenAndClose([&] { action(c.command)->trigger(); });
        EXPECT_EQ(opened.name, QString::fromLatin1(c.window));
        EXPECT_EQ(opened.owner, mainWindow());
        EXPECT_TRUE(opened.enabled) << "it answers while it is up";
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(ShownNamed(QString::fromLatin1(c.window)), nullptr);
    }

    // On a label: renaming it.
    action("mnuViewLabelNext")->trigger();
    const CameUp rename = OpenAndClose([&] { action("mnuLabelRename")->trigger(); });
    EXPECT_EQ(rename.name, QStringLiteral("frmRenameLabel"));
    EXPECT_EQ(rename.owner, mainWindow());
    EXPECT_TRUE(window->isEnabled());

    // The colour picker's palette drops down from the format bar.
    ColorPicker* picker = window->ColorPicker1;
    const CameUp palette = OpenAndClose(
        [&] { QTest::mouseClick(picker, Qt::LeftButton, {}, picker->SwatchRect().center()); },
        [](QWidget& w) { w.hide(); });
    EXPECT_EQ(palette.name, QStringLiteral("frmColorPalette"));
    EXPECT_EQ(palette.owner, mainWindow());
}

// The windows Qt itself brings (message boxes, file and colour dialogs) and
// the Open dialog with its preview belong to the window they are opened from.
TEST_F(WindowOwners, MessageBoxesAndFileAndColourDialogsBelongToTheirWindow)
{
    Prompts::SetMessageBoxPrompter(nullptr);
    Prompts::SetFilePrompter(nullptr);
    Prompts::SetColorPrompter(nullptr);
    CmnDialog::SetOpenFileAnswerer(nullptr);
    const auto reject = [](QWidget& w) { static_cast<QDialog&>(w).reject(); };

    window->DrawCtl2->document().SetSelection({});
    const CameUp message = OpenAndClose([&] { action("mnuLayoutGroup")->trigger(); }, reject);
    EXPECT_EQ(message.name, QStringLiteral("QMessageBox"));
    EXPECT_EQ(message.owner, mainWindow());

    master().Item(1).Select();
    const CameUp colour = OpenAndClose([&] { action("mnuFormatFillSolid")->trigger(); }, reject);
    EXPECT_EQ(colour.name, QStringLiteral("QColorDialog"));
    EXPECT_EQ(colour.owner, mainWindow());

    const CameUp file = OpenAndClose([&] { action("mnuFormatFillPicture")->trigger(); }, reject);
    EXPECT_EQ(file.name, QStringLiteral("QFileDialog"));
    EXPECT_EQ(file.owner, mainWindow());

    const CameUp picture = OpenAndClose([&] { tool("addImage")->trigger(); }, reject);
    EXPECT_EQ(picture.name, QStringLiteral("OpenDialog"));
    EXPECT_EQ(picture.owner, mainWindow());

    // A message of a dialog belongs to that dialog.
    action("mnuViewGridSet")->trigger();
    QWidget* grid = ShownNamed(QStringLiteral("frmSetGrid"));
    ASSERT_NE(grid, nullptr);
    grid->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid));
    grid->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("0"));
    const CameUp refused = OpenAndClose(
        [&] { QTest::mouseClick(grid->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton); }, reject);
    EXPECT_EQ(refused.name, QStringLiteral("QMessageBox"));
    EXPECT_EQ(refused.owner, grid->windowHandle());
    EXPECT_TRUE(grid->isVisible());
    EXPECT_TRUE(grid->isEnabled()) << "the grid dialog answers again after its message";
    EXPECT_FALSE(window->isEnabled());
    grid->close();
    EXPECT_TRUE(window->isEnabled());

    Prompts::SetMessageBoxPrompter(&prompts);
    Prompts::SetFilePrompter(&prompts);
    Prompts::SetColorPrompter(&prompts);
    CmnDialog::SetOpenFileAnswerer(&prompts);
}

// A window opened from a dialog belongs to that dialog.
TEST_F(WindowOwners, AWindowOfADialogBelongsToThatDialog)
{
    action("mnuInsertBarcode")->trigger();
    auto* barcode = ShownWindow<frmBarcode>();
    ASSERT_NE(barcode, nullptr);
    const CameUp advanced = OpenAndClose([&] { QTest::mouseClick(barcode->btnAdvance, Qt::LeftButton); });
    EXPECT_EQ(advanced.owner, barcode->windowHandle());
    EXPECT_TRUE(advanced.enabled);
    EXPECT_TRUE(barcode->isVisible());
    barcode->close();
    DeleteClosedWindows();
    EXPECT_TRUE(window->isEnabled());
}

// However a window that disables the main window goes (Escape here; the
// buttons and the close box have their own tests), the main window is
// enabled again: the start screen and the new-project dialogs as well.
TEST_F(WindowOwners, EscapeOnAnyDialogGivesTheMainWindowBack)
{
    const CameUp wizard = OpenAndClose([&] {
        window->setEnabled(false);
        (new frmWizard(*window->Project, window.get()))->show();
    });
    EXPECT_EQ(wizard.name, QStringLiteral("frmWizard"));
    EXPECT_EQ(wizard.owner, mainWindow());
    EXPECT_TRUE(wizard.enabled);
    EXPECT_FALSE(wizard.mainWindowEnabled);
    EXPECT_TRUE(window->isEnabled()) << "Escape on the start screen";
    EXPECT_TRUE(action("mnuFileOpen")->isEnabled());

    // Insert Field, with a merge database connected.
    MergeDb::connectDbFilename(MakeMergeDatabase(QStringLiteral("people.mdb"), {"Name"}, {{"Ada"}}));
    ASSERT_TRUE(action("mnuDbInsertField")->isEnabled());
    const CameUp fields = OpenAndClose([&] { action("mnuDbInsertField")->trigger(); });
    EXPECT_EQ(fields.name, QStringLiteral("frmInsertField"));
    EXPECT_EQ(fields.owner, mainWindow());
    EXPECT_FALSE(fields.mainWindowEnabled);
    EXPECT_TRUE(window->isEnabled());

    // The new-project dialogs close the open project first (answered OK).
    // This application folder has no product list: the blank-label dialog
    // reports it and stays, with the main window enabled by the report.
    for (const char* command : {"mnuFileNewDesign", "mnuFileNewTemplate"}) {
        SCOPED_TRACE(command);
        const CameUp opened = OpenAndClose([&] { action(command)->trigger(); });
        EXPECT_EQ(opened.owner, mainWindow());
        EXPECT_TRUE(opened.enabled);
        EXPECT_TRUE(window->isEnabled());
    }
}

// After a dialog, the keys are the drawing's again, not the zoom box's.
TEST_F(WindowOwners, AfterADialogTheKeysGoBackToTheDrawing)
{
    const auto focusAfter = [&](const char* command) {
        window->DrawCtl2->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), window->DrawCtl2);
        OpenAndClose([&] { action(command)->trigger(); });
        // The window system hands the activation back to the main window.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return QApplication::focusWidget();
    };
    for (const char* command : {"mnuViewGridSet", "mnuInsertText", "mnuFilePrint", "mnuViewLabelGoto"}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(focusAfter(command), window->DrawCtl2);
    }
    // On a label, its canvas.
    action("mnuViewLabelNext")->trigger();
    window->DrawCtl1->setFocus(Qt::MouseFocusReason);
    OpenAndClose([&] { action("mnuInsertText")->trigger(); });
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), window->DrawCtl1);
    EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget*>(window->Combo1->lineEdit()));
}

} // namespace

namespace {

// A click on the main window while a dialog has it disabled activates it on
// many desktops: the dialog takes the activation back, so the keys go to it.
TEST_F(WindowOwners, ActivatingTheDisabledMainWindowActivatesItsDialog)
{
    action("mnuInsertText")->trigger();
    QWidget* text = QApplication::activeModalWidget();
    if (!text)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QStringLiteral("frmInsertText"))
                text = w;
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(text));
    ASSERT_FALSE(window->isEnabled());

    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == text; }));
    text->close();
    DeleteClosedWindows();
    EXPECT_TRUE(window->isEnabled());
    // Enabled, the main window keeps an activation of its own.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

} // namespace
