// Catalogs: a merge database made the way the database wizard makes it,
// read back with the types it was given, and tables the storage refuses.

#include "ado_fixture.h"

#include <QDateTime>
#include <QFile>

using namespace ADODB;

namespace {

// One entry drives both the creation of a column and the later check of it. The size counts for
// adVarWChar alone and the decimals for adCurrency alone; elsewhere the 0 is ignored.
struct FieldSpec {
    QString name;
    DataTypeEnum type;
    long size;          // defined size of text
    int decimals;       // precision of currency
};

// Order matters here: entry i is checked against field i + 1, because labelid takes position 0. A
// further entry also changes the expected field count of 5 and the loop bound of 4 in the first
// test.
const FieldSpec kWizardFields[] = {
    {"Name", adVarWChar, 30, 0},
    {"Qty", adInteger, 0, 0},
    {"Price", adCurrency, 0, 2},
    {"Due", adDate, 0, 0},
};

// label_table as the wizard creates it: a numbering labelid, one column per
// field, and the index "index" on labelid.
ADOX::Catalog CreateMergeDatabase(const QString& path)
{
    ADOX::Catalog cat;
    cat.Create("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path);
    ADOX::Table tbl;
    tbl.SetName("label_table");
    // The catalog is set before a column property is touched, the order ADOX asks for when a
    // property belongs to the provider.
    tbl.SetParentCatalog(cat);
    ADOX::Column id;
    id.SetName("labelid");
    id.SetType(adInteger);
    tbl.Columns().Append(id);
    // The column is already in the table at this point. The flag still reaches the file, as the
    // first test reads it back, so id and the appended column share their state.
    id.Properties()["AutoIncrement"] = true;
    for (const auto& f : kWizardFields) {
        ADOX::Column column;
        column.SetName(f.name);
        column.SetType(f.type);
        if (f.type == adVarWChar)
            column.SetDefinedSize(f.size);
        if (f.type == adCurrency)
            column.SetPrecision(static_cast<unsigned char>(f.decimals));
        tbl.Columns().Append(column);
    }
    // The columns have to be in place by now, while the index follows afterwards and is added to
    // the table already stored.
    cat.Tables().Append(tbl);
    ADOX::Index idx;
    idx.SetName("index");
    idx.Columns().Append("labelid");
    tbl.Indexes().Append(idx);
    // The second test goes on appending through the returned catalog; the first drops it at once
    // and opens the file itself.
    return cat;
}

} // namespace

class CatalogTest : public AdoTest {};

// The same table is checked three ways: as fields of a record set, as columns of a catalog, and by
// rows written as text and read back through a second connection.
TEST_F(CatalogTest, AMergeTableReadsBackWithItsTypesSizesAndPrecisions)
{
    const QString path = Path("addresses.mdb");
    CreateMergeDatabase(path);

    // As the loader reads it: a record set's fields in column order.
    Connection cnn;
    cnn.SetProvider("Microsoft.Jet.OLEDB.4.0");
    cnn.Open(path, "Admin", "");
    Recordset rs;
    rs.Open("label_table", cnn, adOpenKeyset, adLockOptimistic, adCmdTable);
    // Five is labelid plus the four wizard fields. The check stops the test, since the lines below
    // index up to field 4.
    ASSERT_EQ(rs.Fields().Count(), 5);
    EXPECT_EQ(rs.Fields()[0].Name(), QStringLiteral("labelid"));
    EXPECT_EQ(rs.Fields()[0].Type(), adInteger);
    for (int i = 0; i < 4; ++i) {
        const FieldSpec& f = kWizardFields[i];
        // Skips labelid: Price is kWizardFields[2] and therefore field 3.
        Field field = rs.Fields()[i + 1];
        EXPECT_EQ(field.Name(), f.name);
        EXPECT_EQ(field.Type(), f.type) << f.name.toStdString();
        if (f.type == adVarWChar) {
            EXPECT_EQ(field.DefinedSize(), f.size);
        }
        if (f.type == adCurrency) {
            EXPECT_EQ(field.Precision(), f.decimals);
        }
    }

    // As the catalog reads it: the same, with the property and the index.
    ADOX::Catalog cat;
    // The catalog works on the connection that is already open, beside the record set.
    cat.SetActiveConnection(cnn);
    ASSERT_EQ(cat.Tables().Count(), 1);
    // The lookup disregards letter case, while Name() reports the spelling stored at creation.
    ADOX::Table tbl = cat.Tables()["LABEL_TABLE"];
    EXPECT_EQ(tbl.Name(), QStringLiteral("label_table"));
    EXPECT_TRUE(tbl.Columns()["labelid"].Properties()["AutoIncrement"].Value().toBool());
    // A plain integer column has the property too, with the value false, so reading it raises no
    // error.
    EXPECT_FALSE(tbl.Columns()["Qty"].Properties()["AutoIncrement"].Value().toBool());
    EXPECT_EQ(tbl.Columns()["Name"].DefinedSize(), 30);
    EXPECT_EQ(tbl.Columns()["Price"].Precision(), 2);
    ASSERT_EQ(tbl.Indexes().Count(), 1);
    EXPECT_EQ(tbl.Indexes()[0].Name(), QStringLiteral("index"));
    ASSERT_EQ(tbl.Indexes()[0].Columns().Count(), 1);
    EXPECT_EQ(tbl.Indexes()[0].Columns().Item(0), QStringLiteral("labelid"));

    // The write-back gives text; the columns keep numbers, amounts and dates,
    // and labelid numbers the rows by itself.
    for (const char* qty : {"12", "-7"}) {
        rs.AddNew();
        rs.Fields()["Name"] = QStringLiteral("Ann");
        rs.Fields()["Qty"] = QString::fromLatin1(qty);
        rs.Fields()["Price"] = QStringLiteral("1,234.50");
        rs.Fields()["Due"] = QStringLiteral("2003-12-31");
        rs.Update();
    }
    // Third row: Name stays unset and must read as null, whereas a 0 in Price is an amount and a 0
    // in Due is the day 1899-12-30.
    rs.AddNew();
    rs.Fields()["Qty"] = 0;
    rs.Fields()["Price"] = 0;
    rs.Fields()["Due"] = 0;
    rs.Update();
    // Both are closed first, so the values checked below come from the file and not from the set
    // that wrote them.
    rs.Close();
    cnn.Close();

    Connection fresh;
    fresh.Open(path);
    rs.Open("label_table", fresh);
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields()["labelid"].Value(), QVariant(1));
    EXPECT_EQ(rs.Fields()["Qty"].Value(), QVariant(12));
    EXPECT_EQ(rs.Fields()["Price"].Value(), QVariant(1234.5));
    EXPECT_EQ(rs.Fields()["Due"].Value(), QVariant(QDateTime(QDate(2003, 12, 31), QTime(0, 0))));
    rs.MoveLast();
    // Two rows from the loop and the row of zeros make three.
    EXPECT_EQ(rs.Fields()["labelid"].Value(), QVariant(3));
    // An invalid QVariant stands for null.
    EXPECT_FALSE(rs.Fields()["Name"].Value().isValid());
    EXPECT_EQ(rs.Fields()["Price"].Value(), QVariant(0.0));
    EXPECT_EQ(rs.Fields()["Due"].Value(), QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0))));
}

TEST_F(CatalogTest, TablesTheStorageRefusesLeaveNothingInTheFile)
{
    const QString path = Path("refused.mdb");
    ADOX::Catalog cat = CreateMergeDatabase(path);

    const std::vector<QStringList> refused = {
        {"labelid", ""},             // an empty field name
        {"labelid", "Name", "NAME"}, // a name that repeats another, letter case aside
        {"labelid", "   "},
    };
    for (const QStringList& names : refused) {
        ADOX::Table tbl;
        tbl.SetName("other");
        // Appending to a table that is not yet in the catalog accepts even these names. The
        // refusal comes when the table itself is appended, which is why that call alone is inside
        // ErrorOf.
        for (const QString& name : names)
            tbl.Columns().Append(name, adInteger);
        EXPECT_EQ(ErrorOf([&] { cat.Tables().Append(tbl); }).Number(), Err::CommandError) << names.join(',').toStdString();
    }
    ADOX::Table again;
    // Its column differs from those of the existing table, so the name is what collides.
    again.SetName("label_table");
    again.Columns().Append("x", adInteger);
    EXPECT_EQ(ErrorOf([&] { cat.Tables().Append(again); }).Number(), Err::CommandError) << "a table of that name exists";

    // An index the storage refuses takes its table with it.
    ADOX::Table indexed;
    indexed.SetName("indexed");
    indexed.Columns().Append("a", adInteger);
    ADOX::Index bad;
    bad.SetName("bad");
    // Column "a" is fine and the index names a column the table lacks, so the failure lies in the
    // index alone.
    bad.Columns().Append("no such column");
    indexed.Indexes().Append(bad);
    EXPECT_EQ(ErrorOf([&] { cat.Tables().Append(indexed); }).Number(), Err::CommandError);

    // Five refused appends later the file still holds label_table alone, with labelid and its four
    // fields.
    EXPECT_EQ(cat.Tables().Count(), 1);
    EXPECT_EQ(cat.Tables()[0].Columns().Count(), 5);

    // Numbering is asked of a text column. Setting the property goes through; the append refuses
    // the table.
    ADOX::Column notANumber;
    notANumber.SetName("n");
    notANumber.SetType(adVarWChar);
    notANumber.Properties()["AutoIncrement"] = true;
    ADOX::Table numbered;
    numbered.SetName("numbered");
    numbered.Columns().Append(notANumber);
    EXPECT_EQ(ErrorOf([&] { cat.Tables().Append(numbered); }).Number(), Err::CommandError);
    // Looking up a property the column does not have raises the error by itself, without its value
    // being read.
    EXPECT_EQ(ErrorOf([&] { notANumber.Properties()["Nullable"]; }).Number(), Err::ItemNotFound);
}

TEST_F(CatalogTest, CreateNeverOverwritesAFile)
{
    const QString path = Path("existing.mdb");
    {
        // The inner block closes the file, so its bytes are on disk before Create looks at the
        // path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    ADOX::Catalog cat;
    EXPECT_EQ(ErrorOf([&] { cat.Create("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path); }).Number(),
              Err::DatabaseExists);
    // The bytes are compared as well, because an error alone would not show that the file was left
    // as it was.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));

    // A new database with no table yet is already a database.
    const QString fresh = Path("new.mdb");
    ADOX::Catalog made;
    made.Create("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + fresh);
    Connection cnn;
    // The connection tests refuse a file of zero bytes, so Create must have written a real
    // database although no table was appended.
    cnn.Open(JetConnect(fresh));
    EXPECT_EQ(cnn.State(), adStateOpen);
}
