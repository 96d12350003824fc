#pragma once
// What the merge-database tests share: a fresh application folder, scripted
// message boxes and file dialogs, the merge state put back, English number
// and date conventions, a stand-in main window, and merge databases and
// project record sets made for a test.

#include "modal_driver.h"
#include "support/scripted_prompts.h"
#include "support/temp_app_dir.h"

#include "ado/ado.h"
#include "mergedb/clsFields.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

// Texts in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

struct FieldDef {
    QString name;
    int32_t type = clsField::Text;
    int16_t length = 50;
    int16_t decimals = 0;
};

// A field list (with no records) from field definitions.
clsFields MakeFields(const QList<FieldDef>& defs);

class MergeDbTest : public ::testing::Test {
protected:
    MergeDbTest();
    ~MergeDbTest() override;

    QString Path(const QString& name) const { return app.file(name); }

    // A merge database with these fields and records (one text per field).
    QString MakeDatabase(const QString& name, const QList<FieldDef>& fields,
                         const QList<QStringList>& records = {}) const;

    // The rows of label_table in labelid order, each "value|value|...",
    // labelid left out; a null shows as "<null>".
    static QStringList Rows(const QString& path);
    // The columns of label_table: "name type size precision".
    static QStringList Columns(const QString& path);

    // The merge data's records as "value|value|...".
    static QStringList Records(const clsFields& fields);

    // The messages shown so far, "title: prompt".
    QStringList Messages() const;

    TempAppDir app;
    ScriptedPrompts prompts;
    QWidget mainWindow;

private:
    QLocale m_locale;
};

// A project's working copy with its PicDetail row and LinkDB open as the
// main window holds them, and a host that places texts by recording them.
class LinkedProjectTest : public MergeDbTest {
protected:
    LinkedProjectTest();
    ~LinkedProjectTest() override;

    // DbFilename of the PicDetail row.
    QString LinkedFile();
    void SetLinkedFile(const QString& path);
    // The LinkDB rows as "ObjID:DbFieldname".
    QStringList FieldLinks();

    bool masterShown = true;
    bool projectOpen = true;
    bool dbMenusEnabled = false;  // Edit Data and Insert Field
    bool dbLoadEnabled = true;    // Load Database
    bool printTextFails = false;  // PrintText places nothing (and reports it)
    QStringList placedTexts;       // "text@x,y" per PrintText, the n-th with the id 100 + n
    QList<int32_t> removedTexts;   // ids of placed texts taken off again
    ADODB::Connection cnn;
    ADODB::Recordset rs2;
    ADODB::Recordset rs3;
};
