/*
 * Builds a label project in two steps: WriteProject lays down the base database, then a connection
 * to it fills in the rest. The same master and label drawings go into both PicTable and
 * ThumbTable, and the sheet layout goes into PicDetail. When records are wanted, a merge database
 * is written next to the project and tied to it by a file name in PicDetail and two LinkDB rows.
 * Those rows refer to the master's fields by object id, so they hold only while the master's texts
 * are added in the order serial, Name, City.
 */
#include "preview_project.h"
#include "support/project_fixture.h"

#include "ado/ado.h"
#include "ado/drawing_blob.h"
#include "barctl/barctl.h"
#include "drawctl/picture.h"
#include "drawctl/widgets/drawctl.h"
#include "mergedb/clsFields.h"
#include "mergedb/merge_storage.h"
#include "runtime/file_system.h"

#include <QFileInfo>

namespace {

constexpr int Code128 = 20;

// Stacks the texts at x = 2, each 7 below the one before: the master's three, from top 2, come to
// y = 2, 9 and 16. The barcode is added last, so it does not shift the ids of the texts.
QByteArray drawing(const PreviewProjectSpec& spec, const QStringList& texts, double top, bool withBarcode)
{
    drawctl::DrawCtl canvas;
    canvas.ActivePage().setWidth(spec.sheet.width);
    canvas.ActivePage().setHeight(spec.sheet.height);
    canvas.ActivePage().setLandscape(spec.sheet.landscape);
    const drawctl::Objects objects = canvas.ActivePage().Objects();
    double y = top;
    for (const QString& text : texts) {
        objects.AddText(text, 2, y);
        y += 7;
    }
    if (withBarcode) {
        barctl::BarCtl4 barcode;
        barcode.setBarCode(Code128);
        barcode.setText(QStringLiteral("MQ-2024"));
        const QByteArray svg = barcode.PictureSvg(500, 300);
        objects.AddPicture(drawctl::Picture::FromBytes(svg), 34, 4, 26, 14).Protection().setPinned(true);
    }
    return DrawingBlob::Wrap(canvas.SaveToMemory());
}

// MyField counts from 1 in the order of AddField, so 1 is Name and 2 is City. The records are
// sized before they are filled, and both the field and record indexes start at 1.
QString mergeDatabase(const QString& projectPath, int records)
{
    const QString path = QFileInfo(projectPath).path() + QStringLiteral("/addresses.mdb");
    clsFields data;
    for (const char* name : {"Name", "City"}) {
        auto field = std::make_shared<clsField>();
        field->SetFieldName(QString::fromLatin1(name));
        field->SetFieldType(clsField::Text);
        field->SetFieldLength(50);
        data.AddField(field);
    }
    data.ResizeRecords(records);
    for (int r = 1; r <= records; ++r) {
        data.MyField(1)->SetFieldData(r, NameOfRecord(r));
        data.MyField(2)->SetFieldData(r, QStringLiteral("City %1").arg(r));
    }
    ADOX::Catalog catalog = MergeDb::CreateMergeDatabase(path);
    MergeDb::CreateLabelTable(catalog, data);
    MergeDb::WriteLabelTable(catalog.ActiveConnection(), data);
    // Closed before the path is returned, so nothing here still holds the database open when the
    // project is linked to it.
    catalog.ActiveConnection().Close();
    return path;
}

} // namespace

void WriteSheet(ADODB::Connection& project, const SheetSpec& sheet)
{
    ADODB::Recordset detail;
    detail.Open(QStringLiteral("PicDetail"), project, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
    detail.MoveFirst();
    detail.Fields()["numcol"] = sheet.cols;
    detail.Fields()["numrow"] = sheet.rows;
    detail.Fields()["offsetcol"] = sheet.offsetCol;
    detail.Fields()["offsetrow"] = sheet.offsetRow;
    detail.Fields()["spacecol"] = sheet.spaceCol;
    detail.Fields()["spacerow"] = sheet.spaceRow;
    detail.Fields()["width"] = sheet.width;
    detail.Fields()["height"] = sheet.height;
    detail.Fields()["landscape"] = sheet.landscape;
    detail.Update();
    detail.Close();
}

QString NameOfRecord(int record)
{
    return QStringLiteral("Name %1").arg(record);
}

void WritePreviewProject(const QString& path, const PreviewProjectSpec& spec)
{
    // The serial row of WriteProject keys the master's first object.
    WriteProject(path, {{{}}});
    ADODB::Connection cnn;
    cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path);
    for (const char* table : {"PicTable", "ThumbTable"}) {
        ADODB::Recordset rs;
        rs.Open(QString::fromLatin1(table), cnn);
        rs.MoveFirst();
        rs.Fields()["Picture"] =
            drawing(spec, {QStringLiteral("<A-001>"), QStringLiteral("<Name>"), QStringLiteral("<City>")}, 2,
                    spec.barcode);
        rs.Update();
        for (int i = 1; i <= spec.labels; ++i) {
            rs.AddNew();
            // The master has the first row already, so label 1 gets ID 2 and label 2 gets ID 3.
            rs.Fields()["ID"] = i + 1;
            rs.Fields()["Name"] = QStringLiteral("Label%1").arg(i);
            // Top 24 puts the label's own text below the master's last one at 16, so the two do
            // not overlap when they are composed.
            rs.Fields()["Picture"] = drawing(spec, {QStringLiteral("label %1").arg(i)}, 24, false);
            rs.Update();
        }
        rs.Close();
    }

    WriteSheet(cnn, spec.sheet);

    // With 0 records both the file name and the link rows stay as WriteProject left them.
    if (spec.records > 0) {
        ADODB::Recordset detail;
        detail.Open(QStringLiteral("PicDetail"), cnn);
        detail.MoveFirst();
        detail.Fields()["DbFilename"] = mergeDatabase(path, spec.records);
        detail.Update();
        detail.Close();

        ADODB::Recordset links;
        links.Open(QStringLiteral("LinkDB"), cnn);
        for (auto [id, name] : {std::pair{NameFieldId, "Name"}, {CityFieldId, "City"}}) {
            links.AddNew();
            links.Fields()["ObjID"] = id;
            links.Fields()["DbFieldname"] = QString::fromLatin1(name);
            links.Update();
        }
        links.Close();
    }
    cnn.Close();
}

