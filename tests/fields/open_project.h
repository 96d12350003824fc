#pragma once
// The real main window with a project open: a master holding the text
// "Shop" (object 1, which the project's serial field A-001 names) and one
// numbered label holding "Apples".

#include "drawctl/page.h"
#include "editor/open_window_fixture.h"
#include "support/shown_windows.h"

#include <QStringList>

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
    // Writes a merge database with these fields (all text) and records.
    QString MakeMergeDatabase(const QString& name, const QStringList& fields, const QList<QStringList>& records) const;

    QString projectPath;
};
