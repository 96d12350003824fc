/*
 * Reads the product list from tab-separated text and writes it back out as databases. Each
 * database is first built from SQL scripts, then opened and filled inside a single transaction
 * that is committed after the last row. A project file gets its master drawing and the sheet's
 * layout, while the product table gets one row per sheet. Unreadable files and malformed rows
 * throw.
 */
#include "label_sheet.h"
#include "ado/ado.h"
#include "ado/database_script.h"
#include "ado/drawing_blob.h"
#include "runtime/runtime_error.h"

#include <QFile>
#include <QTextStream>

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("cannot read %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

QString connectionString(const QString& path)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=") + path
        + QStringLiteral(";Mode=Read|Write");
}

} // namespace

bool LabelSheet::IsRound() const
{
    // Discs count as round too, so callers that only need the outline ask this one. The match is
    // case-sensitive: a size text with "Round" would not be found.
    return size.contains(QLatin1String("round")) || IsDisc();
}

bool LabelSheet::IsDisc() const
{
    return size.contains(QLatin1String("disc"));
}

QList<LabelSheet> ReadLabelSheets(const QString& tsvPath)
{
    QList<LabelSheet> sheets;
    const QStringList lines = readText(tsvPath).split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Split from the untrimmed line, because trimming would also remove tabs at either end and
        // shift or drop empty fields.
        const QStringList f = lines[n].split(u'\t');
        bool ok = f.size() == 11;
        // Clears `ok` on the first bad number and never sets it again, so one test after all
        // fields is enough. In a short row value(i) gives an empty string, which fails to convert
        // instead of reading out of range.
        auto number = [&](int i) {
            bool good = false;
            const double v = f.value(i).toDouble(&good);
            ok = ok && good;
            return v;
        };
        LabelSheet s;
        s.productcode = f.value(0).trimmed();
        s.labelnum = static_cast<int>(number(1));
        s.size = f.value(2).trimmed();
        s.numcol = static_cast<int>(number(3));
        s.numrow = static_cast<int>(number(4));
        s.spacecol = number(5);
        s.spacerow = number(6);
        s.offsetcol = number(7);
        s.offsetrow = number(8);
        s.width = number(9);
        s.height = number(10);
        if (!ok || s.productcode.isEmpty())
            throw RuntimeError(ErrNo::TypeMismatch, QStringLiteral("%1:%2: malformed product row").arg(tsvPath).arg(n + 1));
        sheets.append(s);
    }
    return sheets;
}

QStringList ProjectTableScripts(const QString& dataDir)
{
    QStringList scripts;
    // One unreadable script throws and no list is returned.
    for (const char* table : {"PicTable", "ThumbTable", "PicCollection", "PicDetail", "LinkDB", "DTNum", "SerialNum"})
        scripts << readText(dataDir + QStringLiteral("/schema/") + QString::fromLatin1(table) + QStringLiteral(".sql"));
    return scripts;
}

void WriteProjectFile(const QString& path, const QStringList& tableScripts, const LabelSheet& sheet,
                      const QByteArray& masterDrawing)
{
    // The tables must exist before the connection below opens them for adding rows.
    ADODB::BuildDatabaseFile(path, tableScripts);
    ADODB::Connection cnn;
    cnn.Open(connectionString(path));
    cnn.BeginTrans();
    // Wrapped once here, as callers pass the bare drawing; the same bytes go into both tables.
    const QByteArray stored = DrawingBlob::Wrap(masterDrawing);
    for (const char* table : {"PicTable", "ThumbTable"}) {
        ADODB::Recordset rs;
        rs.Open(QString::fromLatin1(table), cnn);
        rs.AddNew();
        // The page has the ID 1 in both picture tables, and the layout row below uses 1 as well.
        rs.Fields()["ID"] = 1;
        rs.Fields()["Name"] = QStringLiteral("Master");
        rs.Fields()["Picture"] = stored;
        rs.Update();
        rs.Close();
    }
    ADODB::Recordset detail;
    detail.Open(QStringLiteral("PicDetail"), cnn);
    detail.AddNew();
    detail.Fields()["ID"] = 1;
    detail.Fields()["numcol"] = sheet.numcol;
    detail.Fields()["numrow"] = sheet.numrow;
    detail.Fields()["offsetcol"] = sheet.offsetcol;
    detail.Fields()["offsetrow"] = sheet.offsetrow;
    detail.Fields()["spacecol"] = sheet.spacecol;
    detail.Fields()["spacerow"] = sheet.spacerow;
    detail.Fields()["width"] = sheet.width;
    detail.Fields()["height"] = sheet.height;
    detail.Fields()["DbFilename"] = QStringLiteral(" ");
    detail.Fields()["labelcode"] = sheet.productcode;
    detail.Fields()["landscape"] = false;
    detail.Update();
    detail.Close();
    cnn.CommitTrans();
    cnn.Close();
}

void WriteProductTable(const QString& path, const QString& dataDir, const QList<LabelSheet>& sheets)
{
    ADODB::BuildDatabaseFile(path, {readText(dataDir + QStringLiteral("/schema/productinfo.sql"))});
    ADODB::Connection cnn;
    cnn.Open(connectionString(path));
    cnn.BeginTrans();
    // One recordset stays open for the whole list, with an AddNew and Update pair for each sheet.
    // An empty list leaves a valid table without rows.
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("productinfo"), cnn);
    for (const LabelSheet& s : sheets) {
        rs.AddNew();
        rs.Fields()["productcode"] = s.productcode;
        rs.Fields()["labelnum"] = s.labelnum;
        rs.Fields()["size"] = s.size;
        rs.Fields()["numcol"] = s.numcol;
        rs.Fields()["numrow"] = s.numrow;
        rs.Fields()["spacecol"] = s.spacecol;
        rs.Fields()["spacerow"] = s.spacerow;
        rs.Fields()["offsetcol"] = s.offsetcol;
        rs.Fields()["offsetrow"] = s.offsetrow;
        rs.Fields()["width"] = s.width;
        rs.Fields()["height"] = s.height;
        rs.Update();
    }
    // Closed after the last Update and before the commit, the same order as in WriteProjectFile.
    rs.Close();
    cnn.CommitTrans();
    cnn.Close();
}
