/*
 * Puts up the application state that the merge tests run in, takes it down again, and turns
 * database contents into plain strings that a test can compare. The base constructor resets the
 * merge state, switches the default locale and registers its window as host. The derived
 * constructor then replaces that host with callbacks that write into its own members. C++ runs the
 * derived destructor first, so those callbacks are dropped before the members they use are
 * destroyed. Rows, columns and links are read through record sets opened for the purpose, so
 * reading them does not move the ones under test.
 */
#include "merge_fixture.h"

#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/sheet_layout.h"
#include "mergedb/merge_host.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"
#include "support/merge_database.h"
#include "support/shown_windows.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>

clsFields MakeFields(const QList<FieldDef>& defs)
{
    clsFields fields;
    for (const FieldDef& def : defs) {
        auto field = std::make_shared<clsField>();
        field->SetFieldName(def.name);
        field->SetFieldType(def.type);
        field->SetFieldLength(def.length);
        field->SetFieldDecimalPlaces(def.decimals);
        fields.AddField(field);
    }
    return fields;
}

MergeDbTest::MergeDbTest()
{
    MergeDb::ResetState();
    // Taken before the default is replaced on the next line; the destructor needs the earlier
    // locale to restore it.
    m_locale = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MergeDb::Host host;
    host.mainWindow = &mainWindow;
    MergeDb::SetHost(host);
    ErrorHandler::SetMainWindow(&mainWindow);
    mainWindow.show();
}

MergeDbTest::~MergeDbTest()
{
    // Windows go first, while the error handler still knows the main window; the pending events
    // are then handled before the state is reset and the window pointer is cleared.
    CloseWindowsBut(nullptr);
    QApplication::processEvents();
    DeleteClosedWindows();
    MergeDb::ResetState();
    MergeDb::SetHost({});
    ErrorHandler::SetMainWindow(nullptr);
    QLocale::setDefault(m_locale);
}

QString MergeDbTest::MakeDatabase(const QString& name, const QList<FieldDef>& fields,
                                  const QList<QStringList>& records) const
{
    const QString path = Path(name);
    WriteMergeDatabase(path, MakeFields(fields), records);
    return path;
}

namespace {

QString Shown(const QVariant& value)
{
    // Tested before the conversions below, since a null turned into text would look like an empty
    // string.
    if (!value.isValid() || value.isNull())
        return QStringLiteral("<null>");
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // QString::number keeps six significant digits by default, so 1234.5 shows in full but
    // 1234567.8 shows as 1.23457e+06. Expected rows must be written that way.
    if (value.metaType().id() == QMetaType::Double)
        return QString::number(value.toDouble());
    return value.toString();
}

} // namespace

QStringList MergeDbTest::Rows(const QString& path)
{
    ADODB::Connection cnn;
    cnn.Open(MergeDb::ConnectionString(path));
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("label_table"), cnn);
    QList<QPair<qint64, QString>> rows;
    // An empty table has no first record to move to, so it is skipped and gives an empty list.
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        while (!rs.EndOfFile()) {
            QStringList values;
            qint64 id = 0;
            for (long i = 0; i < rs.Fields().Count(); ++i) {
                const ADODB::Field field = rs.Fields()[int(i)];
                // Kept as a number for the sort, so that id 10 comes after id 9, which sorting by
                // text would turn round.
                if (field.Name() == QLatin1String("labelid"))
                    id = field.Value().toLongLong();
                else
                    values << Shown(field.Value());
            }
            rows.append({id, values.join(u'|')});
            rs.MoveNext();
        }
    }
    rs.Close();
    cnn.Close();
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList result;
    for (const auto& row : rows)
        result << row.second;
    return result;
}

QStringList MergeDbTest::Columns(const QString& path)
{
    ADODB::Connection cnn;
    cnn.Open(MergeDb::ConnectionString(path));
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("label_table"), cnn);
    QStringList columns;
    // Describes the fields of the open record set without touching a record, so an empty table
    // works too.
    for (long i = 0; i < rs.Fields().Count(); ++i) {
        const ADODB::Field field = rs.Fields()[int(i)];
        columns << QStringLiteral("%1 %2 %3 %4")
                       .arg(field.Name())
                       .arg(int(field.Type()))
                       .arg(field.DefinedSize())
                       .arg(int(field.Precision()));
    }
    rs.Close();
    cnn.Close();
    return columns;
}

QStringList MergeDbTest::Records(const clsFields& fields)
{
    QStringList records;
    // Records are numbered from 1, so the loop runs up to and including the count.
    for (int32_t r = 1; r <= fields.RecordCount(); ++r) {
        QStringList values;
        for (const FieldRef& field : fields.AllFields())
            values << field->FieldData(r);
        records << values.join(u'|');
    }
    return records;
}

QStringList MergeDbTest::Messages() const
{
    QStringList shown;
    for (const ShownMessage& message : prompts.messages)
        shown << message.title + QStringLiteral(": ") + message.prompt;
    return shown;
}

LinkedProjectTest::LinkedProjectTest()
{
    // Works on a copy of the blank project, so the template itself is never changed.
    const QString workingCopy = Path(QStringLiteral("labelpak.tmp"));
    QFile::copy(QStringLiteral(MARQUILL_APP_DIR "/Template/Blank/dfblank.lbi"), workingCopy);
    // QFile::copy carries the permissions over; a read-only template would otherwise give a copy
    // that cannot be written.
    QFile::setPermissions(workingCopy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + workingCopy);
    rs2.Open(QStringLiteral("PicDetail"), cnn);
    rs2.AddNew();
    rs2.Fields()["numcol"] = 2;
    // A single space, not an empty text, is what the tests expect of a project without a linked
    // database.
    rs2.Fields()["DbFilename"] = QStringLiteral(" ");
    rs2.Update();
    rs3.Open(QStringLiteral("LinkDB"), cnn);

    MergeDb::Host host;
    host.mainWindow = &mainWindow;
    // The two flags move in opposite directions: enabling the database menus turns loading off.
    host.MenuDbEnable = [this](bool on) {
        dbMenusEnabled = on;
        dbLoadEnabled = !on;
    };
    host.SetDbLoadEnabled = [this](bool on) { dbLoadEnabled = on; };
    host.PrintText = [this](const QString& text, int32_t x, int32_t y) {
        // Leaves before lngNewObjId is set, so an id from an earlier object stays there for the
        // caller to see.
        if (printTextFails)
            return;
        placedTexts << QStringLiteral("%1@%2,%3").arg(text).arg(x).arg(y);
        // The size is taken after the text was added, so the first text gets 101. Removing a text
        // does not shorten the list, and its id is not used again.
        MainModule::lngNewObjId = 100 + int32_t(placedTexts.size());
    };
    host.RemoveText = [this](int32_t id) { removedTexts << id; };
    host.ProjectOpen = [this] { return projectOpen; };
    host.MasterShown = [this] { return masterShown; };
    host.PicDetail = [this] { return rs2; };
    host.LinkDB = [this] { return rs3; };
    MergeDb::SetHost(host);
}

LinkedProjectTest::~LinkedProjectTest()
{
    // The callbacks hold a pointer to this object, so they are cleared before its members go. The
    // record sets are then closed before the connection they were opened on.
    MergeDb::SetHost({});
    rs2.Close();
    rs3.Close();
    cnn.Close();
}

QString LinkedProjectTest::LinkedFile()
{
    return rs2.Fields()["DbFilename"].Value().toString();
}

void LinkedProjectTest::SetLinkedFile(const QString& path)
{
    rs2.Fields()["DbFilename"] = path;
    rs2.Update();
    // The path is held twice, in the row and in the sheet layout, and both must agree.
    MainModule::sheetLayout.strLinkDbFilename = path;
}

QStringList LinkedProjectTest::FieldLinks()
{
    QStringList links;
    // A record set of its own, so that rs3 stays on its current row; a test checks that row right
    // after calling this.
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("LinkDB"), cnn);
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        while (!rs.EndOfFile()) {
            links << rs.Fields()["ObjID"].Value().toString() + u':' + rs.Fields()["DbFieldname"].Value().toString();
            rs.MoveNext();
        }
    }
    rs.Close();
    return links;
}
