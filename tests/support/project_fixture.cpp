/*
 * Builds application folders and label projects on disk for tests, and reads projects back as
 * texts that a test can compare. A project starts as a copy of the blank database and gets its
 * rows through ADO; its drawings are made on a canvas of their own. Each function that opens a
 * database closes it before returning, so the code under test can open the file itself afterwards.
 */
#include "support/project_fixture.h"
#include "ado/ado.h"
#include "ado/drawing_blob.h"
#include "drawctl/widgets/drawctl.h"
#include "runtime/file_system.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTabBar>

ProjectAppDir::ProjectAppDir()
{
    const QString source = QStringLiteral(MARQUILL_APP_DIR) + QStringLiteral("/Template/Blank");
    // The folder has to exist before the files are copied into it.
    QDir().mkpath(file(QStringLiteral("Template/Blank")));
    for (const char* name : {"dfblank.lbi", "subpak.lbi", "piccolect.lbi"})
        Runtime::FileCopy(source + u'/' + QString::fromLatin1(name),
                          file(QStringLiteral("Template/Blank/")) + QString::fromLatin1(name));
    QDir().mkpath(file(QStringLiteral("temp")));
}

void CopySettingsDatabases(const TempAppDir& app)
{
    // From the blank, which the program only reads: a copy of the program
    // started from the build folder writes its own marquill.ini there.
    const QString blank = QStringLiteral(MARQUILL_APP_DIR "/labelblnk.ini");
    for (const char* name : {"marquill.ini", "labelblnk.ini"})
        Runtime::FileCopy(blank, app.file(QString::fromLatin1(name)));
}

namespace {

QByteArray drawingOf(const PageSpec& page)
{
    // The page has the width and height that WriteProject stores in PicDetail; the two must be
    // changed together. Texts stand 8 apart from 2 downwards, so the third is at 18.
    drawctl::DrawCtl canvas;
    canvas.ActivePage().setWidth(63.5);
    canvas.ActivePage().setHeight(38.1);
    double y = 2;
    for (const QString& text : page.texts) {
        canvas.ActivePage().Objects().AddText(text, 2, y);
        y += 8;
    }
    return DrawingBlob::Wrap(canvas.SaveToMemory());
}

} // namespace

void WriteProject(const QString& path, const QList<PageSpec>& pages, const QString& labelCode)
{
    Runtime::FileCopy(QStringLiteral(MARQUILL_APP_DIR) + QStringLiteral("/Template/Blank/dfblank.lbi"), path);
    ADODB::Connection cnn;
    cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path);
    // Both tables get the same rows, each with the full drawing.
    for (const char* table : {"PicTable", "ThumbTable"}) {
        ADODB::Recordset rs;
        rs.Open(QString::fromLatin1(table), cnn);
        for (int i = 0; i < pages.size(); ++i) {
            rs.AddNew();
            rs.Fields()["ID"] = i + 1;
            // The first page is the master and the others count from 1, while ID counts all pages:
            // the second page is "Label1" with ID 2.
            rs.Fields()["Name"] = i == 0 ? QStringLiteral("Master") : QStringLiteral("Label%1").arg(i);
            rs.Fields()["Description"] = QStringLiteral("made by a test");
            rs.Fields()["Picture"] = drawingOf(pages[i]);
            rs.Update();
        }
        rs.Close();
    }
    ADODB::Recordset detail;
    detail.Open(QStringLiteral("PicDetail"), cnn);
    detail.AddNew();
    // The layout fills an A4 sheet in millimetres with equal margins: across, 2 x 7.25 + 3 x 63.5
    // + 2 x 2.5 = 210; down, 2 x 15.15 + 7 x 38.1 = 297.
    detail.Fields()["numcol"] = 3;
    detail.Fields()["numrow"] = 7;
    detail.Fields()["offsetcol"] = 7.25;
    detail.Fields()["offsetrow"] = 15.15;
    detail.Fields()["spacecol"] = 2.5;
    detail.Fields()["spacerow"] = 0.0;
    detail.Fields()["width"] = 63.5;
    detail.Fields()["height"] = 38.1;
    detail.Fields()["DbFilename"] = QStringLiteral(" ");
    detail.Fields()["labelcode"] = labelCode;
    detail.Fields()["landscape"] = false;
    detail.Update();
    detail.Close();

    ADODB::Recordset serial;
    serial.Open(QStringLiteral("SerialNum"), cnn);
    serial.AddNew();
    serial.Fields()["SnObjId"] = 1;
    serial.Fields()["Type"] = 0;
    serial.Fields()["Start"] = 1;
    serial.Fields()["Stop"] = 100;
    serial.Fields()["Increase"] = 1;
    serial.Fields()["NumFormat"] = QStringLiteral("000");
    serial.Fields()["Prefix"] = QStringLiteral("A-");
    serial.Fields()["Suffix"] = QString();
    serial.Update();
    serial.Close();
    cnn.Close();
}

// Cuts the end off one stored drawing and returns the bytes now in the table, so a test can tell
// later whether they were changed.
QByteArray DamageDrawing(const QString& databasePath, const QString& table, int row)
{
    ADODB::Connection cnn;
    cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + databasePath);
    ADODB::Recordset rs;
    rs.Open(table, cnn);
    // Rows count from 0 in the table's own order, and the table must have more than `row` of them.
    rs.MoveFirst();
    for (int i = 0; i < row; ++i)
        rs.MoveNext();
    QByteArray damaged = rs.Fields()["Picture"].Value().toByteArray();
    // Chopping 40 bytes or more than there are leaves an empty array.
    damaged.chop(40);
    rs.Fields()["Picture"] = damaged;
    rs.Update();
    rs.Close();
    cnn.Close();
    return damaged;
}

QStringList TableRows(const QString& databasePath, const QString& table)
{
    ADODB::Connection cnn;
    // Opened for reading only, so that looking at a table cannot change it.
    cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + databasePath + QStringLiteral(";Mode=Read"));
    ADODB::Recordset rs;
    // A keyset cursor knows its RecordCount; in ADO a forward-only one answers -1, which the check
    // below would take for an empty table.
    rs.Open(table, cnn, ADODB::adOpenKeyset, ADODB::adLockReadOnly);
    QStringList rows;
    if (rs.RecordCount() > 0) {
        for (rs.MoveFirst(); !rs.EndOfFile(); rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs.Fields().Count(); ++i) {
                const QVariant v = rs.Fields()[i].Value();
                // Null is written out so that it differs from an empty text. A byte array is taken
                // for a drawing and shown by its objects, so rows compare by what is drawn and not
                // by raw bytes.
                if (!v.isValid() || v.isNull())
                    values.append(QStringLiteral("<null>"));
                else if (v.typeId() == QMetaType::QByteArray)
                    values.append(QStringLiteral("drawing[%1]").arg(DrawingTexts(v.toByteArray()).join(u',')));
                else
                    values.append(v.toString());
            }
            rows.append(values.join(u'|'));
        }
    }
    rs.Close();
    cnn.Close();
    return rows;
}

QStringList Texts(drawctl::DrawCtl* canvas)
{
    QStringList texts;
    const drawctl::Objects objects = canvas->ActivePage().Objects();
    // Objects count from 1, so the last index is Count() itself.
    for (int i = 1; i <= objects.Count(); ++i)
        texts.append(objects.Item(i).Text().Value());
    return texts;
}

QStringList DrawingTexts(const QByteArray& storedDrawing)
{
    drawctl::DrawCtl canvas;
    // The bytes are given as the Picture column holds them, in the wrapping that drawingOf put
    // around them.
    canvas.LoadFromMemory(storedDrawing);
    QStringList texts;
    const drawctl::Objects objects = canvas.ActivePage().Objects();
    for (int i = 1; i <= objects.Count(); ++i) {
        const drawctl::DrawObject object = objects.Item(i);
        // The id goes before the text, as in "1:Hello", so objects with equal texts can still be
        // told apart.
        texts.append(QStringLiteral("%1:%2").arg(object.ObjectId()).arg(object.Text().Value()));
    }
    return texts;
}

QStringList TabCaptions(const QTabBar& tabs)
{
    QStringList captions;
    // Tabs count from 0, unlike the objects of a page.
    for (int i = 0; i < tabs.count(); ++i)
        captions.append(tabs.tabText(i));
    return captions;
}
