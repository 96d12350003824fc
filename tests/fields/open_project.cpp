/*
 * Sets up and tears down the main window with a small project open, and gives tests ways to read
 * its state back. SetUp writes and opens a project file; the lookups then search live tool bar
 * actions, pages, record sets and top-level windows, giving nullptr or an empty list when nothing
 * matches.
 */
#include "open_project.h"

#include "drawctl/widgets/drawctl.h"
#include "mergedb/clsFields.h"
#include "support/merge_database.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>

void OpenProjectTest::SetUp()
{
    projectPath = app.file(QStringLiteral("tags.lbl"));
    ASSERT_NO_FATAL_FAILURE(OpenProject(QStringLiteral("tags.lbl"), {{{"Shop"}}, {{"Apples"}}}));
    // Requests recorded while the project was opened are dropped, so a test finds only its own.
    prompts.openRequests.clear();
}

void OpenProjectTest::TearDown()
{
    // The main window is let go last, after the base teardown and the deletion of closed windows.
    OpenWindowTest::TearDown();
    DeleteClosedWindows();
    window.reset();
}

QAction* OpenProjectTest::tool(const char* key) const
{
    for (QAction* a : window->Toolbar2->actions())
        if (a->data().toString() == QString::fromLatin1(key))
            return a;
    return nullptr;
}

drawctl::Objects OpenProjectTest::master() const
{
    return window->DrawCtl2->ActivePage().Objects();
}

QStringList OpenProjectTest::Column(ADODB::Recordset rs, const char* name)
{
    QStringList values;
    if (rs.RecordCount() == 0)
        return values;
    for (rs.MoveFirst(); !rs.EndOfFile(); rs.MoveNext())
        values.append(rs.Fields()[name].Value().toString());
    // The loop ends past the last row, so the set is put back on its first.
    rs.MoveFirst();
    return values;
}

QWidget* OpenProjectTest::ShownNamed(const QString& objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == objectName)
            return w;
    return nullptr;
}

QString OpenProjectTest::MakeMergeDatabase(const QString& name, const QStringList& fields,
                                           const QList<QStringList>& records) const
{
    const QString path = app.file(name);
    clsFields data;
    for (const QString& fieldName : fields) {
        auto field = std::make_shared<clsField>();
        field->SetFieldName(fieldName);
        field->SetFieldType(clsField::Text);
        field->SetFieldLength(50);
        data.AddField(field);
    }
    WriteMergeDatabase(path, data, records);
    return path;
}
