// What the user cannot see takes no input: Tab never stops on a hidden
// control of a window, and the keys of an open menu never reach its hidden
// entries.

#include "drawctl/widgets/drawctl.h"
#include "editor/frmShadowLens.h"
#include "editor/open_window_fixture.h"
#include "runtime/file_system.h"
#include "support/shown_windows.h"

#include <QMenu>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Builds the path of object names that a failure prints, from just below the window down to the
// widget. An unnamed widget appears under its class name, so an unnamed QLineEdit in a frame
// called Frame1 gives "Frame1/QLineEdit".
QString NameOf(const QWidget* widget)
{
    QStringList path;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        path.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return path.join(u'/');
}

// The controls Tab stops on in a window although the user cannot see them:
// hidden, or lying outside what the window shows.
QStringList HiddenStops(QWidget* window, int* stops)
{
    // focusWidget() answers for the active window only, so the window has to be active before the
    // first Tab is sent.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QStringList hidden;
    QSet<QWidget*> seen;
    // Sixty presses bound the walk. Tab order is a ring, so a window with fewer stops is gone
    // round several times; the set and removeDuplicates() absorb the repeats.
    for (int i = 0; i < 60; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // With nothing focused yet, the key goes to the window itself, which lets the first Tab
        // place the focus.
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (!focus || focus->window() != window)
            continue;
        seen.insert(focus);
        // The control's rectangle in window coordinates, clipped to the window. In a window 400
        // pixels wide, a control starting at x = 420 leaves an empty rectangle although
        // isVisible() is true.
        const QRect shown = QRect(focus->mapTo(window, QPoint(0, 0)), focus->size()) & window->rect();
        // The visible region catches what the rectangle misses: a control inside the window's
        // bounds that a parent clips away entirely.
        if (!focus->isVisible() || shown.isEmpty() || focus->visibleRegion().isEmpty())
            hidden.append(NameOf(focus));
    }
    hidden.removeDuplicates();
    *stops = static_cast<int>(seen.size());
    return hidden;
}

// Opens a project with a master page ("Shop") and one label ("one"). The settings databases are
// copied first because OpenProject() creates the main window.
struct HiddenControls : OpenWindowTest {
    void SetUp() override
    {
        CopySettingsDatabases(app);
        OpenProject(QStringLiteral("hidden.lbl"), {{{"Shop"}}, {{"one"}}});
    }
    void TearDown() override
    {
        // The base class closes the windows, so this has to come before the closed ones are
        // deleted.
        OpenWindowTest::TearDown();
        DeleteClosedWindows();
    }
    // The window a command opened: the active one, else the last shown.
    QWidget* opened()
    {
        QWidget* found = nullptr;
        // The last match in Qt's list wins. Menus are passed over because a popup is a top-level
        // widget too; without a match the result is null, which the test asserts against.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get() && w->isVisible() && !qobject_cast<QMenu*>(w))
                found = w;
        return found;
    }
};

} // namespace

// The cases share one main window and run in table order, so a page change made by one case is
// still in force for the next.
TEST_F(HiddenControls, TabStopsOnlyOnControlsTheUserSees)
{
    struct Case {
        const char* window;
        // Called only when the case's turn comes, since what it opens depends on the page the
        // earlier cases left showing.
        std::function<QWidget*()> open;
    };
    const Case cases[] = {
        {"main window", [&] { return static_cast<QWidget*>(window.get()); }},
        {"main window on a label",
         [&] {
             window->btnMovePage[2]->click();
             return static_cast<QWidget*>(window.get());
         }},
        {"Page Custom", [&] { action("mnuFilePrintCustom")->trigger(); return opened(); }},
        {"Print", [&] { action("mnuFilePrint")->trigger(); return opened(); }},
        {"Setting Grid", [&] { action("mnuViewGridSet")->trigger(); return opened(); }},
        {"Goto Label", [&] { action("mnuViewLabelGoto")->trigger(); return opened(); }},
        {"Text", [&] { action("mnuInsertText")->trigger(); return opened(); }},
        {"Barcode", [&] { action("mnuInsertBarcode")->trigger(); return opened(); }},
        {"Serial Number", [&] { window->btnMovePage[0]->click(); action("mnuInsertSerialNum")->trigger(); return opened(); }},
        {"Date and Time", [&] { action("mnuInsertDateTime")->trigger(); return opened(); }},
        {"lens",
         [&] {
             // The Serial Number case has gone back to the master page, whose canvas is DrawCtl2;
             // its first object is the text "Shop".
             window->DrawCtl2->ActivePage().Objects().Item(1).Select();
             // The lens dialog is modal; here it is shown without waiting.
             auto* lens = new frmShadowLens(window.get());
             // Nothing here keeps the pointer, so the close() at the end of the loop also has to
             // free the lens.
             lens->setAttribute(Qt::WA_DeleteOnClose);
             lens->show();
             return static_cast<QWidget*>(lens);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        QWidget* shown = c.open();
        ASSERT_NE(shown, nullptr);
        int stops = 0;
        EXPECT_EQ(HiddenStops(shown, &stops).join(u' ').toStdString(), "");
        // Guards the check above: a window in which Tab never moved would report no hidden stops
        // either.
        EXPECT_GT(stops, 2);
        // The main window stays open, because the later cases trigger their commands on it.
        if (shown != window.get())
            shown->close();
        DeleteClosedWindows();
        // The next case starts from an enabled main window, whatever state the closed dialog left
        // it in.
        window->setEnabled(true);
    }
}

TEST_F(HiddenControls, TheKeysOfAnOpenMenuNeverReachItsHiddenEntries)
{
    QList<QAction*> hidden;
    int triggered = 0;
    int walked = 0;
    // The search is recursive, so entries of submenus are found too. Separators are left out, as
    // they cannot be triggered.
    for (QAction* a : window->findChildren<QAction*>())
        if (!a->isVisible() && !a->isSeparator()) {
            hidden.append(a);
            QObject::connect(a, &QAction::triggered, [&triggered] { ++triggered; });
        }
    // Without any hidden entry the checks below would pass without proving anything.
    ASSERT_FALSE(hidden.isEmpty());

    for (QMenu* menu : window->findChildren<QMenu*>()) {
        const QList<QAction*> entries = menu->actions();
        // A menu that is itself hidden, or that has no visible entry, offers nothing to walk.
        if (!menu->menuAction()->isVisible()
            || std::none_of(entries.begin(), entries.end(), [](QAction* a) { return a->isVisible(); }))
            continue;
        SCOPED_TRACE(menu->objectName().toStdString());
        menu->popup(window->mapToGlobal(QPoint(40, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        // Walking the entries passes the hidden ones by.
        for (int i = 0; i < menu->actions().size() + 2; ++i) {
            // Two presses more than there are entries, so the step past the last entry is taken as
            // well: a menu of 5 gets 7.
            QTest::keyClick(menu, Qt::Key_Down);
            if (QAction* active = menu->activeAction()) {
                ++walked;
                EXPECT_TRUE(active->isVisible()) << active->objectName().toStdString();
            }
        }
        // The first letters of the hidden entries choose none of them.
        for (QAction* a : menu->actions())
            if (!a->isVisible() && !a->text().isEmpty()) {
                QTest::keyClick(menu, a->text().at(0).toLower().toLatin1());
                // Opening a submenu need not emit triggered(), so the counter could miss it; the
                // submenu itself is checked for having stayed closed.
                if (QMenu* sub = a->menu()) {
                    EXPECT_FALSE(sub->isVisible()) << a->objectName().toStdString();
                }
            }
        menu->close();
    }
    // Shows that the walk really activated entries in the menus; the visibility check runs only
    // when one is active.
    EXPECT_GT(walked, 50);
    EXPECT_EQ(triggered, 0);
    // Nor do their shortcuts, were any given.
    for (QAction* a : hidden)
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
}
