/*
 * Gives the calibration tests direct access to the Calibrate table through ADO, so that rows are
 * set up and checked without the code under test. The helpers open a Table for their own scope
 * only, which leaves the file to the calibration code between calls. CalibrationTest prepares the
 * settings databases and resets the calibration state before and after a test.
 */
#include "calibration_fixture.h"
#include "ado/ado.h"
#include "ado/database_script.h"
#include "printing/printer_calibration.h"

#include <QDir>
#include <QFile>

namespace {

// Same order as CalibrationRow::values, which is copied by index: values[2] goes to SpaceCol.
// Changing one order alone would swap columns silently.
const char* const Columns[] = {"MarginL", "MarginT", "SpaceCol", "SpaceRow", "LabelW", "LabelH"};

// The recordset is declared after its connection and so is destroyed before it.
struct Table {
    ADODB::Connection cnn;
    ADODB::Recordset rs;
    explicit Table(const QString& path)
    {
        cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path);
        rs.Open(QStringLiteral("Calibrate"), cnn);
    }
};

} // namespace

// GoogleTest finds this by its name and argument type and uses it to show rows when a comparison
// fails.
void PrintTo(const CalibrationRow& row, std::ostream* out)
{
    *out << '"' << row.printer.toStdString() << '"';
    for (double v : row.values)
        *out << ' ' << v;
}

void AddCalibrationRows(const QString& path, const QList<CalibrationRow>& rows)
{
    Table table(path);
    for (const CalibrationRow& row : rows) {
        table.rs.AddNew();
        table.rs.Fields()["PrinterName"] = row.printer;
        for (int i = 0; i < 6; ++i)
            table.rs.Fields()[Columns[i]] = row.values[i];
        table.rs.Update();
    }
}

QList<LostSettings> LostSettingsCases()
{
    auto replaceBy = [](const QString& path, const QByteArray& bytes) {
        QFile::remove(path);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    // These functions are called after this one has returned, so replaceBy is captured by copy.
    return {
        {"missing", [](const QString& path) { QFile::remove(path); }},
        {"not a database", [=](const QString& path) { replaceBy(path, "these are not the settings"); }},
        {"empty", [=](const QString& path) { replaceBy(path, QByteArray()); }},
        {"without its table",
         [](const QString& path) {
             QFile::remove(path);
             ADODB::BuildDatabaseFile(path, {QStringLiteral("CREATE TABLE \"Other\" (\"Name\" VARCHAR(255));")});
         }},
    };
}

void WriteProtect(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
}

CalibrationTest::CalibrationTest()
{
    CopySettingsDatabases(app);
    Calibration::ResetState();
    // No print server: the printer list is the PDF printer alone.
    qputenv("CUPS_SERVER", QFile::encodeName(app.file(QStringLiteral("no-server.sock"))));
}

CalibrationTest::~CalibrationTest()
{
    Calibration::ResetState();
}

QByteArray CalibrationTest::fileBytes(const QString& relative) const
{
    QFile file(app.file(relative));
    // A missing file and an empty one both give an empty array, so equal bytes alone do not prove
    // that a file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void CalibrationTest::addRows(const QList<CalibrationRow>& rows, const QString& relative) const
{
    AddCalibrationRows(app.file(relative), rows);
}

QList<CalibrationRow> CalibrationTest::rows(const QString& relative) const
{
    QList<CalibrationRow> found;
    Table table(app.file(relative));
    for (table.rs.MoveFirst(); !table.rs.EndOfFile(); table.rs.MoveNext()) {
        CalibrationRow row{table.rs.Fields()["PrinterName"].Value().toString(), {}};
        for (int i = 0; i < 6; ++i)
            row.values[i] = table.rs.Fields()[Columns[i]].Value().toDouble();
        found << row;
    }
    return found;
}
