// Connections: the program's connection strings, and files that cannot be
// opened, which must fail with the provider's unspecified error and leave
// the disk as it was.

#include "ado_fixture.h"

#include <QFile>

using namespace ADODB;

class ConnectionTest : public AdoTest {};

TEST_F(ConnectionTest, ConnectionStringsAsTheProgramWritesThem)
{
    // An empty provider means that the text names none.
    struct Case {
        QString text;
        QString provider, dataSource;
        bool readOnly;
    };
    // Key names match in either letter case, blanks around ";" are dropped and quotes around a
    // path are removed. In the third text the path runs on past ";b/x=" and ends before ";Mode=".
    // Mode=Read alone sets readOnly; Read|Write or no mode leaves it false.
    const Case cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=/opt/mq/temp/subpak0.tmp;Mode=Read|Write",
         "Microsoft.Jet.OLEDB.4.0", "/opt/mq/temp/subpak0.tmp", false},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/mq/temp/piccolect.tmp", "Microsoft.Jet.OLEDB.4.0",
         "/opt/mq/temp/piccolect.tmp", false},
        // A path holding ";" and "=" stays whole.
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/home/a;b/x=y.lbl;Mode=Read|Write", "Microsoft.Jet.OLEDB.4.0",
         "/home/a;b/x=y.lbl", false},
        {"data source = \"/tmp/q;uoted.mdb\" ; mode=Read", "", "/tmp/q;uoted.mdb", true},
        {"Data Source=/tmp/x.mdb;", "", "/tmp/x.mdb", false},
        // The merge database is opened with its bare path, the provider being set apart.
        {"/home/u/My Labels/addresses.mdb", "", "/home/u/My Labels/addresses.mdb", false},
    };
    for (const auto& c : cases) {
        const ConnectionStringParts parts = ParseConnectionString(c.text);
        EXPECT_EQ(parts.provider, c.provider) << c.text.toStdString();
        EXPECT_EQ(parts.dataSource, c.dataSource) << c.text.toStdString();
        EXPECT_EQ(parts.readOnly, c.readOnly) << c.text.toStdString();
    }
}

TEST_F(ConnectionTest, OpensAsTheMergeDatabaseConnectionDoes)
{
    const QString path = MakeDatabase("merge.mdb", R"(CREATE TABLE "label_table" ("labelid" COUNTER);)");
    Connection cnn;
    cnn.SetCursorLocation(adUseClient);
    // With the provider set beforehand, Open accepts a bare path instead of a connection string.
    cnn.SetProvider("Microsoft.Jet.OLEDB.4.0");
    cnn.Open(path, "Admin", "", -1);
    EXPECT_EQ(cnn.State(), adStateOpen);
    EXPECT_EQ(cnn.DataSource(), path);
    // An open connection refuses another Open, even for the same file; it has to be closed first.
    EXPECT_EQ(ErrorOf([&] { cnn.Open(path); }).Number(), Err::ObjectOpen);

    // SetProvider takes the unknown name without complaint, and Open reports it. The file exists,
    // so the provider is the one thing that can fail.
    Connection other;
    other.SetProvider("SQLOLEDB");
    EXPECT_EQ(ErrorOf([&] { other.Open(path); }).Number(), Err::ProviderNotFound);
}

TEST_F(ConnectionTest, ReadModeRefusesChanges)
{
    const QString path = MakeDatabase("settings.ini", R"(CREATE TABLE "Calibrate" ("PrinterName" VARCHAR(255));)");
    Connection cnn;
    cnn.Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";Mode=Read");
    Recordset rs;
    rs.Open("Calibrate", cnn);
    // AddNew and the assignment pass because the record set itself was not opened read-only. The
    // connection's mode is felt when Update writes the row.
    rs.AddNew();
    rs.Fields()["PrinterName"] = QStringLiteral("PDF");
    const RuntimeError error = ErrorOf([&] { rs.Update(); });
    EXPECT_EQ(error.Number(), Err::Unspecified);
    EXPECT_TRUE(error.Description().contains("read-only")) << error.Description().toStdString();
}

TEST_F(ConnectionTest, FilesThatAreNoDatabaseFailAndStayAsTheyWere)
{
    const QString text = Path("notes.lbl");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("This is not a label project.\n");
    }
    // The temporary QFile creates a file of zero bytes and closes it at the end of the statement.
    QFile(Path("empty.mdb")).open(QIODevice::WriteOnly);
    QDir().mkpath(Path("folder.lbl"));
    // Taken after the test's own files are made, so a difference later can come from the attempts
    // to open them and from nothing else.
    const QStringList before = Listing();

    struct Case {
        QString file;
        QString expected;  // in the description, besides the path
    };
    // Four kinds of failure: no file, a text file, a file of zero bytes and a folder. All share
    // one error number, so the description is what tells them apart.
    const Case cases[] = {
        {"missing.lbl", "Could not find file"},
        {"notes.lbl", "Unrecognized database format"},
        {"empty.mdb", "Unrecognized database format"},
        {"folder.lbl", "folder"},
    };
    for (const auto& c : cases) {
        const QString path = Path(c.file);
        Connection cnn;
        const RuntimeError error = ErrorOf([&] { cnn.Open(JetConnect(path)); });
        EXPECT_EQ(error.Number(), Err::Unspecified) << c.file.toStdString();
        // The literal pins the value of the constant, which the line above would not notice
        // changing.
        EXPECT_EQ(error.Number(), -2147467259);
        EXPECT_TRUE(error.Description().contains(path)) << error.Description().toStdString();
        EXPECT_TRUE(error.Description().contains(c.expected)) << error.Description().toStdString();
        // A failed Open leaves the connection closed.
        EXPECT_EQ(cnn.State(), adStateClosed);
    }
    EXPECT_EQ(Listing(), before) << "nothing created, nothing changed";
    // The content is read back too, so the check does not rest on the listing alone.
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("This is not a label project.\n"));
}

TEST_F(ConnectionTest, AMissingTableFailsNamingIt)
{
    const QString path = MakeDatabase("labelpak.tmp", R"(CREATE TABLE "PicTable" ("ID" COUNTER);)");
    const QStringList before = Listing();
    Connection cnn = Open(path);
    Recordset rs;
    const RuntimeError error = ErrorOf([&] { rs.Open("ThumbTable", cnn); });
    // A missing table has its own error number, unlike a missing file, which gives the unspecified
    // one.
    EXPECT_EQ(error.Number(), Err::NoSuchTable);
    EXPECT_TRUE(error.Description().contains("'ThumbTable'")) << error.Description().toStdString();
    EXPECT_EQ(rs.State(), adStateClosed);
    // The source must be the name of a table. A select statement is refused even though the table
    // in it exists.
    EXPECT_EQ(ErrorOf([&] { rs.Open("select * from PicTable", cnn, adOpenKeyset, adLockOptimistic, adCmdText); }).Number(),
              Err::InvalidArgument);
    // Closed before the second listing, so files that exist just while the connection is open do
    // not count as a difference.
    cnn.Close();
    EXPECT_EQ(Listing(), before);
}

TEST_F(ConnectionTest, ScratchFilesKeepTheirJournalInMemory)
{
    // Durable commits (the default) journal a change beside the file until
    // it is on disk; a scratch file's journal never reaches the disk, and its
    // changes are still all there when read back.
    struct Case {
        // Appended as it stands to the connection string, hence the leading ";" in the cases that
        // are not empty.
        const char* option;
        bool durable;
    };
    // No option and True both mean durable. The last case checks that key and value are read
    // without regard to letter case and blanks, and that "no" counts as False.
    for (const Case& c : {Case{"", true}, Case{";Durable Commits=True", true}, Case{";Durable Commits=False", false},
                          Case{";durable commits = no", false}}) {
        // The flag becomes part of the name, giving page1.tmp or page0.tmp. Two cases share each
        // name, so the file is removed at the end of every round.
        const QString path = MakeDatabase(QStringLiteral("page%1.tmp").arg(c.durable), R"(CREATE TABLE "PicTable" ("Name" VARCHAR(255));)");
        const QString connect = JetConnect(path) + QString::fromLatin1(c.option);
        EXPECT_EQ(ParseConnectionString(connect).durableCommits, c.durable) << c.option;
        EXPECT_EQ(ParseConnectionString(connect).dataSource, path) << c.option;

        Connection cnn;
        cnn.Open(connect);
        Recordset rs;
        rs.Open("PicTable", cnn, adOpenKeyset, adLockOptimistic);
        // The transaction holds the change open. Without it Update would commit by itself, and the
        // journal could be gone before the check looks for it.
        cnn.BeginTrans();
        rs.AddNew();
        rs.Fields()["Name"] = QStringLiteral("Label1");
        rs.Update();
        EXPECT_EQ(QFile::exists(path + QStringLiteral("-journal")), c.durable) << c.option;
        cnn.CommitTrans();
        rs.Close();
        cnn.Close();

        Connection again;
        // Read through a second connection after the first is closed, so the row must have reached
        // the file in both modes.
        again.Open(JetConnect(path) + QStringLiteral(";Mode=Read"));
        Recordset rows;
        rows.Open("PicTable", again, adOpenKeyset, adLockReadOnly);
        EXPECT_EQ(rows.RecordCount(), 1) << c.option;
        QFile::remove(path);
    }
}

TEST_F(ConnectionTest, ARowChangeHandlerHearsOfEveryRowWrittenThroughTheConnection)
{
    const QString path = MakeDatabase("fields.lbl", R"(CREATE TABLE "SerialNum" ("SnObjId" INTEGER, "Prefix" VARCHAR(50));)");
    Connection cnn = Open(path);
    // The handler holds a reference to this counter, so the counter has to live as long as the
    // handler is set.
    int rows = 0;
    cnn.SetRowChangeHandler([&rows] { ++rows; });

    Recordset serial;
    serial.Open("SerialNum", cnn);
    serial.AddNew();
    serial.Fields()["SnObjId"] = 3;
    serial.Update();
    EXPECT_EQ(rows, 1);
    // No AddNew here: Update left the set on the new row, so this edits it, and the edit counts as
    // a second change.
    serial.Fields()["Prefix"] = QStringLiteral("No. ");
    serial.Update();
    EXPECT_EQ(rows, 2);

    // Reading is no change, nor is writing the file through another connection.
    serial.MoveFirst();
    EXPECT_EQ(serial.Fields()["SnObjId"].Value().toInt(), 3);
    serial.Requery();
    // The handler belongs to cnn, so a row written to the same file through this connection leaves
    // the count at 2.
    Connection other = Open(path);
    Recordset elsewhere;
    elsewhere.Open("SerialNum", other);
    elsewhere.AddNew();
    elsewhere.Fields()["SnObjId"] = 4;
    elsewhere.Update();
    elsewhere.Close();
    other.Close();
    EXPECT_EQ(rows, 2);

    // Requery brings in the row written elsewhere, so the set now holds SnObjId 3 and 4. The
    // delete takes the first of them and is reported like a write.
    serial.Requery();
    serial.MoveFirst();
    serial.Delete();
    EXPECT_EQ(rows, 3);

    // An empty function removes the handler. The second row is then deleted and the count stays at
    // 3.
    cnn.SetRowChangeHandler({});
    serial.MoveFirst();
    serial.Delete();
    EXPECT_EQ(rows, 3);
    serial.Close();
    cnn.Close();
    // Setting a handler needs an open connection.
    EXPECT_EQ(ErrorOf([&] { cnn.SetRowChangeHandler([] {}); }).Number(), Err::ObjectClosed);
}
