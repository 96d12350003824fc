#pragma once
// The real main window with a project open: a master holding the text
// "Shop" (object 1, which the project's serial field A-001 names) and one
// numbered label holding "Apples".

#include "drawctl/page.h"
#include "editor/open_window_fixture.h"
#include "support/shown_windows.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>

class OpenProjectTest : public OpenWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The drawing tool bar's button with this key.
    QAction* tool(const char* key) const;
    drawctl::Objects master() const;
    // A column of every row of a record set, the set left on its first row.
    static QStringList Column(ADODB::Recordset rs, const char* name);
    // The first shown window with this object name.
    static QWidget* ShownNamed(const QString& objectName);
    // The shown window of type Dialog, made the active window as a user's
    // click would; nullptr when none is shown.
    template <typename Dialog>
    static Dialog* Opened()
    {
        Dialog* dialog = ShownWindow<Dialog>();
        if (dialog) {
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
        return dialog;
    }
    // A click on a dialog's button; the windows it closed are gone afterwards.
    static void Click(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        DeleteClosedWindows();
    }
    // Writes a merge database with these fields (all text) and records.
    QString MakeMergeDatabase(const QString& name, const QStringList& fields, const QList<QStringList>& records) const;

    QString projectPath;
};
