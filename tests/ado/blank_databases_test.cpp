// The blank databases the build lays beside the program: exactly the tables
// and columns the program reads and writes, all empty; counters that fill
// themselves; the drawing blob's stored form.

#include "ado/drawing_blob.h"
#include "ado_fixture.h"

#include <QFile>

using namespace ADODB;

namespace {

// An expected column. Entries are compared with the record set's fields by index, so their order
// within a TableSpec counts as much as name and type.
struct ColumnSpec {
    const char* name;
    DataTypeEnum type;
};
using TableSpec = std::pair<const char*, std::vector<ColumnSpec>>;

const TableSpec kPicTable = {"PicTable",
                             {{"ID", adInteger}, {"Name", adVarWChar}, {"Description", adVarWChar},
                              {"Picture", adLongVarBinary}}};
const TableSpec kThumbTable = {"ThumbTable",
                               {{"ID", adInteger}, {"Name", adVarWChar}, {"Description", adVarWChar},
                                {"Picture", adLongVarBinary}}};
// LabelId and OBJId are 16-bit, the width of the int16_t arguments LabelProject::WriteImgDB stores
// in them.
const TableSpec kPicCollection = {"PicCollection",
                                  {{"PicId", adInteger}, {"LabelId", adSmallInt}, {"OBJId", adSmallInt},
                                   {"Picture", adLongVarBinary}}};
const TableSpec kPicDetail = {"PicDetail",
                              {{"ID", adInteger}, {"numcol", adSmallInt}, {"numrow", adSmallInt},
                               {"offsetcol", adDouble}, {"offsetrow", adDouble}, {"spacecol", adDouble},
                               {"spacerow", adDouble}, {"width", adDouble}, {"height", adDouble},
                               {"DbFilename", adLongVarWChar}, {"labelcode", adVarWChar}, {"landscape", adBoolean}}};
// The counter is spelled "Id" here and "ID" elsewhere; names are compared as QStrings, which is
// case-sensitive, so the spelling must match the database exactly.
const TableSpec kLinkDB = {"LinkDB", {{"Id", adInteger}, {"ObjID", adInteger}, {"DbFieldname", adVarWChar}}};
const TableSpec kDTNum = {"DTNum",
                          {{"DtObjId", adInteger}, {"DFormat", adVarWChar}, {"MFormat", adVarWChar},
                           {"YFormat", adVarWChar}, {"TFormat", adVarWChar}, {"PFormat", adVarWChar},
                           {"Colon1", adVarWChar}, {"Colon2", adVarWChar}, {"Colon3", adVarWChar},
                           {"FormatType", adSmallInt}, {"OrderType", adSmallInt}}};
// Start and Stop are 16-bit and end at 32767, while Increase is 32-bit.
const TableSpec kSerialNum = {"SerialNum",
                              {{"SnObjId", adInteger}, {"Type", adSmallInt}, {"Start", adSmallInt},
                               {"Stop", adSmallInt}, {"Increase", adInteger}, {"NumFormat", adVarWChar},
                               {"Prefix", adVarWChar}, {"Suffix", adVarWChar}}};
const TableSpec kCalibrate = {"Calibrate",
                              {{"PrinterName", adVarWChar}, {"MarginL", adDouble}, {"MarginT", adDouble},
                               {"SpaceCol", adDouble}, {"SpaceRow", adDouble}, {"LabelW", adDouble},
                               {"LabelH", adDouble}}};

// MARQUILL_APP_DIR has to be defined by the build as a quoted string, since QStringLiteral accepts
// nothing but a literal.
QString AppFile(const char* relative)
{
    return QStringLiteral(MARQUILL_APP_DIR) + QLatin1Char('/') + QString::fromUtf8(relative);
}

// Asks for read access only, because these are the built files themselves. JetConnect asks for
// Read|Write, so the tests that add rows work on copies in the temporary folder.
QString ReadOnly(const QString& path)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path + QStringLiteral(";Mode=Read");
}

} // namespace

class BlankDatabasesTest : public AdoTest {};

TEST_F(BlankDatabasesTest, EachFileHasExactlyItsTablesAndColumnsAllEmpty)
{
    const std::vector<TableSpec> project = {kPicTable, kThumbTable, kPicCollection, kPicDetail,
                                            kLinkDB,   kDTNum,      kSerialNum};
    // The .ini files are opened as databases like the rest, whatever their extension suggests.
    const std::vector<std::pair<const char*, std::vector<TableSpec>>> files = {
        {"Template/Blank/dfblank.lbi", project},
        {"Template/Blank/subpak.lbi", {kPicTable}},
        {"Template/Blank/piccolect.lbi", {kPicCollection}},
        {"marquill.ini", {kCalibrate}},
        {"labelblnk.ini", {kCalibrate}},
    };
    for (const auto& [file, tables] : files) {
        SCOPED_TRACE(file);
        Connection cnn;
        cnn.Open(ReadOnly(AppFile(file)));
        ADOX::Catalog cat;
        cat.SetActiveConnection(cnn);
        // The counts are asserted, not just expected: the loops below index both lists by the same
        // number, and a mismatch must end the test before an index runs past the shorter one.
        ASSERT_EQ(cat.Tables().Count(), long(tables.size()));
        for (size_t t = 0; t < tables.size(); ++t) {
            const auto& [table, columns] = tables[t];
            SCOPED_TRACE(table);
            // Tables are matched by position too, so the lists above must follow the order in
            // which the catalog gives them.
            EXPECT_EQ(cat.Tables()[int(t)].Name(), QString::fromLatin1(table));
            Recordset rs;
            rs.Open(table, cnn);
            // A row left in a blank would turn up in every database copied from it, such as the
            // thumb databases LabelProject::SaveCurLb makes.
            EXPECT_EQ(rs.RecordCount(), 0);
            ASSERT_EQ(rs.Fields().Count(), long(columns.size()));
            for (size_t c = 0; c < columns.size(); ++c) {
                EXPECT_EQ(rs.Fields()[int(c)].Name(), QString::fromLatin1(columns[c].name));
                EXPECT_EQ(rs.Fields()[int(c)].Type(), columns[c].type) << columns[c].name;
            }
        }
    }
}

TEST_F(BlankDatabasesTest, IdentifiersLeftUnsetFillThemselves)
{
    const QString path = Path("labelpa2.tmp");
    ASSERT_TRUE(QFile::copy(AppFile("Template/Blank/dfblank.lbi"), path));
    // QFile::copy carries the source's permissions over, so a copy of a read-only template could
    // not be opened for writing without this.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Connection cnn = Open(path);
    for (const auto& [table, counter] : {std::pair{"PicTable", "ID"}, std::pair{"ThumbTable", "ID"},
                                         std::pair{"PicCollection", "PicId"}, std::pair{"PicDetail", "ID"},
                                         std::pair{"LinkDB", "Id"}}) {
        Recordset rs;
        rs.Open(table, cnn);
        rs.AddNew();  // a row with no values set, as a rebuilt thumb database gets
        rs.Update();
        rs.AddNew();
        rs.Update();
        // The row just added is still the current one after Update. The table started empty, so
        // the two rows draw 1 and 2.
        EXPECT_EQ(rs.Fields()[counter].Value(), QVariant(2)) << table;
        // The save writes the position itself; that value is kept.
        rs.AddNew();
        // 1 was already drawn by the first row, so this also shows that the counter column accepts
        // a repeated value.
        rs.Fields()[counter] = 1;
        rs.Update();
        EXPECT_EQ(rs.Fields()[counter].Value(), QVariant(1)) << table;
    }
}

TEST_F(BlankDatabasesTest, DrawingsAreStoredWithOneTrailingZeroByte)
{
    const QString path = Path("subpak0.tmp");
    ASSERT_TRUE(QFile::copy(AppFile("Template/Blank/subpak.lbi"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // The length is given because the data holds a zero byte: without it the array would stop
    // after 7 of the 9 bytes.
    const QByteArray drawing("MQDRAW\x01\x00\x02", 9);
    const QByteArray emptyDrawing("MQDRAW", 6);

    EXPECT_EQ(DrawingBlob::Wrap(drawing), drawing + QByteArray(1, '\0'));
    // Even an empty drawing is stored as one byte, so a size of 0 is left to rows that never got a
    // wrapped drawing. LabelProject::readBlob clears the page on that size instead of loading.
    EXPECT_EQ(DrawingBlob::Wrap(QByteArray()).size(), 1);

    Connection cnn = Open(path);
    Recordset rs;
    rs.Open("PicTable", cnn);
    // Four rows go in, and are read back below in this order: a drawing, a bare header, a picture
    // never set and a picture set to no bytes.
    for (const QByteArray& bytes : {drawing, emptyDrawing}) {
        rs.AddNew();
        rs.Fields()["Picture"] = DrawingBlob::Wrap(bytes);
        rs.Update();
    }
    rs.AddNew();  // a new label's row before its first flush
    rs.Update();
    rs.AddNew();
    // QByteArray("") is empty but not null, which sets this row apart from the unset one before
    // it.
    rs.Fields()["Picture"] = QByteArray("");
    rs.Update();

    rs.MoveFirst();
    EXPECT_EQ(rs.Fields()["Picture"].ActualSize(), drawing.size() + 1);
    // Unwrap takes off the last byte alone: 10 stored bytes give back 9, and the zero inside the
    // drawing survives.
    EXPECT_EQ(DrawingBlob::Unwrap(rs.Fields()["Picture"].Value()), drawing);
    rs.MoveNext();
    EXPECT_EQ(DrawingBlob::Unwrap(rs.Fields()["Picture"].Value()), emptyDrawing);
    rs.MoveNext();
    EXPECT_EQ(rs.Fields()["Picture"].ActualSize(), 0);
    EXPECT_TRUE(DrawingBlob::Unwrap(rs.Fields()["Picture"].Value()).isEmpty()) << "unset: an empty drawing";
    rs.MoveNext();
    EXPECT_EQ(rs.Fields()["Picture"].ActualSize(), 0);
    EXPECT_TRUE(DrawingBlob::Unwrap(rs.Fields()["Picture"].Value()).isEmpty()) << "empty: an empty drawing";
}
